#include "RosterModel.h"

#include "text/ShownText.h"

#include <QLocale>
#include <climits>
#include <memory>
#include <unicode/ucol.h>
#include <unicode/utrans.h>

using namespace Qt::StringLiterals;

namespace roster {
namespace {

// How much of a value a cell shows; the rest is there when the card is opened.
constexpr qsizetype shownValue = 200;

// More cards than this coming or going at once are taken as a new table: a sorted view fits
// each inserted row in on its own, at a cost that grows with the table, where a new table
// is sorted once.
constexpr qsizetype manyCards = 200;

// Marks the file of a card whose user name is another.
const QString otherNameMark = u"≠ "_s;

} // namespace

namespace {

struct TransliteratorCloser {
    void operator()(UTransliterator* transliterator) const { utrans_close(transliterator); }
};

// Latin letters that carry no accent to take off, as Unicode's own data spells them in
// ASCII: ł as l, ø as o, æ as ae, ß as ss, þ as th. Nothing when the data is missing.
QString latinInAscii(const QString& text)
{
    // A transliterator is not to be shared between threads; each keeps its own.
    thread_local const std::unique_ptr<UTransliterator, TransliteratorCloser> latinAscii = [] {
        UErrorCode status = U_ZERO_ERROR;
        UTransliterator* opened =
            utrans_openU(u"Latin-ASCII", -1, UTRANS_FORWARD, nullptr, 0, nullptr, &status);
        return std::unique_ptr<UTransliterator, TransliteratorCloser>(U_SUCCESS(status) ? opened
                                                                                        : nullptr);
    }();
    if (!latinAscii)
        return text;
    // Each letter becomes at most a few: room for all of them at once.
    QString result = text;
    const int capacity = int(std::min<qsizetype>(text.size() * 4 + 16, INT_MAX / 2));
    result.resize(capacity);
    int length = int(text.size());
    int limit = length;
    UErrorCode status = U_ZERO_ERROR;
    utrans_transUChars(latinAscii.get(), reinterpret_cast<UChar*>(result.data()), &length, capacity,
                       0, &limit, &status);
    if (U_FAILURE(status))
        return text;
    result.truncate(length);
    return result;
}

bool isLatinBeyondAscii(QChar c)
{
    const char16_t unit = c.unicode();
    return (unit >= 0x80 && unit <= 0x24F) || (unit >= 0x1E00 && unit <= 0x1EFF);
}

} // namespace

QString foldedForSearch(const QString& text)
{
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
    if (ascii)
        return text.toLower();
    QString folded;
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    // What is left beyond ASCII in Latin script is a letter of its own, not an accented one.
    if (std::any_of(folded.cbegin(), folded.cend(), isLatinBeyondAscii))
        folded = latinInAscii(folded);
    return folded.toCaseFolded();
}

QString naturalSortKey(const QString& text)
{
    struct CollatorCloser {
        void operator()(UCollator* collator) const { ucol_close(collator); }
    };
    // In the user's language, numbers by their value; a collator is not to be shared
    // between threads, so each keeps its own.
    thread_local const std::unique_ptr<UCollator, CollatorCloser> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* opened = ucol_open(QLocale().name().toLatin1().constData(), &status);
        if (U_FAILURE(status))
            return std::unique_ptr<UCollator, CollatorCloser>();
        ucol_setAttribute(opened, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
        return std::unique_ptr<UCollator, CollatorCloser>(opened);
    }();
    const QString folded = foldedForSearch(text);
    if (!collator)
        return folded;
    const auto keyInto = [&](QByteArray& bytes) {
        return ucol_getSortKey(collator.get(), reinterpret_cast<const UChar*>(folded.utf16()),
                               int(folded.size()), reinterpret_cast<uint8_t*>(bytes.data()),
                               int(bytes.size()));
    };
    QByteArray bytes(std::min<qsizetype>(folded.size() * 3 + 16, INT_MAX / 2), Qt::Uninitialized);
    int length = keyInto(bytes);
    if (length > bytes.size()) {
        bytes.resize(length);
        length = keyInto(bytes);
    }
    // One character a byte, without the closing zero: compared as text, in the key's order.
    QString key(std::max(length - 1, 0), Qt::Uninitialized);
    for (int i = 0; i < key.size(); ++i)
        key[i] = QChar(char16_t(uchar(bytes[i])));
    return key;
}

int RosterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(cards_.size());
}

int RosterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : fileColumn + 1;
}

bool RosterModel::nameDiffers(const Card& card)
{
    return card.profile && card.profile->username + u".txt"_s != card.fileName;
}

QString RosterModel::cell(const Card& card, int column) const
{
    if (column == fileColumn)
        return card.fileName;
    return card.profile ? (*card.profile).*cardFields[column].member : QString();
}

QVariant RosterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= cards_.size())
        return {};
    const Card& card = cards_[index.row()];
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
            return u"The user name in this card, \"%1\", is not the name of its file."_s.arg(
                quoted(card.profile->username, quotedName));
        }
        return {};
    case ReadableRole:
        return card.profile.has_value();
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
    return section == fileColumn ? u"File"_s : QString::fromUtf16(cardFields[section].label);
}

void RosterModel::clear()
{
    beginResetModel();
    cards_.clear();
    rowOf_.clear();
    searchTexts_.clear();
    for (QList<QString>& keys : sortKeys_)
        keys.clear();
    unreadable_ = 0;
    endResetModel();
}

