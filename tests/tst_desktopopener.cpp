// Handing an address to the desktop's opener: the program learns when the opener could not
// open it, without waiting on it. Stand-in openers are scripts in a folder on the PATH.

#include "program/DesktopOpener.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class DesktopOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openers_data();
    void openers();
    void neverWaitsForTheOpener();
    void anOpenerStillBusyIsTakenToHaveOpened();
    void theAddressIsOneArgument();

private:
    void makeOpener(const QString& name, const QByteArray& script);

    QTemporaryDir bin;
};

void DesktopOpenerTest::initTestCase()
{
    makeOpener(u"xdg-open"_s, "exit 0");
    makeOpener(u"no-browser"_s, "echo 'xdg-open: no method available for opening' >&2; exit 3");
    makeOpener(u"opens"_s, "exit 0");
    makeOpener(u"busy"_s, "sleep 10");
    makeOpener(u"killed"_s, "kill -9 $$");
    makeOpener(u"records"_s, "printf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/arguments\"");
    // Fails only once the test says so: until then the program must not have waited.
    makeOpener(u"fails-when-told"_s,
               "while [ ! -e \"$(dirname \"$0\")/fail\" ]; do sleep 0.05; done; "
               "exit 3");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
}

void DesktopOpenerTest::makeOpener(const QString& name, const QByteArray& script)
{
    QFile file(bin.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script + "\n");
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void DesktopOpenerTest::openers_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("failed");
    QTest::newRow("opens it") << u"opens"_s << false;
    QTest::newRow("no browser set up: exits 3") << u"no-browser"_s << true;
    QTest::newRow("ended by a signal") << u"killed"_s << true;
    QTest::newRow("not installed") << u"not-installed"_s << true;
}

void DesktopOpenerTest::openers()
{
    // Watched for a minute, longer than any of these openers takes however busy the
    // machine: the answer is the opener's, not the clock's.
    QFETCH(QString, opener);
    QFETCH(bool, failed);
    int calls = 0;
    bool ended = false;
    openWithDesktop(
        QUrl(u"https://updates.example.org/VLKRroster/app21.zip"_s), [&] { ++calls; }, 60s, opener);
    if (failed) {
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 30'000);
    } else {
        // The opener that succeeds ends; its process object goes with it.
        QObject* process = qApp->findChild<QProcess*>();
        if (process) {
            connect(process, &QObject::destroyed, this, [&] { ended = true; });
            QTRY_VERIFY_WITH_TIMEOUT(ended, 30'000);
        }
    }
    QCoreApplication::processEvents();
    QCOMPARE(calls, failed ? 1 : 0); // once at most
}

void DesktopOpenerTest::neverWaitsForTheOpener()
{
    // The opener fails only after the call has returned, when the test lets it: the call
    // did not wait for it, and the failure still arrives.
    int calls = 0;
    openWithDesktop(
        QUrl(u"https://updates.example.org/"_s), [&] { ++calls; }, 60s, u"fails-when-told"_s);
    QCOMPARE(calls, 0);
    QFile(bin.filePath(u"fail"_s)).open(QIODevice::WriteOnly);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 30'000);
}

void DesktopOpenerTest::anOpenerStillBusyIsTakenToHaveOpened()
{
    // Once the watch is over, an opener still running (a browser started by it) is no
    // failure, whenever it ends.
    int calls = 0;
    openWithDesktop(
        QUrl(u"https://updates.example.org/"_s), [&] { ++calls; }, 100ms, u"busy"_s);
    QProcess* process = qApp->findChild<QProcess*>();
    QVERIFY(process);
    QTimer* watch = process->findChild<QTimer*>();
    QVERIFY(watch);
    QTRY_VERIFY(!watch->isActive()); // the watch is over, the opener still busy
    QCOMPARE(process->state(), QProcess::Running);
    process->kill();
    QVERIFY(process->waitForFinished(30'000));
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

void DesktopOpenerTest::theAddressIsOneArgument()
{
    // Whatever an address holds, it reaches the opener as one argument, encoded, and the
    // opener is found on the PATH by its name.
    const QUrl url(u"https://example.org/a b;rm -rf $HOME/`id`?q=\"x\""_s);
    bool failed = false;
    openWithDesktop(
        url, [&] { failed = true; }, 1s, u"records"_s);
    QTRY_VERIFY(QFileInfo(bin.filePath(u"arguments"_s)).size() > 0);
    QFile arguments(bin.filePath(u"arguments"_s));
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(arguments.readAll(), "1\n" + url.toString(QUrl::FullyEncoded).toUtf8() + "\n");
    QVERIFY(!failed);

    // "xdg-open" is the opener when none is named: here the stand-in that exits 0.
    QFile(bin.filePath(u"arguments"_s)).remove();
    makeOpener(u"xdg-open"_s, "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"");
    openWithDesktop(
        QUrl::fromLocalFile(bin.path()), [] {}, 60s);
    QTRY_VERIFY(QFileInfo(bin.filePath(u"arguments"_s)).size() > 0);
}

QTEST_GUILESS_MAIN(DesktopOpenerTest)
#include "tst_desktopopener.moc"
