// Handing an address to the desktop's opener: the program learns when the opener could not
// open it, without waiting on it. Stand-in openers are scripts in a folder on the PATH.

#include "program/DesktopOpener.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class DesktopOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openers_data();
    void openers();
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
    QTest::newRow("still busy when the watch ends") << u"busy"_s << false;
}

void DesktopOpenerTest::openers()
{
    QFETCH(QString, opener);
    QFETCH(bool, failed);
    int calls = 0;
    QElapsedTimer returned;
    returned.start();
    openWithDesktop(
        QUrl(u"https://updates.example.org/VLKRroster/app21.zip"_s), [&] { ++calls; }, 1s, opener);
    QVERIFY(returned.elapsed() < 500); // never waits for the opener
    if (failed) {
        QTRY_COMPARE(calls, 1);
    } else {
        QTest::qWait(1500); // the watch, and a little more
        QCOMPARE(calls, 0);
    }
    QTest::qWait(200);
    QCOMPARE(calls, failed ? 1 : 0); // once at most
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

    int defaultCalls = 0;
    openWithDesktop(
        QUrl::fromLocalFile(bin.path()), [&] { ++defaultCalls; }, 1s);
    QTest::qWait(1200);
    QCOMPARE(defaultCalls, 0); // "xdg-open" here is the stand-in that exits 0
}

QTEST_GUILESS_MAIN(DesktopOpenerTest)
#include "tst_desktopopener.moc"
