// The CardDAV client against a real Radicale on 127.0.0.1, and its reading of what servers
// answer, hostile answers too.

#include "roster/CardFolder.h"
#include "roster/VCard.h"
#include "support/DavServer.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"
#include "sync/DavClient.h"
#include "sync/FolderSync.h"
#include "sync/Multistatus.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using carddav::DavClient;
using carddav::DavReply;
using carddav::Multistatus;

namespace {

// The same user and password serve every server made here, and the password is searched for in
// written files later.
const QString user = u"clan"_s;
const QString password = u"owls at night"_s;

// Runs the event loop until the request is answered.
template <typename T>
Result<T> answer(const std::function<void(DavClient::Then<T>)>& start)
{
    // The callback may run at once or later from the event loop; either way it fills this.
    std::optional<Result<T>> got;
    start([&](Result<T> result) { got.emplace(std::move(result)); });
    // The event loop runs for up to a minute; a request never answered becomes a SyncTimedOut
    // failure instead of a hung test.
    if (!QTest::qWaitFor([&] { return got.has_value(); }, 60'000))
        return Failure{Failure::SyncTimedOut, u"the test waited in vain"_s};
    return *std::move(got);
}

QByteArray vcardOf(const QString& uid, const QString& name, const QString& extra = {})
{
    // A vCard 4.0 with CRLF line ends whose FN and NICKNAME both hold the name; extra goes just
    // before END:VCARD and must bring its own CRLF. vcardOf("mira", "Mira") gives UID:mira,
    // FN:Mira and NICKNAME:Mira.
    return u"BEGIN:VCARD\r\nVERSION:4.0\r\nUID:%1\r\nFN:%2\r\nNICKNAME:%2\r\n%3END:VCARD\r\n"_s
        .arg(uid, name, extra)
        .toUtf8();
}

MemberProfile card(const QString& username, const QString& location = u"Lyon"_s,
                   const QString& rank = u"Captain"_s)
{
    // Twelve fields in the order MemberProfile takes them; only the user name, location and rank
    // vary between cards.
    return {u"Night Owls"_s, u"NO"_s,  rank,     username,   u"Hoot"_s,  u"Ravel Smith"_s,
            u"19"_s,         location, u"aim"_s, u"m@s.n"_s, u"yahoo"_s, u"r@example.org"_s};
}

// One machine: its profiles folder and what it keeps between syncs.
struct Machine {
    ProgramFolder program;
    QTemporaryDir data;
    // The sync state sits in its own temporary folder, so snapshots of the program folder leave it
    // out and a test can delete it alone.
    QString state() const { return data.filePath(u"sync.json"_s); }
    QString folder() const { return program.profiles().path; }

    Result<carddav::SyncReport> sync(DavClient& client, const QUrl& book) const
    {
        // A new FolderSync for each run, so all that carries over from one sync to the next is the
        // state file and the folder.
        carddav::FolderSync sync(client, book, folder(), state());
        return answer<carddav::SyncReport>(
            [&](auto then) { sync.run(roster::readAll(folder()), then); });
    }
    QStringList files() const
    {
        // Only .txt files, sorted by name, so lists compare in a fixed order.
        return QDir(folder()).entryList({u"*.txt"_s}, QDir::Files, QDir::Name);
    }
    MemberProfile read(const QString& username) const
    {
        // Reads a card back from its file as the roster loads it.
        return *profile::loadFile(folder(), username + u".txt"_s);
    }
};

// The counts of a report, in one line, for comparing.
QString counts(const Result<carddav::SyncReport>& report)
{
    // A failed sync yields its description, so a comparison that fails shows why the sync did.
    if (!report)
        return report.error().description;
    // A first sync of two new cards reads "sent 2, received 0, deleted there 0, trashed here 0,
    // conflicts 0"; problems, when there are any, follow after semicolons.
    return u"sent %1, received %2, deleted there %3, trashed here %4, conflicts %5%6"_s
        .arg(report->sent)
        .arg(report->received)
        .arg(report->deletedThere)
        .arg(report->trashedHere)
        .arg(report->conflicts)
        .arg(report->problems.isEmpty() ? QString() : u"; "_s + report->problems.join(u"; "_s));
}

// The vCards on the server, as another client fetches them.
// The cards on the server by user name, as another client fetches them.
QMap<QString, carddav::DavResource> cardsOnServer(DavClient& client, const QUrl& book)
{
    // An empty token asks for the whole book.
    const Result<Multistatus> all =
        answer<Multistatus>([&](auto then) { client.changesSince(book, {}, then); });
    QStringList hrefs;
    for (const carddav::DavResource& resource :
         all ? all->resources : QList<carddav::DavResource>()) {
        // A 404 marks a card gone, which has nothing to fetch.
        if (resource.status != 404) // gone
            hrefs.append(resource.href);
    }
    const Result<Multistatus> cards =
        answer<Multistatus>([&](auto then) { client.fetchCards(book, hrefs, then); });
    QMap<QString, carddav::DavResource> found;
    for (const carddav::DavResource& resource :
         cards ? cards->resources : QList<carddav::DavResource>()) {
        const QByteArray& data = resource.addressData;
        // The key is the text after "NICKNAME:", nine characters, up to the next line feed; from
        // "NICKNAME:Mira\n" it takes Mira, and trimming drops any carriage return.
        const qsizetype at = data.indexOf("NICKNAME:") + 9;
        // XML gives a reply's line ends as line feeds.
        found.insert(QString::fromUtf8(data.mid(at, data.indexOf('\n', at) - at)).trimmed(),
                     resource);
    }
    return found;
}

// A server of that kind with an address book "Owls" made on it, and a client of it.
struct Owls {
    explicit Owls(DavServer::Kind kind)
        : server(user, password, kind)
        , client({QUrl(server.address()), user, password})
    {
        // Without a running server the book stays empty, ready() is false, and the test reports
        // the server's failure.
        if (!server.isRunning())
            return;
        const Result<carddav::AddressBook> made = answer<carddav::AddressBook>(
            [&](auto then) { client.makeAddressBook(u"Owls"_s, then); });
        // A book that could not be made also leaves ready() false.
        if (made)
            book = *made;
    }
    bool ready() const { return !book.url.isEmpty(); }

    DavServer server;
    DavClient client;
    carddav::AddressBook book;
};

// Each test of a server once against Radicale, once against Xandikos.
void serverKinds()
{
    // The kind travels as an int and is cast back to DavServer::Kind in each test.
    QTest::addColumn<int>("server_kind");
    QTest::newRow("Radicale") << int(DavServer::Kind::Radicale);
    QTest::newRow("Xandikos") << int(DavServer::Kind::Xandikos);
}

} // namespace

class CardDavTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatServersAnswer_data();
    void readsWhatServersAnswer();
    void findsAndMakesAddressBooks_data() { serverKinds(); }
    void findsAndMakesAddressBooks();
    void writesOnlyOnItsConditions_data() { serverKinds(); }
    void writesOnlyOnItsConditions();
    void refusesWhatItMustNotTrust();
    void syncsBothWaysLosingNothing_data() { serverKinds(); }
    void syncsBothWaysLosingNothing();
    void meetsAnotherClientOnTheServer();
    void aServerGoingDownMidSyncLosesNothing();
    void aGarbledReplyChangesNothing();
    void photosTravelAndNoneIsLost();
};

void CardDavTest::readsWhatServersAnswer_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("refusal"); // empty: read
    QTest::addColumn<int>("resources");

