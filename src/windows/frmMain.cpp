#include "frmMain.h"
#include "ui_frmMain.h"

#include "BuildConfig.h"
#include "Fonts.h"
#include "profile/SaveAsking.h"
#include "program/ProgramVersion.h"
#include "roster/VCard.h"
#include "text/ShownText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QCompleter>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QStringListModel>

using namespace Qt::StringLiterals;

namespace {

// The saved names as the list shows them: a name from a file that holds an invisible or
// control character shows it as "<U+200B>", on one line. What is typed in the box when one
// is chosen is the name itself.
class SavedNamesModel : public QStringListModel {
public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant value = QStringListModel::data(index, role);
        return role == Qt::DisplayRole ? QVariant(visible(value.toString())) : value;
    }
};

} // namespace

frmMain::frmMain(profile::Folder profiles, ShowMessage showMessage, Ask ask, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::frmMain>())
    , profiles_(std::move(profiles))
    , showMessage_(std::move(showMessage))
    , ask_(std::move(ask))
{
    ui->setupUi(this);
    for (std::size_t i = 0; i < cardFields.size(); ++i)
        boxes_[i] = findChild<QLineEdit*>(QString::fromUtf16(cardFields[i].boxName));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowTitle(versionText::mainCaption(programVersion));
    ui->mnuCreate->setShortcuts(QKeySequence::Save);
    ui->mnuLoad->setShortcuts(QKeySequence::Open);

    // The labels' faces come from the form; the boxes and the window name theirs here, at
    // sizes Designer cannot keep. No control shows the window's own face (each has its
    // own, and the menu bar is given the desktop's back); it is set last, so that no
    // control takes it on while being built.
    useInstalledFaces(this);
    setPointSize(ui->lblOk, 14.25);
    setPointSize(ui->lblCancel, 14.25);
    // The captions are fixed Latin text, which their faces hold whole: no need to look for
    // fallback faces, another costly question to the font system at start-up.
    for (QLabel* label : ui->centralwidget->findChildren<QLabel*>()) {
        QFont font = label->font();
        font.setStyleStrategy(QFont::NoFontMerging);
        label->setFont(font);
    }
    for (QLineEdit* box : boxes()) {
        setFace(box, u"MS Sans Serif"_s, 8.25);
        box->installEventFilter(this);
    }
    setFace(this, u"Arial Black"_s, 11.25);
    ui->menubar->setFont(QApplication::font(ui->menubar));

    connect(ui->lblOk, &ClickableLabel::clicked, this, &frmMain::lblOk_Click);
    connect(ui->lblCancel, &ClickableLabel::clicked, this, &frmMain::lblCancel_Click);
    connect(ui->mnuCreate, &QAction::triggered, this, &frmMain::mnuCreate_Click);
    connect(ui->mnuLoad, &QAction::triggered, this, &frmMain::mnuLoad_Click);
    connect(ui->mnuClear, &QAction::triggered, this, &frmMain::mnuClear_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(ui->mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(ui->mnuThanks, &QAction::triggered, this, &frmMain::mnuThanks_Click);
    connect(ui->mnuUpdate, &QAction::triggered, this, &frmMain::mnuUpdate_Click);
    connect(ui->mnuNews, &QAction::triggered, this, &frmMain::mnuNews_Click);
    connect(ui->mnuViewRoster, &QAction::triggered, this, &frmMain::rosterRequested);
    connect(ui->mnuClanRanks, &QAction::triggered, this, &frmMain::clanRanksRequested);
    connect(ui->mnuExport, &QAction::triggered, this, &frmMain::exportRequested);
    connect(ui->mnuImport, &QAction::triggered, this, &frmMain::importRequested);
    connect(ui->mnuOpenFolder, &QAction::triggered, this, &frmMain::openFolderRequested);
    connect(ui->mnuOtherFolder, &QAction::triggered, this, &frmMain::otherFolderRequested);
    connect(ui->mnuServer, &QAction::triggered, this, &frmMain::serverRequested);
    connect(ui->mnuSyncNow, &QAction::triggered, this, &frmMain::syncRequested);

    // The user name box offers the saved profiles' names, read afresh when it takes the focus.
    offeredNames_ = new SavedNamesModel(this);
    auto* completer = new QCompleter(offeredNames_, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(10);
    ui->txtUsername->setCompleter(completer);

    ui->txtClanName->setFocus();
}

frmMain::~frmMain() = default;

frmMain::Boxes frmMain::boxes() const
{
    return boxes_;
}

void frmMain::setProfilesFolder(const profile::Folder& profiles)
{
    profiles_ = profiles;
    // The cards of the folder before are not those of this one.
    cardsOfThisWindow_.clear();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // A text box would take Ctrl+X as Cut before the menu sees it; the key belongs to Exit.
    // While the user name's list is open, the key comes as a plain key press.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == ui->mnuExit->shortcut()) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->ignore();
            } else {
                ui->mnuExit->trigger();
            }
            return true;
        }
    }
    // The focus comes back from the name list itself too: the list must stay as it is then.
    if (event->type() == QEvent::FocusIn && watched == ui->txtUsername &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        offerSavedNames();
    if (watched == namesList_ && namesListClicked(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::namesListClicked(QEvent* event)
{
    // A click beside the offered names closes the list, as the list does by itself, and
    // moves the focus to the box clicked, as any click on a box does: what is typed next
    // goes there, not on into the user name.
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    QWidget* list = namesList_;
    const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    if (list->rect().contains(list->mapFromGlobal(at)))
        return false;
    list->hide();
    QWidget* clicked = QApplication::widgetAt(at);
    if (clicked && clicked->window() == this && (clicked->focusPolicy() & Qt::ClickFocus))
        clicked->setFocus(Qt::MouseFocusReason);
    return true;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void frmMain::offerSavedNames()
{
    const QStringList names =
        savedNames_ ? savedNames_() : profile::savedNames(profiles_.path, maxEntriesLooked);
    if (names != offeredNames_->stringList())
        offeredNames_->setStringList(names);
    // The list comes into being here, not at start-up, and shows names as the box does.
    QAbstractItemView* list = ui->txtUsername->completer()->popup();
    if (list->accessibleName().isEmpty()) {
        list->setFont(ui->txtUsername->font());
        list->setAccessibleName(tr("Saved user names"));
        // After the completer's own filter, so it sees a click first.
        list->installEventFilter(this);
        namesList_ = list;
        // A screen reader finds the list from the box: what the box's text drives, it
        // reports as controlled by the box.
        connect(ui->txtUsername, &QLineEdit::textChanged, list, [] {});
    }
}

void frmMain::lblOk_Click()
{
    saveProfile();
}

void frmMain::lblCancel_Click()
{
    emit quitRequested();
}

void frmMain::mnuCreate_Click()
{
    saveProfile();
}

void frmMain::mnuLoad_Click()
{
    QString fileName;
    profile::FileStamp stamp;
    const Result<MemberProfile> loaded =
        profile::load(profiles_, ui->txtUsername->text(), &fileName, &stamp);
    showLoaded(loaded, fileName, stamp);
}

void frmMain::loadProfileFile(const QString& fileName)
{
    profile::FileStamp stamp;
    const Result<MemberProfile> loaded = profile::loadFile(profiles_.path, fileName, &stamp);
    showLoaded(loaded, fileName, stamp);
}

void frmMain::openCard(const QString& fileName)
{
    if (hasChangesNotSaved()) {
        const int answer =
            ask_(profile::saveChangesFirst(QString::fromUtf16(build::applicationTitle),
                                           ui->txtUsername->text(), tr("another card is opened")));
        if (answer == 2 || (answer == 0 && !saveProfile()))
            return;
    }
    loadProfileFile(fileName);
}

void frmMain::showLoaded(const Result<MemberProfile>& loaded, const QString& fileName,
                         const profile::FileStamp& stamp)
{
    if (!loaded) {
        showMessage_(failureMessage(loaded.error()));
        return;
    }
    const Boxes fieldBoxes = boxes();
    for (std::size_t i = 0; i < fieldBoxes.size(); ++i)
        fieldBoxes[i]->setText(*loaded.*cardFields[i].member);
    cardsOfThisWindow_.insert(fileName, stamp);
    unchanged_ = *loaded;
}

void frmMain::mnuClear_Click()
{
    for (QLineEdit* box : boxes())
        box->clear();
    unchanged_ = {};
}

void frmMain::mnuExit_Click()
{
    emit quitRequested();
}

void frmMain::mnuAbout_Click()
{
    emit aboutRequested();
}

void frmMain::mnuThanks_Click()
{
    emit thanksRequested();
}

void frmMain::mnuUpdate_Click()
{
    emit updateRequested();
}

void frmMain::mnuNews_Click()
{
    emit newsRequested();
}

bool frmMain::saveProfile()
{
    const MemberProfile inBoxes = profileInBoxes();
    const QString fileName = inBoxes.username + u".txt"_s;
    // The card of this window is saved over as it always was.
    std::optional<profile::Opened> opened;
    if (const auto known = cardsOfThisWindow_.constFind(fileName);
        known != cardsOfThisWindow_.cend())
        opened = profile::Opened{fileName, *known};
    // The window shows the classic fields only: the rest of the card it opened stays as
    // it is on disk, or, once the file is gone, as the window read or wrote it last.
    const auto card = [&] {
        const auto onto = [&](const MemberProfile& rest) {
            MemberProfile whole = keepingTheRest(inBoxes, rest);
            vcard::forgetOldName(whole, rest.realName);
            return whole;
        };
        if (opened) {
            if (const Result<MemberProfile> onDisk = profile::loadFile(profiles_.path, fileName))
                return onto(*onDisk);
            if (unchanged_.username + u".txt"_s == fileName)
                return onto(unchanged_);
        }
        return inBoxes;
    };
    const std::optional<profile::Saved> saved =
        profile::saveAsking(profiles_, card, opened, ask_, showMessage_);
    if (!saved)
        return false;
    cardsOfThisWindow_.insert(fileName, saved->stamp);
    unchanged_ = saved->card;
    showMessage_({u"Config Update"_s, u"Configuration Completed,Check Profiles Folder For Config"_s,
                  Message::Icon::Information});
    return true;
}

bool frmMain::hasChangesNotSaved() const
{
    const MemberProfile card = profileInBoxes();
    return card != keepingTheRest(unchanged_, {}) && card != MemberProfile{};
}

MemberProfile frmMain::profileInBoxes() const
{
    MemberProfile profile;
    const Boxes fieldBoxes = boxes();
    for (std::size_t i = 0; i < fieldBoxes.size(); ++i)
        profile.*cardFields[i].member = fieldBoxes[i]->text();
    return profile;
}
