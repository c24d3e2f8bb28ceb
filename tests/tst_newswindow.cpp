// The news window, opened from the main window's menu, against a real server on 127.0.0.1.

#include "support/TestProgram.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The path every test serves the news at. init gives it one line ending in a line break, which the
// tests that serve nothing of their own compare against.
const std::string newsPath = "/KF-NEWS/KFNews1.txt";

} // namespace

// init gives each test a fresh TestProgram and cleanup drops it, so served paths, request counts
// and shown messages never carry over from one test to the next.
class NewsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheNewsLinesAsWritten();
    void failedFetchOpensNothing_data();
    void failedFetchOpensNothing();
    void reopeningFetchesAgain();
    void choosingItWhileOpenFetchesNothing();
    void choosingItKeepsTheWindowsState();
    void tabLeavesTheNews();
    void resizingMovesNothing();

private:
    void chooseNews();
    // Looks the news window up by its object name on every call. It is null when no such window is
    // shown, which failedFetchOpensNothing relies on.
    QWidget* window() const { return shownWindow(u"frmNews"_s); }
    QPlainTextEdit* txtNews() const;

    // Replaced in init and reset in cleanup, so each test starts with a program and server of its
    // own.
    std::unique_ptr<TestProgram> test;
};

void NewsWindowTest::init()
{
    test = std::make_unique<TestProgram>();
    // This runs before each test body. A test that wants other text serves the same path again
    // before it chooses the menu entry.
    test->server.serve(newsPath, "First news.\n");
}

void NewsWindowTest::cleanup()
{
    test.reset();
}

void NewsWindowTest::chooseNews()
{
    triggerAction(test->program->mainWindow(), u"mnuNews"_s);
}

QPlainTextEdit* NewsWindowTest::txtNews() const
{
    return window()->findChild<QPlainTextEdit*>(u"txtNews"_s);
}

void NewsWindowTest::showsTheNewsLinesAsWritten()
{
    // Written on Windows and elsewhere: each line end is one line break, never a blank line.
    test->server.serve(newsPath, "One.\r\nTwo.\nThree.");
    chooseNews();

    QVERIFY(window());
    QVERIFY(window()->isVisible());
    QCOMPARE(window()->windowTitle(), u"Korrin`Forge News"_s);
    QCOMPARE(txtNews()->toPlainText(), u"One.\nTwo.\nThree."_s);
    // Three blocks show that the "\r\n" became a single break, not a break followed by an empty
    // line.
    QCOMPARE(txtNews()->document()->blockCount(), 3);
    QCOMPARE(window()->focusWidget(), txtNews());
    QVERIFY(test->messages.shown.isEmpty());
}

void NewsWindowTest::failedFetchOpensNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("number");
    // The number column is the value isFailureReport must find in the one message shown for that
    // way of failing.
    QTest::newRow("closed port") << u"closed"_s << 201;
    QTest::newRow("HTTP 404") << u"404"_s << 203;
    QTest::newRow("never answers") << u"hang"_s << 202;
    QTest::newRow("over the size cap") << u"large"_s << 204;
    QTest::newRow("redirect to a file") << u"redirect"_s << 205;
}

void NewsWindowTest::failedFetchOpensNothing()
{
    QFETCH(QString, how);
    QFETCH(int, number);
    // Each row makes the first fetch fail in a different way. "closed" restarts the program
    // against another address, so the later serve on the test server cannot reach it.
    if (how == u"closed"_s)
        test->restart(u"http://127.0.0.1:%1"_s.arg(closedPort()));
    else if (how == u"404"_s)
        test->server.serve(newsPath, "gone", 404);
    else if (how == u"hang"_s)
        test->server.hang(newsPath);
    else if (how == u"large"_s)
        test->server.serve(newsPath, QByteArray(5 * 1024 * 1024, 'n'));
    else
        test->server.redirect(newsPath, "file:///etc/passwd");

    chooseNews();

    QVERIFY(!window());
    QCOMPARE(test->messages.shown.size(), 1);
    QVERIFY(isFailureReport(test->messages.shown.first(), number, u"/KF-NEWS/KFNews1.txt"_s));
    QVERIFY(test->program->mainWindow().isVisible());

    // The next choice tries again.
    test->server.serve(newsPath, "Back again.");
    chooseNews();
    // After the restart the program still asks the closed port, so the second choice fails again
    // with a second message instead of opening a window.
    if (how == u"closed"_s) {
        QCOMPARE(test->messages.shown.size(), 2);
    } else {
        QVERIFY(window());
        QCOMPARE(txtNews()->toPlainText(), u"Back again."_s);
    }
}

