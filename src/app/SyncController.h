#pragma once

#include "program/Seams.h"
#include "program/Settings.h"
#include "roster/CardIndex.h"
#include "sync/FolderSync.h"

#include <QObject>
#include <QTimer>
#include <memory>

// When and how the profiles folder is synced with its address book: at start, on Sync Now,
// a couple of seconds after the cards change and every five minutes, never holding the
// windows; with the password from the keyring, or asked for once a run where no keyring
// answers. Its progress and last result are a status line and its details.
class SyncController : public QObject {
    Q_OBJECT

public:
    struct Seams {
        Keyring keyring;
        AskText askText;
    };

    SyncController(roster::CardIndex& index, QString dataFolder, Seams seams);
    ~SyncController() override;

    // The folder whose server is used; syncs it once its cards are read.
    void setFolder(const QString& profilesFolder);
    ServerSetting server() const { return server_; }
    // Keeps this server for the folder, the password in the keyring, and syncs.
    void choose(const ServerSetting& server, const QString& password);
    // Forgets the folder's server and its password; the cards stay.
    void disconnect();

    // Syncs now, asking for the password when none is known.
    void syncNow();
    bool isSyncing() const { return sync_ != nullptr; }

    QString status() const { return status_; }
    QString details() const { return details_; }

signals:
    void statusChanged();
    // A sync ended, done or failed.
    void syncEnded();

private:
    void start(bool asked);
    // Starts now, with the cards as the index has them.
    void begin(bool asked);
    void withPassword(bool mayAsk, const QString& why, std::function<void(QString)> then);
    void ended(Result<carddav::SyncReport> report, bool asked);
    void setStatus(const QString& status, const QString& details = {});

    roster::CardIndex& index_;
    const QString dataFolder_;
    const Seams seams_;
    QString folder_;
    ServerSetting server_;
    std::optional<QString> password_; // for this run
    bool askedThisRun_ = false;
    quint64 choice_ = 0; // counts the folders and servers chosen
    std::unique_ptr<carddav::DavClient> client_;
    std::unique_ptr<carddav::FolderSync> sync_;
    bool again_ = false;
    quint64 afterLook_ = 0; // a sync waits for that look at the folder to end
    bool askedAfterLook_ = false;
    QTimer soon_;  // after the cards change
    QTimer every_; // while the program runs
    QString status_;
    QString details_;
};