    // The opening of a multistatus with the DAV and CardDAV namespaces, left open for each row to
    // finish.
    const QByteArray head = R"(<?xml version="1.0"?><D:multistatus xmlns:D="DAV:" )"
                            R"(xmlns:C="urn:ietf:params:xml:ns:carddav">)";
    // Two responses, one present with an etag and one gone with 404, then a sync token.
    QTest::newRow("a sync report, with a member gone")
        << head +
               R"(<D:response><D:href>/b/a.vcf</D:href><D:propstat><D:prop><D:getetag>"1"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>)"
               R"(<D:response><D:href>/b/gone.vcf</D:href><D:status>HTTP/1.1 404 Not Found</D:status></D:response><D:sync-token>t2</D:sync-token></D:multistatus>)"
        << QString() << 2;
    // A property reported 404 still counts as a response, but its value is not taken, as the check
    // of displayName shows.
    QTest::newRow("properties not found are not taken")
        << head +
               R"(<D:response><D:href>/b/</D:href><D:propstat><D:prop><D:displayname>Owls</D:displayname></D:prop><D:status>HTTP/1.1 404 Not Found</D:status></D:propstat></D:response></D:multistatus>)"
        << QString() << 1;
    // A declared entity is refused for the document type alone, before anything is expanded.
    QTest::newRow("entities declared")
        << QByteArray(
               R"(<?xml version="1.0"?><!DOCTYPE m [<!ENTITY a "aaaa">]><D:multistatus xmlns:D="DAV:"><D:response><D:href>&a;</D:href></D:response></D:multistatus>)")
        << u"document type"_s << 0;
    // A document type naming an outside file is refused the same way.
    QTest::newRow("an external entity")
        << QByteArray(
               R"(<?xml version="1.0"?><!DOCTYPE m SYSTEM "file:///etc/passwd"><D:multistatus xmlns:D="DAV:"/>)")
        << u"document type"_s << 0;
    QTest::newRow("not a multistatus")
        << QByteArray("<html><body>Log in</body></html>") << u"not a multistatus"_s << 0;
    // The XML stops inside an open response.
    QTest::newRow("cut short") << head + "<D:response><D:href>/b/a.vcf</D:href>"
                               << u"could not be read"_s << 0;
    QTest::newRow("a response naming nothing")
        << head + "<D:response><D:status>HTTP/1.1 200 OK</D:status></D:response></D:multistatus>"
        << u"names no resource"_s << 0;
    // The loop runs from 0 to maxResources inclusive, one response more than the bound allows.
    QByteArray many = head;
    for (qsizetype i = 0; i <= carddav::maxResources; ++i)
        many += "<D:response><D:href>/b/" + QByteArray::number(i) + "</D:href></D:response>";
    QTest::newRow("more resources than the bound")
        << many + "</D:multistatus>" << u"more than 100000 resources"_s << 0;
}

void CardDavTest::readsWhatServersAnswer()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, refusal);
    QFETCH(int, resources);
    const Result<Multistatus> read = carddav::readMultistatus(body);
    // A refusal must fail as SyncReplyUnreadable and say what it refused.
    if (!refusal.isEmpty()) {
        QVERIFY(!read);
        QCOMPARE(read.error().number, Failure::SyncReplyUnreadable);
        QVERIFY2(read.error().description.contains(refusal), qPrintable(read.error().description));
        return;
    }
    QVERIFY2(read, qPrintable(read ? QString() : read.error().description));
    QCOMPARE(read->resources.size(), resources);
    // Only the sync report row holds a token and etags; the other accepted row has one resource
    // whose name was not taken.
    if (QByteArray(QTest::currentDataTag()).startsWith("a sync report")) {
        QCOMPARE(read->syncToken, "t2");
        // The etag keeps its quotes, as the server gave it.
        QCOMPARE(read->resources[0].etag, "\"1\"");
        QCOMPARE(read->resources[1].status, 404);
    } else {
        QVERIFY(read->resources[0].displayName.isEmpty());
    }
}

