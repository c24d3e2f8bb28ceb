// The Address Book Server window, Sync Now and the sync's status line, driven as a user
// drives them, against a real Radicale on 127.0.0.1.

#include "program/Settings.h"
#include "roster/VCard.h"
#include "support/DavServer.h"
#include "support/HeldReads.h"
#include "support/TestProgram.h"
#include "sync/DavClient.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

const QString user = u"clan"_s;
const QString password = u"owls at night"_s;

MemberProfile card(const QString& username)
{
    return {u"Night Owls"_s, u"NO"_s,   u"Captain"_s, username,   u"Hoot"_s,  u"R S"_s,
            u"19"_s,         u"Oslo"_s, u"aim"_s,     u"m@s.n"_s, u"yahoo"_s, u"r@x.org"_s};
}

template <typename Widget>
Widget* child(QWidget* window, const QString& name)
{
    auto* widget = window ? window->findChild<Widget*>(name) : nullptr;
    if (!widget)
        qWarning("no %s", qPrintable(name));
    return widget;
}

// The user names of the cards on the server.
QStringList namesOnServer(const QString& address, const QString& book)
{
    carddav::DavClient client({QUrl(address), user, password});
    std::optional<Result<carddav::Multistatus>> listed;
    client.changesSince(QUrl(book), {}, [&](auto found) { listed.emplace(std::move(found)); });
    if (!QTest::qWaitFor([&] { return listed.has_value(); }, 30'000) || !*listed)
        return {u"(not listed)"_s};
    QStringList hrefs;
    for (const carddav::DavResource& resource : (*listed)->resources)
        hrefs.append(resource.href);
    std::optional<Result<carddav::Multistatus>> fetched;
    client.fetchCards(QUrl(book), hrefs, [&](auto found) { fetched.emplace(std::move(found)); });
    if (!QTest::qWaitFor([&] { return fetched.has_value(); }, 30'000) || !*fetched)
        return {u"(not fetched)"_s};
    QStringList names;
    for (const carddav::DavResource& resource : (*fetched)->resources) {
        const QByteArray& data = resource.addressData;
        const qsizetype at = data.indexOf("NICKNAME:") + 9;
        names.append(QString::fromUtf8(data.mid(at, data.indexOf('\n', at) - at)).trimmed());
    }
    names.sort();
    return names;
}

// An address book "Owls" made on the server and chosen for the program's folder, with the
// password in the keyring: the program syncs with it from its next start. Its address, or
// nothing when it could not be made.
QString chooseNewBook(TestProgram& program, const DavServer& server)
{
    carddav::DavClient client({QUrl(server.address()), user, password});
    std::optional<Result<carddav::AddressBook>> made;
    client.makeAddressBook(u"Owls"_s, [&](auto book) { made.emplace(std::move(book)); });
    if (!QTest::qWaitFor([&] { return made.has_value(); }, 30'000) || !*made)
        return {};
    const QString book = (*made)->url.toString();
    setServerFor(program.folder.profiles().path, {server.address(), user, book, u"Owls"_s});
    program.keyring->insert(user + u'@' + server.address(), password);
    return book;
}

} // namespace

class SyncWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aServerIsChosenAndTheFolderSyncs();
    void aPasswordIsAskedForOnlyWhenNeeded();
    void aFolderThatNeverRestsIsSyncedAllTheSame();
    void syncNowDuringTheFirstReadSyncsOnce();
    void aPasswordReadForAnotherFolderGoesNowhere();
    void aSyncWaitingForALookWaitsForWhatTheSyncBeforeWrote();
};

void SyncWindowTest::aServerIsChosenAndTheFolderSyncs()
{
    DavServer server(user, password);
    QVERIFY2(server.isRunning(), qPrintable(server.failure()));
    TestProgram program;
    QVERIFY(!profile::save(program.folder.profiles(), card(u"Mira"_s)));
    QTRY_VERIFY(program.cardsKnown());

    // Without a server, Sync Now opens the window where one is chosen.
    triggerAction(program.program->mainWindow(), u"mnuSyncNow"_s);
    QWidget* window = shownWindow(u"frmAddressBookServer"_s);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Address Book Server"_s);
    for (const auto& [name, accessible] :
         {std::pair(u"txtAddress"_s, u"Address"_s), std::pair(u"txtUserName"_s, u"User Name"_s),
          std::pair(u"txtPassword"_s, u"Password"_s)})
        QCOMPARE(child<QLineEdit>(window, name)->accessibleName(), accessible);
    QCOMPARE(child<QLineEdit>(window, u"txtPassword"_s)->echoMode(), QLineEdit::Password);
    auto* books = child<QListWidget>(window, u"lstAddressBooks"_s);
    QCOMPARE(books->accessibleName(), u"Address Books"_s);
    auto* status = child<QLabel>(window, u"lblStatus"_s);

    // Plain http to another machine is refused before anything is sent.
    QTest::keyClicks(child<QLineEdit>(window, u"txtAddress"_s), u"http://192.0.2.1/dav"_s);
    QTest::mouseClick(child<QPushButton>(window, u"btnConnect"_s), Qt::LeftButton);
    QVERIFY(status->text().contains(u"https://"_s));
    child<QLineEdit>(window, u"txtAddress"_s)->clear();
    // The user name and password typed into the address, as some servers give it: taken
    // out of it, the password kept in the keyring alone (below).
    QTest::keyClicks(
        child<QLineEdit>(window, u"txtAddress"_s),
        QString(server.address()).replace(u"://"_s, u"://%1:%2@"_s.arg(user, password)));
    QTest::mouseClick(child<QPushButton>(window, u"btnConnect"_s), Qt::LeftButton);
    QTRY_VERIFY(status->text().contains(u"New Address Book"_s));
    QCOMPARE(books->count(), 0);
    program.textsToType = {u"Night Owls"_s};
    QTest::mouseClick(child<QPushButton>(window, u"btnNewAddressBook"_s), Qt::LeftButton);
    QTRY_COMPARE(books->count(), 1);
    QCOMPARE(books->item(0)->text(), u"Night Owls"_s);
    QCOMPARE(books->currentRow(), 0);
    QTest::mouseClick(child<QPushButton>(window, u"btnOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!shownWindow(u"frmAddressBookServer"_s));

    // The card goes up; the roster's status line says so.
    SyncController& sync = program.program->sync();
    QTRY_VERIFY_WITH_TIMEOUT(sync.status().contains(u"1 card sent"_s), 30'000);
    QVERIFY(sync.status().startsWith(u"Synced with Night Owls at "_s));
    const ServerSetting kept = sync.server();
    QCOMPARE(namesOnServer(server.address(), kept.book), QStringList{u"Mira"_s});
    triggerAction(program.program->mainWindow(), u"mnuViewRoster"_s);
    QWidget* roster = shownWindow(u"frmRoster"_s);
    QVERIFY(roster);
    QTRY_VERIFY(child<QLabel>(roster, u"lblStatus"_s)->text().contains(u"1 card sent"_s));

    // A card saved is synced a moment later, without asking.
    QVERIFY(!profile::save(program.folder.profiles(), card(u"Tamsin"_s)));
    QTRY_VERIFY_WITH_TIMEOUT(namesOnServer(server.address(), kept.book) ==
                                 QStringList({u"Mira"_s, u"Tamsin"_s}),
                             30'000);

    // Sync Now again while a sync that brings a card is under way: the next sync, at once,
    // knows the card it brought and deletes nothing.
    carddav::DavClient other({QUrl(server.address()), user, password});
    std::optional<Result<carddav::DavReply>> put;
    other.putCard(QUrl(kept.book).resolved(QUrl(u"hoot.vcf"_s)), vcard::write(card(u"Hoot"_s)), {},
                  [&](auto reply) { put.emplace(reply); });
    QTRY_VERIFY(put.has_value() && *put);
    const QMetaObject::Connection again = connect(&sync, &SyncController::statusChanged, this, [&] {
        if (sync.isSyncing())
            triggerAction(program.program->mainWindow(), u"mnuSyncNow"_s);
    });
    int endings = 0;
    const QMetaObject::Connection ending = connect(&sync, &SyncController::syncEnded, this, [&] {
        ++endings;
        disconnect(again);
    });
    triggerAction(program.program->mainWindow(), u"mnuSyncNow"_s);
    QTRY_VERIFY_WITH_TIMEOUT(endings >= 2 && !sync.isSyncing(), 30'000);
    disconnect(ending);
    QTRY_VERIFY(QFileInfo::exists(program.folder.profilePath(u"Hoot"_s)));
    QCOMPARE(namesOnServer(server.address(), kept.book),
             QStringList({u"Hoot"_s, u"Mira"_s, u"Tamsin"_s}));

    // The password is in the keyring, never in the settings file.
    QCOMPARE(program.keyring->values(), QStringList{password});
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray written = settings.readAll();
    QVERIFY(written.contains(kept.book.toUtf8()) || written.contains("book"));
    QVERIFY(!written.contains(password.toUtf8()));

    // Disconnect forgets the server and its password; the cards stay.
    triggerAction(program.program->mainWindow(), u"mnuServer"_s);
    window = shownWindow(u"frmAddressBookServer"_s);
    QVERIFY(window);
    QCOMPARE(child<QLineEdit>(window, u"txtAddress"_s)->text(), server.address());
    QTest::mouseClick(child<QPushButton>(window, u"btnDisconnect"_s), Qt::LeftButton);
    QVERIFY(sync.server().address.isEmpty());
    QVERIFY(program.keyring->isEmpty());
    QCOMPARE(QDir(program.folder.profiles().path).entryList({u"*.txt"_s}).size(), 3);
}

void SyncWindowTest::aPasswordIsAskedForOnlyWhenNeeded()
{
    DavServer server(user, password);
    QVERIFY2(server.isRunning(), qPrintable(server.failure()));
    TestProgram program;
    QVERIFY(!profile::save(program.folder.profiles(), card(u"Mira"_s)));
    // A book, chosen as the window chooses it, with a wrong password in the keyring.
    QVERIFY(!chooseNewBook(program, server).isEmpty());
    program.keyring->insert(user + u'@' + server.address(), u"owls by day"_s);

    // At start: refused, and said so; nothing is asked unasked.
    program.restart(program.server.address());
    SyncController* sync = &program.program->sync();
    QTRY_VERIFY_WITH_TIMEOUT(sync->status().startsWith(u"Sync failed"_s), 30'000);
    QVERIFY(sync->status().contains(u"refused"_s));
    QVERIFY(program.textRequests.isEmpty());
    // Sync Now (F5) asks again, saying the server refused it.
    program.textsToType = {password};
    QTest::keyClick(&program.program->mainWindow(), Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(sync->status().contains(u"1 card sent"_s), 30'000);
    QCOMPARE(program.textRequests.size(), 1);
    QVERIFY(program.textRequests[0].secret);
    QVERIFY(program.textRequests[0].label.startsWith(u"The server refused the password."_s));
    QCOMPARE(program.keyring->value(user + u'@' + server.address()), password);

    // Where no keyring answers: asked once a run, at start, and not again.
    program.keyring.reset();
    program.textRequests.clear();
    program.textsToType = {password};
    program.restart(program.server.address());
    sync = &program.program->sync();
    QTRY_VERIFY_WITH_TIMEOUT(sync->status().contains(u"nothing changed"_s), 30'000);
    QVERIFY(!profile::save(program.folder.profiles(), card(u"Tamsin"_s)));
    QTRY_VERIFY_WITH_TIMEOUT(sync->status().contains(u"1 card sent"_s), 30'000);
    QCOMPARE(program.textRequests.size(), 1);
}

void SyncWindowTest::aFolderThatNeverRestsIsSyncedAllTheSame()
{
    // A tool writes Aldo's card again as soon as the program has read it, so the folder is
    // looked at without a pause from the start: the sync at start, and Sync Now, wait for
    // the look that sees the folder as it is, not for a pause that never comes.
    DavServer server(user, password);
    QVERIFY2(server.isRunning(), qPrintable(server.failure()));
    TestProgram program;
    QVERIFY(!profile::save(program.folder.profiles(), card(u"Mira"_s)));
    QVERIFY(!profile::save(program.folder.profiles(), card(u"Aldo"_s)));
    const QString book = chooseNewBook(program, server);
    QVERIFY(!book.isEmpty());
    // The reader is changed while nothing is read or about to be.
    QTRY_VERIFY(program.cardsKnown() && program.program->cardIndex().isUpToDate());
    auto writing = std::make_shared<std::atomic<bool>>(true);
    auto looks = std::make_shared<std::atomic<int>>(0);
    program.readCard = [writing, looks, profiles = program.folder.profiles(),
                        &program](const profile::OpenFolder& folder, const QString& fileName,
                                  profile::FileStamp* stamp) {
        auto read = profile::loadCard(folder, fileName, stamp);
        if (fileName == u"Aldo.txt"_s && *writing) {
            MemberProfile again = card(u"Aldo"_s);
            again.location += QString(++*looks % 7, u'!');
            (void)profile::save(profiles, again);
            // Run on the program's thread, where a test that stopped writing has gone.
            QMetaObject::invokeMethod(qApp, [writing, &program] {
                if (*writing)
                    const_cast<roster::CardIndex&>(program.program->cardIndex())
                        .lookAt({u"Aldo.txt"_s});
            });
        }
        return read;
    };
    // Changed as the program quits, which leaves the card kept for the next start as it was:
    // the start reads Aldo's file again.
    MemberProfile aldo = card(u"Aldo"_s);
    aldo.location = u"Bergen"_s;
    QVERIFY(!profile::save(program.folder.profiles(), aldo));
    program.restart(program.server.address());
    const auto stopWriting = qScopeGuard([&] {
        *writing = false;
        QTRY_VERIFY(!program.program->cardIndex().isReading());
    });
    SyncController& sync = program.program->sync();
    QTRY_VERIFY_WITH_TIMEOUT(sync.status().contains(u"2 cards sent"_s), 30'000);
    QVERIFY(*looks >= 2);
    QCOMPARE(namesOnServer(server.address(), book), QStringList({u"Aldo"_s, u"Mira"_s}));

    int endings = 0;
    connect(&sync, &SyncController::syncEnded, this, [&] { ++endings; });
    triggerAction(program.program->mainWindow(), u"mnuSyncNow"_s);
    QTRY_VERIFY_WITH_TIMEOUT(endings == 1, 30'000);
    QVERIFY(sync.status().startsWith(u"Synced with Owls at "_s));
    QVERIFY(program.program->cardIndex().isReading());

    // A card saved meanwhile goes up a moment later, unasked, though the folder never rests.
    QVERIFY(!profile::save(program.folder.profiles(), card(u"Tamsin"_s)));
    QTRY_VERIFY_WITH_TIMEOUT(namesOnServer(server.address(), book) ==
                                 QStringList({u"Aldo"_s, u"Mira"_s, u"Tamsin"_s}),
                             30'000);
}

void SyncWindowTest::syncNowDuringTheFirstReadSyncsOnce()
{
    // Sync Now while the folder is first read waits for it, and is the sync at start: no
    // second sync follows a later look at the folder.
    DavServer server(user, password);
    QVERIFY2(server.isRunning(), qPrintable(server.failure()));
    TestProgram program;
    QVERIFY(!profile::save(program.folder.profiles(), card(u"Mira"_s)));
    const QString book = chooseNewBook(program, server);
    QVERIFY(!book.isEmpty());
    // The reader is changed while nothing is read or about to be.
    QTRY_VERIFY(program.cardsKnown() && program.program->cardIndex().isUpToDate());
    HeldReads held;
    program.readCard = held.reader();
    // Changed as the program quits: the start reads Mira's file again, and is held there.
    MemberProfile mira = card(u"Mira"_s);
    mira.location = u"Bergen"_s;
    QVERIFY(!profile::save(program.folder.profiles(), mira));
    program.restart(program.server.address());
    SyncController& sync = program.program->sync();
    roster::CardIndex& index = const_cast<roster::CardIndex&>(program.program->cardIndex());
    QTRY_VERIFY(index.isReading());
    int endings = 0;
    connect(&sync, &SyncController::syncEnded, this, [&] { ++endings; });
    bool syncingAfterLook = false;
    connect(&index, &roster::CardIndex::lookEnded, this,
            [&] { syncingAfterLook = syncingAfterLook || sync.isSyncing(); });
    triggerAction(program.program->mainWindow(), u"mnuSyncNow"_s);
    QVERIFY(!sync.isSyncing());
    QCOMPARE(index.looksEnded(), 0u);
    held.open();
    QTRY_VERIFY_WITH_TIMEOUT(endings == 1, 30'000);
    QVERIFY(sync.status().contains(u"1 card sent"_s));

    syncingAfterLook = false;
    const quint64 looked = index.looksEnded();
    index.rescan();
    QTRY_VERIFY(index.looksEnded() > looked);
    QVERIFY(!syncingAfterLook);
    QCOMPARE(endings, 1);
}

void SyncWindowTest::aPasswordReadForAnotherFolderGoesNowhere()
{
    // The keyring is slow to answer, and meanwhile a profiles folder is chosen: the same one,
    // or another whose cards sync as another user. The answer goes nowhere.
    DavServer server(user, password);
    QVERIFY2(server.isRunning(), qPrintable(server.failure()));
    TestProgram program;
    QVERIFY(!profile::save(program.folder.profiles(), card(u"Mira"_s)));
    const QString book = chooseNewBook(program, server);
    QVERIFY(!book.isEmpty());
    QTemporaryDir shared;
    setServerFor(shared.path(), {server.address(), u"guest"_s, book, u"Owls"_s});
    program.restart(program.server.address());
    QTRY_VERIFY_WITH_TIMEOUT(program.program->sync().status().contains(u"1 card sent"_s), 30'000);

    // The same folder chosen again is read again: the answer that comes meanwhile would sync
    // a folder without its cards, and delete Mira's on the server.
    program.keyringHeld = true;
    program.restart(program.server.address());
    QTRY_COMPARE(program.heldKeyringReads.size(), 1); // the sync at start
    QStringList said;
    connect(&program.program->sync(), &SyncController::statusChanged, this,
            [&] { said.append(program.program->sync().status()); });
    program.messages.answers = {0}; // Choose Folder…
    program.files.choices = {{program.folder.profiles().path}};
    triggerAction(program.program->mainWindow(), u"mnuOtherFolder"_s);
    program.answerKeyring();
    QTRY_VERIFY_WITH_TIMEOUT(program.program->sync().status().startsWith(u"Synced"_s), 30'000);
    QVERIFY2(program.program->sync().status().endsWith(u": nothing changed."_s),
             qPrintable(said.join(u" | "_s)));
    QVERIFY2(!said.join(u' ').contains(u"deleted"_s), qPrintable(said.join(u" | "_s)));
    QCOMPARE(namesOnServer(server.address(), book), QStringList{u"Mira"_s});

    program.keyringHeld = true;
    program.restart(program.server.address());
    QTRY_COMPARE(program.heldKeyringReads.size(), 1); // the sync at start
    program.messages.answers = {0};                   // Choose Folder…
    program.files.choices = {{shared.path()}};
    triggerAction(program.program->mainWindow(), u"mnuOtherFolder"_s);
    QCOMPARE(program.program->cardIndex().path(), shared.path());
    program.answerKeyring();

    // The guest's own password is asked for, none being kept; nothing was refused.
    SyncController& sync = program.program->sync();
    QTRY_VERIFY_WITH_TIMEOUT(sync.status().startsWith(u"Not synced:"_s) ||
                                 sync.status().startsWith(u"Sync failed"_s),
                             30'000);
    QCOMPARE(sync.status(), u"Not synced: no password was given."_s);
    QCOMPARE(program.textRequests.size(), 1);
    QVERIFY(program.textRequests[0].label.startsWith(u"Password for guest at "_s));
}

void SyncWindowTest::aSyncWaitingForALookWaitsForWhatTheSyncBeforeWrote()
{
    // The keyring is slow, so the sync at start begins before a look at Mira's change, and
    // Sync Now waits for that look. The first sync brings Hoot's card from the server; the one
    // after it must know Hoot's file, or it takes the card for deleted here.
    DavServer server(user, password);
    QVERIFY2(server.isRunning(), qPrintable(server.failure()));
    TestProgram program;
    QVERIFY(!profile::save(program.folder.profiles(), card(u"Mira"_s)));
    const QString book = chooseNewBook(program, server);
    QVERIFY(!book.isEmpty());
    carddav::DavClient client({QUrl(server.address()), user, password});
    std::optional<Result<carddav::DavReply>> put;
    client.putCard(QUrl(book).resolved(QUrl(u"hoot.vcf"_s)), vcard::write(card(u"Hoot"_s)), {},
                   [&](auto reply) { put.emplace(reply); });
    QTRY_VERIFY(put.has_value() && *put);

    program.keyringHeld = true;
    program.restart(program.server.address());
    QTRY_COMPARE(program.heldKeyringReads.size(), 1); // the sync at start
    const roster::CardIndex& index = program.program->cardIndex();
    QTRY_VERIFY(index.isUpToDate());
    HeldReads held;
    program.readCard = held.reader();
    MemberProfile mira = card(u"Mira"_s);
    mira.location = u"Bergen"_s;
    QVERIFY(!profile::save(program.folder.profiles(), mira));
    QTRY_VERIFY(index.isReading()); // held at Mira's file
    SyncController& sync = program.program->sync();
    QStringList said;
    connect(&sync, &SyncController::statusChanged, this, [&] { said.append(sync.status()); });
    triggerAction(program.program->mainWindow(), u"mnuSyncNow"_s);

    program.answerKeyring();
    QTRY_VERIFY_WITH_TIMEOUT(said.join(u' ').contains(u"1 card received"_s), 30'000);
    held.open();
    QTRY_VERIFY_WITH_TIMEOUT(said.size() >= 4 && !sync.isSyncing() && index.isUpToDate(), 30'000);
    QVERIFY2(!said.join(u' ').contains(u"deleted"_s), qPrintable(said.join(u" | "_s)));
    QCOMPARE(namesOnServer(server.address(), book), QStringList({u"Hoot"_s, u"Mira"_s}));
}

QTEST_MAIN(SyncWindowTest)
#include "tst_syncwindow.moc"
