// The blocking fetch against a real server on 127.0.0.1.

#include "io/WebFetch.h"
#include "support/HttpServer.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class WebFetchTest : public QObject {
    Q_OBJECT

private slots:
    void returnsTheBody();
    void failures_data();
    void failures();
    void neverAnsweringServerTimesOut();
    void followsWebRedirectsOnly();
};

void WebFetchTest::returnsTheBody()
{
    HttpServer server;
    const QByteArray body("2.10\r\n\xC3\xA9", 8);
    server.serve("/app.txt", body);
    server.trickle("/slow.txt", QByteArray(2000, 's'), 5, 300ms); // slower than the time-out in all
    WebFetch fetch(1s);

    const FetchResult plain = fetch.get(QUrl(server.address() + u"/app.txt"_s));
    QVERIFY(!plain.failure);
    QCOMPARE(plain.body, body);

    const FetchResult slow = fetch.get(QUrl(server.address() + u"/slow.txt"_s));
    QVERIFY2(!slow.failure, qPrintable(slow.failure ? slow.failure->description : QString()));
    QCOMPARE(slow.body, QByteArray(2000, 's'));
}

void WebFetchTest::failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("said"); // part of the description

    QTest::newRow("404") << u"/missing.txt"_s << 203 << u"404"_s;
    QTest::newRow("500 with a body") << u"/error.txt"_s << 203 << u"500"_s;
    QTest::newRow("too large, length known") << u"/large.txt"_s << 204 << u"1000"_s;
    QTest::newRow("too large, length unknown") << u"/large-trickle.txt"_s << 204 << u"1000"_s;
    QTest::newRow("closed port") << u"closed"_s << 201 << u"127.0.0.1"_s;
}

void WebFetchTest::failures()
{
    QFETCH(QString, path);
    QFETCH(int, number);
    QFETCH(QString, said);
    HttpServer server;
    server.serve("/error.txt", "Internal error page", 500);
    server.serve("/large.txt", QByteArray(1001, 'x'));
    server.trickle("/large-trickle.txt", QByteArray(3000, 'x'), 3, 10ms);
    WebFetch fetch(2s, 1000);

    const QString url = path == u"closed"_s ? u"http://127.0.0.1:%1/app.txt"_s.arg(closedPort())
                                            : server.address() + path;
    const FetchResult result = fetch.get(QUrl(url));
    QVERIFY(result.failure);
    QCOMPARE(int(result.failure->number), number);
    QVERIFY2(result.failure->description.contains(said), qPrintable(result.failure->description));
    QVERIFY(result.body.isEmpty());
}

void WebFetchTest::neverAnsweringServerTimesOut()
{
    HttpServer server;
    server.hang("/app.txt");
    WebFetch fetch; // the program's own time-out

    const FetchResult result = fetch.get(QUrl(server.address() + u"/app.txt"_s));
    QVERIFY(result.failure);
    QCOMPARE(result.failure->number, Failure::FetchTimedOut);
    QVERIFY2(result.failure->description.contains(u"10 seconds"_s),
             qPrintable(result.failure->description));
}

void WebFetchTest::followsWebRedirectsOnly()
{
    HttpServer server;
    server.serve("/new/app.txt", "2.5");
    server.redirect("/app.txt", "/new/app.txt");
    server.redirect("/file.txt", "file:///etc/passwd");
    WebFetch fetch(2s);

    const FetchResult followed = fetch.get(QUrl(server.address() + u"/app.txt"_s));
    QVERIFY(!followed.failure);
    QCOMPARE(followed.body, QByteArray("2.5"));

    const FetchResult refused = fetch.get(QUrl(server.address() + u"/file.txt"_s));
    QVERIFY(refused.failure);
    QVERIFY(refused.failure->description.contains(u"file:///etc/passwd"_s));
    QCOMPARE(refused.failure->number, Failure::FetchRedirectRefused);
    QVERIFY(refused.body.isEmpty());
}

QTEST_GUILESS_MAIN(WebFetchTest)
#include "tst_webfetch.moc"
