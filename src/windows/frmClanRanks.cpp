/*
 * Edits the clan's rank ladder as the rows of a list, top row first, and writes it to the profiles
 * folder on OK. Adding a name already listed selects that row instead, and a rename in place that
 * leaves nothing or repeats another row's name removes the renamed row. The buttons follow the box
 * text, the current row and the count through enableButtons. accept compares the file's stamp with
 * read_ before writing, so ranks saved elsewhere meanwhile are replaced only when the user agrees.
 */
#include "frmClanRanks.h"
#include "ui_frmClanRanks.h"

#include "profile/SaveAsking.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

frmClanRanks::frmClanRanks(const profile::Folder& profiles, const QStringList& ranks,
                           std::optional<profile::FileStamp> read, ShowMessage showMessage, Ask ask,
                           QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmClanRanks>())
    , profiles_(profiles)
    , read_(read)
    , showMessage_(std::move(showMessage))
    , ask_(std::move(ask))
{
    ui->setupUi(this);
    for (const QString& rank : ranks) {
        auto* item = new QListWidgetItem(rank, ui->lstRanks);
        // Editable, so renames happen in place and reach the itemChanged check.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    ui->txtRank->setMaxLength(int(profile::maxRankLength));
    // A rank renamed in place is one line of its own: empty, it goes; named twice, the
    // first stays.
    connect(ui->lstRanks, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // An empty result is treated as a name that goes.
        const QStringList kept = profile::rankLadder({item->text()});
        const QList<QListWidgetItem*> same =
            kept.isEmpty() ? QList<QListWidgetItem*>()
                           : ui->lstRanks->findItems(kept.first(), Qt::MatchFixedString);
        // findItems matches case-insensitively and finds the item itself too: after "elder" is
        // renamed "Elder" beside an existing "Elder", two match and the renamed row goes.
        if (kept.isEmpty() || same.size() > 1 || (same.size() == 1 && same.first() != item)) {
            // Once the editor that changed it is done with it.
            QMetaObject::invokeMethod(
                this,
                [this, item] {
                    // Sought by pointer, as rows may have shifted before this runs; an item
                    // already gone deletes nothing.
                    for (int row = 0; row < ui->lstRanks->count(); ++row) {
                        if (ui->lstRanks->item(row) == item)
                            delete ui->lstRanks->takeItem(row);
                    }
                    enableButtons();
                },
                Qt::QueuedConnection);
        } else if (item->text() != kept.first()) {
            // setText fires itemChanged again, rerunning this check on the new text.
            item->setText(kept.first());
        }
    });
    connect(ui->btnAdd, &QPushButton::clicked, this, &frmClanRanks::btnAdd_Click);
    connect(ui->btnRemove, &QPushButton::clicked, this, &frmClanRanks::btnRemove_Click);
    connect(ui->btnMoveUp, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(ui->btnMoveDown, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    connect(ui->txtRank, &QLineEdit::textChanged, this, &frmClanRanks::enableButtons);
    connect(ui->lstRanks, &QListWidget::currentRowChanged, this, &frmClanRanks::enableButtons);
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &frmClanRanks::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &frmClanRanks::reject);
    // Lets eventFilter see Enter before the dialog's default button does.
    ui->txtRank->installEventFilter(this);
    ui->lstRanks->setCurrentRow(0);
    enableButtons();
    ui->txtRank->setFocus();
}

frmClanRanks::~frmClanRanks() = default;

QStringList frmClanRanks::ranks() const
{
    QStringList ranks;
    for (int row = 0; row < ui->lstRanks->count(); ++row)
        ranks.append(ui->lstRanks->item(row)->text());
    return ranks;
}

bool frmClanRanks::eventFilter(QObject* watched, QEvent* event)
{
    // Enter with a rank typed adds it; with none, it is OK, as in any dialog.
    if (watched == ui->txtRank && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            !ui->txtRank->text().trimmed().isEmpty()) {
            btnAdd_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmClanRanks::btnAdd_Click()
{
    const QString rank = ui->txtRank->text().trimmed();
    if (rank.isEmpty())
        return;
    // A rank named again moves nowhere: the one there is chosen.
    const QList<QListWidgetItem*> there = ui->lstRanks->findItems(rank, Qt::MatchFixedString);
    // At maxRanks a new name is dropped, though the box is still cleared.
    if (!there.isEmpty()) {
        ui->lstRanks->setCurrentItem(there.first());
    } else if (ui->lstRanks->count() < profile::maxRanks) {
        auto* item = new QListWidgetItem(rank, ui->lstRanks);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        ui->lstRanks->setCurrentItem(item);
    }
    // Clearing fires textChanged, which updates the buttons.
    ui->txtRank->clear();
}

void frmClanRanks::btnRemove_Click()
{
    // Deleting the item takes it out of the list; with none current, nothing happens.
    delete ui->lstRanks->currentItem();
    enableButtons();
}

void frmClanRanks::moveCurrent(int by)
{
    const int row = ui->lstRanks->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= ui->lstRanks->count())
        return;
    // Taken and reinserted rather than copied, so its flags and edited text travel with it;
    // setCurrentRow then refreshes the buttons through currentRowChanged.
    QListWidgetItem* item = ui->lstRanks->takeItem(row);
    ui->lstRanks->insertItem(to, item);
    ui->lstRanks->setCurrentRow(to);
}

void frmClanRanks::enableButtons()
{
    const int row = ui->lstRanks->currentRow();
    const int count = ui->lstRanks->count();
    // An empty list has row -1: only Add can be on, and only with text typed.
    ui->btnAdd->setEnabled(!ui->txtRank->text().trimmed().isEmpty() && count < profile::maxRanks);
    ui->btnRemove->setEnabled(row >= 0);
    ui->btnMoveUp->setEnabled(row > 0);
    // Down needs a row below: row 2 of 3 has none.
    ui->btnMoveDown->setEnabled(row >= 0 && row + 1 < count);
}

void frmClanRanks::accept()
{
    const QStringList ladder = ranks();
    // Ranks a clanmate's program saved into the shared folder since they were read here are
    // not replaced unasked.
    const QString path = profiles_.path + u'/' + QString::fromUtf16(profile::rankLadderFileName);
    // A stamp that differs from read_, including a file appearing where none was read, asks first;
    // any answer but 0 keeps the dialog open unsaved.
    if (profile::stampOf(path) != read_ &&
        ask_(profile::replaceRanksChangedElsewhere(windowTitle())) != 0)
        return;
    profile::FileStamp written;
    // A failed save keeps the dialog open with the ranks as edited.
    if (const auto failure = profile::saveRankLadder(profiles_, ladder, &written)) {
        showMessage_(failureMessage(*failure));
        return;
    }
    // read_ now matches the file as written here.
    read_ = written;
    // Listeners get the ladder as rankLadder gives it back.
    emit saved(profile::rankLadder(ladder));
    QDialog::accept();
}
