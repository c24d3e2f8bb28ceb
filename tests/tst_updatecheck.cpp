// The update check and the fetch of the site's texts against a real server on 127.0.0.1,
// and the texts made of the program's version.

#include "support/HttpServer.h"
#include "text/ShownText.h"
#include "update/UpdateCheck.h"
#include "web/FetchText.h"
#include "web/WebFetch.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The running version for most rows; in replies an equal reply, whether written "2" or "2.00",
// gives no offer.
constexpr ProgramVersion version200{2, 0, 0};

} // namespace

// Each test gets a new local server and fetcher from init, and cleanup destroys both, so no served
// path, delay or hang carries over into the next test.
class UpdateCheckTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replies_data();
    void replies();
    void notAVersion_data();
    void notAVersion();
    void fetchFailureIsReported();
    void siteTextsAsTheirBoxShowsThem_data();
    void siteTextsAsTheirBoxShowsThem();
    void siteTextFailureIsReported();
    void versionTexts_data();
    void versionTexts();
    void readVersion_data();
    void readVersion();
    void compareVersions_data();
    void compareVersions();

private:
    // Serves each test's replies by path; made anew in init, so the paths of one test are gone in
    // the next.
    std::unique_ptr<HttpServer> server;
    // Owned here so that cleanup can end it; the one-second inactivity limit makes the hang cases
    // end as timeouts quickly.
    std::unique_ptr<WebFetch> webFetch;
    // Handed to update::checkVersion and fetchText; it captures this and reads webFetch at each
    // call, so it works only between init and cleanup.
    Fetch fetch;
};

// The lambda reads the member rather than a copy, so webFetch only has to exist by the time fetch
// is first called.
void UpdateCheckTest::init()
{
    server = std::make_unique<HttpServer>();
    webFetch = std::make_unique<WebFetch>(FetchLimits{.inactivity = 1s});
    fetch = [this](const QUrl& url) {
        return webFetch->get(url);
    };
}

// The fetcher goes first, while the server it may still hold a connection to is alive.
void UpdateCheckTest::cleanup()
{
    webFetch.reset();
    server.reset();
}

// Each row is the served reply, the running version, the expected list entry and the archive name;
// the test prefixes the archive with the server address and /VLKRroster/, and an empty one means
// the target must be "none". Example: "2.01" gives "App v2.01" and "app201.zip", the reply's
// digits without the period.
void UpdateCheckTest::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ProgramVersion>("version");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("archive"); // empty: "none"

    const QString none;
    QTest::newRow("2 is not newer")
        << QByteArray("2") << version200 << u"No New Version's!"_s << none;
    QTest::newRow("2.00 is equal")
        << QByteArray("2.00") << version200 << u"No New Version's!"_s << none;
    QTest::newRow("1.9 is older") << QByteArray("1.9") << version200 << u"No New Version's!"_s
                                  << none;
    QTest::newRow("2.01") << QByteArray("2.01") << version200 << u"App v2.01"_s << u"app201.zip"_s;
    // "2.10" reads as 2.1, so the entry is "App v2.1", while the archive keeps the reply's digits:
    // "app210.zip".
    QTest::newRow("2.10") << QByteArray("2.10") << version200 << u"App v2.1"_s << u"app210.zip"_s;
    QTest::newRow("3") << QByteArray("3") << version200 << u"App v3"_s << u"app3.zip"_s;
    // Spaces, tabs, CR and LF around the number are trimmed before it is read; the next three rows
    // show the same.
    QTest::newRow("spaces around")
        << QByteArray(" 2.5 ") << version200 << u"App v2.5"_s << u"app25.zip"_s;
    QTest::newRow("line end after")
        << QByteArray("2.5\r\n") << version200 << u"App v2.5"_s << u"app25.zip"_s;
    QTest::newRow("LF and tab") << QByteArray("\t2.5\n") << version200 << u"App v2.5"_s
                                << u"app25.zip"_s;
    // A leading byte-order mark is dropped too; the two literals are split so the hex escape
    // cannot swallow the "2".
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "2.5")
                                     << version200 << u"App v2.5"_s << u"app25.zip"_s;
    // These rows match the version written as onSite does in versionTexts, minor and patch digits
    // run together: 2.1.0 becomes 2.10, equal to the reply, and 2.1.5 becomes 2.15, below 2.16.
    QTest::newRow("2.10 against 2.1.0 is equal")
        << QByteArray("2.10") << ProgramVersion{2, 1, 0} << u"No New Version's!"_s << none;
    QTest::newRow("2.16 against 2.1.5")
        << QByteArray("2.16") << ProgramVersion{2, 1, 5} << u"App v2.16"_s << u"app216.zip"_s;
    // Exactly, never through a floating-point number.
    QTest::newRow("just above 2, past what a double holds")
        << QByteArray("2.0000000000000005") << version200 << u"App v2.0000000000000005"_s
        << u"app20000000000000005.zip"_s;
    // Twenty nines exceed a 64-bit integer, so the reply must be compared as digits, not
    // converted.
    QTest::newRow("twenty digits")
        << QByteArray("99999999999999999999") << version200 << u"App v99999999999999999999"_s
        << u"app99999999999999999999.zip"_s;
    // The longest accepted reply; one more character is refused in notAVersion and readVersion.
    QTest::newRow("32 characters") << QByteArray("3.000000000000000000000000000001") << version200
                                   << u"App v3.000000000000000000000000000001"_s
                                   << u"app3000000000000000000000000000001.zip"_s;
}

