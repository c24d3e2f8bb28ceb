#include "frmRoster.h"

#include "program/Settings.h"
#include "ui_frmRoster.h"

#include "profile/SaveAsking.h"
#include "roster/RosterModel.h"
#include "roster/Trash.h"
#include "roster/VCard.h"
#include "text/ShownText.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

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

    // The style lays a cell's text out three times, to size it, to elide it and to draw it,
    // and a roster repaints hundreds of cells at a time. A text that fits on its line is laid
    // out once here and drawn where the style draws it; any other cell, and the focused
    // one, is left to the style.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget* widget = cell.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        // As QStyledItemDelegate::paint draws it, from the option made ready here.
        const auto drawAsTheStyleDoes = [&] {
            style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        };
        constexpr auto styled = QStyleOptionViewItem::HasCheckIndicator |
                                QStyleOptionViewItem::HasDecoration |
                                QStyleOptionViewItem::WrapText;
        if (cell.state & QStyle::State_HasFocus || cell.features & styled)
            return drawAsTheStyleDoes();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
        QTextOption textOption(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(cell.direction);
        QTextLayout layout(cell.text, cell.font);
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(textRect.width());
        layout.endLayout();
        if (!line.isValid() || line.textLength() < cell.text.size() ||
            line.naturalTextWidth() > textRect.width() || line.height() > textRect.height())
            return drawAsTheStyleDoes();

        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
        const QPalette::ColorGroup group =
            !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                  : QPalette::Inactive;
        painter->save();
        painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected
                                                      ? QPalette::HighlightedText
                                                      : QPalette::Text));
        const QRect lineRect =
            QStyle::alignedRect(cell.direction, cell.displayAlignment & Qt::AlignVertical_Mask,
                                QSize(textRect.width(), int(line.height())), textRect);
        line.draw(painter, QPointF(textRect.x(), lineRect.y()));
        painter->restore();
    }

    // A tooltip would take a text that looks like markup for markup: a card's is plain.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const QString tip = index.data(Qt::ToolTipRole).toString();
        if (event->type() != QEvent::ToolTip || tip.isEmpty())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(tip), view);
        return true;
    }
};

// A field's label as the card panel shows it: the classic card's as they are in every
// language, the newer fields' in the user's (the file and CSV keep them in English).
QString shownLabel(const CardField& field)
{
    static constexpr const char* newer[] = {
        QT_TRANSLATE_NOOP("frmRoster", "Discord"),     QT_TRANSLATE_NOOP("frmRoster", "Steam"),
        QT_TRANSLATE_NOOP("frmRoster", "Battle.net"),  QT_TRANSLATE_NOOP("frmRoster", "Xbox"),
        QT_TRANSLATE_NOOP("frmRoster", "PlayStation"), QT_TRANSLATE_NOOP("frmRoster", "Twitch"),
        QT_TRANSLATE_NOOP("frmRoster", "Phone"),       QT_TRANSLATE_NOOP("frmRoster", "Birthday"),
        QT_TRANSLATE_NOOP("frmRoster", "Notes"),
    };
    const QString label = QString::fromUtf16(field.label);
    for (const char* text : newer) {
        if (label == QLatin1StringView(text))
            return QCoreApplication::translate("frmRoster", text);
    }
    return label;
}

QString number(qsizetype count)
{
    return QLocale().toString(count);
}

// A photo as large as the panel shows it. A picture that claims more pixels than a photo
// has is not decoded: a small file can ask for gigabytes.
QPixmap photoPixmap(const QByteArray& bytes, QSize size, QString* problem)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    if (!full.isValid() || qint64(full.width()) * full.height() > 40'000'000) {
        *problem = frmRoster::tr("The photo cannot be shown.");
        return {};
    }
    reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull()) {
        *problem = frmRoster::tr("The photo cannot be shown.");
        return {};
    }
    return QPixmap::fromImage(image);
}

} // namespace

