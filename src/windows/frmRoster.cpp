#include "frmRoster.h"
#include "ui_frmRoster.h"

#include "roster/RosterModel.h"
#include "roster/Trash.h"
#include "text/ShownText.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace {

// A card that cannot be read is drawn greyed, as a control that cannot be used is.
class CardDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(roster::RosterModel::ReadableRole).toBool())
            option->state &= ~QStyle::State_Enabled;
    }
};

QString number(qsizetype count)
{
    return QLocale().toString(count);
}

} // namespace

frmRoster::frmRoster(const profile::Folder& profiles, Ask ask, ShowMessage showMessage,
                     roster::ReadCard read, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmRoster>())
    , ask_(std::move(ask))
    , showMessage_(std::move(showMessage))
    , model_(new roster::RosterModel(this))
    , filter_(new roster::RosterFilter(this))
    , folder_(new roster::CardFolder(std::move(read), this))
{
    ui->setupUi(this);
    filter_->setSourceModel(model_);
    ui->tblCards->setModel(filter_);
    ui->tblCards->setItemDelegate(new CardDelegate(ui->tblCards));
    // Each column as wide as its values mostly are, so that all thirteen fit a usual screen.
    QHeaderView* header = ui->tblCards->horizontalHeader();
    header->setSectionsMovable(true);
    const int character = ui->tblCards->fontMetrics().averageCharWidth();
    // Clan name, tag, rank, user name, bot, real name, age, location, AIM, MSN, Yahoo, e-mail.
    constexpr int widths[] = {10, 5, 9, 10, 10, 11, 4, 10, 9, 12, 9, 16, 20};
    for (int column = 0; column <= roster::RosterModel::fileColumn; ++column) {
        const int characters = widths[column];
        const int title = header->fontMetrics().horizontalAdvance(
            model_->headerData(column, Qt::Horizontal).toString());
        header->resizeSection(column, std::max(characters * character, title + 3 * character) + 12);
    }
    // The filter from anywhere in the window, as in other programs' lists.
    auto* find = new QAction(this);
    find->setShortcuts(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, ui->txtFilter,
            [this] { ui->txtFilter->setFocus(Qt::ShortcutFocusReason); });
    addAction(find);
    // Rows of one height: the table need not measure each of many thousand.
    ui->tblCards->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->tblCards->verticalHeader()->setDefaultSectionSize(ui->tblCards->fontMetrics().height() + 6);
    ui->tblCards->sortByColumn(3, Qt::AscendingOrder); // by user name
    ui->tblCards->addActions({ui->mnuOpenCard, ui->mnuDeleteCards});

    connect(ui->txtFilter, &QLineEdit::textChanged, this, &frmRoster::txtFilter_Changed);
    connect(ui->tblCards, &QAbstractItemView::activated, this, &frmRoster::tblCards_Activated);
    connect(ui->mnuOpenCard, &QAction::triggered, this,
            [this] { tblCards_Activated(ui->tblCards->currentIndex()); });
    connect(ui->mnuDeleteCards, &QAction::triggered, this, &frmRoster::mnuDeleteCards_Click);
    connect(folder_, &roster::CardFolder::reset, model_, &roster::RosterModel::clear);
    connect(folder_, &roster::CardFolder::changed, model_, &roster::RosterModel::apply);
    connect(filter_, &QAbstractItemModel::rowsInserted, this, &frmRoster::showStatus);
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, &frmRoster::showStatus);
    connect(filter_, &QAbstractItemModel::modelReset, this, &frmRoster::showStatus);
    connect(folder_, &roster::CardFolder::readingFinished, this, &frmRoster::showStatus);
    // While a folder is first read, its cards come in unsorted and are sorted once, at the
    // end: sorting the whole table again for each piece read would hold the window up.
    connect(folder_, &roster::CardFolder::reset, filter_, [this] { filter_->sort(-1); });
    connect(folder_, &roster::CardFolder::readingFinished, filter_, [this] {
        const QHeaderView* header = ui->tblCards->horizontalHeader();
        filter_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    });

    setProfilesFolder(profiles);
    ui->tblCards->setFocus();
}

