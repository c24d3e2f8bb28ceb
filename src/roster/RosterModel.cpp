#include "RosterModel.h"

#include "InParallel.h"
#include "SearchKeys.h"
#include "text/ShownText.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <thread>

using namespace Qt::StringLiterals;

namespace roster {
namespace {

// How much of a value a cell shows; the rest is there when the card is opened.
constexpr qsizetype shownValue = 200;

// Up to this many cards coming or going at once are fitted in row by row; more change the
// layout once.
constexpr qsizetype fewCards = 8;

// At most this many cards coming are gathered before they are shown.
constexpr qsizetype mostGathered = 8192;

// Marks the file of a card whose user name is another.
const QString otherNameMark = u"≠ "_s;

using RankPositions = QHash<QString, int>;

QString valueOf(const PackedProfile* profile, int column)
{
    return profile ? profile->value(std::size_t(column)).toString() : QString();
}

QString cell(const Card& card, int column)
{
    return column == RosterModel::fileColumn ? card.fileName : valueOf(card.profile.get(), column);
}

// The key of a value of a column that the cards do not carry keys for.
QByteArray sortKey(const QString& value, int column, const RankPositions& ranks)
{
    if (column != RosterModel::rankColumn)
        return naturalSortKey(value);
    // The clan's ranks in the clan's order, then the others in natural order, then none.
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return "\3";
    if (const auto at = ranks.constFind(trimmed.toCaseFolded()); at != ranks.cend())
        return QByteArray("\1") + char(1 + (*at >> 8)) + char(1 + (*at & 0xFF));
    return '\2' + naturalSortKey(trimmed);
}

bool carriesKey(int column)
{
    return column == RosterModel::userNameColumn || column == RosterModel::fileColumn;
}

bool holdsEvery(const QByteArray& text, const QList<QByteArray>& words)
{
    return std::all_of(words.cbegin(), words.cend(),
                       [&](const QByteArray& word) { return text.contains(word); });
}

} // namespace

// A filter or an order worked out away from the window: what it starts from, copied, and
// what it comes to.
struct RosterModel::Arrangement {
    int column;
    Qt::SortOrder order;
    bool sorting;
    QList<QByteArray> words;
    RankPositions ranks;
    std::vector<int> cardSlots; // every live slot; in the table's order when not sorting
    // By position, where keys are to be made: taken from the cards in the pool.
    std::vector<std::shared_ptr<const PackedProfile>> profiles;
    std::vector<QByteArray> keys; // by position, where the cards carry them
    std::vector<QByteArray> fileKeys;
    std::vector<QByteArray> texts; // by position, when there are words
    std::shared_ptr<std::atomic<quint64>> newest;
    quint64 request;

    // Comes to: the cardSlots in order, those kept, and the keys and their prefixes by slot.
    std::vector<int> sorted, shown;
    std::vector<QByteArray> keysBySlot;
    std::vector<KeyPrefix> prefixesBySlot;

    bool outdated() const { return newest->load() != request; }

