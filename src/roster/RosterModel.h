#pragma once

#include "CardFolder.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

namespace roster {

// A text as the filter compares it: case and accents gone, so "koln" finds "Köln".
QString foldedForSearch(const QString& text);

// A text as the roster sorts it: folded as the filter folds it, then collated in the user's
// language with each run of digits ordered by its value, so "Rank 2" comes before
// "Rank 10".
QString naturalSortKey(const QString& text);

// The cards of the folder as a table: the twelve fields in card order under the main
// window's labels, then the file's name. A card that cannot be read shows its file's name
// only, and why it cannot be read as its tooltip; a card whose user name is not its file's
// name has a mark beside that name.
class RosterModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int fileColumn = int(cardFields.size());
    static constexpr int rankColumn = 2;
    enum Role {
        ReadableRole = Qt::UserRole, // false for a card that cannot be read
        FileNameRole,
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Empties the table, for another folder.
    void clear();
    // Takes in what changed in the folder.
    void apply(const Changes& changes);
    // The clan's ranks, highest first: the Rank column sorts by them, then the ranks not
    // among them in natural order, then cards without a rank. Views sorted re-sort.
    void setRankLadder(const QStringList& ranks);

    const Card& card(int row) const { return cards_[row]; }
    // The row of the card in that file; -1 when there is none.
    int rowOfFile(const QString& fileName) const { return rowOf_.value(fileName, -1); }
    int unreadableCount() const;

    // What the filter and the sort look at, made when first needed.
    const QString& searchText(int row) const;
    const QString& sortKey(int row, int column) const;

    // Whether the user name in the card is not the name of its file.
    static bool nameDiffers(const Card& card);

private:
    QString cell(const Card& card, int column) const;
    QString rankSortKey(const QString& rank) const;
    void forget(int row);

    QList<Card> cards_;
    QHash<QString, int> rowOf_;
    QHash<QString, int> rankPositions_; // by the rank folded to lower case
    int unreadable_ = 0;                // counted as cards come and go
    // Per row, made when first needed: every value and the file's name, folded; and for
    // each column sorted by, its keys. Emptied for a card that changes.
    mutable QList<QString> searchTexts_;
    mutable std::array<QList<QString>, fileColumn + 1> sortKeys_;
};

// The rows whose values hold every word typed, in any field, sorted as naturalSortKey says.
class RosterFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit RosterFilter(QObject* parent = nullptr);

    void setWords(const QString& typed);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const RosterModel* roster() const;

    QStringList words_;
    // The source model, kept at hand: looking it up costs more than a comparison.
    const RosterModel* roster_ = nullptr;
};

} // namespace roster