void CardDavTest::findsAndMakesAddressBooks()
{
    QFETCH(int, server_kind);
    // Each server kind of the data gets a fresh server for this test.
    DavServer server(user, password, DavServer::Kind(server_kind));
    QVERIFY2(server.isRunning(), qPrintable(server.failure()));
    DavClient client({QUrl(server.address()), user, password});

    // The name holds XML's special characters and a non-ASCII letter, so it must come back exactly
    // as given.
    const Result<carddav::AddressBook> made = answer<carddav::AddressBook>(
        [&](auto then) { client.makeAddressBook(u"Night Owls <&> \"Ω\""_s, then); });
    QVERIFY2(made, qPrintable(made ? QString() : made.error().description));
    // Found from the server's root, by the user's home, with the name as it was given.
    const Result<QList<carddav::AddressBook>> found =
        answer<QList<carddav::AddressBook>>([&](auto then) { client.findAddressBooks(then); });
    QVERIFY2(found, qPrintable(found ? QString() : found.error().description));
    QCOMPARE(*found, QList<carddav::AddressBook>{*made});
    // An address that is an address book is taken as it is.
    DavClient direct({made->url, user, password});
    // This client's address is the book itself.
    const Result<QList<carddav::AddressBook>> itself =
        answer<QList<carddav::AddressBook>>([&](auto then) { direct.findAddressBooks(then); });
    QVERIFY(itself);
    QCOMPARE(*itself, QList<carddav::AddressBook>{*made});

    // A wrong password is refused, and said so.
    DavClient wrong({QUrl(server.address()), user, u"owls by day"_s});
    // The same user with another password.
    const Result<QList<carddav::AddressBook>> refused =
        answer<QList<carddav::AddressBook>>([&](auto then) { wrong.findAddressBooks(then); });
    QVERIFY(!refused);
    QCOMPARE(refused.error().number, Failure::SyncRefused);
}

void CardDavTest::writesOnlyOnItsConditions()
{
    QFETCH(int, server_kind);
    Owls owls{DavServer::Kind(server_kind)};
    QVERIFY2(owls.ready(), qPrintable(owls.server.failure()));
    DavClient& client = owls.client;
    const carddav::AddressBook* book = &owls.book;
    const QUrl mira = book->url.resolved(QUrl(u"mira.vcf"_s));

    // New: written only where none is.
    Result<DavReply> put = answer<DavReply>(
        [&](auto then) { client.putCard(mira, vcardOf(u"mira"_s, u"Mira"_s), {}, then); });
    // An empty etag marks a card meant to be new: 201 the first time, 412 once one is there.
    QVERIFY(put);
    QCOMPARE(put->status, 201);
    const QByteArray first = put->etag;
    QVERIFY(!first.isEmpty());
    put = answer<DavReply>(
        [&](auto then) { client.putCard(mira, vcardOf(u"mira"_s, u"Other"_s), {}, then); });
    QCOMPARE(put->status, 412);

    // The whole book from an empty token, then what changed since.
    const Result<Multistatus> all =
        answer<Multistatus>([&](auto then) { client.changesSince(book->url, {}, then); });
    QVERIFY2(all, qPrintable(all ? QString() : all.error().description));
    QCOMPARE(all->resources.size(), 1);
    QCOMPARE(all->resources[0].etag, first);
    QVERIFY(!all->syncToken.isEmpty());
    // The card's href, kept to fetch it after it changes.
    const QStringList hrefs{all->resources[0].href};

    // Changed over the version read; a write over an older one is refused.
    put = answer<DavReply>([&](auto then) {
        // Written over the etag just read, so the server takes it; the next write names that same,
        // now stale, etag and is refused.
        client.putCard(mira, vcardOf(u"mira"_s, u"Mira"_s, u"TEL:+47 555 0100\r\n"_s), first, then);
    });
    QVERIFY(put && put->status / 100 == 2);
    put = answer<DavReply>(
        [&](auto then) { client.putCard(mira, vcardOf(u"mira"_s, u"Lost"_s), first, then); });
    QCOMPARE(put->status, 412);

    // Since the whole-book token only the changed card comes back, with its new etag.
    const Result<Multistatus> changed = answer<Multistatus>(
        [&](auto then) { client.changesSince(book->url, all->syncToken, then); });
    QVERIFY(changed);
    QCOMPARE(changed->resources.size(), 1);
    const QByteArray second = changed->resources[0].etag;
    QVERIFY(second != first);
    const Result<Multistatus> fetched =
        answer<Multistatus>([&](auto then) { client.fetchCards(book->url, hrefs, then); });
    QVERIFY(fetched);
    QCOMPARE(fetched->resources.size(), 1);
    QVERIFY(fetched->resources[0].addressData.contains("TEL:+47 555 0100"));
    QCOMPARE(fetched->resources[0].etag, second);
    const Result<Multistatus> listed =
        answer<Multistatus>([&](auto then) { client.listCards(book->url, then); });
    QVERIFY(listed);
    // The listing counts the book's own entry beside its one card.
    QCOMPARE(listed->resources.size(), 2); // the book and its card

    // Deleted only in the version read.
    Result<DavReply> deleted =
        answer<DavReply>([&](auto then) { client.deleteCard(mira, first, then); });
    // The stale first etag cannot delete; the current second one can, and the changes after that
    // show the card as 404.
    QCOMPARE(deleted->status, 412);
    deleted = answer<DavReply>([&](auto then) { client.deleteCard(mira, second, then); });
    QVERIFY(deleted->status / 100 == 2);
    const Result<Multistatus> gone = answer<Multistatus>(
        [&](auto then) { client.changesSince(book->url, changed->syncToken, then); });
    QVERIFY(gone);
    QCOMPARE(gone->resources.size(), 1);
    QCOMPARE(gone->resources[0].status, 404);
}