    void run(int slotCount)
    {
        const qsizetype count = qsizetype(cardSlots.size());
        std::vector<int> positions(std::size_t(count), 0);
        for (qsizetype i = 0; i < count; ++i)
            positions[std::size_t(i)] = int(i);
        if (sorting) {
            if (!carriesKey(column)) {
                keys.resize(std::size_t(count));
                inParallel(count, [&](qsizetype first, qsizetype end) {
                    for (qsizetype i = first; i < end && !outdated(); ++i)
                        keys[std::size_t(i)] =
                            sortKey(valueOf(profiles[std::size_t(i)].get(), column), column, ranks);
                });
            }
            if (outdated())
                return;
            const auto less = [&](int a, int b) {
                int order = keys[std::size_t(a)].compare(keys[std::size_t(b)]);
                if (order == 0)
                    order = fileKeys[std::size_t(a)].compare(fileKeys[std::size_t(b)]);
                if (order == 0)
                    order = cardSlots[std::size_t(a)] - cardSlots[std::size_t(b)];
                return this->order == Qt::AscendingOrder ? order < 0 : order > 0;
            };
            std::sort(positions.begin(), positions.end(), less);
        }
        // Let go here, not in the window: 100,000 references each.
        profiles = {};
        fileKeys = {};
        if (outdated())
            return;
        std::vector<char> keep(std::size_t(count), 1);
        if (!words.isEmpty()) {
            inParallel(count, [&](qsizetype first, qsizetype end) {
                for (qsizetype i = first; i < end && !outdated(); ++i)
                    keep[std::size_t(i)] = holdsEvery(texts[std::size_t(i)], words);
            });
            texts = {};
        }
        sorted.reserve(std::size_t(count));
        for (const int at : positions) {
            sorted.push_back(cardSlots[std::size_t(at)]);
            if (keep[std::size_t(at)])
                shown.push_back(cardSlots[std::size_t(at)]);
        }
        if (sorting) {
            prefixesBySlot.resize(std::size_t(slotCount));
            for (qsizetype i = 0; i < count; ++i)
                prefixesBySlot[std::size_t(cardSlots[std::size_t(i)])] =
                    prefixOf(keys[std::size_t(i)]);
        }
        if (sorting && !carriesKey(column)) {
            keysBySlot.resize(std::size_t(slotCount));
            for (qsizetype i = 0; i < count; ++i)
                keysBySlot[std::size_t(cardSlots[std::size_t(i)])] =
                    std::move(keys[std::size_t(i)]);
        }
        keys = {};
    }
};

RosterModel::RosterModel(const CardIndex* index, QObject* parent)
    : QAbstractTableModel(parent)
    , index_(index)
    , newest_(std::make_shared<std::atomic<quint64>>(0))
{
    pool_.setMaxThreadCount(1); // the work spreads itself over the cores
    connect(index_, &CardIndex::cleared, this, &RosterModel::indexCleared);
    connect(index_, &CardIndex::changed, this, &RosterModel::indexChanged);
    connect(index_, &CardIndex::lookEnded, this, &RosterModel::showGathered);
    showGathered_.setSingleShot(true);
    connect(&showGathered_, &QTimer::timeout, this, &RosterModel::showGathered);
    prepareMore_.setSingleShot(true);
    prepareMore_.setInterval(0);
    connect(&prepareMore_, &QTimer::timeout, this, &RosterModel::prepare);
    // What the index holds already is sorted in the pool; the table stays empty meanwhile.
    for (int slot = 0; slot < index_->slotCount(); ++slot) {
        if (!index_->card(slot).fileName.isEmpty())
            sorted_.push_back(slot);
    }
    if (!sorted_.empty()) {
        ordered_ = false;
        arrange();
    }
}

RosterModel::~RosterModel()
{
    newest_->store(0);
    pool_.waitForDone();
}

int RosterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

int RosterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : fileColumn + 1;
}

bool RosterModel::nameDiffers(const Card& card)
{
    return card.profile && !(card.fileName.endsWith(u".txt"_s) &&
                             QStringView(card.fileName).chopped(4) == card.profile->username());
}

int RosterModel::rowOfFile(const QString& fileName) const
{
    const int slot = index_->slotOfFile(fileName);
    return slot < 0 || std::size_t(slot) >= rowOfSlot_.size() ? -1 : rowOfSlot_[std::size_t(slot)];
}

QVariant RosterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= shown_.size())
        return {};
    const Card& card = this->card(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == fileColumn)
            return (nameDiffers(card) ? otherNameMark : QString()) + visible(card.fileName);
        return quoted(cell(card, column), shownValue);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (!card.profile)
            return card.problem;
        if (column == fileColumn && nameDiffers(card)) {
            return tr("The user name in this card, \"%1\", is not the name of its file.")
                .arg(quoted(card.profile->username().toString(), quotedName));
        }
        return {};
    case ReadableRole:
        return card.profile != nullptr;
    case FileNameRole:
        return card.fileName;
    default:
        return {};
    }
}

QVariant RosterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section > fileColumn)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The fields go by the main window's labels, which stay as they are in every language.
    return section == fileColumn ? tr("File") : QString::fromUtf16(cardFields[section].label);
}

const QByteArray& RosterModel::key(int slot) const
{
    const Card& card = index_->card(slot);
    if (column_ == userNameColumn)
        return card.userNameKey;
    if (column_ == fileColumn)
        return card.fileKey;
    return keys_[std::size_t(slot)];
}

