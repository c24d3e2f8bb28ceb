// The program's lifetime: the menu items open their windows, one of each, all at once if
// wanted; quit ends everything; closing windows ends the program only with the last one.
// Where the program's end matters, the real event loop runs and must return.

#include "support/EventLoop.h"
#include "support/TestProgram.h"
#include "windows/frmAbout.h"
#include "windows/frmNews.h"
#include "windows/frmThanks.h"
#include "windows/frmUpdate.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class LifetimeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuItemsOpenTheirWindows_data();
    void menuItemsOpenTheirWindows();
    void allFiveWindowsAtOnce();
    void quitClosesEveryWindow_data();
    void quitClosesEveryWindow();
    void closingTheMainWindowLeavesTheOthersRunning();
    void closingASecondaryWindowEndsNothing();
    void escClosesOnlyTheAboutWindow();
    void inputWaitsForTheFetch();

private:
    QList<QWidget*> visibleWindows() const;

    Program& program() const { return *test->program; }

    std::unique_ptr<TestProgram> test;
};

const QStringList secondaryItems = {u"mnuAbout"_s, u"mnuThanks"_s, u"mnuUpdate"_s, u"mnuNews"_s};

void LifetimeTest::init()
{
    test = std::make_unique<TestProgram>();
    test->server.serve("/KF-NEWS/KFNews1.txt", "News.");
}

void LifetimeTest::cleanup()
{
    test.reset();
}

QList<QWidget*> LifetimeTest::visibleWindows() const
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            windows.append(widget);
    return windows;
}

void LifetimeTest::menuItemsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("Help, About") << u"mnuAbout"_s << u"About MyApp"_s;
    QTest::newRow("Help, Special Thanks") << u"mnuThanks"_s << u"Special Thanks To:"_s;
    QTest::newRow("Updater, Update To New Version") << u"mnuUpdate"_s << u"Live Update 2.0"_s;
    QTest::newRow("Updater, news") << u"mnuNews"_s << u"Korrin`Forge News"_s;
}

void LifetimeTest::menuItemsOpenTheirWindows()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    triggerAction(program().mainWindow(), action);
    QWidget* window = windowOf(program(), action);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(window->isVisible());
    QVERIFY(!window->parentWidget()); // modeless, no owner
    QVERIFY(!window->isModal());

    // Chosen again, the same window comes forward; nothing is added.
    triggerAction(program().mainWindow(), action);
    QCOMPARE(windowOf(program(), action), window);
    QCOMPARE(visibleWindows().size(), 2);
    QVERIFY(test->messages.shown.isEmpty());
}

void LifetimeTest::allFiveWindowsAtOnce()
{
    for (const QString& action : secondaryItems)
        triggerAction(program().mainWindow(), action);
    QCOMPARE(visibleWindows().size(), 5);
    for (const QString& action : secondaryItems)
        QVERIFY(windowOf(program(), action)->isVisible());
    QVERIFY(program().mainWindow().isVisible());
}

void LifetimeTest::quitClosesEveryWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File, Exit") << u"menu"_s;
    QTest::newRow("Ctrl+X") << u"key"_s;
    QTest::newRow("Cancel") << u"cancel"_s;
}

void LifetimeTest::quitClosesEveryWindow()
{
    QFETCH(QString, how);
    for (const QString& action : secondaryItems)
        triggerAction(program().mainWindow(), action);
    QTimer::singleShot(0, this, [&] { QVERIFY(quitAsUser(program().mainWindow(), how)); });
    QCOMPARE(runEventLoop(), 0);
    QCOMPARE(visibleWindows(), QList<QWidget*>());
    QVERIFY(test->messages.shown.isEmpty());
}

void LifetimeTest::closingTheMainWindowLeavesTheOthersRunning()
{
    triggerAction(program().mainWindow(), u"mnuUpdate"_s);
    QPointer<QWidget> update = windowOf(program(), u"mnuUpdate"_s);
    bool runningWithoutMain = false;
    QTimer::singleShot(0, &program().mainWindow(), &QWidget::close);
    QTimer::singleShot(300ms, update, [&] {
        runningWithoutMain = update->isVisible() && !program().mainWindow().isVisible();
        update->close();
    });
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(runningWithoutMain);
    QCOMPARE(visibleWindows(), QList<QWidget*>());
}

void LifetimeTest::closingASecondaryWindowEndsNothing()
{
    for (const QString& action : secondaryItems)
        triggerAction(program().mainWindow(), action);
    bool endedByQuit = false;
    QTimer::singleShot(0, this, [&] {
        for (const QString& action : secondaryItems)
            windowOf(program(), action)->close();
    });
    QTimer::singleShot(300ms, this, [&] {
        QVERIFY(program().mainWindow().isVisible());
        endedByQuit = true;
        triggerAction(program().mainWindow(), u"mnuExit"_s);
    });
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(endedByQuit);
}

void LifetimeTest::escClosesOnlyTheAboutWindow()
{
    for (const QString& action : secondaryItems)
        triggerAction(program().mainWindow(), action);
    for (const QString& action : secondaryItems) {
        QPointer<QWidget> window = windowOf(program(), action);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        if (action == u"mnuAbout"_s)
            QTRY_VERIFY(!window);
        else
            QVERIFY(window && window->isVisible());
    }
}

void LifetimeTest::inputWaitsForTheFetch()
{
    // A click on Ok and a close of the main window, queued by the window system while the
    // news is fetched, reach the program only once the fetch has returned.
    test->server.delay("/KF-NEWS/KFNews1.txt", "News.", 600ms);
    frmMain& main = program().mainWindow();
    main.findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"Ravel"_s);
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QWindow* window = main.windowHandle();
    const auto* ok = main.findChild<QLabel*>(u"lblOk"_s);
    const QPointF at = ok->mapTo(&main, ok->rect().center());
    bool queued = false;
    QTimer::singleShot(200ms, &main, [&] {
        using Input = QWindowSystemInterface;
        const QPointF global = window->mapToGlobal(at);
        Input::handleMouseEvent<Input::AsynchronousDelivery>(
            window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        Input::handleMouseEvent<Input::AsynchronousDelivery>(
            window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        Input::handleCloseEvent<Input::AsynchronousDelivery>(window);
        queued = true;
    });

    triggerAction(main, u"mnuNews"_s);

    QVERIFY(queued); // during the fetch
    QVERIFY(windowOf(program(), u"mnuNews"_s));
    QVERIFY(!QFileInfo::exists(test->folder.profilePath(u"Ravel"_s)));
    QVERIFY(main.isVisible());
    // Held back, not lost: once the fetch is over, both arrive.
    QTRY_VERIFY(QFileInfo::exists(test->folder.profilePath(u"Ravel"_s)));
    QTRY_VERIFY(!main.isVisible());
}

QTEST_MAIN(LifetimeTest)
#include "tst_lifetime.moc"
