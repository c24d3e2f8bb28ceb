#pragma once

#include "PackedProfile.h"
#include "profile/CardStore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QSocketNotifier;
class QThread;

// The cards of a profiles folder as the roster lists them, read away from the windows'
// thread and kept in step with whatever changes the folder: a second copy of the program,
// a sync tool, a hand edit.
namespace roster {

using profile::FileStamp;
using Stamps = QHash<QString, FileStamp>;

// One .txt file of the folder.
struct Card {
    QString fileName;
    FileStamp stamp;
    // When it reads; shared, so that a card passes between threads and lists as a pointer.
    std::shared_ptr<const PackedProfile> profile;
    QString problem; // why it does not
    // What the roster filters and sorts by, made where the card is read: every value and
    // the file's name folded for search, in UTF-8; the sort keys of its user name and of its
    // file's name without ".txt".
    QByteArray searchText{};
    QByteArray userNameKey{};
    QByteArray fileKey{};
};

// Makes the card's search text and sort keys.
void prepare(Card& card);
// The card's search text the long way, whatever its values: what prepare() makes.
QByteArray foldedSearchText(const Card& card);

// How one file is read: profile::loadFile, or a test's stand-in that counts.
using ReadCard = std::function<Result<MemberProfile>(const profile::OpenFolder& folder,
                                                     const QString& fileName, FileStamp* stamp)>;

// What changed in the folder since the stamps known before.
struct Changes {
    QList<Card> changed; // new, or with another stamp: read again
    QStringList removed;
    qsizetype filesRead = 0; // of the changed: those read from their files, not a cache
    // How many cards the folder holds, where the reader has counted them: room for them all is
    // made at once rather than as they come.
    qsizetype total = 0;
};

// Lists the folder's .txt files and reads those that are new or changed since `known`,
// giving what changed to `deliver` in pieces as it goes. Stops early when `stop` is set.
// With nothing known, the cards of `cacheFile` whose files kept their stamps are taken
// from it rather than read. Given `only`, looks at those files alone, without a list.
void scan(const QString& folder, const Stamps& known, const ReadCard& read,
          const std::function<void(Changes)>& deliver, const std::atomic<bool>& stop,
          const QString& cacheFile = {}, const QSet<QString>* only = nullptr);

// Every card of the folder at once, in the order of their file names.
QList<Card> readAll(const QString& folder, const ReadCard& read = profile::loadCard);

// Hears every change of a folder's entries, and writes to its files, as the kernel sees
// them (inotify).
class FolderWatch : public QObject {
    Q_OBJECT

public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;

    // Watches this folder, and no other; false when it cannot be watched.
    bool watch(const QString& folder);
    void stop();

signals:
    // The names of the entries that changed; none when anything may have.
    void changed(const QStringList& names);
    // The folder itself went, was moved or unmounted: its path is no longer watched.
    void lost();

private:
    int handle_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

// A folder's cards kept in step: read whole when the folder is set, then again in part
// whenever it changes, each file only when its stamp did.
class CardFolder : public QObject {
    Q_OBJECT

public:
    // What changed is handed to `take`, on the thread the folder belongs to.
    explicit CardFolder(ReadCard read, std::function<void(Changes&&)> take,
                        QObject* parent = nullptr);
    ~CardFolder() override;

    // Forgets the cards of the folder before and reads those of this one; those that did not
    // change since they went into `cacheFile` are taken from it.
    void setPath(const QString& folder, const QString& cacheFile = {});
    QString path() const { return path_; }
    bool isReading() const { return worker_ != nullptr; }
    // Looks are counted from the first: the look that will see every change heard of so far
    // (the one under way, or the one to follow it or a burst of changes), and the last that
    // ended.
    quint64 lookSeeingNow() const { return looksBegun_ + (again_ || soon_.isActive() ? 1 : 0); }
    quint64 looksEnded() const { return looksBegun_ - (worker_ ? 1 : 0); }
    // Whether it looks at the folder again on its own, unasked by any change it heard of.
    bool isPolling() const { return poll_.isActive(); }

    // Looks at the folder again now, as it does by itself after a change.
    void rescan();
    // Looks again now at these files alone, as at files the watch heard of: those the
    // program itself just wrote or moved away.
    void lookAt(const QStringList& fileNames);

signals:
    void reset();
    // A look at the folder set last ended, and all it found has been taken; another may
    // follow at once, where the folder changed meanwhile. The first is a look at every file.
    void lookEnded();
    // Nothing is being looked at, nor waiting to be.
    void readingFinished();

private:
    void startScan();
    // Starts a look, or has one follow the look under way.
    void lookNow();
    void heard(const QStringList& names);
    void takeInbox();
    void scanEnded();

    const ReadCard read_;
    const std::function<void(Changes&&)> take_;
    QString path_;
    QString cacheFile_;
    Stamps known_;
    FolderWatch watch_;
    bool watched_ = false;
    QTimer soon_; // gathers a burst of changes into one look
    QTimer poll_; // where no watch hears every change: a network share
    QElapsedTimer scanTime_;
    qint64 scanProcessorNs_ = 0; // the processor time the program had used when a look began
    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stop_;
    quint64 generation_ = 0; // of the folder set last: changes of one before are dropped
    // What the reading thread found and the window has not taken yet.
    struct Inbox {
        std::mutex mutex;
        // The cards as they were handed in, piece by piece: a piece is added whole and never
        // moved again while the lock is held; the window moves its cards out a step at a time.
        std::deque<QList<Card>> pieces;
        qsizetype taken = 0; // of the first piece, the cards moved out already
        QStringList removed;
        qsizetype filesRead = 0;
        qsizetype total = 0;
        quint64 generation = 0;
        bool posted = false; // a call to take it is on its way
    };
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    bool again_ = false;
    quint64 looksBegun_ = 0;
    // What the next look takes: the whole folder, or only the files heard of.
    bool lookAtAll_ = true;
    QSet<QString> heard_;
};

} // namespace roster

Q_DECLARE_METATYPE(roster::Changes)