// The download target must sit under the same server address as app.txt, so the check builds it
// from the address it was given.
void UpdateCheckTest::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(ProgramVersion, version);
    QFETCH(QString, entry);
    QFETCH(QString, archive);
    server->serve("/VLKRroster/app.txt", reply);

    // The description is read only when result holds an error; on success an empty message is
    // passed.
    const auto result = update::checkVersion(fetch, server->address(), version);
    QVERIFY2(result, qPrintable(result ? QString() : result.error().description));
    QCOMPARE(result->entry, entry);
    QCOMPARE(result->downloadTarget,
             archive.isEmpty() ? u"none"_s : server->address() + u"/VLKRroster/"_s + archive);
}

// Each row is a reply the check must refuse and the text its report must quote; quoting happens
// after trimming, so an all-space reply quotes as "".
void UpdateCheckTest::notAVersion_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("quoted"); // what the report quotes of it

    QTest::newRow("empty") << QByteArray() << u"\"\""_s;
    QTest::newRow("spaces only") << QByteArray("   ") << u"\"\""_s;
    QTest::newRow("two periods") << QByteArray("2.1.1") << u"\"2.1.1\""_s;
    QTest::newRow("leading letter") << QByteArray("v2.5") << u"\"v2.5\""_s;
    QTest::newRow("sign") << QByteArray("+3") << u"\"+3\""_s;
    QTest::newRow("exponent") << QByteArray("3e2") << u"\"3e2\""_s;
    QTest::newRow("comma") << QByteArray("2,5") << u"\"2,5\""_s;
    QTest::newRow("HTML page") << QByteArray("<html><body>Moved</body></html>")
                               << u"\"<html><body>Moved</body></html>\""_s;
    // One character over the 32 that the last row of replies still accepts.
    QTest::newRow("33 characters") << QByteArray("3.0000000000000000000000000000001")
                                   << u"\"3.0000000000000000000000000000001\""_s;
    // Under the size cap: before, offered as "App v3" with a 4 MB address.
    QTest::newRow("4,000,000 zeros and a 3")
        << QByteArray(4'000'000, '0') + '3' << u"\""_s + QString(quotedServerText, u'0') + u"…\""_s;
    // The override is quoted as the visible text <U+202E>, not as the character itself.
    QTest::newRow("a right-to-left override") << QByteArray("2\xE2\x80\xAE") << u"\"2<U+202E>\""_s;
}

// Besides the number and the quote, the report must stay under 300 characters, which the
// four-million-digit row checks against its cut-off quote.
void UpdateCheckTest::notAVersion()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, quoted);
    server->serve("/VLKRroster/app.txt", reply);

    const auto result = update::checkVersion(fetch, server->address(), version200);
    QVERIFY(!result);
    QCOMPARE(result.error().number, Failure::UpdateVersionUnreadable);
    QVERIFY2(result.error().description.contains(quoted), qPrintable(result.error().description));
    QVERIFY(result.error().description.size() < 300);
}