RosterModel::KeyPrefix RosterModel::prefixOf(const QByteArray& key)
{
    // As numbers that order as the bytes do; a shorter key as if it went on in zeros, which
    // orders it first among those it starts, as it is.
    const auto number = [&](qsizetype from) {
        quint64 value = 0;
        for (qsizetype at = from; at < from + 8; ++at)
            value = value << 8 | (at < key.size() ? uchar(key[at]) : 0);
        return value;
    };
    return {number(0), number(8)};
}

void RosterModel::updatePrefixes(const QList<int>& cardSlots)
{
    prefixes_.resize(std::size_t(index_->slotCount()));
    for (const int slot : cardSlots)
        prefixes_[std::size_t(slot)] = prefixOf(key(slot));
}

bool RosterModel::less(int a, int b) const
{
    const KeyPrefix prefixA = prefixes_[std::size_t(a)], prefixB = prefixes_[std::size_t(b)];
    int order = prefixA < prefixB ? -1 : prefixA > prefixB ? 1 : key(a).compare(key(b));
    if (order == 0)
        order = index_->card(a).fileKey.compare(index_->card(b).fileKey);
    if (order == 0)
        order = a - b;
    return order_ == Qt::AscendingOrder ? order < 0 : order > 0;
}

bool RosterModel::kept(int slot) const
{
    return words_.isEmpty() || holdsEvery(index_->card(slot).searchText, words_);
}

void RosterModel::updateRowsOfSlots()
{
    rowOfSlot_.assign(std::size_t(index_->slotCount()), -1);
    for (std::size_t row = 0; row < shown_.size(); ++row)
        rowOfSlot_[std::size_t(shown_[row])] = int(row);
}

