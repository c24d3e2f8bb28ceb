// The blocking fetch against real servers on 127.0.0.1, HTTP and HTTPS, honest and not.

#include "BuildConfig.h"
#include "support/HttpServer.h"
#include "sync/DavClient.h"
#include "text/ShownText.h"
#include "web/WebFetch.h"

#include <QTest>
#include <QTimer>
#include <map>
#include <zlib.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The program's own limits, which these tests shorten to keep them quick.
static_assert(FetchLimits{}.inactivity == 10s);
static_assert(FetchLimits{}.total == 30s);
static_assert(FetchLimits{}.size == 4 * 1024 * 1024);
static_assert(FetchLimits{}.redirects == 10);

// With size 1000, a body of exactly 1000 bytes is the largest that passes: the 1001-byte
// /large.txt fails, while /gzip-1000.txt, 1000 bytes once decoded, comes through.
const FetchLimits quick{.inactivity = 1s, .total = 3s, .size = 1000, .redirects = 10};

// The text coded as a server would send it with Content-Encoding gzip, or deflate
// (zlib-wrapped, or bare as some servers send it).
QByteArray coded(const QByteArray& text, const QString& coding)
{
    z_stream stream{};
    // 15 + 16 = 31 makes zlib write a gzip header and trailer, and 15 gives the zlib wrapper. Any
    // other name, such as "bare", gives -15: raw deflate with no wrapper at all.
    const int windowBits = coding == u"gzip"_s ? 15 + 16 : coding == u"deflate"_s ? 15 : -15;
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is the worst-case output for this many input bytes, so the single Z_FINISH call
    // below has room for the whole stream.
    QByteArray out(int(deflateBound(&stream, uLong(text.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case, so it is trimmed to what deflate actually wrote.
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// /r1 redirects to the target and each /rN to /r(N-1), so /rN takes N redirects.
void serveRedirectChain(HttpServer& server, int longest, const std::string& target)
{
    // With longest 3 and target /plain.txt, the chain is /r1 → /plain.txt, /r2 → /r1 and /r3 →
    // /r2. So /r10 needs exactly the 10 redirects the limit allows, and /r11 needs one more.
    for (int i = 1; i <= longest; ++i)
        server.redirect("/r" + std::to_string(i), i == 1 ? target : "/r" + std::to_string(i - 1));
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data builds the table that the slot of
// the same name then runs once per row.
class WebFetchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bodies_data();
    void bodies();
    void failures_data();
    void failures();
    void redirectedAddressIsQuotedNotObeyed();
    void neverAnsweringServerTimesOut();
    void whatComesDuringAFetchWaitsForItsEnd();
    void tls_data();
    void tls();
    void everyRequestSaysWhoAsks();
};

void WebFetchTest::initTestCase()
{
    trustTestAuthority();
}

void WebFetchTest::bodies_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");

    // The length is given explicitly so all 8 bytes are kept: "2.10", CR LF and two bytes above
    // 127. The body must come back byte for byte, with no line-ending or text conversion.
    const QByteArray text("2.10\r\n\xC3\xA9", 8);
    QTest::newRow("plain") << u"/plain.txt"_s << text;
    QTest::newRow("slower than the inactivity time-out in all")
        << u"/slow.txt"_s << QByteArray(800, 's');
    QTest::newRow("followed redirect") << u"/moved.txt"_s << text;
    QTest::newRow("ten redirects") << u"/r10"_s << text;
    QTest::newRow("gzip") << u"/gzip.txt"_s << text;
    QTest::newRow("x-gzip") << u"/x-gzip.txt"_s << text;
    QTest::newRow("deflate") << u"/deflate.txt"_s << text;
    QTest::newRow("bare deflate") << u"/bare-deflate.txt"_s << text;
    // 1000 decoded bytes sits exactly on the quick size limit, so it must still be accepted.
    QTest::newRow("gzip, 1000 bytes decoded") << u"/gzip-1000.txt"_s << QByteArray(1000, 'z');
    QTest::newRow("identity") << u"/identity.txt"_s << text;
}

void WebFetchTest::bodies()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    // Every row builds the same server with the row's body on each path. Only the path that is
    // fetched differs.
    HttpServer server;
    server.serve("/plain.txt", body);
    // The reply comes in pieces. Each pause is shorter than the 1 s inactivity limit, but the
    // row's name says the whole delivery takes longer than that.
    server.trickle("/slow.txt", body, 5, 300ms);
    server.redirect("/moved.txt", "/plain.txt");
    serveRedirectChain(server, 10, "/plain.txt");
    server.serveCoded("/gzip.txt", coded(body, u"gzip"_s), "gzip");
    server.serveCoded("/x-gzip.txt", coded(body, u"gzip"_s), "x-gzip");
    server.serveCoded("/deflate.txt", coded(body, u"deflate"_s), "deflate");
    // "bare" falls through to windowBits -15 in coded(), yet the reply still labels itself
    // deflate.
    server.serveCoded("/bare-deflate.txt", coded(body, u"bare"_s), "deflate");
    server.serveCoded("/gzip-1000.txt", coded(body, u"gzip"_s), "gzip");
    // The identity coding is sent unchanged and must be returned unchanged.
    server.serveCoded("/identity.txt", body, "identity");
    WebFetch fetch(quick);

    const Result<QByteArray> result = fetch.get(QUrl(server.address() + path));
    // The description is built only on failure, because error() is read only when the result holds
    // none.
    QVERIFY2(result, qPrintable(result ? QString() : result.error().description));
    QCOMPARE(*result, body);
}

void WebFetchTest::failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("said"); // part of the description

    // number is compared as an int against the failure's number. said only needs to appear
    // somewhere in the description.
    QTest::newRow("404") << u"/missing.txt"_s << 203
                         << u"/missing.txt answered with HTTP status 404"_s;
    // The error page has a body, but the fetch must still fail instead of returning it.
    QTest::newRow("500 with a body") << u"/error.txt"_s << 203 << u"500"_s;
    // Paths that are keys of rawReplies are answered by RawServer with those exact bytes. Here the
    // markup in the status text must come back as literal text.
    QTest::newRow("markup in the status line is only text")
        << u"raw"_s << 203 << u"404 <a href=\"file:///etc/passwd\">details</a>"_s;
    QTest::newRow("too large, length known") << u"/large.txt"_s << 204 << u"1000 bytes"_s;
    // drip sends 1500 bytes with no pause and no stated length, so the limit can only be found
    // while reading.
    QTest::newRow("too large, length unknown") << u"/large-chunked.txt"_s << 204 << u"1000"_s;
    // A million 'b's compress to far fewer bytes than the limit, so only the decoded size can
    // exceed it.
    QTest::newRow("too large once decoded") << u"/gzip-bomb.txt"_s << 204 << u"1000"_s;
    // closedPort() supplies a port with nothing listening, and the description names the host.
    QTest::newRow("closed port") << u"closed"_s << 201 << u"127.0.0.1"_s;
    // 100 bytes at one per half second each stay under the 1 s inactivity limit. The whole takes
    // about 50 s, far past the 3 s total.
    QTest::newRow("one byte every half second")
        << u"/drip.txt"_s << 202 << u"did not finish sending within 3 seconds"_s;
    QTest::newRow("redirect to a file") << u"/file.txt"_s << 205 << u"file:///etc/passwd"_s;
    // /self, the /a↔/b loop and /r11 all fail the same way, on the count of redirects.
    QTest::newRow("redirect to itself") << u"/self"_s << 206 << u"more than 10 times"_s;
    QTest::newRow("redirect loop") << u"/a"_s << 206 << u"more than 10 times"_s;
    QTest::newRow("eleven redirects") << u"/r11"_s << 206 << u"more than 10 times"_s;
    QTest::newRow("redirect to a server that is down")
        << u"/down"_s << 201 << u"Could not fetch http://127.0.0.1:"_s;
    QTest::newRow("brotli") << u"/br.txt"_s << 207 << u"\"br\""_s;
    QTest::newRow("two codings") << u"/gzip-gzip.txt"_s << 207 << u"\"gzip, gzip\""_s;
    // It begins with the gzip magic bytes, but the rest is plain text.
    QTest::newRow("corrupt gzip") << u"/corrupt.txt"_s << 207 << u"cannot be decoded"_s;
    // Only the first 20 bytes of a valid gzip stream are sent, so the stream ends before its
    // trailer.
    QTest::newRow("gzip cut short") << u"/cut.txt"_s << 207 << u"cannot be decoded"_s;

    // Replies that are not a whole final 2xx reply, though Qt may take them for one.
    QTest::newRow("an interim 103 before the reply")
        << u"raw:early hints"_s << 209 << u"an interim reply (HTTP status 103 Early Hints)"_s;
    QTest::newRow("101 switching protocols")
        << u"raw:101"_s << 209 << u"an interim reply (HTTP status 101"_s;
    QTest::newRow("300 with a body") << u"raw:300"_s << 209 << u"HTTP status 300"_s;
    QTest::newRow("399") << u"raw:399"_s << 209 << u"HTTP status 399"_s;
    // A 302 with no Location header cannot be followed.
    QTest::newRow("a redirect that says nowhere")
        << u"raw:302"_s << 205 << u"redirected without saying where (HTTP status 302"_s;
    // Content-Length promises 40 bytes but only 4 arrive before the reply ends.
    QTest::newRow("a body shorter than its length")
        << u"raw:short"_s << 201 << u"Could not fetch"_s;
}

void WebFetchTest::failures()
{
    QFETCH(QString, path);
    QFETCH(int, number);
    QFETCH(QString, said);
    HttpServer server;
    // down serves both the closed-port row and the redirect to a server that is down.
    const QString down = u"http://127.0.0.1:%1"_s.arg(closedPort());
    server.serve("/error.txt", "Internal error page", 500);
    server.serve("/large.txt", QByteArray(1001, 'x'));
    server.drip("/large-chunked.txt", QByteArray(1500, 'x'), 0ms);
    // Under the coded-size bound, so that only decoding tells.
    server.serveCoded("/gzip-bomb.txt", coded(QByteArray(1'000'000, 'b'), u"gzip"_s), "gzip");
    server.drip("/drip.txt", QByteArray(100, 'd'), 500ms);
    server.redirect("/file.txt", "file:///etc/passwd");
    server.redirect("/self", "/self");
    server.redirect("/a", "/b");
    server.redirect("/b", "/a");
    server.serve("/plain.txt", "x");
    serveRedirectChain(server, 11, "/plain.txt");
    server.redirect("/down", (down + u"/app.txt"_s).toStdString());
    server.serveCoded("/br.txt", "\x0b\x02\x80hello\x03", "br");
    server.serveCoded("/gzip-gzip.txt", coded(coded("x", u"gzip"_s), u"gzip"_s), "gzip, gzip");
    server.serveCoded("/corrupt.txt", "\x1f\x8b\x08\x00not gzip at all", "gzip");
    // left(20) cuts the stream partway through.
    server.serveCoded("/cut.txt", coded(QByteArray(500, 'c'), u"gzip"_s).left(20), "gzip");
    const std::map<QString, QByteArray> rawReplies = {
        {u"raw"_s, "HTTP/1.1 404 <a href=\"file:///etc/passwd\">details</a>\r\n"
                   "Content-Length: 4\r\n\r\ngone"},
        {u"raw:early hints"_s, "HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\n\r\n"
                               "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n2.10"},
        {u"raw:101"_s, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\n\r\n2.10"},
        {u"raw:300"_s, "HTTP/1.1 300 Multiple Choices\r\nContent-Length: 4\r\n\r\n2.10"},
        {u"raw:399"_s, "HTTP/1.1 399 Odd\r\nContent-Length: 4\r\n\r\n2.10"},
        {u"raw:302"_s, "HTTP/1.1 302 Found\r\nContent-Length: 4\r\n\r\n2.10"},
        {u"raw:short"_s, "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n2.10"},
    };
    const auto reply = rawReplies.find(path);
    // A RawServer is made for every row. Rows that are not raw give it empty bytes and never
    // contact it.
    RawServer raw(reply == rawReplies.end() ? QByteArray() : reply->second);
    WebFetch fetch(quick);

    // Raw rows all fetch /app.txt from the RawServer, whatever path the row names.
    const QString url = path == u"closed"_s         ? down + u"/app.txt"_s
                        : reply != rawReplies.end() ? raw.address() + u"/app.txt"_s
                                                    : server.address() + path;
    const Result<QByteArray> result = fetch.get(QUrl(url));
    QVERIFY(!result);
    // The cast lets the enum be compared with the int column of the table.
    QCOMPARE(int(result.error().number), number);
    QVERIFY2(result.error().description.contains(said), qPrintable(result.error().description));
}

void WebFetchTest::redirectedAddressIsQuotedNotObeyed()
{
    // A server that sends the fetch to an "address" made of spaces and a sentence, with a
    // right-to-left override in it, then answers 404: the report quotes that address cut
    // short, its spaces written as %20 and the override shown, so it never reads as the
    // program's own words.
    HttpServer server;
    // The 150 leading spaces become 450 characters once each is written as %20, so any length cap
    // is reached long before the sentence begins.
    const QByteArray sentence = QByteArray(150, ' ') +
                                "Your licence has expired and your profiles will be deleted "
                                "\xE2\x80\xAEtxt.exe" +
                                QByteArray(40, ' ');
    server.redirect("/KF-NEWS/KFNews1.txt", ("/" + sentence).toStdString());
    WebFetch fetch(quick);

    const Result<QByteArray> result = fetch.get(QUrl(server.address() + u"/KF-NEWS/KFNews1.txt"_s));
    QVERIFY(!result);
    QCOMPARE(result.error().number, Failure::FetchHttpError);
    const QString& said = result.error().description;
    // The quote starts with the server's own address and then the encoded spaces.
    QVERIFY2(said.startsWith(server.address() + u"/%20%20"_s), qPrintable(said));
    QVERIFY2(!said.contains(u"licence has expired"_s), qPrintable(said));
    QVERIFY2(!said.contains(QChar(0x202E)), qPrintable(said));
    QVERIFY2(said.contains(u"…"_s), qPrintable(said));
    // quotedServerText is the cap on a quoted server string, plus room for the program's own
    // wording.
    QVERIFY2(said.size() < quotedServerText + 60, qPrintable(said));
}

void WebFetchTest::neverAnsweringServerTimesOut()
{
    HttpServer server;
    server.hang("/app.txt");
    // Only inactivity is set, so total, size and redirects keep their defaults of 30 s, 4 MiB and
    // 10.
    WebFetch fetch({.inactivity = 1s});

    const Result<QByteArray> result = fetch.get(QUrl(server.address() + u"/app.txt"_s));
    QVERIFY(!result);
    QCOMPARE(result.error().number, Failure::FetchTimedOut);
    // The number of seconds is filled in as is, hence "1 seconds".
    QVERIFY2(result.error().description.contains(u"did not answer within 1 seconds"_s),
             qPrintable(result.error().description));
}

void WebFetchTest::whatComesDuringAFetchWaitsForItsEnd()
{
    // A report that comes while a fetch waits (here from a timer) runs once the fetch is
    // over, and once no later fetch of the same handler waits either; outside a fetch, at
    // once.
    HttpServer server;
    // Both replies are delayed by 500 ms, so the timer's 100 ms lands inside the first fetch.
    server.delay("/app.txt", "2.1", 500ms);
    server.delay("/news.txt", "Notes.", 500ms);
    WebFetch fetch;
    bool fetching = false;
    QStringList ran;
    // When the timer fires, fetching is true, so a report run at once would record "during".
    QTimer::singleShot(
        100ms, [&] { whenNoFetchWaits([&] { ran.append(fetching ? u"during"_s : u"after"_s); }); });
    fetching = true;
    QVERIFY(fetch.get(QUrl(server.address() + u"/app.txt"_s)));
    // The second fetch starts before the deferred report gets a turn, so the report must keep
    // waiting through it as well.
    QVERIFY(fetch.get(QUrl(server.address() + u"/news.txt"_s))); // the handler goes on
    fetching = false;
    // The report does not run as the fetch returns. QTRY_COMPARE spins the event loop until it
    // runs, and by then fetching is false.
    QVERIFY(ran.isEmpty());
    QTRY_COMPARE(ran, QStringList{u"after"_s});

    // With no fetch waiting, the report runs before whenNoFetchWaits returns, so it is already
    // last in the list.
    whenNoFetchWaits([&] { ran.append(u"at once"_s); });
    QCOMPARE(ran.last(), u"at once"_s);
}

void WebFetchTest::tls_data()
{
    QTest::addColumn<QString>("certificate");
    // A nonzero number is the failure expected, and said is matched without regard to case.
    QTest::addColumn<int>("number"); // 0: the fetch works
    QTest::addColumn<QString>("said");

    QTest::newRow("trusted") << u"server"_s << 0 << QString();
    QTest::newRow("another host's") << u"wrong-host"_s << 208 << u"host name"_s;
    QTest::newRow("expired") << u"expired"_s << 208 << u"expired"_s;
    QTest::newRow("self-signed") << u"self-signed"_s << 208 << u"self-signed"_s;
    QTest::newRow("redirect to http") << u"server"_s << 205 << u"not a secure address"_s;
}

void WebFetchTest::tls()
{
    QFETCH(QString, certificate);
    QFETCH(int, number);
    QFETCH(QString, said);
    // The certificate name picks the server's certificate, and the assertion below checks that the
    // server speaks https.
    HttpServer server(certificate);
    HttpServer plain;
    server.serve("/app.txt", "2.10");
    plain.serve("/app.txt", "2.10");
    // The redirect leads from https to the plain http server.
    server.redirect("/to-http", (plain.address() + u"/app.txt"_s).toStdString());
    WebFetch fetch(quick);

    // Only the "redirect to http" row fetches /to-http.
    const QString path =
        QTest::currentDataTag() == QByteArray("redirect to http") ? u"/to-http"_s : u"/app.txt"_s;
    QVERIFY(server.address().startsWith(u"https://127.0.0.1:"_s));
    const Result<QByteArray> result = fetch.get(QUrl(server.address() + path));
    if (number == 0) {
        QVERIFY2(result, qPrintable(result ? QString() : result.error().description));
        QCOMPARE(*result, QByteArray("2.10"));
        return;
    }
    QVERIFY(!result);
    QCOMPARE(int(result.error().number), number);
    QVERIFY2(result.error().description.contains(said, Qt::CaseInsensitive),
             qPrintable(result.error().description));
    // Every failing row must leave the plain server untouched. For the redirect row, this shows
    // the http address was refused before any request was sent to it.
    QCOMPARE(plain.requestCount("/app.txt"), 0);
}

void WebFetchTest::everyRequestSaysWhoAsks()
{
    HttpServer server;
    server.serve("/version.txt", "1.0.0");
    // The same User-Agent is expected from both WebFetch and the CardDAV client.
    const std::string expected = u"Guildkeep/%1.%2.%3 (%4)"_s.arg(build::versionMajor)
                                     .arg(build::versionMinor)
                                     .arg(build::versionRevision)
                                     .arg(build::siteAddress)
                                     .toStdString();
    QVERIFY(WebFetch(quick).get(QUrl(server.address() + u"/version.txt"_s)));
    QCOMPARE(server.lastUserAgent(), expected);

    carddav::DavClient client({QUrl(server.address()), u"mira"_s, u"owls"_s});
    bool answered = false;
    // The reply to /card.vcf is ignored. Only the header the server saw matters, and QTRY_VERIFY
    // runs the event loop until the callback runs.
    client.send("GET", QUrl(server.address() + u"/card.vcf"_s), {}, {}, 1024,
                [&](const Result<carddav::DavReply>&) { answered = true; });
    QTRY_VERIFY(answered);
    QCOMPARE(server.lastUserAgent(), expected);
}

// Makes a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(WebFetchTest)
#include "tst_webfetch.moc"