// Three failures with their own numbers: a 404 whose report names the full address, a port with no
// listener, and a path never answered, which ends by the inactivity limit from init.
void UpdateCheckTest::fetchFailureIsReported()
{
    server->serve("/VLKRroster/app.txt", "gone", 404);
    const auto result = update::checkVersion(fetch, server->address(), version200);
    QVERIFY(!result);
    QCOMPARE(result.error().number, Failure::FetchHttpError);
    QVERIFY(result.error().description.contains(server->address() + u"/VLKRroster/app.txt"_s));

    // The port from closedPort is addressed directly, so no server answers it.
    const QString closed = u"http://127.0.0.1:%1"_s.arg(closedPort());
    QCOMPARE(update::checkVersion(fetch, closed, version200).error().number, Failure::FetchFailed);
    // From here the same path gets no answer at all.
    server->hang("/VLKRroster/app.txt");
    QCOMPARE(update::checkVersion(fetch, server->address(), version200).error().number,
             Failure::FetchTimedOut);
}

// Bodies as the boxes must show them: CR LF and a lone CR each become one LF, an empty body is an
// empty text rather than a failure, the lone byte in the Windows-1252 row is read in that
// encoding, and the override is written out visibly.
void UpdateCheckTest::siteTextsAsTheirBoxShowsThem_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown");

    QTest::newRow("LF") << QByteArray("one\ntwo\n") << u"one\ntwo\n"_s;
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo") << u"one\ntwo"_s;
    QTest::newRow("lone CR") << QByteArray("one\rtwo") << u"one\ntwo"_s;
    QTest::newRow("no line feed") << QByteArray("one long paragraph") << u"one long paragraph"_s;
    QTest::newRow("empty body") << QByteArray() << QString();
    QTest::newRow("Windows-1252") << QByteArray("Caf\xE9\n") << u"Café\n"_s;
    QTest::newRow("an override shown") << QByteArray("a\xE2\x80\xAE"
                                                     "b")
                                       << u"a<U+202E>b"_s;
}

// The same body is served at both paths and each goes through fetchText, so notes and news must
// come out alike; the last two comparisons pin the path each address function adds to a bare host.
void UpdateCheckTest::siteTextsAsTheirBoxShowsThem()
{
    // The notes and the news: one fetch of text for both.
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    server->serve("/VLKRroster/news.txt", body);
    server->serve("/KF-NEWS/KFNews1.txt", body);
    for (const QUrl& address :
         {update::notesAddress(server->address()), update::newsAddress(server->address())}) {
        const Result<QString> text = fetchText(fetch, address);
        QVERIFY(text);
        QCOMPARE(*text, shown);
    }
    QCOMPARE(update::notesAddress(u"http://h"_s), QUrl(u"http://h/VLKRroster/news.txt"_s));
    QCOMPARE(update::newsAddress(u"http://h"_s), QUrl(u"http://h/KF-NEWS/KFNews1.txt"_s));
}

// fetchText reports an HTTP error with the same number as the update check, naming the news
// address.
void UpdateCheckTest::siteTextFailureIsReported()
{
    server->serve("/KF-NEWS/KFNews1.txt", "gone", 404);
    const Result<QString> text = fetchText(fetch, update::newsAddress(server->address()));
    QVERIFY(!text);
    QCOMPARE(text.error().number, Failure::FetchHttpError);
    QVERIFY(text.error().description.contains(server->address() + u"/KF-NEWS/KFNews1.txt"_s));
}

