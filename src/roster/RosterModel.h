#pragma once

#include "CardIndex.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace roster {

// The cards of the index as a table: the twelve fields in card order under the main
// window's labels, then the file's name. A card that cannot be read shows its file's name
// only, and why it cannot be read as its tooltip; a card whose user name is not its file's
// name has a mark beside that name.
//
// The model keeps an order of its own: the index's cardSlots sorted, and of those the ones the
// filter keeps. Whatever the folder does, rows keep their cards: a batch is sorted and merged
// in as a change of layout, so selection, current row and scroll position stay with their
// cards. A new filter or sort column is worked out in a pool of threads while the table
// shows the order before; the newest request wins and the table changes once.
class RosterModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int fileColumn = int(cardFields.size());
    static constexpr int userNameColumn = 3;
    static constexpr int rankColumn = 2;
    enum Role {
        ReadableRole = Qt::UserRole, // false for a card that cannot be read
        FileNameRole,
    };

    explicit RosterModel(const CardIndex* index, QObject* parent = nullptr);
    ~RosterModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Keeps the rows whose values hold every word typed, in any field.
    void setWords(const QString& typed);
    // The clan's ranks, highest first: the Rank column sorts by them, then the ranks not
    // among them in natural order, then cards without a rank.
    void setRankLadder(const QStringList& ranks);

    // Whether a filter or an order is still being worked out.
    bool isArranging() const { return arranging_; }
    // While the folder is read, cards that come within this time of the last shown are
    // gathered and shown together; a tenth of a second by default.
    void setGatheringTime(std::chrono::milliseconds time) { gatheringTime_ = time; }

    const Card& card(int row) const { return index_->card(shown_[std::size_t(row)]); }
    // The row of the card in that file; -1 when it is not shown.
    int rowOfFile(const QString& fileName) const;

    // Whether the user name in the card is not the name of its file.
    static bool nameDiffers(const Card& card);

signals:
    // A filter or an order asked for is in the table.
    void arranged();

private:
    struct Arrangement;

    void indexCleared();
    void indexChanged(const IndexChanges& changes);
    void show(const IndexChanges& changes);
    void showGathered();
    void arrange();
    void prepare();
    void takeArrangement(Arrangement& done);
    void mergeIn(std::vector<int> incoming, bool intoSorted);
    void changeLayout(const std::function<void()>& change);
    void updateRowsOfSlots();
    void updatePrefixes(const QList<int>& cardSlots);
    bool less(int a, int b) const;
    const QByteArray& key(int slot) const;
    bool kept(int slot) const;

    const CardIndex* const index_;
    // The order the table shows, and the one asked for.
    int column_ = userNameColumn;
    Qt::SortOrder order_ = Qt::AscendingOrder;
    int wantedColumn_ = userNameColumn;
    Qt::SortOrder wantedOrder_ = Qt::AscendingOrder;
    QList<QByteArray> words_;           // folded, in UTF-8
    QHash<QString, int> rankPositions_; // by the rank folded to lower case
    // Every live slot in the table's order; the cardSlots the filter keeps, in that order; and
    // the row of each slot, -1 where it is not shown.
    std::vector<int> sorted_;
    std::vector<int> shown_;
    std::vector<int> rowOfSlot_;
    // The keys of the sort column, by slot, for a column whose keys the cards do not carry.
    std::vector<QByteArray> keys_;
    // The first bytes of each slot's key in that column, by slot: most comparisons end there,
    // in one array, without reaching the card. Sixteen, so that names sharing their start
    // ("Member 12", "Member 7") still part there.
    struct KeyPrefix {
        quint64 high = 0, low = 0;
        auto operator<=>(const KeyPrefix&) const = default;
    };
    static KeyPrefix prefixOf(const QByteArray& key);
    std::vector<KeyPrefix> prefixes_;
    // Until the first order is in, the cards are only gathered: none is shown.
    bool ordered_ = true;
    // The slots whose cards came, changed or went since the newest request was made: fitted
    // into its result when it comes.
    std::vector<int> touched_;
    std::shared_ptr<std::atomic<quint64>> newest_; // the request that counts
    // The newest request while what it works from is copied, and how far.
    std::shared_ptr<Arrangement> preparing_;
    std::size_t preparedUpTo_ = 0;
    QTimer prepareMore_;
    bool arranging_ = false;
    bool sortAgain_ = false; // the ladder changed under a sort by rank
    QThreadPool pool_;
    // Cards come in many small batches while the folder is read: shown together, the table is
    // merged into and painted a few times a second rather than for each batch.
    std::chrono::milliseconds gatheringTime_{100};
    QList<int> gathered_;
    QTimer showGathered_;
    QElapsedTimer shownLast_;
};

} // namespace roster