void RosterModel::changeLayout(const std::function<void()>& change)
{
    // A table without rows takes its first ones as a new table.
    if (shown_.empty()) {
        beginResetModel();
        change();
        updateRowsOfSlots();
        endResetModel();
        return;
    }
    // Each persistent index (the selection, the current row) follows its card to its new
    // row, or goes with it.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<int> cardSlots;
    cardSlots.reserve(std::size_t(before.size()));
    for (const QModelIndex& at : before)
        cardSlots.push_back(shown_[std::size_t(at.row())]);
    change();
    updateRowsOfSlots();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int slot = cardSlots[std::size_t(i)];
        const int row = std::size_t(slot) < rowOfSlot_.size() ? rowOfSlot_[std::size_t(slot)] : -1;
        after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void RosterModel::indexCleared()
{
    beginResetModel();
    // An order on its way is of the cards before: the table, empty, takes the one asked for.
    newest_->fetch_add(1);
    const bool wasArranging = std::exchange(arranging_, false);
    ordered_ = true;
    column_ = wantedColumn_;
    order_ = wantedOrder_;
    sortAgain_ = false;
    gathered_.clear();
    showGathered_.stop();
    touched_.clear();
    preparing_.reset();
    sorted_.clear();
    shown_.clear();
    rowOfSlot_.clear();
    keys_.clear();
    prefixes_.clear();
    endResetModel();
    if (wasArranging)
        emit arranged();
}

void RosterModel::indexChanged(const IndexChanges& changes)
{
    using namespace std::chrono;
    const milliseconds sinceShown =
        shownLast_.isValid() ? milliseconds(shownLast_.elapsed()) : gatheringTime_;
    // Only many cards at once are gathered: a card saved here shows at once.
    if (ordered_ && !arranging_ && index_->isReading() && changes.added.size() > fewCards &&
        changes.updated.isEmpty() && changes.removed.isEmpty() &&
        (!gathered_.isEmpty() || sinceShown < gatheringTime_)) {
        gathered_.append(changes.added);
        // All that was said to come is in: shown at once, as the cards kept from the run
        // before are while each file's stamp is still being looked at. Nor are so many
        // gathered that showing them would hold the window. Either way on a turn of their own
        // (the next), not on top of the reader's step that brought them.
        if (index_->count() >= index_->announcedCount() || gathered_.size() >= mostGathered)
            showGathered_.start(0);
        else if (!showGathered_.isActive())
            showGathered_.start(std::max(gatheringTime_ - sinceShown, milliseconds(0)));
        return;
    }
    showGathered(); // first, so that the cards come and go in the order they did
    show(changes);
}

void RosterModel::showGathered()
{
    showGathered_.stop();
    if (gathered_.isEmpty())
        return;
    show({std::exchange(gathered_, {}), {}, {}});
}

void RosterModel::show(const IndexChanges& changes)
{
    if (!changes.added.isEmpty())
        shownLast_.start();
    if (arranging_) {
        for (const QList<int>& cardSlots : {changes.added, changes.updated, changes.removed})
            touched_.insert(touched_.end(), cardSlots.cbegin(), cardSlots.cend());
    }
    if (!ordered_) {
        // Gathered as they are, for the order on its way.
        std::vector<char> out(std::size_t(index_->slotCount()), 0);
        for (const int slot : changes.removed)
            out[std::size_t(slot)] = 1;
        sorted_.erase(std::remove_if(sorted_.begin(), sorted_.end(),
                                     [&](int slot) { return out[std::size_t(slot)] != 0; }),
                      sorted_.end());
        sorted_.insert(sorted_.end(), changes.added.cbegin(), changes.added.cend());
        return;
    }
    if (!carriesKey(column_)) {
        keys_.resize(std::size_t(index_->slotCount()));
        for (const QList<int>& cardSlots : {changes.added, changes.updated}) {
            for (const int slot : cardSlots)
                keys_[std::size_t(slot)] =
                    sortKey(cell(index_->card(slot), column_), column_, rankPositions_);
        }
    }
    updatePrefixes(changes.added);
    updatePrefixes(changes.updated);
    if (rowOfSlot_.size() < std::size_t(index_->slotCount()))
        rowOfSlot_.resize(std::size_t(index_->slotCount()), -1);
    const auto lessThan = [this](int a, int b) {
        return less(a, b);
    };

    // A few cards come or go: each row where it belongs.
    if (changes.updated.isEmpty() && changes.added.size() + changes.removed.size() <= fewCards &&
        !sorted_.empty()) {
        for (const int slot : changes.removed) {
            sorted_.erase(std::lower_bound(sorted_.begin(), sorted_.end(), slot, lessThan));
            if (const int row = rowOfSlot_[std::size_t(slot)]; row >= 0) {
                beginRemoveRows({}, row, row);
                shown_.erase(shown_.begin() + row);
                updateRowsOfSlots();
                endRemoveRows();
            }
        }
        for (const int slot : changes.added) {
            sorted_.insert(std::upper_bound(sorted_.begin(), sorted_.end(), slot, lessThan), slot);
            if (!kept(slot))
                continue;
            const auto at = std::upper_bound(shown_.begin(), shown_.end(), slot, lessThan);
            const int row = int(at - shown_.begin());
            beginInsertRows({}, row, row);
            shown_.insert(at, slot);
            updateRowsOfSlots();
            endInsertRows();
        }
        return;
    }

    // What came and changed, sorted once for whichever way it goes in.
    std::vector<int> incoming(changes.added.cbegin(), changes.added.cend());
    incoming.insert(incoming.end(), changes.updated.cbegin(), changes.updated.cend());
    if (!std::is_sorted(incoming.begin(), incoming.end(), lessThan))
        std::sort(incoming.begin(), incoming.end(), lessThan);

    // Cards that all come after the last, as from the cache, which keeps them in this order:
    // rows added at the end.
    if (changes.updated.isEmpty() && changes.removed.isEmpty() && !sorted_.empty()) {
        if (!incoming.empty() && less(sorted_.back(), incoming.front())) {
            sorted_.insert(sorted_.end(), incoming.cbegin(), incoming.cend());
            incoming.erase(std::remove_if(incoming.begin(), incoming.end(),
                                          [this](int slot) { return !kept(slot); }),
                           incoming.end());
            if (incoming.empty())
                return;
            const int first = int(shown_.size());
            beginInsertRows({}, first, first + int(incoming.size()) - 1);
            shown_.insert(shown_.end(), incoming.cbegin(), incoming.cend());
            for (std::size_t row = std::size_t(first); row < shown_.size(); ++row)
                rowOfSlot_[std::size_t(shown_[row])] = int(row);
            endInsertRows();
            return;
        }
    }

    // Many: what changed or went out, then what came or changed sorted and merged in, in one
    // change of layout. The table's first cards come as a new table.
    const auto change = [&] {
        std::vector<char> out(std::size_t(index_->slotCount()), 0);
        for (const QList<int>& cardSlots : {changes.removed, changes.updated}) {
            for (const int slot : cardSlots)
                out[std::size_t(slot)] = 1;
        }
        const auto isOut = [&](int slot) {
            return out[std::size_t(slot)] != 0;
        };
        sorted_.erase(std::remove_if(sorted_.begin(), sorted_.end(), isOut), sorted_.end());
        shown_.erase(std::remove_if(shown_.begin(), shown_.end(), isOut), shown_.end());
        mergeIn(std::move(incoming), true);
    };
    changeLayout(change);
    // Rows of cards that changed in place show them as they now are.
    if (!changes.updated.isEmpty() && !shown_.empty()) {
        int first = INT_MAX, last = -1;
        for (const int slot : changes.updated) {
            if (const int row = rowOfSlot_[std::size_t(slot)]; row >= 0) {
                first = std::min(first, row);
                last = std::max(last, row);
            }
        }
        if (last >= 0)
            emit dataChanged(index(first, 0), index(last, fileColumn));
    }
}

void RosterModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column > fileColumn)
        return;
    wantedColumn_ = column;
    wantedOrder_ = order;
    arrange();
}

