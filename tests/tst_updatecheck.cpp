// The update check and the news fetch against a real server on 127.0.0.1, and the texts
// made of the program's version.

#include "io/WebFetch.h"
#include "support/HttpServer.h"
#include "update/News.h"
#include "update/UpdateCheck.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr ProgramVersion version200{2, 0, 0};

} // namespace

class UpdateCheckTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replies_data();
    void replies();
    void failsBeforeReportingAnything_data();
    void failsBeforeReportingAnything();
    void notesFailureComesAfterTheVersion();
    void notesGetCrLf_data();
    void notesGetCrLf();
    void newsGetsCrLf_data();
    void newsGetsCrLf();
    void newsFailureIsReported();
    void versionTexts_data();
    void versionTexts();
    void writeNumber_data();
    void writeNumber();

private:
    std::unique_ptr<HttpServer> server;
    std::unique_ptr<WebFetch> webFetch;
    Fetch fetch;
};

void UpdateCheckTest::init()
{
    server = std::make_unique<HttpServer>();
    webFetch = std::make_unique<WebFetch>(FetchLimits{.inactivity = 1s});
    fetch = [this](const QUrl& url) {
        return webFetch->get(url);
    };
    server->serve("/VLKRroster/news.txt", "notes");
}

void UpdateCheckTest::cleanup()
{
    webFetch.reset();
    server.reset();
}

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
    QTest::newRow("2.10") << QByteArray("2.10") << version200 << u"App v2.1"_s << u"app210.zip"_s;
    QTest::newRow("3") << QByteArray("3") << version200 << u"App v3"_s << u"app3.zip"_s;
    QTest::newRow("spaces around")
        << QByteArray(" 2.5 ") << version200 << u"App v2.5"_s << u"app25.zip"_s;
    QTest::newRow("line end after")
        << QByteArray("2.5\r\n") << version200 << u"App v2.5"_s << u"app25.zip"_s;
    QTest::newRow("LF and tab") << QByteArray("\t2.5\n") << version200 << u"App v2.5"_s
                                << u"app25.zip"_s;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "2.5")
                                     << version200 << u"App v2.5"_s << u"app25.zip"_s;
    QTest::newRow("2.10 against 2.1.0 is equal")
        << QByteArray("2.10") << ProgramVersion{2, 1, 0} << u"No New Version's!"_s << none;
    QTest::newRow("2.16 against 2.1.5")
        << QByteArray("2.16") << ProgramVersion{2, 1, 5} << u"App v2.16"_s << u"app216.zip"_s;
}

void UpdateCheckTest::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(ProgramVersion, version);
    QFETCH(QString, entry);
    QFETCH(QString, archive);
    server->serve("/VLKRroster/app.txt", reply);

    const auto result = update::checkVersion(fetch, server->address(), version);
    QVERIFY(result);
    QCOMPARE(result->entry, entry);
    QCOMPARE(result->downloadTarget,
             archive.isEmpty() ? u"none"_s : server->address() + u"/VLKRroster/"_s + archive);
    QCOMPARE(update::fetchNotes(fetch, server->address()), u"notes"_s);
}

void UpdateCheckTest::failsBeforeReportingAnything_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("empty") << u"reply"_s << QByteArray();
    QTest::newRow("spaces only") << u"reply"_s << QByteArray("   ");
    QTest::newRow("two periods") << u"reply"_s << QByteArray("2.1.1");
    QTest::newRow("leading letter") << u"reply"_s << QByteArray("v2.5");
    QTest::newRow("sign") << u"reply"_s << QByteArray("+3");
    QTest::newRow("exponent") << u"reply"_s << QByteArray("3e2");
    QTest::newRow("comma") << u"reply"_s << QByteArray("2,5");
    QTest::newRow("HTML page") << u"reply"_s << QByteArray("<html><body>Moved</body></html>");
    QTest::newRow("HTTP 404") << u"404"_s << QByteArray();
    QTest::newRow("closed port") << u"closed"_s << QByteArray();
    QTest::newRow("never answers") << u"hang"_s << QByteArray();
}

