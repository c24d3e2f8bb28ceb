#include "Program.h"

#include "profile/ProfilesFolder.h"
#include "program/ProgramVersion.h"
#include "program/Settings.h"
#include "roster/CardFolder.h"
#include "text/ShownText.h"
#include "update/UpdateCheck.h"
#include "web/FetchText.h"
#include "web/WebFetch.h"
#include "windows/ClickableLabel.h"
#include "windows/Fonts.h"
#include "windows/frmAbout.h"
#include "windows/frmAddressBookServer.h"
#include "windows/frmClanRanks.h"
#include "windows/frmNews.h"
#include "windows/frmRoster.h"
#include "windows/frmThanks.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Program)
};

// Brings a window to the front as choosing its menu item again does. Only a minimised
// window changes state; a maximised one stays as the user left it.
void bringForward(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// A box opened while a fetch waits could not be answered, and the fetch could not end
// before it was: every report the program makes waits for the fetch to be over. A question
// or a file dialog cannot wait, as its answer is needed at once; one asked then (only
// something other than a key or a click, such as a screen reader's action, can ask it) is
// answered as if closed.
Outside reportingAfterFetches(Outside outside)
{
    outside.showMessage = [show = std::move(outside.showMessage)](const Message& message) {
        whenNoFetchWaits([show, message] { show(message); });
    };
    outside.ask = [ask = std::move(outside.ask)](const Question& question) {
        return fetchWaits() ? question.escape : ask(question);
    };
    outside.chooseFiles = [choose = std::move(outside.chooseFiles)](const FileRequest& request) {
        return fetchWaits() ? QStringList() : choose(request);
    };
    return outside;
}

} // namespace

void setUpApplicationNames()
{
    QCoreApplication::setApplicationName(u"guildkeep"_s);
    QCoreApplication::setApplicationVersion(versionText::full(programVersion));
}

void setUpApplication()
{
    setUpApplicationNames();
    QGuiApplication::setDesktopFileName(u"org.guildkeep.Guildkeep"_s);
    installFontSubstitutes();
    QAccessible::installFactory(ClickableLabel::accessibleInterface);
    // The icon's two images as PNG, which Qt reads without loading a plugin.
    QIcon icon(u":/icons/16/guildkeep.png"_s);
    icon.addFile(u":/pictures/guildkeep-32.png"_s);
    QApplication::setWindowIcon(icon);
}

Program::Program(Outside outside)
    : outside_(reportingAfterFetches(std::move(outside)))
    , profiles_(outside_.profiles)
    // The folder is read from the first moment, while the windows are made.
    , index_(outside_.readCard, outside_.cacheFolder, profiles_.path)
    , sync_(index_, outside_.dataFolder, {outside_.keyring, outside_.askText})
    , main_(profiles_, outside_.showMessage, outside_.ask)
    , cards_(profiles_, {outside_.showMessage, outside_.ask, outside_.chooseFiles}, &main_)
{
    QObject::connect(&main_, &frmMain::quitRequested, [this] { quit(); });
    QObject::connect(&main_, &frmMain::aboutRequested,
                     [this] { open(about_, [] { return new frmAbout; }); });
    QObject::connect(&main_, &frmMain::thanksRequested,
                     [this] { open(thanks_, [] { return new frmThanks; }); });
    QObject::connect(&main_, &frmMain::updateRequested, [this] {
        open(update_, [this] {
            return new frmUpdate(updateVariables_, outside_.siteAddress, outside_.fetch,
                                 outside_.openUrl, outside_.showMessage);
        });
    });
    QObject::connect(&main_, &frmMain::newsRequested, [this] { openNews(); });
    QObject::connect(&main_, &frmMain::rosterRequested, [this] { openRoster(); });
    QObject::connect(&main_, &frmMain::clanRanksRequested, [this] { openClanRanks(); });
    QObject::connect(&main_, &frmMain::exportRequested, [this] { exportCards(); });
    QObject::connect(&main_, &frmMain::importRequested, [this] { cards_.importCards(); });
    QObject::connect(&main_, &frmMain::closed, [this] {
        if (roster_)
            roster_->setCardWindowOpen(false);
    });
    QObject::connect(&main_, &frmMain::openFolderRequested, [this] { openProfilesFolder(); });
    QObject::connect(&main_, &frmMain::otherFolderRequested,
                     [this] { useAnotherProfilesFolder(); });
    QObject::connect(&main_, &frmMain::serverRequested, [this] { openServer(); });
    QObject::connect(&main_, &frmMain::syncRequested, [this] { syncNow(); });
    QObject::connect(&sync_, &SyncController::statusChanged, [this] { showSyncStatus(); });
    // The names offered come from the folder as read, never from a look of their own.
    main_.setSavedNames([this] { return index_.savedNames(); });
    sync_.setFolder(profiles_.path);
}

