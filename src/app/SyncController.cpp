#include "SyncController.h"

#include <QTime>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

SyncController::SyncController(roster::CardIndex& index, QString dataFolder, Seams seams)
    : index_(index)
    , dataFolder_(std::move(dataFolder))
    , seams_(std::move(seams))
{
    soon_.setSingleShot(true);
    soon_.setInterval(2s);
    every_.setInterval(5min);
    connect(&soon_, &QTimer::timeout, this, [this] { start(false); });
    connect(&every_, &QTimer::timeout, this, [this] { start(false); });
    // A save, an import or a delete: synced a moment after the first change of a burst, so
    // that a folder that never rests is synced all the same; what comes during a sync is
    // synced by the next. What a sync itself writes is looked at by the next one, which finds
    // nothing to do.
    connect(&index_, &roster::CardIndex::changed, this, [this] {
        if (!server_.address.isEmpty() && every_.isActive() && !soon_.isActive())
            soon_.start();
    });
    connect(&index_, &roster::CardIndex::lookEnded, this, [this] {
        if (!server_.address.isEmpty() && !every_.isActive()) {
            every_.start();
            start(false); // at start
        } else if (afterLook_ > 0 && index_.looksEnded() >= afterLook_) {
            afterLook_ = 0;
            begin(std::exchange(askedAfterLook_, false));
        }
    });
}

SyncController::~SyncController() = default;

void SyncController::setFolder(const QString& profilesFolder)
{
    ++choice_;
    folder_ = profilesFolder;
    server_ = serverFor(profilesFolder);
    password_.reset();
    every_.stop();
    soon_.stop();
    afterLook_ = 0;
    askedAfterLook_ = false;
    setStatus(server_.address.isEmpty() ? QString() : tr("Not synced yet."));
}

void SyncController::choose(const ServerSetting& server, const QString& password)
{
    ++choice_;
    server_ = server;
    setServerFor(folder_, server);
    password_ = password;
    seams_.keyring.write(keyringKey(server_), password, [](bool) {});
    every_.start();
    start(true);
}

void SyncController::disconnect()
{
    ++choice_;
    if (!server_.address.isEmpty())
        seams_.keyring.forget(keyringKey(server_));
    setServerFor(folder_, {});
    server_ = {};
    password_.reset();
    sync_.reset();
    client_.reset();
    every_.stop();
    soon_.stop();
    afterLook_ = 0;
    askedAfterLook_ = false;
    setStatus({});
}

void SyncController::syncNow()
{
    start(true);
}

void SyncController::withPassword(bool mayAsk, const QString& why,
                                  std::function<void(QString)> then)
{
    if (password_)
        return then(*password_);
    // A keyring may take its time, to be unlocked first: a password that comes once a folder
    // or a server was chosen since is for what was chosen before, and goes nowhere. Even the
    // same folder chosen again is being read again, and a sync now would take the cards not
    // read yet for deleted.
    const auto stillWanted = [this, choice = choice_] {
        return choice_ == choice;
    };
    const auto ask = [this, mayAsk, why, then] {
        // Where no keyring answers, asked once a run, and again only when the user syncs.
        if (!mayAsk && askedThisRun_)
            //: %1 is the server's host name; Roster, Sync Now is the menu and its item.
            return setStatus(tr("Not synced: the password for %1 is needed (Roster, Sync Now).")
                                 .arg(QUrl(server_.address).host()));
        askedThisRun_ = true;
        const std::optional<QString> typed = seams_.askText(
            {tr("Address Book Server"),
             //: %1 is the user name, %2 the server's host name.
             why + tr("Password for %1 at %2:").arg(server_.userName, QUrl(server_.address).host()),
             true});
        if (!typed)
            return setStatus(tr("Not synced: no password was given."));
        password_ = *typed;
        seams_.keyring.write(keyringKey(server_), *typed, [](bool) {});
        then(*typed);
    };
    if (!why.isEmpty())
        return ask();
    seams_.keyring.read(keyringKey(server_),
                        [this, ask, then, stillWanted](std::optional<QString> kept) {
                            if (!stillWanted())
                                return;
                            if (!kept)
                                return ask();
                            password_ = *kept;
                            then(*kept);
                        });
}

void SyncController::start(bool asked)
{
    if (server_.address.isEmpty())
        return;
    if (sync_) {
        again_ = true;
        return;
    }
    if (!index_.isUpToDate()) {
        // Once the look that sees the folder as it is now has ended: a sync of a part of it
        // would take the cards not read yet for deleted. Not once the folder rests, which
        // one that never stops changing never does.
        afterLook_ = std::max(afterLook_, index_.lookSeeingNow());
        askedAfterLook_ = askedAfterLook_ || asked;
        return;
    }
    // A sync waiting for a look is this one.
    afterLook_ = 0;
    begin(std::exchange(askedAfterLook_, false) || asked);
}

void SyncController::begin(bool asked)
{
    if (server_.address.isEmpty())
        return;
    if (sync_) {
        again_ = true;
        return;
    }
    withPassword(asked, {}, [this, asked](const QString& password) {
        if (sync_ || server_.address.isEmpty())
            return;
        client_ = std::make_unique<carddav::DavClient>(
            carddav::Account{QUrl(server_.address), server_.userName, password});
        const QUrl book(server_.book);
        sync_ = std::make_unique<carddav::FolderSync>(
            *client_, book, folder_, carddav::stateFileFor(dataFolder_, folder_, book));
        //: %1 is the address book's name.
        setStatus(tr("Syncing with %1…").arg(server_.bookName), details_);
        sync_->run(index_.cards(), [this, asked](Result<carddav::SyncReport> report) {
            // Ended inside the sync's own call: it goes once that call is over.
            QMetaObject::invokeMethod(
                this, [this, report, asked] { ended(report, asked); }, Qt::QueuedConnection);
        });
    });
}

void SyncController::ended(Result<carddav::SyncReport> report, bool asked)
{
    sync_.reset();
    client_.reset();
    const QString time = QTime::currentTime().toString(u"HH:mm"_s);
    if (!report) {
        //: %1 is the time of day, %2 why the sync failed.
        setStatus(tr("Sync failed at %1: %2").arg(time, report.error().description),
                  report.error().description);
        if (report.error().number == Failure::SyncRefused) {
            password_.reset();
            // Asked again, saying why, when the user asked for the sync.
            if (asked)
                //: Said before asking for the password again; the space ends it.
                withPassword(true, tr("The server refused the password. "),
                             [this](const QString&) { start(true); });
        }
        emit syncEnded();
        return;
    }
    //: %1 is the address book's name, %2 the time of day, %3 what the sync did, such as
    //: "2 cards sent, 1 card received".
    setStatus(
        tr("Synced with %1 at %2: %3.").arg(server_.bookName, time, carddav::summary(*report)),
        report->problems.join(u'\n'));
    emit syncEnded();
    // What this sync wrote here is read before the next, and before one that waits for a look
    // begun before the writing: from the cards as they were, it would take those just
    // received for deleted here, and delete them on the server.
    if (report->received + report->trashedHere + report->conflicts > 0) {
        index_.rescan();
        if (afterLook_ > 0)
            afterLook_ = std::max(afterLook_, index_.lookSeeingNow());
    }
    if (std::exchange(again_, false))
        start(false);
}

void SyncController::setStatus(const QString& status, const QString& details)
{
    status_ = status;
    details_ = details;
    emit statusChanged();
}