void UpdateCheckTest::failsBeforeReportingAnything()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, reply);
    QString site = server->address();
    if (how == u"reply"_s)
        server->serve("/VLKRroster/app.txt", reply);
    else if (how == u"closed"_s)
        site = u"http://127.0.0.1:%1"_s.arg(closedPort());
    else if (how == u"hang"_s)
        server->hang("/VLKRroster/app.txt");

    QCOMPARE(update::checkVersion(fetch, site, version200), std::nullopt);
}

void UpdateCheckTest::notesFailureComesAfterTheVersion()
{
    server->serve("/VLKRroster/app.txt", "2.5");
    server->serve("/VLKRroster/news.txt", "gone", 404);

    const auto result = update::checkVersion(fetch, server->address(), version200);
    QVERIFY(result);
    QCOMPARE(result->entry, u"App v2.5"_s);
    QCOMPARE(update::fetchNotes(fetch, server->address()), std::nullopt);
}

void UpdateCheckTest::notesGetCrLf_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("notes");

    QTest::newRow("LF") << QByteArray("a\nb\n") << u"a\r\nb\r\n"_s;
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << u"a\r\r\nb"_s;
    QTest::newRow("lone CR") << QByteArray("a\rb") << u"a\rb"_s;
    QTest::newRow("no line end") << QByteArray("one paragraph") << u"one paragraph"_s;
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("Windows-1252") << QByteArray("Caf\xE9\n") << u"Café\r\n"_s;
}

void UpdateCheckTest::notesGetCrLf()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, notes);
    server->serve("/VLKRroster/news.txt", body);
    const auto fetched = update::fetchNotes(fetch, server->address());
    QVERIFY(fetched);
    QCOMPARE(*fetched, notes);
}

void UpdateCheckTest::newsGetsCrLf_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("news");

    QTest::newRow("LF") << QByteArray("one\ntwo\n") << u"one\r\ntwo\r\n"_s;
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo") << u"one\r\r\ntwo"_s;
    QTest::newRow("lone CR") << QByteArray("one\rtwo") << u"one\rtwo"_s;
    QTest::newRow("no line feed") << QByteArray("one long paragraph") << u"one long paragraph"_s;
    QTest::newRow("empty body") << QByteArray() << QString();
    QTest::newRow("Windows-1252") << QByteArray("Caf\xE9") << u"Café"_s;
}

void UpdateCheckTest::newsGetsCrLf()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, news);
    server->serve("/KF-NEWS/KFNews1.txt", body);
    const news::Fetched fetched = news::fetch(fetch, server->address());
    QVERIFY(!fetched.failure);
    QCOMPARE(fetched.text, news);
}

void UpdateCheckTest::newsFailureIsReported()
{
    server->serve("/KF-NEWS/KFNews1.txt", "gone", 404);
    const news::Fetched fetched = news::fetch(fetch, server->address());
    QVERIFY(fetched.failure);
    QCOMPARE(fetched.failure->number, Failure::FetchHttpError);
    QVERIFY(fetched.failure->description.contains(server->address() + u"/KF-NEWS/KFNews1.txt"_s));
    QVERIFY(fetched.text.isEmpty());
}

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

void UpdateCheckTest::versionTexts()
{
    QFETCH(ProgramVersion, version);
    QFETCH(QStringList, texts);
    QCOMPARE(QStringList({versionText::mainCaption(version), versionText::aboutLine(version),
                          versionText::profileHeader(version), versionText::updateCaption(version),
                          versionText::onSite(version)}),
             texts);
}

void UpdateCheckTest::writeNumber_data()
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
    QTest::newRow("15 digits") << u"123456789.123456"_s << u"123456789.123456"_s;
    QTest::newRow("16 digits rounded") << u"1.0000000000000001"_s << u"1"_s;
    QTest::newRow("large, no exponent") << u"100000000000000000000"_s << u"100000000000000000000"_s;
    QTest::newRow("small, no exponent") << u"0.0000001"_s << u"0.0000001"_s;
}

void UpdateCheckTest::writeNumber()
{
    QFETCH(QString, read);
    QFETCH(QString, written);
    const std::optional<double> number = update::readNumber(read);
    QVERIFY(number);
    QCOMPARE(update::writeNumber(*number), written);
}

QTEST_GUILESS_MAIN(UpdateCheckTest)
#include "tst_updatecheck.moc"