void RosterModel::apply(const Changes& changes)
{
    QList<Card> added;
    QList<int> updated;
    for (const Card& card : changes.changed) {
        const auto at = rowOf_.constFind(card.fileName);
        if (at == rowOf_.cend()) {
            added.append(card);
            continue;
        }
        unreadable_ += int(!card.profile) - int(!cards_[*at].profile);
        cards_[*at] = card;
        forget(*at);
        updated.append(*at);
    }
    // Every card is as it now is before the sort looks at any of them.
    for (const int row : updated)
        emit dataChanged(index(row, 0), index(row, fileColumn));
    if (!changes.removed.isEmpty()) {
        QList<int> rows;
        for (const QString& name : changes.removed) {
            if (const auto at = rowOf_.constFind(name); at != rowOf_.cend())
                rows.append(*at);
        }
        std::sort(rows.begin(), rows.end(), std::greater<>());
        const bool many = rows.size() > manyCards;
        if (many)
            beginResetModel();
        for (const int row : rows) {
            if (!many)
                beginRemoveRows({}, row, row);
            unreadable_ -= int(!cards_[row].profile);
            cards_.removeAt(row);
            if (!searchTexts_.isEmpty())
                searchTexts_.removeAt(row);
            for (QList<QString>& keys : sortKeys_) {
                if (!keys.isEmpty())
                    keys.removeAt(row);
            }
            if (!many)
                endRemoveRows();
        }
        if (many)
            endResetModel();
        rowOf_.clear();
        for (int row = 0; row < cards_.size(); ++row)
            rowOf_.insert(cards_[row].fileName, row);
    }
    if (added.isEmpty())
        return;
    // Many cards at once, as when a folder is first read: the views take the table afresh
    // and sort it once, rather than fitting each card in among the others.
    const bool many = added.size() > manyCards;
    if (many) {
        beginResetModel();
    } else {
        const int first = int(cards_.size());
        beginInsertRows({}, first, first + int(added.size()) - 1);
    }
    for (Card& card : added) {
        unreadable_ += int(!card.profile);
        rowOf_.insert(card.fileName, int(cards_.size()));
        cards_.append(std::move(card));
    }
    if (!searchTexts_.isEmpty())
        searchTexts_.resize(cards_.size());
    for (QList<QString>& keys : sortKeys_) {
        if (!keys.isEmpty())
            keys.resize(cards_.size());
    }
    if (many)
        endResetModel();
    else
        endInsertRows();
}

int RosterModel::unreadableCount() const
{
    return unreadable_;
}

QString RosterModel::rankSortKey(const QString& rank) const
{
    const QString trimmed = rank.trimmed();
    if (trimmed.isEmpty())
        return u"\3"_s;
    if (const auto at = rankPositions_.constFind(trimmed.toCaseFolded());
        at != rankPositions_.cend())
        return QString(QChar(1)) + QChar(char16_t(1 + *at));
    return QChar(2) + naturalSortKey(trimmed);
}

void RosterModel::setRankLadder(const QStringList& ranks)
{
    QHash<QString, int> positions;
    for (int at = 0; at < int(std::min<qsizetype>(ranks.size(), 0xFFF0)); ++at)
        if (const QString rank = ranks[at].trimmed().toCaseFolded(); !positions.contains(rank))
            positions.insert(rank, at);
    if (positions == rankPositions_)
        return;
    rankPositions_ = positions;
    sortKeys_[rankColumn].clear();
    if (!cards_.isEmpty())
        emit dataChanged(index(0, rankColumn), index(int(cards_.size()) - 1, rankColumn));
}

void RosterModel::forget(int row)
{
    if (!searchTexts_.isEmpty())
        searchTexts_[row] = QString();
    for (QList<QString>& keys : sortKeys_) {
        if (!keys.isEmpty())
            keys[row] = QString();
    }
}

const QString& RosterModel::searchText(int row) const
{
    if (searchTexts_.isEmpty())
        searchTexts_.resize(cards_.size());
    QString& text = searchTexts_[row];
    if (text.isNull()) {
        const Card& card = cards_[row];
        QString values;
        values.reserve(256);
        values += card.fileName;
        if (card.profile) {
            for (const CardField& field : cardFields)
                values += u'\n' + (*card.profile).*field.member;
        }
        text = foldedForSearch(values);
    }
    return text;
}

const QString& RosterModel::sortKey(int row, int column) const
{
    QList<QString>& keys = sortKeys_[column];
    if (keys.isEmpty())
        keys.resize(cards_.size());
    QString& key = keys[row];
    if (key.isNull())
        key = column == rankColumn ? rankSortKey(cell(cards_[row], column))
                                   : naturalSortKey(cell(cards_[row], column));
    return key;
}

RosterFilter::RosterFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    connect(this, &QAbstractProxyModel::sourceModelChanged, this,
            [this] { roster_ = static_cast<const RosterModel*>(sourceModel()); });
}

const RosterModel* RosterFilter::roster() const
{
    return roster_;
}

void RosterFilter::setWords(const QString& typed)
{
    QStringList words = foldedForSearch(typed.simplified()).split(u' ', Qt::SkipEmptyParts);
    if (words == words_)
        return;
    words_ = std::move(words);
    invalidateFilter();
}

bool RosterFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (words_.isEmpty())
        return true; // and no need to make the row's search text yet
    const QString& text = roster()->searchText(sourceRow);
    return std::all_of(words_.cbegin(), words_.cend(),
                       [&](const QString& word) { return text.contains(word); });
}

bool RosterFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int order = roster()
                          ->sortKey(left.row(), left.column())
                          .compare(roster()->sortKey(right.row(), right.column()));
    if (order != 0)
        return order < 0;
    // The same value: in the order of their files, so the order never changes by chance.
    const int fileColumn = RosterModel::fileColumn;
    return roster()->sortKey(left.row(), fileColumn) < roster()->sortKey(right.row(), fileColumn);
}

} // namespace roster