frmRoster::frmRoster(roster::CardIndex* index, const profile::Folder& profiles, Ask ask,
                     ShowMessage showMessage, ChooseFiles chooseFiles, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmRoster>())
    , ask_(std::move(ask))
    , showMessage_(std::move(showMessage))
    , chooseFiles_(std::move(chooseFiles))
    , index_(index)
    , model_(new roster::RosterModel(index, this))
{
    ui->setupUi(this);
    // Rows that go, move or come back move the current row by themselves: no card is
    // chosen then. Told before the view's selection hears of it.
    const auto changing = [this] {
        ++modelChanging_;
    };
    const auto changed = [this] {
        if (--modelChanging_ == 0)
            QMetaObject::invokeMethod(
                this, [this] { selectFile(chosenFile(), false); }, Qt::QueuedConnection);
    };
    connect(model_, &QAbstractItemModel::rowsAboutToBeRemoved, this, changing);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model_, &QAbstractItemModel::layoutAboutToBeChanged, this, changing);
    connect(model_, &QAbstractItemModel::layoutChanged, this, changed);
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, changing);
    connect(model_, &QAbstractItemModel::modelReset, this, changed);
    // Once the view and its selection have taken the change too.
    const auto shown = [this] {
        if (!fileToSelect_.isEmpty())
            QMetaObject::invokeMethod(this, &frmRoster::selectSaved, Qt::QueuedConnection);
    };
    connect(model_, &QAbstractItemModel::rowsInserted, this, shown);
    connect(model_, &QAbstractItemModel::layoutChanged, this, shown);
    connect(model_, &QAbstractItemModel::modelReset, this, shown);
    ui->tblCards->setModel(model_);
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
    ui->tblCards->setSortingEnabled(true);
    ui->tblCards->sortByColumn(roster::RosterModel::userNameColumn, Qt::AscendingOrder);
    ui->tblCards->addActions({ui->mnuOpenCard, ui->mnuExportSelected, ui->mnuDeleteCards});
    addActions({ui->mnuNewCard, ui->mnuSaveCard});
    makeFieldBoxes();
    // The card as wide as its boxes need, the table the rest.
    const int cardWidth =
        ui->pnlCard->sizeHint().width() + ui->scrCard->verticalScrollBar()->sizeHint().width();
    ui->scrCard->setMinimumWidth(cardWidth);
    const int panelWidth = std::max(cardWidth, 48 * character);
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 0);
    ui->splitter->setSizes({width() - panelWidth, panelWidth});
    // As the user left it; the first time, within the screen at any scale.
    const WindowLayout layout = rosterLayout();
    if (layout.geometry.isEmpty() || !restoreGeometry(layout.geometry)) {
        if (const QScreen* shown = screen())
            resize(size().boundedTo(shown->availableGeometry().size() * 9 / 10));
    }
    header->restoreState(layout.columns);
    ui->splitter->restoreState(layout.panel);
    ui->txtFilter->installEventFilter(this);
    ui->tblCards->installEventFilter(this);

    connect(ui->txtFilter, &QLineEdit::textChanged, this, &frmRoster::txtFilter_Changed);
    connect(ui->tblCards, &QAbstractItemView::activated, this, &frmRoster::tblCards_Activated);
    connect(ui->mnuOpenCard, &QAction::triggered, this,
            [this] { tblCards_Activated(ui->tblCards->currentIndex()); });
    connect(ui->mnuDeleteCards, &QAction::triggered, this, &frmRoster::mnuDeleteCards_Click);
    connect(ui->mnuExportSelected, &QAction::triggered, this, &frmRoster::exportSelectedRequested);
    connect(ui->tblCards->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmRoster::tblCards_CurrentChanged);
    // Export Selected… takes the selected cards: with none, it has nothing to take.
    connect(ui->tblCards->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        ui->mnuExportSelected->setEnabled(ui->tblCards->selectionModel()->hasSelection());
    });
    ui->mnuExportSelected->setEnabled(false);
    connect(ui->btnNewCard, &QPushButton::clicked, this, &frmRoster::btnNewCard_Click);
    connect(ui->mnuNewCard, &QAction::triggered, this, &frmRoster::btnNewCard_Click);
    connect(ui->btnSave, &QPushButton::clicked, this, &frmRoster::btnSave_Click);
    connect(ui->mnuSaveCard, &QAction::triggered, this, &frmRoster::btnSave_Click);
    connect(ui->btnChoosePhoto, &QPushButton::clicked, this, &frmRoster::btnChoosePhoto_Click);
    connect(ui->btnRemovePhoto, &QPushButton::clicked, this, &frmRoster::btnRemovePhoto_Click);
    connect(index_, &roster::CardIndex::changed, this, &frmRoster::folderChanged);
    // A clanmate's ladder comes with the folder, as the cards do.
    connect(index_, &roster::CardIndex::readingFinished, this, &frmRoster::reloadRankLadder);
    // A filter's change comes as many ranges of rows: the line is written once, after all.
    statusSoon_.setSingleShot(true);
    statusSoon_.setInterval(0);
    connect(&statusSoon_, &QTimer::timeout, this, &frmRoster::showStatus);
    for (const auto rowsChanged :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model_, rowsChanged, &statusSoon_, qOverload<>(&QTimer::start));
    connect(model_, &QAbstractItemModel::modelReset, &statusSoon_, qOverload<>(&QTimer::start));
    connect(model_, &QAbstractItemModel::layoutChanged, &statusSoon_,
            [this] { statusSoon_.start(); });
    connect(index_, &roster::CardIndex::readingFinished, this, &frmRoster::showStatus);

    setProfilesFolder(profiles);
    ui->tblCards->setFocus();
}

