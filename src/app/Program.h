#pragma once

#include "CardExchange.h"
#include "SyncController.h"
#include "profile/CardStore.h"
#include "program/Seams.h"
#include "roster/CardIndex.h"
#include "windows/frmMain.h"
#include "windows/frmUpdate.h"

#include <QPointer>

class frmAbout;
class frmAddressBookServer;
class frmClanRanks;
class frmNews;
class frmRoster;
class frmThanks;

// The program's name and version, as the command line and the desktop know it.
void setUpApplicationNames();

// Once per run, before the first window: the names, the look-alike faces, the screen-reader
// support of the program's own controls and the icon of every window.
void setUpApplication();

// What the program needs from outside. main() passes the real ones; tests pass a temporary
// profiles folder, a server on 127.0.0.1 and recorders.
struct Outside {
    profile::Folder profiles; // as chosen at start-up
    QString programFolder;    // for going back to the default folder
    QString dataFolder;
    QString cacheFolder; // where what was read of the profiles folder is kept between runs
    QString siteAddress;
    Fetch fetch;
    OpenUrl openUrl;
    ShowMessage showMessage;
    Ask ask;
    ChooseFiles chooseFiles;
    roster::ReadCard readCard = profile::loadCard; // how the card index reads each card
    Keyring keyring = noKeyring();                 // where the server's password is kept
    AskText askText = [](const TextRequest&) {
        return std::optional<QString>();
    };
};

// The running program: the main window, the other windows, each open at most once, and the
// end of the program.
class Program {
public:
    explicit Program(Outside outside);
    ~Program();

    frmMain& mainWindow() { return main_; }
    const roster::CardIndex& cardIndex() const { return index_; }
    SyncController& sync() { return sync_; }

    // Imports the cards of these files, as Import Cards does with the files chosen.
    void importFiles(const QStringList& files);

    // What the update window keeps between its openings.
    frmUpdate::FormVariables& updateVariables() { return updateVariables_; }

private:
    // Makes the window with `make` and shows it; when it is open already, brings it to the
    // front instead. `make` may give nothing, and then nothing opens.
    template <typename Window, typename Make>
    void open(QPointer<Window>& slot, Make make);
    void openNews();
    void openRoster();
    void openClanRanks();
    void openServer();
    void syncNow();
    void showSyncStatus();
    void exportCards();
    void exportReadCards();
    void openProfilesFolder();
    void useAnotherProfilesFolder();
    void useProfilesFolder(const profile::Folder& profiles);
    // Ends the program at once: every window closes, nothing is asked or saved.
    void quit();

    const Outside outside_;
    profile::Folder profiles_;
    roster::CardIndex index_;
    SyncController sync_;
    frmMain main_;
    CardExchange cards_;
    frmUpdate::FormVariables updateVariables_;
    QPointer<frmAbout> about_;
    QPointer<frmThanks> thanks_;
    QPointer<frmUpdate> update_;
    QPointer<frmNews> news_;
    QPointer<frmRoster> roster_;
    QPointer<frmClanRanks> clanRanks_;
    QPointer<frmAddressBookServer> server_;
};