void NewsWindowTest::reopeningFetchesAgain()
{
    chooseNews();
    // A QPointer, because clicking Command1 destroys the window; the pointer turns null, and
    // QTRY_VERIFY waits for that.
    QPointer<QWidget> first = window();
    QCOMPARE(txtNews()->toPlainText(), u"First news.\n"_s);

    QTest::mouseClick(first->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    QTRY_VERIFY(!first);
    QVERIFY(test->program->mainWindow().isVisible());

    test->server.serve(newsPath, "Second news.");
    chooseNews();
    QCOMPARE(txtNews()->toPlainText(), u"Second news."_s);
    // Two requests: reopening after a close fetches the text again instead of reusing the first
    // one.
    QCOMPARE(test->server.requestCount(newsPath), 2);
}

void NewsWindowTest::choosingItWhileOpenFetchesNothing()
{
    chooseNews();
    QWidget* first = window();
    // appendPlainText starts a new paragraph after the empty block that the trailing line break
    // left. That is why the expected text has an empty line between "First news." and the typed
    // words.
    txtNews()->appendPlainText(u"typed by the user"_s);
    test->server.serve(newsPath, "Changed meanwhile.");

    chooseNews();
    QCOMPARE(window(), first);
    QCOMPARE(txtNews()->toPlainText(), u"First news.\n\ntyped by the user"_s);
    // Still one request. A second choice while the window is open brings the same window forward,
    // and what the user typed is kept.
    QCOMPARE(test->server.requestCount(newsPath), 1);
}

void NewsWindowTest::choosingItKeepsTheWindowsState()
{
    // Brought forward, a maximised window stays maximised; a minimised one comes back.
    chooseNews();
    window()->showMaximized();
    // QTRY_ waits, since the state change is applied only once events have been processed.
    QTRY_VERIFY(window()->isMaximized());
    chooseNews();
    QVERIFY(window()->isMaximized());

    window()->showMinimized();
    QTRY_VERIFY(window()->isMinimized());
    chooseNews();
    QTRY_VERIFY(!window()->isMinimized());
    // Coming back from minimised restores the maximised state, not the normal size.
    QVERIFY(window()->isMaximized());
}

void NewsWindowTest::tabLeavesTheNews()
{
    chooseNews();
    auto* close = window()->findChild<QPushButton*>(u"Command1"_s);
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));

    // Tab moves focus to Command1 instead of inserting a tab into the text, as the last compare
    // checks.
    QTest::keyClick(txtNews(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), txtNews());
    QCOMPARE(txtNews()->toPlainText(), u"First news.\n"_s); // no tab typed
}

void NewsWindowTest::resizingMovesNothing()
{
    chooseNews();
    auto* close = window()->findChild<QPushButton*>(u"Command1"_s);
    const QRect textAt = txtNews()->geometry(), closeAt = close->geometry();
    // The frame can be resized, so geometries that stay the same after the resize show the
    // controls keep fixed positions and sizes.
    QVERIFY(window()->maximumSize().width() > 1000); // the frame is resizable
    window()->resize(600, 500);
    QCOMPARE(txtNews()->geometry(), textAt);
    QCOMPARE(close->geometry(), closeAt);
    // The text box's fixed place and size, in window coordinates.
    QCOMPARE(textAt, QRect(40, 8, 209, 241));
}

QTEST_MAIN(NewsWindowTest)
#include "tst_newswindow.moc"