void frmRoster::makeFieldBoxes()
{
    // Each box is named for screen readers as its label reads.
    QWidget* previous = ui->tblCards;
    std::size_t line = 0;
    for (const CardField& field : allFields) {
        const QString label = shownLabel(field);
        QWidget* box;
        if (field.member == &MemberProfile::notes) {
            notesBox_ = new QPlainTextEdit(ui->pnlCard);
            notesBox_->setTabChangesFocus(true);
            notesBox_->setFixedHeight(notesBox_->fontMetrics().lineSpacing() * 4 + 12);
            connect(notesBox_, &QPlainTextEdit::textChanged, this,
                    [this] { ui->lblCardStatus->clear(); });
            box = notesBox_;
        } else {
            auto* lineBox = new QLineEdit(ui->pnlCard);
            lineBox->setMaxLength(int(profile::maxValueLength));
            if (field.member == &MemberProfile::birthday) {
                lineBox->setPlaceholderText(tr("1999-04-23, or --04-23 without the year"));
                lineBox->setAccessibleDescription(lineBox->placeholderText());
            }
            connect(lineBox, &QLineEdit::textEdited, this, [this] { ui->lblCardStatus->clear(); });
            lineBoxes_[line++] = lineBox;
            box = lineBox;
        }
        box->setObjectName(QString::fromUtf16(field.boxName));
        box->setAccessibleName(label);
        auto* caption = new QLabel(label + u':', ui->pnlCard);
        caption->setTextFormat(Qt::PlainText);
        caption->setBuddy(box);
        ui->layFields->addRow(caption, box);
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, ui->btnChoosePhoto);
    setTabOrder(ui->btnChoosePhoto, ui->btnRemovePhoto);
    setTabOrder(ui->btnRemovePhoto, ui->btnNewCard);
    setTabOrder(ui->btnNewCard, ui->btnSave);
    showNoCard();
}

frmRoster::~frmRoster()
{
    keepLayout();
}

void frmRoster::keepLayout()
{
    setRosterLayout(
        {saveGeometry(), ui->tblCards->horizontalHeader()->saveState(), ui->splitter->saveState()});
}

void frmRoster::setProfilesFolder(const profile::Folder& profiles)
{
    // Changes not saved are asked about, and saved into the folder they were made in; kept
    // instead, they stay in the panel as a new card for the new folder.
    if (mayLeaveCard())
        showNoCard();
    else
        shownFile_.clear();
    profiles_ = profiles;
    ladderStamp_.reset();
    reloadRankLadder();
    showStatus();
}

void frmRoster::setRankLadder(const QStringList& ranks)
{
    model_->setRankLadder(ranks);
}

void frmRoster::reloadRankLadder()
{
    const QString path = profiles_.path + u'/' + QString::fromUtf16(profile::rankLadderFileName);
    const std::optional<profile::FileStamp> stamp = profile::stampOf(path);
    if (stamp == ladderStamp_)
        return;
    ladderStamp_ = stamp;
    // A ladder that cannot be read sorts as none: the roster is no place for its error.
    const Result<QStringList> ranks = profile::loadRankLadder(profiles_.path);
    setRankLadder(ranks ? *ranks : QStringList());
}

void frmRoster::setCardWindowOpen(bool open)
{
    cardWindowOpen_ = open;
    ui->mnuOpenCard->setEnabled(open);
    showStatus();
}

void frmRoster::setSyncStatus(const QString& status, const QString& details)
{
    syncStatus_ = status;
    // The server's words, shown as they are.
    ui->lblStatus->setToolTip(details.isEmpty() ? QString()
                                                : u"<p style='white-space:pre-wrap'>"_s +
                                                      details.toHtmlEscaped() + u"</p>"_s);
    showStatus();
}