Program::~Program()
{
    // Each window closes with the program, whatever else still holds it.
    delete about_.data();
    delete thanks_.data();
    delete update_.data();
    delete news_.data();
    delete roster_.data();
    delete clanRanks_.data();
    delete server_.data();
}

template <typename Window, typename Make>
void Program::open(QPointer<Window>& slot, Make make)
{
    // A window closed a moment ago is on its way out, not open.
    if (slot && slot->isVisible())
        return bringForward(slot);
    Window* window = make();
    if (!window)
        return;
    window->setAttribute(Qt::WA_DeleteOnClose);
    slot = window;
    window->show();
    window->activateWindow();
}

void Program::openNews()
{
    open(news_, [this]() -> frmNews* {
        const Result<QString> news =
            fetchText(outside_.fetch, update::newsAddress(outside_.siteAddress));
        if (!news) {
            outside_.showMessage(failureMessage(news.error()));
            return nullptr;
        }
        return new frmNews(*news);
    });
}

void Program::openRoster()
{
    open(roster_, [this] {
        auto* roster = new frmRoster(&index_, profiles_, outside_.ask, outside_.showMessage,
                                     outside_.chooseFiles);
        QObject::connect(roster, &frmRoster::exportSelectedRequested, [this] { exportCards(); });
        // Nothing brings back a card window that was closed.
        roster->setCardWindowOpen(main_.isVisible());
        roster->setSyncStatus(sync_.status(), sync_.details());
        QObject::connect(roster, &frmRoster::openCardRequested, &main_,
                         [this](const QString& fileName) {
                             if (!main_.isVisible())
                                 return;
                             bringForward(&main_);
                             main_.openCard(fileName);
                         });
        return roster;
    });
}

void Program::openClanRanks()
{
    open(clanRanks_, [this]() -> frmClanRanks* {
        std::optional<profile::FileStamp> read;
        const Result<QStringList> ranks = profile::loadRankLadder(profiles_.path, &read);
        if (!ranks) {
            outside_.showMessage(failureMessage(ranks.error()));
            return nullptr;
        }
        auto* window =
            new frmClanRanks(profiles_, *ranks, read, outside_.showMessage, outside_.ask);
        QObject::connect(window, &frmClanRanks::saved, [this](const QStringList& ladder) {
            if (roster_)
                roster_->setRankLadder(ladder);
        });
        return window;
    });
}

void Program::openServer()
{
    open(server_, [this] {
        const ServerSetting server = sync_.server();
        auto* window = new frmAddressBookServer(
            {server.address, server.userName, {QUrl(server.book), server.bookName}},
            outside_.askText);
        QObject::connect(
            window, &frmAddressBookServer::chosen,
            [this](const frmAddressBookServer::Choice& choice, const QString& password) {
                sync_.choose({choice.address, choice.userName, choice.book.url.toString(),
                              choice.book.displayName},
                             password);
            });
        QObject::connect(window, &frmAddressBookServer::disconnectRequested,
                         [this] { sync_.disconnect(); });
        return window;
    });
}

void Program::syncNow()
{
    // Without a server, Sync Now is where one is chosen.
    if (sync_.server().address.isEmpty())
        openServer();
    else
        sync_.syncNow();
}

void Program::showSyncStatus()
{
    if (roster_)
        roster_->setSyncStatus(sync_.status(), sync_.details());
}

void Program::importFiles(const QStringList& files)
{
    cards_.importFiles(files);
}