void CardDavTest::refusesWhatItMustNotTrust()
{
    // The password never goes over plain http to another machine: refused before anything
    // is sent.
    DavClient plain({QUrl(u"http://192.0.2.1/dav/"_s), user, password});
    const Result<QList<carddav::AddressBook>> notSent =
        answer<QList<carddav::AddressBook>>([&](auto then) { plain.findAddressBooks(then); });
    QVERIFY(!notSent);
    QCOMPARE(notSent.error().number, Failure::SyncNotSecure);

    // Sent on to another server.
    RawServer elsewhere("HTTP/1.1 301 Moved\r\nLocation: http://127.0.0.2:9/dav/\r\n"
                        "Content-Length: 0\r\n\r\n");
    DavClient moved({QUrl(elsewhere.address() + u"/dav/"_s), user, password});
    Result<DavReply> reply = answer<DavReply>(
        [&](auto then) { moved.send("PROPFIND", QUrl(elsewhere.address()), {}, {}, 1024, then); });
    QVERIFY(!reply);
    QCOMPARE(reply.error().number, Failure::SyncRedirectRefused);

    // An address on another server, given for the user's principal: not followed.
    const QByteArray pointing =
        "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/dav/"
        "</d:href><d:propstat><d:prop><d:current-user-principal><d:href>"
        "http://127.0.0.1:9/principal/</d:href></d:current-user-principal></d:prop><d:status>"
        "HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>";
    // The multistatus names a principal on port 9, not on the server that answered; Content-Length
    // is its exact size.
    RawServer pointer("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n"
                      "Content-Length: " +
                      QByteArray::number(pointing.size()) + "\r\n\r\n" + pointing);
    DavClient pointed({QUrl(pointer.address() + u"/dav/"_s), user, password});
    const Result<QList<carddav::AddressBook>> notFollowed =
        answer<QList<carddav::AddressBook>>([&](auto then) { pointed.findAddressBooks(then); });
    QVERIFY(!notFollowed);
    QCOMPARE(notFollowed.error().number, Failure::SyncRedirectRefused);

    // Larger than its bound.
    RawServer large("HTTP/1.1 207 Multi-Status\r\nContent-Length: 5000\r\n\r\n" +
                    QByteArray(5000, 'x'));
    DavClient client({QUrl(large.address()), user, password});
    // A 5000-byte body against the same 1024 bound.
    reply = answer<DavReply>(
        [&](auto then) { client.send("PROPFIND", QUrl(large.address()), {}, {}, 1024, then); });
    QVERIFY(!reply);
    QCOMPARE(reply.error().number, Failure::SyncTooLarge);
}

