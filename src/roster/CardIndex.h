#pragma once

#include "CardFolder.h"

#include <QHash>
#include <QObject>
#include <QTimer>

class QThread;
#include <deque>
#include <vector>

namespace roster {

// What changed in the index, by slot. A removed slot still holds its card while the change
// is announced.
struct IndexChanges {
    QList<int> added;
    QList<int> updated;
    QList<int> removed;
};

// Every card of the profiles folder, for the whole program: the roster, the names the main
// window offers and Export all take them from here, and the folder is read once for all of
// them. Each card keeps its slot for as long as its file is there, so a view can keep lists
// of slots rather than copies of cards.
class CardIndex : public QObject {
    Q_OBJECT

public:
    explicit CardIndex(ReadCard read = profile::loadCard, QObject* parent = nullptr);
    // Begins at once to read that folder, keeping what it read in the cache folder.
    CardIndex(ReadCard read, const QString& cacheFolder, const QString& folder,
              QObject* parent = nullptr);
    // Waits for the cache being written.
    ~CardIndex() override;

    // Where what was read is kept between runs; none by default.
    void setCacheFolder(const QString& folder) { cacheFolder_ = folder; }

    // Forgets the cards of the folder before and reads those of this one.
    void setPath(const QString& folder);
    QString path() const { return folder_.path(); }
    bool isReading() const { return folder_.isReading(); }
    // The look that will see every change heard of so far, and the last look that ended:
    // what wants the folder as it is now waits for the one to reach the other.
    quint64 lookSeeingNow() const { return folder_.lookSeeingNow(); }
    quint64 looksEnded() const { return folder_.looksEnded(); }
    bool isUpToDate() const { return looksEnded() >= lookSeeingNow(); }
    bool isPolling() const { return folder_.isPolling(); }
    // Looks at the folder again now, as it does by itself after a change.
    void rescan() { folder_.rescan(); }
    // Looks again now at these files alone: a save or a delete of the program's own.
    void lookAt(const QStringList& fileNames) { folder_.lookAt(fileNames); }

    // Takes in what changed; the folder's reader calls this, and a test may.
    void apply(Changes&& changes);
    void apply(const Changes& changes) { apply(Changes(changes)); }
    // Forgets every card.
    void clear();

    int count() const { return int(slotOf_.size()); }
    // How many cards the reader said are coming, at the last count: the cards kept from the
    // run before, then the folder's files.
    qsizetype announcedCount() const { return announced_; }
    int unreadableCount() const { return unreadable_; }
    // Slots run from 0 to this; a free one has a card without a file name.
    int slotCount() const { return int(cards_.size()); }
    const Card& card(int slot) const { return cards_[std::size_t(slot)]; }
    // The slot of the card of that file; -1 when there is none.
    int slotOfFile(const QString& fileName) const { return slotOf_.value(fileName, -1); }

    // Every card, in the order of their files.
    QList<Card> cards() const;
    // The names of the cards' files, without ".txt", as the main window offers them.
    QStringList savedNames() const;

signals:
    void cleared();
    void changed(const roster::IndexChanges& changes);
    // A look at the folder ended; under changes that never pause, another follows at once.
    void lookEnded();
    void readingFinished();

private:
    CardFolder folder_;
    std::deque<Card> cards_; // by slot; a deque, so that growing moves none
    std::vector<int> freeSlots_;
    QHash<QString, int> slotOf_;
    int unreadable_ = 0;
    qsizetype announced_ = 0;
    QString cacheFolder_;
    bool cacheStale_ = false; // files were read or went since the cache was written
    QThread* cacheWriter_ = nullptr;
    QTimer cacheSoon_;

    void freeSlot(int slot);
    void writeCache();
    // Writes what was read and not kept yet, now.
    void keepCache();
    void copyForCache();
    // The cards on their way to the cache, copied a part at a time.
    bool copying_ = false;
    QList<Card> toCache_;
    std::size_t copiedUpTo_ = 0;
};

} // namespace roster

Q_DECLARE_METATYPE(roster::IndexChanges)