void RosterModel::setWords(const QString& typed)
{
    QList<QByteArray> words;
    for (const QString& word : foldedForSearch(typed.simplified()).split(u' ', Qt::SkipEmptyParts))
        words.append(word.toUtf8());
    if (words == words_)
        return;
    words_ = std::move(words);
    arrange();
}

void RosterModel::setRankLadder(const QStringList& ranks)
{
    RankPositions positions;
    for (int at = 0; at < int(std::min<qsizetype>(ranks.size(), 0xFFF0)); ++at)
        if (const QString rank = ranks[at].trimmed().toCaseFolded(); !positions.contains(rank))
            positions.insert(rank, at);
    if (positions == rankPositions_)
        return;
    rankPositions_ = positions;
    if (wantedColumn_ == rankColumn) {
        sortAgain_ = true;
        arrange();
    }
}

void RosterModel::arrange()
{
    showGathered();
    const bool sorting = !ordered_ || sortAgain_ || wantedColumn_ != column_;
    // Only the other way round, or no words: nothing to work out.
    if (!sorting && (wantedOrder_ != order_ || words_.isEmpty())) {
        newest_->fetch_add(1);
        arranging_ = false;
        changeLayout([&] {
            if (wantedOrder_ != order_) {
                std::reverse(sorted_.begin(), sorted_.end());
                std::reverse(shown_.begin(), shown_.end());
                order_ = wantedOrder_;
            }
            if (words_.isEmpty())
                shown_ = sorted_;
        });
        if (!words_.isEmpty())
            return arrange(); // and the words, in the pool
        emit arranged();
        return;
    }

    auto work = std::make_shared<Arrangement>();
    work->column = wantedColumn_;
    work->order = sorting ? wantedOrder_ : order_;
    work->sorting = sorting;
    work->words = words_;
    work->ranks = rankPositions_;
    work->cardSlots = sorted_;
    const std::size_t count = sorted_.size();
    work->texts.reserve(words_.isEmpty() ? 0 : count);
    if (sorting) {
        work->fileKeys.reserve(count);
        work->keys.reserve(carriesKey(work->column) ? count : 0);
        work->profiles.reserve(carriesKey(work->column) ? 0 : count);
    }
    work->newest = newest_;
    work->request = newest_->fetch_add(1) + 1;
    arranging_ = true;
    touched_.clear();
    preparing_ = std::move(work);
    preparedUpTo_ = 0;
    prepare();
}