frmRoster::~frmRoster() = default;

void frmRoster::setProfilesFolder(const profile::Folder& profiles)
{
    profiles_ = profiles;
    folder_->setPath(profiles.path);
    showStatus();
}

void frmRoster::setCardWindowOpen(bool open)
{
    cardWindowOpen_ = open;
    ui->mnuOpenCard->setEnabled(open);
    showStatus();
}

void frmRoster::showStatus()
{
    const QString folder = shownPath(profiles_.path);
    QString status;
    if (!QFileInfo(profiles_.path).isDir()) {
        status = u"No cards yet: they will be kept in %1."_s.arg(folder);
    } else {
        status = u"Showing %1 of %2 from %3."_s.arg(
            number(filter_->rowCount()), counted(model_->rowCount(), u"card"_s, u"cards"_s),
            folder);
        // Greyed rows are easily missed among many: they are counted here.
        if (const int unreadable = model_->unreadableCount(); unreadable == 1)
            status += u" One of them cannot be read."_s;
        else if (unreadable > 1)
            status += u" %1 of them cannot be read."_s.arg(number(unreadable));
        if (!cardWindowOpen_)
            status += u" The card window is closed, so cards cannot be opened."_s;
        if (folder_->isReading())
            status += u" Reading the folder…"_s;
    }
    ui->lblStatus->setText(status);
}

void frmRoster::txtFilter_Changed(const QString& text)
{
    filter_->setWords(text);
    showStatus();
}

void frmRoster::tblCards_Activated(const QModelIndex& index)
{
    if (index.isValid())
        emit openCardRequested(index.data(roster::RosterModel::FileNameRole).toString());
}

QList<int> frmRoster::chosenRows() const
{
    QList<int> rows;
    const QModelIndexList selected = ui->tblCards->selectionModel()->selectedRows();
    if (!selected.isEmpty()) {
        for (const QModelIndex& index : selected)
            rows.append(filter_->mapToSource(index).row());
    } else {
        for (int row = 0; row < filter_->rowCount(); ++row)
            rows.append(filter_->mapToSource(filter_->index(row, 0)).row());
    }
    return rows;
}

QList<roster::Card> frmRoster::cardsToExport(int* unreadable) const
{
    QList<roster::Card> cards;
    *unreadable = 0;
    for (const int row : chosenRows()) {
        if (const roster::Card& card = model_->card(row); card.profile)
            cards.append(card);
        else
            ++*unreadable;
    }
    return cards;
}

void frmRoster::mnuDeleteCards_Click()
{
    const QModelIndexList selected = ui->tblCards->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    QStringList files, names;
    for (const QModelIndex& index : selected) {
        const roster::Card& card = model_->card(filter_->mapToSource(index).row());
        files.append(card.fileName);
        names.append(u'"' +
                     quoted(card.profile ? card.profile->username : card.fileName, quotedName) +
                     u'"');
    }
    names.sort();
    const QString shown = cappedList(names, 10);
    const int answer =
        ask_({{u"Delete Cards"_s,
               files.size() == 1
                   ? u"Move the card of %1 to the trash?"_s.arg(shown)
                   : u"Move the %1 cards of %2 to the trash?"_s.arg(number(files.size()), shown),
               Message::Icon::Question},
              {u"Move to Trash"_s, u"Cancel"_s},
              0,
              1});
    if (answer != 0)
        return;
    // A card's photo goes with it.
    for (const QString& file : QStringList(files)) {
        if (const QString photo = profile::photoFileName(profiles_.path, file); !photo.isEmpty())
            files.append(photo);
    }
    QStringList moved;
    if (const auto failure = roster::moveToTrash(profiles_.path, files, &moved))
        showMessage_(failureMessage(*failure));
    folder_->rescan();
}