void frmRoster::showStatus()
{
    const QString folder = shownPath(profiles_.path);
    QString status;
    if (!QFileInfo(profiles_.path).isDir()) {
        status = tr("No cards yet: they will be kept in %1.").arg(folder);
    } else {
        //: %1 is the number of cards shown, %2 the folder
        status = tr("Showing %1 of %Ln card(s) from %2.", nullptr, int(index_->count()))
                     .arg(number(model_->rowCount()), folder);
        // Greyed rows are easily missed among many: they are counted here.
        if (const int unreadable = index_->unreadableCount(); unreadable > 0)
            status += u' ' + tr("%Ln of them cannot be read.", nullptr, unreadable);
        if (!cardWindowOpen_)
            status += u' ' + tr("The card window is closed, so cards cannot be opened.");
        if (index_->isReading())
            status += u' ' + tr("Reading the folder…");
    }
    if (!syncStatus_.isEmpty())
        status += u' ' + syncStatus_;
    ui->lblStatus->setText(status);
}

void frmRoster::txtFilter_Changed(const QString& text)
{
    model_->setWords(text);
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
            rows.append(index.row());
    } else {
        for (int row = 0; row < model_->rowCount(); ++row)
            rows.append(row);
    }
    return rows;
}

int frmRoster::cardCount() const
{
    return index_->count();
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
    QModelIndexList selected = ui->tblCards->selectionModel()->selectedRows();
    if (selected.isEmpty() && ui->tblCards->currentIndex().isValid())
        selected.append(ui->tblCards->currentIndex());
    if (selected.isEmpty())
        return;
    QStringList files, names;
    for (const QModelIndex& index : selected) {
        const roster::Card& card = model_->card(index.row());
        files.append(card.fileName);
        names.append(
            u'"' +
            quoted(card.profile ? card.profile->username().toString() : card.fileName, quotedName) +
            u'"');
    }
    names.sort();
    const QString shown = cappedList(names, 10);
    const int answer = ask_(
        {{tr("Delete Cards"),
          //: %1 lists the cards' user names
          tr("Move the %Ln card(s) of %1 to the trash?", nullptr, int(files.size())).arg(shown),
          Message::Icon::Question},
         {tr("Move to Trash"), tr("Cancel")},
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
    if (!moved.isEmpty())
        index_->lookAt(moved);
}

bool frmRoster::eventFilter(QObject* watched, QEvent* event)
{
    // Down from the filter goes on into what it found, as in a search box of any list.
    if (watched == ui->txtFilter && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && model_->rowCount() > 0) {
        ui->tblCards->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Coming into the table by the keyboard, there is always a card in hand.
    if (watched == ui->tblCards && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const auto takeCard = [this] {
            if (ui->tblCards->selectionModel()->hasSelection() || model_->rowCount() == 0)
                return;
            if (!shownFile_.isEmpty())
                selectFile(shownFile_);
            else if (!hasChangesNotSaved())
                ui->tblCards->setCurrentIndex(model_->index(0, 0));
            if (ui->tblCards->currentIndex().isValid())
                ui->tblCards->selectRow(ui->tblCards->currentIndex().row());
        };
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            // Typed and gone on at once: the card comes from what the filter finds.
            if (model_->isArranging())
                connect(model_, &roster::RosterModel::arranged, this, takeCard,
                        Qt::SingleShotConnection);
            else
                takeCard();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmRoster::closeEvent(QCloseEvent* event)
{
    if (!mayLeaveCard()) {
        event->ignore();
        return;
    }
    keepLayout();
    QWidget::closeEvent(event);
}

bool frmRoster::hasChangesNotSaved() const
{
    if (!ui->pnlCard->isEnabled())
        return false;
    return cardInPanel() != shownCard_ || photo_ != shownPhoto_;
}

bool frmRoster::mayLeaveCard()
{
    if (!hasChangesNotSaved())
        return true;
    const int answer = ask_(profile::saveChangesFirst(tr("Roster"), cardInPanel().username,
                                                      tr("another card is shown")));
    if (answer == 1)
        return true;
    return answer == 0 && saveCard();
}

void frmRoster::tblCards_CurrentChanged(const QModelIndex& current)
{
    if (changingRow_ || modelChanging_ > 0 || asking_ || !current.isValid())
        return;
    const QString fileName = current.data(roster::RosterModel::FileNameRole).toString();
    if (fileName == shownFile_ && !shownFile_.isEmpty())
        return;
    asking_ = true;
    const bool leave = mayLeaveCard();
    asking_ = false;
    // The folder may have changed while the question was open: the card is looked up again.
    const int row = model_->rowOfFile(fileName);
    if (!leave || row < 0) {
        // The card in hand stays; so does the row that shows it. Put back once the view
        // has done with the click that moved it.
        QMetaObject::invokeMethod(
            this, [this] { selectFile(chosenFile()); }, Qt::QueuedConnection);
        return;
    }
    showCard(model_->card(row));
    // A change of the folder while the question was open put the row of the card then in
    // hand back: the row follows the panel.
    if (ui->tblCards->currentIndex().row() != row)
        selectFile(fileName);
}

void frmRoster::selectFile(const QString& fileName, bool scroll)
{
    const QModelIndex current = ui->tblCards->currentIndex();
    if (current.isValid() && current.data(roster::RosterModel::FileNameRole) == fileName &&
        ui->tblCards->selectionModel()->isRowSelected(current.row()))
        return;
    changingRow_ = true;
    const int row = fileName.isEmpty() ? -1 : model_->rowOfFile(fileName);
    const QModelIndex index = row < 0 ? QModelIndex() : model_->index(row, 0);
    if (index.isValid()) {
        ui->tblCards->setCurrentIndex(index);
        ui->tblCards->selectRow(index.row());
        if (scroll)
            ui->tblCards->scrollTo(index);
    } else {
        ui->tblCards->selectionModel()->clear();
    }
    changingRow_ = false;
}

void frmRoster::showCard(const roster::Card& card)
{
    if (!card.profile) {
        showNoCard(tr("The card %1 cannot be read: %2").arg(card.fileName, card.problem));
        unreadableFile_ = card.fileName;
        return;
    }
    ui->pnlCard->setEnabled(true);
    fileToSelect_.clear();
    unreadableFile_.clear();
    shownFile_ = card.fileName;
    shownStamp_ = card.stamp;
    shownCard_ = card.profile->whole();
    std::size_t line = 0;
    for (const CardField& field : allFields) {
        if (field.member == &MemberProfile::notes)
            notesBox_->setPlainText(shownCard_.notes);
        else
            lineBoxes_[line++]->setText(shownCard_.*field.member);
    }
    // The box keeps lines as lines: what it shows is what counts as unchanged.
    shownNotes_ = notesBox_->toPlainText();
    const Result<QByteArray> photo = profile::loadPhoto(profiles_.path, card.fileName);
    photoProblem_ = photo ? QString() : photo.error().description;
    shownPhoto_ = photo ? *photo : QByteArray();
    photo_ = shownPhoto_;
    showPhoto();
    ui->lblCardStatus->clear();
}

void frmRoster::showNoCard(const QString& status)
{
    fileToSelect_.clear();
    shownFile_.clear();
    unreadableFile_.clear();
    shownStamp_ = {};
    shownCard_ = {};
    for (QLineEdit* box : lineBoxes_)
        box->clear();
    notesBox_->clear();
    shownNotes_.clear();
    shownPhoto_.clear();
    photo_.clear();
    photoProblem_.clear();
    showPhoto();
    // A card that cannot be read is not written over from here.
    ui->pnlCard->setEnabled(status.isEmpty());
    ui->lblCardStatus->setText(status);
}

void frmRoster::showPhoto()
{
    ui->btnRemovePhoto->setEnabled(!photo_.isEmpty());
    if (photo_.isEmpty()) {
        ui->lblPhoto->setPixmap({});
        ui->lblPhoto->setText(photoProblem_.isEmpty() ? tr("No photo") : photoProblem_);
        return;
    }
    QString problem;
    const QPixmap pixmap = photoPixmap(photo_, ui->lblPhoto->contentsRect().size(), &problem);
    if (pixmap.isNull())
        ui->lblPhoto->setText(problem);
    else
        ui->lblPhoto->setPixmap(pixmap);
}

MemberProfile frmRoster::cardInPanel() const
{
    // What the panel has no box for, such as the lines an address book gave the card, stays.
    MemberProfile card = shownCard_;
    std::size_t line = 0;
    for (const CardField& field : allFields) {
        if (field.member == &MemberProfile::notes) {
            if (const QString notes = notesBox_->toPlainText(); notes != shownNotes_)
                card.notes = notes;
        } else {
            card.*field.member = lineBoxes_[line++]->text();
        }
    }
    vcard::forgetOldName(card, shownCard_.realName);
    return card;
}

void frmRoster::btnNewCard_Click()
{
    if (!mayLeaveCard())
        return;
    changingRow_ = true;
    ui->tblCards->selectionModel()->clear();
    changingRow_ = false;
    showNoCard();
    lineBoxes_[0]->setFocus(Qt::ShortcutFocusReason);
}

void frmRoster::btnSave_Click()
{
    if (saveCard()) {
        fileToSelect_ = shownFile_;
        selectFile(shownFile_);
    }
}

bool frmRoster::saveCard()
{
    if (!ui->pnlCard->isEnabled())
        return false;
    const MemberProfile card = cardInPanel();
    std::optional<profile::Opened> opened;
    if (!shownFile_.isEmpty())
        opened = profile::Opened{shownFile_, shownStamp_};
    const std::optional<profile::Saved> saved = profile::saveAsking(
        profiles_, [&] { return card; }, opened, ask_, showMessage_);
    if (!saved)
        return false;
    const QString fileName = saved->card.username + u".txt"_s;
    // The photo goes with the card: to a card saved under another name too. One that could
    // not be put there is still a change not saved.
    bool photoSaved = true;
    if (photo_ != shownPhoto_ || fileName != shownFile_) {
        if (const auto failure = profile::savePhoto(profiles_, fileName, photo_)) {
            showMessage_(failureMessage(*failure));
            photoSaved = false;
        }
    }
    shownFile_ = fileName;
    shownStamp_ = saved->stamp;
    shownCard_ = saved->card;
    shownNotes_ = notesBox_->toPlainText();
    if (photoSaved) {
        shownPhoto_ = photo_;
        photoProblem_.clear();
    }
    ui->lblCardStatus->setText(
        u"Saved the card of \"%1\"."_s.arg(quoted(saved->card.username, quotedName)));
    index_->lookAt({fileName});
    return photoSaved;
}

void frmRoster::btnChoosePhoto_Click()
{
    // The folder goes on changing while the dialog is open: the photo is for the card shown
    // when it opened, or for none.
    const QString forFile = shownFile_;
    const QStringList chosen = chooseFiles_({FileRequest::Kind::OpenFiles,
                                             tr("Choose Photo"),
                                             QDir::homePath(),
                                             {tr("Pictures (*.jpg *.jpeg *.png *.gif)")}});
    if (chosen.isEmpty() || shownFile_ != forFile)
        return;
    const Result<QByteArray> photo = profile::readPhotoFile(chosen.first());
    if (!photo) {
        showMessage_(failureMessage(photo.error()));
        return;
    }
    QString problem;
    if (photoPixmap(*photo, ui->lblPhoto->contentsRect().size(), &problem).isNull()) {
        showMessage_(failureMessage(
            {Failure::PhotoNotUsed, tr("The photo %1 cannot be used: it cannot be shown.")
                                        .arg(shownPath(chosen.first()))}));
        return;
    }
    photo_ = *photo;
    photoProblem_.clear();
    ui->lblCardStatus->clear();
    showPhoto();
}

void frmRoster::btnRemovePhoto_Click()
{
    photo_.clear();
    photoProblem_.clear();
    ui->lblCardStatus->clear();
    showPhoto();
}

void frmRoster::selectSaved()
{
    // Cards that come with many others are shown a moment after the folder has them.
    if (fileToSelect_.isEmpty() || model_->rowOfFile(fileToSelect_) < 0)
        return;
    selectFile(fileToSelect_);
    fileToSelect_.clear();
}

void frmRoster::folderChanged(const roster::IndexChanges& changes)
{
    const auto has = [&](const QList<int>& cardSlots, const QString& fileName) {
        return std::any_of(cardSlots.cbegin(), cardSlots.cend(),
                           [&](int slot) { return index_->card(slot).fileName == fileName; });
    };
    if (!fileToSelect_.isEmpty() &&
        (has(changes.added, fileToSelect_) || has(changes.updated, fileToSelect_)))
        selectSaved();
    if (shownFile_.isEmpty() || hasChangesNotSaved())
        return;
    // The card in hand, changed or removed by another program: shown as it now is.
    if (has(changes.removed, shownFile_)) {
        showNoCard(tr("The card %1 was removed from the folder.").arg(shownFile_));
        ui->pnlCard->setEnabled(true);
        return;
    }
    const int slot = index_->slotOfFile(shownFile_);
    if (slot >= 0 && index_->card(slot).stamp != shownStamp_ &&
        (has(changes.added, shownFile_) || has(changes.updated, shownFile_)))
        showCard(index_->card(slot));
}