void RosterModel::prepare()
{
    if (!preparing_ || preparing_->outdated()) {
        preparing_.reset(); // a newer request, or the folder forgotten and its slots with it
        return;
    }
    // What the pool works from is copied a part at a time, the window answering between parts:
    // copying 100,000 cards' keys at once would hold it. A card that changes meanwhile is
    // among the touched, and goes where it belongs when the result comes.
    Arrangement& work = *preparing_;
    const std::size_t end = std::min(preparedUpTo_ + 8192, work.cardSlots.size());
    for (; preparedUpTo_ < end; ++preparedUpTo_) {
        const Card& card = index_->card(work.cardSlots[preparedUpTo_]);
        if (!work.words.isEmpty())
            work.texts.push_back(card.searchText);
        if (!work.sorting)
            continue;
        work.fileKeys.push_back(card.fileKey);
        if (work.column == userNameColumn)
            work.keys.push_back(card.userNameKey);
        else if (work.column == fileColumn)
            work.keys.push_back(card.fileKey);
        else
            work.profiles.push_back(card.profile);
    }
    if (preparedUpTo_ < work.cardSlots.size()) {
        prepareMore_.start();
        return;
    }
    const int slotCount = index_->slotCount();
    pool_.start([this, work = std::exchange(preparing_, {}), slotCount]() mutable {
        work->run(slotCount);
        if (work->outdated())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, work = std::move(work)]() mutable {
                takeArrangement(*work);
                // Freed in the pool: it holds the keys of the order before.
                pool_.start([work = std::move(work)] {});
            },
            Qt::QueuedConnection);
    });
}

void RosterModel::mergeIn(std::vector<int> incoming, bool intoSorted)
{
    const auto lessThan = [this](int a, int b) {
        return less(a, b);
    };
    // Cards from the cache come in order already.
    if (!std::is_sorted(incoming.begin(), incoming.end(), lessThan))
        std::sort(incoming.begin(), incoming.end(), lessThan);
    // A few cards each find their place by a search, and the rest moves once: a comparison
    // costs more than moving a row. Many are merged in one pass.
    const auto merge = [&](std::vector<int>& order, const std::vector<int>& in) {
        std::vector<int> merged;
        merged.reserve(order.size() + in.size());
        if (in.size() * std::bit_width(order.size()) > order.size() + in.size()) {
            std::merge(order.cbegin(), order.cend(), in.cbegin(), in.cend(),
                       std::back_inserter(merged), lessThan);
            order.swap(merged);
            return;
        }
        auto from = order.cbegin();
        for (const int slot : in) {
            const auto at = std::upper_bound(from, order.cend(), slot, lessThan);
            merged.insert(merged.end(), from, at);
            merged.push_back(slot);
            from = at;
        }
        merged.insert(merged.end(), from, order.cend());
        order.swap(merged);
    };
    if (intoSorted)
        merge(sorted_, incoming);
    incoming.erase(
        std::remove_if(incoming.begin(), incoming.end(), [this](int slot) { return !kept(slot); }),
        incoming.end());
    merge(shown_, incoming);
}

void RosterModel::takeArrangement(Arrangement& done)
{
    if (done.outdated())
        return; // a newer one is on its way
    const auto change = [&] {
        if (done.sorting) {
            column_ = done.column;
            order_ = done.order;
            sorted_ = std::move(done.sorted);
            keys_.swap(done.keysBySlot);
            if (!carriesKey(column_))
                keys_.resize(std::size_t(index_->slotCount()));
            prefixes_ = std::move(done.prefixesBySlot);
            sortAgain_ = false;
        }
        shown_ = std::move(done.shown);
        if (touched_.empty())
            return;
        // What changed while the order was worked out goes where it now belongs.
        std::vector<char> out(std::size_t(index_->slotCount()), 0);
        for (const int slot : touched_)
            out[std::size_t(slot)] = 1;
        const auto isOut = [&](int slot) {
            return out[std::size_t(slot)] != 0;
        };
        if (done.sorting)
            sorted_.erase(std::remove_if(sorted_.begin(), sorted_.end(), isOut), sorted_.end());
        shown_.erase(std::remove_if(shown_.begin(), shown_.end(), isOut), shown_.end());
        std::vector<int> incoming;
        for (int slot = 0; slot < index_->slotCount(); ++slot) {
            if (out[std::size_t(slot)] && !index_->card(slot).fileName.isEmpty())
                incoming.push_back(slot);
        }
        if (!carriesKey(column_)) {
            for (const int slot : incoming)
                keys_[std::size_t(slot)] =
                    sortKey(cell(index_->card(slot), column_), column_, rankPositions_);
        }
        updatePrefixes(QList<int>(incoming.cbegin(), incoming.cend()));
        // Without a new order, the changes themselves kept the cards in order: only the
        // filter's part is fitted in.
        mergeIn(std::move(incoming), done.sorting);
    };
    changeLayout(change);
    ordered_ = true;
    touched_.clear();
    arranging_ = false;
    emit arranged();
}

} // namespace roster