void CardDavTest::syncsBothWaysLosingNothing()
{
    QFETCH(int, server_kind);
    Owls owls{DavServer::Kind(server_kind)};
    // ready() is false when the server did not start or the book could not be made.
    QVERIFY2(owls.ready(), qPrintable(owls.server.failure()));
    DavServer& server = owls.server;
    DavClient& client = owls.client;
    const carddav::AddressBook* book = &owls.book;
    // The server's cards by nickname, as another client sees them.
    const auto onServer = [&] {
        return cardsOnServer(client, book->url);
    };
    // The report of a sync that found nothing to do.
    const QString nothing = u"sent 0, received 0, deleted there 0, trashed here 0, conflicts 0"_s;

    // The first sync, both ways: this machine's cards go up, another's come down.
    Machine first, second;
    // profile::save answers falsy when it saved, hence the negations.
    QVERIFY(!profile::save(first.program.profiles(), card(u"Mira"_s)));
    QVERIFY(!profile::save(first.program.profiles(), card(u"Tamsin"_s)));
    QCOMPARE(counts(first.sync(client, book->url)),
             u"sent 2, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
    QVERIFY(!profile::save(second.program.profiles(), card(u"Ravel"_s)));
    // The second machine sends Ravel and receives the first machine's two.
    QCOMPARE(counts(second.sync(client, book->url)),
             u"sent 1, received 2, deleted there 0, trashed here 0, conflicts 0"_s);
    QCOMPARE(second.files(), QStringList({u"Mira.txt"_s, u"Ravel.txt"_s, u"Tamsin.txt"_s}));
    QCOMPARE(second.read(u"Mira"_s).location, u"Lyon"_s);
    // The first then receives Ravel, and a further sync has nothing to do.
    QCOMPARE(counts(first.sync(client, book->url)),
             u"sent 0, received 1, deleted there 0, trashed here 0, conflicts 0"_s);
    QCOMPARE(counts(first.sync(client, book->url)), nothing);
    // The folder not there (a share not mounted, a folder moved away): no card listed is no
    // news of every card deleted, and the sync says why it did not run.
    QVERIFY(QDir().rename(first.folder(), first.folder() + u" away"_s));
    // With the folder renamed away the sync must stop instead of reading an empty folder as every
    // card deleted; the server keeps all three.
    const QString notThere = counts(first.sync(client, book->url));
    QVERIFY2(notThere.contains(u"is not there"_s), qPrintable(notThere));
    QVERIFY(QDir().rename(first.folder() + u" away"_s, first.folder()));
    QCOMPARE(onServer().size(), 3);
    QCOMPARE(counts(first.sync(client, book->url)), nothing);

    // Another client gives Mira a web page and a phone; a rank changed here keeps both.
    carddav::DavResource mira = onServer().value(u"Mira"_s);
    // As it was written: XML gave its line ends as line feeds.
    QByteArray edited = mira.addressData;
    // The first replace leaves every line end a bare line feed, so the second gives each exactly
    // one CRLF.
    edited.replace("\r\n", "\n").replace("\n", "\r\n");
    edited.replace("END:VCARD",
                   "URL:https://owls.example/mira\r\nTEL;TYPE=cell:+47 555 0100\r\nEND:VCARD");
    const Result<DavReply> put = answer<DavReply>([&](auto then) {
        // Conditional on the etag just read, so the write lands only over that version.
        client.putCard(book->url.resolved(QUrl(mira.href)), edited, mira.etag, then);
    });
    QVERIFY2(put && put->status / 100 == 2,
             put ? qPrintable(QString::number(put->status) + u' ' + QString::fromUtf8(put->body))
                 : qPrintable(put.error().description));
    QCOMPARE(counts(first.sync(client, book->url)),
             u"sent 0, received 1, deleted there 0, trashed here 0, conflicts 0"_s);
    QCOMPARE(first.read(u"Mira"_s).phone, u"+47 555 0100"_s);
    MemberProfile promoted = first.read(u"Mira"_s);
    promoted.clanRank = u"Leader"_s;
    QVERIFY(!profile::save(first.program.profiles(), promoted));
    // The count before the sync, to measure what one changed card costs.
    const int requestsBefore = client.requestsSent();
    QCOMPARE(counts(first.sync(client, book->url)),
             u"sent 1, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
    // One change costs what was changed since the token, and one write.
    QCOMPARE(client.requestsSent() - requestsBefore, 2);
    // The rank from here sits beside the other client's web page and phone, which the write kept.
    mira = onServer().value(u"Mira"_s);
    QVERIFY(mira.addressData.contains("URL:https://owls.example/mira"));
    QVERIFY(mira.addressData.contains("+47 555 0100"));
    QVERIFY(mira.addressData.contains("Leader"));

    // Changed on both sides: the server's version becomes the card, this one a copy.
    QVERIFY(!profile::save(second.program.profiles(), card(u"Tamsin"_s, u"Oslo"_s)));
    QCOMPARE(counts(second.sync(client, book->url)),
             u"sent 1, received 1, deleted there 0, trashed here 0, conflicts 0"_s);
    QVERIFY(!profile::save(first.program.profiles(), card(u"Tamsin"_s, u"Kyoto"_s)));
    // The first then changes the same card to Kyoto: one conflict, the server's Oslo becomes the
    // card, and the copy holds Kyoto.
    QCOMPARE(counts(first.sync(client, book->url)),
             u"sent 0, received 1, deleted there 0, trashed here 0, conflicts 1"_s);
    QCOMPARE(first.read(u"Tamsin"_s).location, u"Oslo"_s);
    const QStringList copies = first.files().filter(u"Tamsin (conflicted copy"_s);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(profile::loadFile(first.folder(), copies[0])->location, u"Kyoto"_s);
    QCOMPARE(counts(first.sync(client, book->url)), nothing); // the copy stays here
    // The same change on both sides is no conflict.
    QCOMPARE(counts(second.sync(client, book->url)),
             u"sent 0, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
    // Both machines change Tamsin to Bergen; the first finds the server already matching, counts
    // no conflict and makes no new copy.
    QVERIFY(!profile::save(second.program.profiles(), card(u"Tamsin"_s, u"Bergen"_s)));
    QCOMPARE(counts(second.sync(client, book->url)),
             u"sent 1, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
    QVERIFY(!profile::save(first.program.profiles(), card(u"Tamsin"_s, u"Bergen"_s)));
    QCOMPARE(counts(first.sync(client, book->url)), nothing);
    QCOMPARE(first.files().filter(u"Tamsin (conflicted copy"_s).size(), 1);
    // A copy whose name is taken, as by a conflict within the same second: one of its own.
    const QDateTime now = QDateTime::currentDateTime();
    // The timestamped names of the next ten seconds are all taken ahead, so the coming conflict's
    // copy, made within them, needs a numbered name; a name already there counts as taken.
    for (int second = 0; second < 10; ++second) {
        const QString taken =
            first.folder() + u"/Tamsin (conflicted copy %1).txt"_s.arg(
                                 now.addSecs(second).toString(u"yyyy-MM-dd hhmmss"_s));
        QVERIFY(QFile::copy(first.folder() + u'/' + copies[0], taken) || QFileInfo::exists(taken));
    }
    QVERIFY(!profile::save(second.program.profiles(), card(u"Tamsin"_s, u"Tromsø"_s)));
    QCOMPARE(counts(second.sync(client, book->url)),
             u"sent 1, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
    QVERIFY(!profile::save(first.program.profiles(), card(u"Tamsin"_s, u"Nara"_s)));
    QCOMPARE(counts(first.sync(client, book->url)),
             u"sent 0, received 1, deleted there 0, trashed here 0, conflicts 1"_s);
    // The numbered copy ends in " 2)" before .txt, whatever its timestamp.
    const QStringList numbered =
        first.files().filter(QRegularExpression(u"^Tamsin \\(conflicted copy .* 2\\)\\.txt$"_s));
    QCOMPARE(numbered.size(), 1);
    QCOMPARE(profile::loadFile(first.folder(), numbered[0])->location, u"Nara"_s);
    // The server's Tromsø became the card, and Nara went to the copy.
    QCOMPARE(first.read(u"Tamsin"_s).location, u"Tromsø"_s);

    // Deleted on one side: deleted on the other, or trashed there.
    QVERIFY(QFile::remove(second.program.profilePath(u"Ravel"_s)));
    QCOMPARE(counts(second.sync(client, book->url)),
             u"sent 0, received 0, deleted there 1, trashed here 0, conflicts 0"_s);
    QVERIFY(!onServer().contains(u"Ravel"_s));
    QCOMPARE(counts(first.sync(client, book->url)),
             u"sent 0, received 0, deleted there 0, trashed here 1, conflicts 0"_s);
    QVERIFY(!first.files().contains(u"Ravel.txt"_s));
    // Deleted there, changed here: it comes back.
    QVERIFY(QFile::remove(second.program.profilePath(u"Mira"_s)));
    QCOMPARE(counts(second.sync(client, book->url)),
             u"sent 0, received 0, deleted there 1, trashed here 0, conflicts 0"_s);
    promoted.location = u"Bergen"_s;
    QVERIFY(!profile::save(first.program.profiles(), promoted));
    QCOMPARE(counts(first.sync(client, book->url)),
             u"sent 1, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
    QVERIFY(onServer().value(u"Mira"_s).addressData.contains("Bergen"));

    // The state lost: the cards are matched by UID, none doubled, none deleted.
    QVERIFY(QFile::remove(first.state()));
    // With the state file gone there are no etags or token; matching by UID finds every card
    // already paired, so nothing is sent, received or doubled.
    QCOMPARE(counts(first.sync(client, book->url)), nothing);
    // Ravel was deleted earlier, so just these two remain, in key order.
    QCOMPARE(onServer().keys(), QStringList({u"Mira"_s, u"Tamsin"_s}));
    QCOMPARE(counts(first.sync(client, book->url)), nothing);

    // A card's file still here but unreadable (a hand edit gone wrong), or holding another
    // user name: no news of a card deleted.
    for (const QByteArray& bytes :
         {QByteArray("only a line\r\n"), *profile::fileBytes(card(u"Tamsine"_s, u"Nara"_s))}) {
        // Each bytes replace Tamsin's file: first a line that is no card, then a card named
        // Tamsine, which is not its file's name.
        QFile file(first.program.profilePath(u"Tamsin"_s));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        const QString report = counts(first.sync(client, book->url));
        // Only the first four counts are checked, since conflicts and problems may report the odd
        // file.
        QVERIFY2(report.startsWith(u"sent 0, received 0, deleted there 0, trashed here 0"_s),
                 qPrintable(report));
        QCOMPARE(onServer().keys(), QStringList({u"Mira"_s, u"Tamsin"_s}));
    }

    // Changed here, and there into a version that cannot be kept here: this one stays, and
    // no sync makes a copy of it.
    MemberProfile moved = first.read(u"Mira"_s);
    moved.location = u"Oslo"_s;
    QVERIFY(!profile::save(first.program.profiles(), moved));
    mira = onServer().value(u"Mira"_s);
    QByteArray unkept = mira.addressData;
    QVERIFY(unkept.contains("NICKNAME:Mira"));
    // A slash in the nickname gives a user name no file here can hold.
    unkept.replace("NICKNAME:Mira", "NICKNAME:Ra/vel");
    const Result<DavReply> overwritten = answer<DavReply>([&](auto then) {
        client.putCard(book->url.resolved(QUrl(mira.href)), unkept, mira.etag, then);
    });
    QVERIFY(overwritten && overwritten->status / 100 == 2);
    // Three syncs in a row, so no later sync makes a copy either.
    for (int sync = 0; sync < 3; ++sync) {
        const QString report = counts(first.sync(client, book->url));
        QVERIFY2(report.contains(u"conflicts 0"_s), qPrintable(report));
    }
    // No copy of Mira was made, and her Oslo here stayed.
    QCOMPARE(first.files().filter(u"Mira (conflicted copy"_s).size(), 0);
    QCOMPARE(first.read(u"Mira"_s).location, u"Oslo"_s);

    // The password is in no file the sync wrote.
    for (const Machine* machine : {&first, &second}) {
        for (const QString& root : {machine->program.path(), machine->data.path()}) {
            QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                QVERIFY2(!bytes.contains(password.toUtf8()) &&
                             !bytes.contains((user + u':' + password).toUtf8().toBase64()),
                         qPrintable(file.fileName()));
            }
        }
    }

    // A wrong password: the sync stops, saying why, and nothing here changes.
    DavClient wrong({QUrl(server.address()), user, u"owls by day"_s});
    const QMap<QString, QByteArray> before = first.program.snapshot();
    const Result<carddav::SyncReport> refused = first.sync(wrong, book->url);
    QVERIFY(!refused);
    QCOMPARE(refused.error().number, Failure::SyncRefused);
    // The folder after the refused sync equals the one before it, entry for entry.
    QCOMPARE(first.program.snapshot(), before);
}

void CardDavTest::meetsAnotherClientOnTheServer()
{
    // vdirsyncer keeps the same address book in a folder of vCards, and khard reads and
    // writes that folder, as a member without Guildkeep would.
    Owls owls(DavServer::Kind::Radicale);
    QVERIFY2(owls.ready(), qPrintable(owls.server.failure()));
    DavClient& client = owls.client;
    const carddav::AddressBook* book = &owls.book;
    Machine here;
    QVERIFY(!profile::save(here.program.profiles(), card(u"Mira"_s)));
    QCOMPARE(counts(here.sync(client, book->url)),
             u"sent 1, received 0, deleted there 0, trashed here 0, conflicts 0"_s);

    // This folder serves as HOME for vdirsyncer and khard and holds their configurations, status
    // and vCards.
    QTemporaryDir other;
    const QString contacts = other.filePath(u"contacts"_s);
    QVERIFY(QDir().mkpath(contacts));
    const QString vdirsyncerConfig = other.filePath(u"vdirsyncer.conf"_s);
    QFile config(vdirsyncerConfig);
    QVERIFY(config.open(QIODevice::WriteOnly));
    // One pair between a filesystem storage of .vcf files and the CardDAV book; collections = null
    // syncs just the book its url names.
    config.write(u"[general]\nstatus_path = \"%1/status/\"\n"
                 u"[pair clan]\na = \"clan_here\"\nb = \"clan_server\"\ncollections = null\n"
                 u"[storage clan_here]\ntype = \"filesystem\"\npath = \"%2/\"\nfileext = \".vcf\"\n"
                 u"[storage clan_server]\ntype = \"carddav\"\nurl = \"%3\"\n"
                 u"username = \"%4\"\npassword = \"%5\"\n"_s
                     .arg(other.path(), contacts, book->url.toString(), user, password)
                     .toUtf8());
    config.close();
    QFile khardConfig(other.filePath(u"khard.conf"_s));
    QVERIFY(khardConfig.open(QIODevice::WriteOnly));
    // khard reads the same contacts folder; /bin/true as editor lets its commands finish without
    // opening an editor.
    khardConfig.write("[addressbooks]\n[[clan]]\npath = " + contacts.toUtf8() +
                      "/\n[general]\neditor = /bin/true\nmerge_editor = /bin/true\n");
    khardConfig.close();
    const auto run = [&](const QString& program, const QStringList& arguments,
                         const QByteArray& input = {}) {
        // Each run gets HOME set to the folder above, its input written and closed, and two
        // minutes to end; a non-zero exit logs stderr and answers "(failed)".
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, other.path());
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(120'000) || process.exitCode() != 0)
            qWarning("%s", process.readAllStandardError().constData());
        return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput())
                                       : u"(failed)"_s;
    };
    const QStringList vdirsyncer{u"-c"_s, vdirsyncerConfig};
    // vdirsyncer must discover the pair's storages before its first sync.
    QVERIFY(run(u"/usr/bin/vdirsyncer"_s, vdirsyncer + QStringList{u"discover"_s}) !=
            u"(failed)"_s);
    QVERIFY(run(u"/usr/bin/vdirsyncer"_s, vdirsyncer + QStringList{u"sync"_s}) != u"(failed)"_s);

    // A card saved in Guildkeep is listed by khard.
    const QStringList khard{u"-c"_s, khardConfig.fileName()};
    const QString listed =
        run(u"/usr/bin/khard"_s, khard + QStringList{u"list"_s, u"--parsable"_s});
    // khard's listing shows Mira's UID, as the vCard carried it, and her real name.
    QVERIFY2(listed.contains(vcard::uidOf(card(u"Mira"_s))) && listed.contains(u"Ravel Smith"_s),
             qPrintable(listed));

    // A contact made with khard reaches the roster's folder.
    QVERIFY(run(u"/usr/bin/khard"_s,
                khard + QStringList{u"new"_s, u"-a"_s, u"clan"_s, u"--vcard-version"_s, u"4.0"_s},
                "First name : Keiko\nLast name : Ito\nNickname : Keiko\n") != u"(failed)"_s);
    // vdirsyncer carries Keiko from the folder to the server, where the roster's sync receives
    // her.
    QVERIFY(run(u"/usr/bin/vdirsyncer"_s, vdirsyncer + QStringList{u"sync"_s}) != u"(failed)"_s);
    QCOMPARE(counts(here.sync(client, book->url)),
             u"sent 0, received 1, deleted there 0, trashed here 0, conflicts 0"_s);
    QCOMPARE(here.files(), QStringList({u"Keiko.txt"_s, u"Mira.txt"_s}));
    // khard's first and last names arrive together as the card's real name.
    QCOMPARE(here.read(u"Keiko"_s).realName, u"Keiko Ito"_s);
}

void CardDavTest::aServerGoingDownMidSyncLosesNothing()
{
    Owls owls(DavServer::Kind::Xandikos);
    QVERIFY2(owls.ready(), qPrintable(owls.server.failure()));
    DavServer& server = owls.server;
    DavClient& client = owls.client;
    const carddav::AddressBook* book = &owls.book;
    Machine here;
    // Six cards, so a cut after three requests falls with some written and some not.
    for (int i = 0; i < 6; ++i)
        QVERIFY(!profile::save(here.program.profiles(), card(u"Member %1"_s.arg(i))));
    QCOMPARE(counts(here.sync(client, book->url)),
             u"sent 6, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
    // All six are changed here to Oslo before the server goes down.
    for (int i = 0; i < 6; ++i)
        QVERIFY(!profile::save(here.program.profiles(), card(u"Member %1"_s.arg(i), u"Oslo"_s)));
    const QMap<QString, QByteArray> before = here.program.snapshot();
    const auto inOslo = [&] {
        int count = 0;
        for (const carddav::DavResource& resource : cardsOnServer(client, book->url))
            count += resource.addressData.contains("Oslo");
        return count;
    };

    // The server answers three requests (the listing, and a write or two), then goes down.
    QVERIFY(server.stopAfter(3));
    const Result<carddav::SyncReport> cut = here.sync(client, book->url);
    QVERIFY(!cut);
    QCOMPARE(cut.error().number, Failure::SyncFailed);
    // Each card here as it was; each on the server as it was or as here.
    QCOMPARE(here.program.snapshot(), before);
    QVERIFY(server.comeBack());
    QCOMPARE(cardsOnServer(client, book->url).size(), 6);
    // Counts the server's cards that hold Oslo, the writes that landed.
    const int written = inOslo(); // as many as the server took before it went down
    // At least one write landed and at least one did not; with 2 landed, the next sync must send
    // just 4 and see no conflict in the 2.
    QVERIFY2(written >= 1 && written < 6, qPrintable(QString::number(written)));
    // Back up: the rest goes, none twice and none taken for a conflict.
    QCOMPARE(
        counts(here.sync(client, book->url)),
        u"sent %1, received 0, deleted there 0, trashed here 0, conflicts 0"_s.arg(6 - written));
    // Every card on the server now holds Oslo, and the sync after has nothing left.
    QCOMPARE(inOslo(), 6);
    QCOMPARE(counts(here.sync(client, book->url)),
             u"sent 0, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
}

void CardDavTest::aGarbledReplyChangesNothing()
{
    Owls owls{DavServer::Kind::Xandikos};
    QVERIFY2(owls.ready(), qPrintable(owls.server.failure()));
    DavClient& client = owls.client;
    const QUrl book = owls.book.url;
    Machine here;
    for (const QString& name : {u"Mira"_s, u"Tamsin"_s})
        QVERIFY(!profile::save(here.program.profiles(), card(name)));
    QCOMPARE(counts(here.sync(client, book)),
             u"sent 2, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
    // Changed on the server by another client, and here.
    carddav::DavResource tamsin = cardsOnServer(client, book).value(u"Tamsin"_s);
    QByteArray edited = tamsin.addressData;
    // The server copy's line ends are made CRLF again, with Lyon changed to Cork.
    edited.replace("\r\n", "\n").replace("\n", "\r\n").replace("Lyon", "Cork");
    const Result<DavReply> put = answer<DavReply>([&](auto then) {
        client.putCard(book.resolved(QUrl(tamsin.href)), edited, tamsin.etag, then);
    });
    QVERIFY(put && put->status / 100 == 2);
    QVERIFY(!profile::save(here.program.profiles(), card(u"Mira"_s, u"Oslo"_s)));
    const QMap<QString, QByteArray> before = here.program.snapshot();

    // The listing comes cut short: the sync fails saying why, and nothing changes on either
    // side.
    QVERIFY(owls.server.stopAfter(0, true));
    const Result<carddav::SyncReport> garbled = here.sync(client, book);
    QVERIFY(!garbled);
    // A cut listing counts as an unreadable reply, not a failed connection.
    QCOMPARE(garbled.error().number, Failure::SyncReplyUnreadable);
    QCOMPARE(here.program.snapshot(), before);
    QVERIFY(owls.server.comeBack());
    // The server's Mira still says Lyon, so nothing was written before the listing failed.
    QVERIFY(cardsOnServer(client, book).value(u"Mira"_s).addressData.contains("Lyon"));
    // Whole again: both changes go their way.
    QCOMPARE(counts(here.sync(client, book)),
             u"sent 1, received 1, deleted there 0, trashed here 0, conflicts 0"_s);
    // Tamsin's Cork came down and Mira's Oslo went up.
    QCOMPARE(here.read(u"Tamsin"_s).location, u"Cork"_s);
    QVERIFY(cardsOnServer(client, book).value(u"Mira"_s).addressData.contains("Oslo"));
}

void CardDavTest::photosTravelAndNoneIsLost()
{
    Owls owls(DavServer::Kind::Radicale);
    QVERIFY2(owls.ready(), qPrintable(owls.server.failure()));
    DavClient& client = owls.client;
    const QUrl book = owls.book.url;
    // The eight-byte PNG signature and 300 filler bytes; the two photos differ only in their
    // filler.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(300, 'p');
    const QByteArray otherPng = QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(300, 'q');
    // Larger than a photo kept here may be.
    const QByteArray hugePng = QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(1100 * 1024, 'h');
    // The photo's bytes, in either form a vCard holds them.
    const auto photoOnServer = [&](const QString& nickname) {
        QByteArray data = cardsOnServer(client, book).value(nickname).addressData;
        // A folded line continues after a line feed and a space; removing both joins it.
        data.replace("\n ", ""); // unfolded
        const qsizetype at = data.indexOf("\nPHOTO");
        if (at < 0)
            return QByteArray();
        // From the PHOTO line to its end, then the value after the first colon.
        QByteArray value = data.mid(at, data.indexOf('\n', at + 1) - at);
        value = value.mid(value.indexOf(':') + 1).trimmed();
        // A data: URI holds its base64 after the comma; otherwise the value is base64 as it is.
        return QByteArray::fromBase64(value.startsWith("data:") ? value.mid(value.indexOf(',') + 1)
                                                                : value);
    };

    // A photo here goes to the server with its card.
    Machine here;
    QVERIFY(!profile::save(here.program.profiles(), card(u"Ravel"_s)));
    QVERIFY(!profile::savePhoto(here.program.profiles(), u"Ravel.txt"_s, png));
    QCOMPARE(counts(here.sync(client, book)),
             u"sent 1, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
    QCOMPARE(photoOnServer(u"Ravel"_s), png);

    // Another client changes it, and gives Keiko one too large to keep here.
    const carddav::DavResource ravel = cardsOnServer(client, book).value(u"Ravel"_s);
    QByteArray changed = ravel.addressData;
    // Unfolded so the old photo's base64 sits in one piece for the replace, then given CRLF line
    // ends again.
    changed.replace("\r\n", "\n").replace("\n ", "");
    changed.replace(png.toBase64(), otherPng.toBase64()).replace("\n", "\r\n");
    const auto put = [&](const QUrl& url, const QByteArray& vcard, const QByteArray& etag) {
        return answer<DavReply>([&](auto then) { client.putCard(url, vcard, etag, then); });
    };
    QCOMPARE(put(book.resolved(QUrl(ravel.href)), changed, ravel.etag)->status / 100, 2);
    // Keiko's URL is the book's path with keiko.vcf appended.
    QUrl keikoUrl = book;
    keikoUrl.setPath(book.path() + u"keiko.vcf"_s);
    QCOMPARE(put(keikoUrl,
                 vcardOf(u"keiko-1"_s, u"Keiko"_s,
                         u"PHOTO;ENCODING=b;TYPE=PNG:"_s + QString::fromLatin1(hugePng.toBase64()) +
                             u"\r\n"_s),
                 {})
                     ->status /
                 100,
             2);
    // Both cards come down: Ravel with the changed photo and Keiko without the photo too large to
    // keep here.
    QCOMPARE(counts(here.sync(client, book)),
             u"sent 0, received 2, deleted there 0, trashed here 0, conflicts 0"_s);
    // Ravel's photo here is now the other client's.
    QCOMPARE(*profile::loadPhoto(here.folder(), u"Ravel.txt"_s), otherPng);
    QVERIFY(profile::loadPhoto(here.folder(), u"Keiko.txt"_s)->isEmpty());

    // Keiko changed here: the photo this machine could not keep stays on the server.
    MemberProfile keiko = here.read(u"Keiko"_s);
    keiko.clanRank = u"Scout"_s;
    // Keiko's change is sent without dropping the photo this machine never held.
    QVERIFY(!profile::save(here.program.profiles(), keiko));
    QCOMPARE(counts(here.sync(client, book)),
             u"sent 1, received 0, deleted there 0, trashed here 0, conflicts 0"_s);
    QCOMPARE(photoOnServer(u"Keiko"_s), hugePng);
    QVERIFY(cardsOnServer(client, book).value(u"Keiko"_s).addressData.contains("Scout"));
}

// No GUI is needed; qWaitFor keeps the event loop running for the clients and the raw servers.
QTEST_GUILESS_MAIN(CardDavTest)
#include "tst_carddav.moc"