void Program::exportCards()
{
    // Never a part of the folder: the cards not read yet would be missing. Nor a card
    // changed a moment ago, where a look at it is under way.
    if (!index_.isUpToDate())
        cards_.exportOnceRead(index_, [this] { exportReadCards(); });
    else
        exportReadCards();
}

void Program::exportReadCards()
{
    // The cards the roster shows or has selected; with the roster closed, every card.
    int unreadable = 0;
    QList<roster::Card> cards;
    if (roster_ && roster_->isVisible()) {
        cards = roster_->cardsToExport(&unreadable);
    } else {
        for (const roster::Card& card : index_.cards()) {
            if (card.profile)
                cards.append(card);
            else
                ++unreadable;
        }
    }
    cards_.exportCards(cards, unreadable);
}

void Program::openProfilesFolder()
{
    if (profiles_.makeWhenNeeded)
        QDir().mkpath(profiles_.path);
    const QString shown = shownPath(profiles_.path);
    outside_.openUrl(
        QUrl::fromLocalFile(profiles_.path), [showMessage = outside_.showMessage, shown] {
            showMessage(failureMessage(
                {Failure::FolderNotOpened,
                 Words::tr("The desktop could not open the profiles folder. The cards are kept "
                           "in %1")
                     .arg(shown)}));
        });
}

void Program::useAnotherProfilesFolder()
{
    const Result<QString> chosen = chosenProfilesFolder();
    const bool chosenEarlier = !chosen || !chosen->isEmpty();
    QStringList buttons{Words::tr("Choose Folder…")};
    if (chosenEarlier)
        buttons.append(Words::tr("Use the Default"));
    buttons.append(u"Cancel"_s);
    const QString asked =
        chosenEarlier ? Words::tr("Cards are kept in %1.\n\nChoose another folder for them, such "
                                  "as one a file-sync tool shares with your clan, or go back to "
                                  "the default folder.")
                      : Words::tr("Cards are kept in %1.\n\nChoose another folder for them, such "
                                  "as one a file-sync tool shares with your clan.");
    const int answer =
        outside_.ask({{Words::tr("Profiles Folder"), asked.arg(shownPath(profiles_.path)),
                       Message::Icon::Question},
                      buttons,
                      0,
                      int(buttons.size()) - 1});
    if (answer == 1 && chosenEarlier) {
        setChosenProfilesFolder({});
        useProfilesFolder(
            profile::chooseFolder({}, QString(), outside_.programFolder, outside_.dataFolder)
                .folder);
        return;
    }
    if (answer != 0)
        return;
    const QStringList folder = outside_.chooseFiles(
        {FileRequest::Kind::Folder, Words::tr("Use Another Profiles Folder"), profiles_.path, {}});
    if (folder.isEmpty())
        return;
    QString path;
    if (const std::optional<QString> why = profile::whyUnusable(folder.first(), &path)) {
        outside_.showMessage(failureMessage(
            {Failure::ProfilesFolderUnusable,
             //: %1 is the folder chosen, %2 why it cannot be used, %3 the folder in use.
             Words::tr("The profiles folder %1 cannot be used: %2. Cards are still kept in %3.")
                 .arg(shownPath(path), *why, shownPath(profiles_.path))}));
        return;
    }
    setChosenProfilesFolder(path);
    useProfilesFolder({path, false});
}

void Program::useProfilesFolder(const profile::Folder& profiles)
{
    profiles_ = profiles;
    main_.setProfilesFolder(profiles_);
    cards_.setProfilesFolder(profiles_);
    if (roster_)
        roster_->setProfilesFolder(profiles_);
    sync_.setFolder(profiles_.path);
    index_.setPath(profiles_.path);
    // Its ranks would be saved into the folder before.
    if (clanRanks_)
        clanRanks_->close();
    outside_.showMessage({Words::tr("Profiles Folder"),
                          Words::tr("Cards are now kept in %1.").arg(shownPath(profiles_.path)),
                          Message::Icon::Information});
}

void Program::quit()
{
    // Changes to the roster's card are asked about; the card window's go unasked, as they
    // always have.
    if (roster_ && !roster_->mayLeaveCard())
        return;
    delete roster_.data();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