// Expected texts in the order versionTexts builds them; the caption, profile header and update
// caption show major.minor, the about line all three parts, and the on-site form runs minor and
// patch together: 3.1.4 gives "3.14", 2.10.0 gives "2.100".
void UpdateCheckTest::versionTexts_data()
{
    QTest::addColumn<ProgramVersion>("version");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("2.0.0") << version200
                           << QStringList{u"Guildkeep v2.0. Authored by Korrin`Forge"_s,
                                          u"Version 2.0.0 Ember"_s,
                                          u"~{Korrin`Forge Present Guildkeep v2.0.}~"_s,
                                          u"Live Update 2.0"_s, u"2.00"_s};
    QTest::newRow("3.1.4") << ProgramVersion{3, 1, 4}
                           << QStringList{u"Guildkeep v3.1. Authored by Korrin`Forge"_s,
                                          u"Version 3.1.4 Ember"_s,
                                          u"~{Korrin`Forge Present Guildkeep v3.1.}~"_s,
                                          u"Live Update 3.1"_s, u"3.14"_s};
    QTest::newRow("2.10.0") << ProgramVersion{2, 10, 0}
                            << QStringList{u"Guildkeep v2.10. Authored by Korrin`Forge"_s,
                                           u"Version 2.10.0 Ember"_s,
                                           u"~{Korrin`Forge Present Guildkeep v2.10.}~"_s,
                                           u"Live Update 2.10"_s, u"2.100"_s};
}

// The five texts are gathered in the row's order, so one comparison covers them all.
void UpdateCheckTest::versionTexts()
{
    QFETCH(ProgramVersion, version);
    QFETCH(QStringList, texts);
    QCOMPARE(QStringList({versionText::mainCaption(version), versionText::aboutLine(version),
                          versionText::profileHeader(version), versionText::updateCaption(version),
                          versionText::onSite(version)}),
             texts);
}

// The written form is the shortest exact decimal: fraction zeros and a trailing period go, leading
// zeros go, a leading period gets a 0, and "0.0" becomes "0"; an empty written form means refused.
void UpdateCheckTest::readVersion_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("written");
    QTest::newRow("2.10") << u"2.10"_s << u"2.1"_s;
    QTest::newRow("3.0") << u"3.0"_s << u"3"_s;
    QTest::newRow("2.05") << u"2.05"_s << u"2.05"_s;
    QTest::newRow("period last") << u"4."_s << u"4"_s;
    QTest::newRow("period first") << u".5"_s << u"0.5"_s;
    QTest::newRow("leading zeros") << u"007"_s << u"7"_s;
    QTest::newRow("zero") << u"0.0"_s << u"0"_s;
    QTest::newRow("sixteen digits, exactly") << u"1.0000000000000001"_s << u"1.0000000000000001"_s;
    QTest::newRow("large") << u"100000000000000000000"_s << u"100000000000000000000"_s;
    QTest::newRow("small") << u"0.0000001"_s << u"0.0000001"_s;
    QTest::newRow("no digit") << u"."_s << QString();
    QTest::newRow("two periods") << u"1.2.3"_s << QString();
    QTest::newRow("33 characters") << QString(33, u'1') << QString();
}

// value_or turns a refusal into the empty string that the refused rows expect.
void UpdateCheckTest::readVersion()
{
    QFETCH(QString, read);
    QFETCH(QString, written);
    QCOMPARE(update::readVersion(read).value_or(QString()), written);
}

// order is the sign expected of compareVersions(a, b).
void UpdateCheckTest::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("equal") << u"2.1"_s << u"2.1"_s << 0;
    // A longer whole part wins whatever the fraction: 10 is above 9.99.
    QTest::newRow("longer whole part") << u"10"_s << u"9.99"_s << 1;
    QTest::newRow("fraction digits") << u"2.05"_s << u"2.1"_s << -1;
    QTest::newRow("a fraction against none") << u"2"_s << u"2.0000000000000005"_s << -1;
    QTest::newRow("past any double")
        << u"99999999999999999999"_s << u"99999999999999999998.9"_s << 1;
}

// Only the sign counts, and the swapped call must give the opposite sign, so any positive or
// negative magnitude passes.
void UpdateCheckTest::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    // (value > 0) - (value < 0) gives -1, 0 or 1; for 5 it is 1 - 0 = 1.
    const auto sign = [](int value) {
        return (value > 0) - (value < 0);
    };
    QCOMPARE(sign(update::compareVersions(a, b)), order);
    QCOMPARE(sign(update::compareVersions(b, a)), -order);
}

QTEST_GUILESS_MAIN(UpdateCheckTest)
#include "tst_updatecheck.moc"
