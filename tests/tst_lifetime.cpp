// The program's lifetime: the menu items open their windows, one of each, all at once if
// wanted; quit ends everything; closing windows ends the program only with the last one;
// what the user does while a fetch waits is dropped, but a close is carried out after it.
// Where the program's end matters, the real event loop runs and must return.

#include "app/Desktop.h"
#include "support/EventLoop.h"
#include "support/TestProgram.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Input = QWindowSystemInterface;

// A click as the window system delivers it: queued, to be taken by the next event loop.
void queueClick(QWidget* target)
{
    QWindow* window = target->window()->windowHandle();
    const QPointF at = target->mapTo(target->window(), QPointF(target->rect().center()));
    const QPointF global = window->mapToGlobal(at);
    Input::handleMouseEvent<Input::AsynchronousDelivery>(window, at, global, Qt::LeftButton,
                                                         Qt::LeftButton, QEvent::MouseButtonPress);
    Input::handleMouseEvent<Input::AsynchronousDelivery>(
        window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

const QStringList secondaryItems = {u"mnuAbout"_s, u"mnuThanks"_s, u"mnuUpdate"_s, u"mnuNews"_s};
const QStringList secondaryWindows = {u"frmAbout"_s, u"frmThanks"_s, u"frmUpdate"_s, u"frmNews"_s};

} // namespace

class LifetimeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuItemsOpenTheirWindows_data();
    void menuItemsOpenTheirWindows();
    void allFiveWindowsAtOnce();
    void quitEndsTheProgram_data();
    void quitEndsTheProgram();
    void closingTheMainWindowLeavesTheOthersRunning();
    void closingASecondaryWindowEndsNothing();
    void escClosesOnlyTheAboutWindow();
    void inputDuringAFetchIsDropped();
    void checkClickedDuringACheckRunsOnce();
    void reportDuringAFetchWaitsForIt();
    void questionDuringAFetchIsAnsweredAsClosed();
    void importKeepsTheProgramUntilItEnds();

private:
    QList<QWidget*> visibleWindows() const;
    void openAll();

    frmMain& mainWindow() const { return test->program->mainWindow(); }

    std::unique_ptr<TestProgram> test;
};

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

void LifetimeTest::openAll()
{
    for (const QString& action : secondaryItems)
        triggerAction(mainWindow(), action);
}

void LifetimeTest::menuItemsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("Help, About") << u"mnuAbout"_s << u"frmAbout"_s << u"About MyApp"_s;
    QTest::newRow("Help, Special Thanks")
        << u"mnuThanks"_s << u"frmThanks"_s << u"Special Thanks To:"_s;
    QTest::newRow("Updater, Update To New Version")
        << u"mnuUpdate"_s << u"frmUpdate"_s << u"Live Update 2.0"_s;
    QTest::newRow("Updater, news") << u"mnuNews"_s << u"frmNews"_s << u"Korrin`Forge News"_s;
}

void LifetimeTest::menuItemsOpenTheirWindows()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, title);
    QVERIFY(!shownWindow(window));
    triggerAction(mainWindow(), action);
    QWidget* opened = shownWindow(window);
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), title);
    QVERIFY(!opened->parentWidget()); // modeless, no owner
    QVERIFY(!opened->isModal());
    QVERIFY(opened->testAttribute(Qt::WA_DeleteOnClose));

    // Chosen again, the same window comes forward; nothing is added.
    triggerAction(mainWindow(), action);
    QCOMPARE(shownWindow(window), opened);
    QCOMPARE(visibleWindows().size(), 2);
    QVERIFY(test->messages.shown.isEmpty());
}

void LifetimeTest::allFiveWindowsAtOnce()
{
    openAll();
    QCOMPARE(visibleWindows().size(), 5);
    for (const QString& window : secondaryWindows)
        QVERIFY(shownWindow(window));
    QVERIFY(mainWindow().isVisible());
}

void LifetimeTest::quitEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File, Exit") << u"menu"_s;
    QTest::newRow("Ctrl+X") << u"key"_s;
    QTest::newRow("Cancel") << u"cancel"_s;
}

void LifetimeTest::quitEndsTheProgram()
{
    // Every window closes, nothing is asked and nothing saved.
    QFETCH(QString, how);
    mainWindow().findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"Ravel"_s);
    openAll();
    const auto before = test->folder.snapshot();
    QTimer::singleShot(0, this, [&] { QVERIFY(quitAsUser(mainWindow(), how)); });
    QCOMPARE(runEventLoop(), 0);
    QCOMPARE(visibleWindows(), QList<QWidget*>());
    QVERIFY(test->messages.shown.isEmpty());
    QCOMPARE(test->folder.snapshot(), before);
}

void LifetimeTest::closingTheMainWindowLeavesTheOthersRunning()
{
    triggerAction(mainWindow(), u"mnuUpdate"_s);
    QPointer<QWidget> update = shownWindow(u"frmUpdate"_s);
    bool runningWithoutMain = false;
    QTimer::singleShot(0, &mainWindow(), &QWidget::close);
    QTimer::singleShot(300ms, update, [&] {
        runningWithoutMain = update->isVisible() && !mainWindow().isVisible();
        update->close();
    });
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(runningWithoutMain);
    QCOMPARE(visibleWindows(), QList<QWidget*>());
}

void LifetimeTest::closingASecondaryWindowEndsNothing()
{
    openAll();
    bool endedByQuit = false;
    QTimer::singleShot(0, this, [&] {
        for (const QString& window : secondaryWindows)
            shownWindow(window)->close();
    });
    QTimer::singleShot(300ms, this, [&] {
        QVERIFY(mainWindow().isVisible());
        for (const QString& window : secondaryWindows)
            QVERIFY(!shownWindow(window));
        endedByQuit = true;
        triggerAction(mainWindow(), u"mnuExit"_s);
    });
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(endedByQuit);
}

void LifetimeTest::escClosesOnlyTheAboutWindow()
{
    openAll();
    for (const QString& name : secondaryWindows) {
        QPointer<QWidget> window = shownWindow(name);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        if (name == u"frmAbout"_s)
            QTRY_VERIFY(!window);
        else
            QVERIFY(window && window->isVisible());
    }
}

void LifetimeTest::inputDuringAFetchIsDropped()
{
    // A click on Ok and a close of the main window, made while the news is fetched: the
    // click is dropped, not replayed later; the close is carried out once the fetch is over.
    test->server.delay("/KF-NEWS/KFNews1.txt", "News.", 600ms);
    frmMain& main = mainWindow();
    main.findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"Ravel"_s);
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    bool queued = false;
    QTimer::singleShot(200ms, &main, [&] {
        queueClick(main.findChild<QLabel*>(u"lblOk"_s));
        Input::handleCloseEvent<Input::AsynchronousDelivery>(main.windowHandle());
        queued = true;
    });

    triggerAction(main, u"mnuNews"_s);

    QVERIFY(queued); // during the fetch
    QVERIFY(shownWindow(u"frmNews"_s));
    QVERIFY(main.isVisible());
    QTRY_VERIFY(!main.isVisible());
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(test->folder.profilePath(u"Ravel"_s)));
    QVERIFY(test->messages.shown.isEmpty());
}

void LifetimeTest::checkClickedDuringACheckRunsOnce()
{
    // A server that stays silent; Check for Update clicked four more times, a fifth of a second
    // apart, while the first check waits. Before, each click was kept and replayed: five
    // checks, one after another.
    test->server.hang("/VLKRroster/app.txt");
    triggerAction(mainWindow(), u"mnuUpdate"_s);
    QWidget* update = shownWindow(u"frmUpdate"_s);
    QVERIFY(QTest::qWaitForWindowExposed(update));
    auto* check = update->findChild<QPushButton*>(u"Command1"_s);
    int clicked = 0;
    QTimer again;
    connect(&again, &QTimer::timeout, this, [&] {
        queueClick(check);
        if (++clicked == 4)
            again.stop();
    });
    again.start(200ms);

    QTest::mouseClick(check, Qt::LeftButton); // returns when the check has failed
    QCOMPARE(test->server.requestCount("/VLKRroster/app.txt"), 1);
    QVERIFY(update->cursor().shape() != Qt::WaitCursor);
    QTRY_COMPARE(clicked, 4);
    QTest::qWait(300);
    QCOMPARE(test->server.requestCount("/VLKRroster/app.txt"), 1);
}

void LifetimeTest::reportDuringAFetchWaitsForIt()
{
    // Download Updates, with a desktop whose opener fails a moment later (no browser set
    // up), then at once Check for Update against a slow site. The opener's report comes
    // while the check waits; its box, a real one, opens once the check is over and is
    // answered by a key. Before, it opened inside the wait, where every key was dropped,
    // and the wait could not end before the box did: the program was deaf until killed.
    test->server.serve("/VLKRroster/app.txt", "2.1");
    test->server.serve("/VLKRroster/news.txt", "Notes.");
    bool checking = false, shownWhileChecking = false;
    QStringList shown;
    OpenUrl failingOpener = [](const QUrl&, std::function<void()> failed) {
        QTimer::singleShot(300ms, qApp, failed);
    };
    test->program.reset();
    test->program = std::make_unique<Program>(Outside{
        .profiles = test->folder.profiles(),
        .programFolder = test->folder.path(),
        .dataFolder = test->folder.path() + u"/data"_s,
        .cacheFolder = {},
        .siteAddress = test->server.address(),
        .fetch = [this](const QUrl& url) { return test->webFetch.get(url); },
        .openUrl = failingOpener,
        .showMessage =
            [&](const Message& message) {
                shownWhileChecking = shownWhileChecking || checking;
                shown.append(message.text);
                showMessageBox(message);
            },
        .ask = test->messages.asker(),
        .chooseFiles = test->files.chooser(),
    });
    mainWindow().show();

    // A box is answered with Enter as the window system delivers it; one no key reaches
    // is hidden by force after a while, and the test fails.
    bool answered = false, forced = false;
    QPointer<QMessageBox> answering;
    QElapsedTimer open;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle()) {
            open.invalidate();
            return;
        }
        if (!open.isValid())
            open.start();
        if (open.elapsed() > 5000) {
            forced = true;
            box->hide(); // ends its wait; a close would wait for the fetch too
            return;
        }
        if (box != answering) {
            answering = box;
            connect(box, &QDialog::finished, this, [&] { answered = true; });
        }
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            Input::handleKeyEvent<Input::AsynchronousDelivery>(box->windowHandle(), type,
                                                               Qt::Key_Return, Qt::NoModifier);
    });
    answer.start(100ms);

    triggerAction(mainWindow(), u"mnuUpdate"_s);
    QWidget* update = shownWindow(u"frmUpdate"_s);
    auto* check = update->findChild<QPushButton*>(u"Command1"_s);
    QTest::mouseClick(check, Qt::LeftButton);
    auto* download = update->findChild<QPushButton*>(u"Command2"_s);
    QVERIFY(download->isEnabled());

    test->server.delay("/VLKRroster/app.txt", "2.1", 800ms);
    QTest::mouseClick(download, Qt::LeftButton);
    checking = true;
    QTest::mouseClick(check, Qt::LeftButton); // returns when the check is over
    checking = false;
    QCOMPARE(update->findChild<QListWidget*>(u"List1"_s)->item(0)->text(), u"App v2.1"_s);

    QTRY_VERIFY_WITH_TIMEOUT(answered || forced, 15'000);
    QVERIFY(!forced);
    QVERIFY(!shownWhileChecking);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().startsWith(u"No web browser could be opened"_s));
    QVERIFY(mainWindow().isVisible());
}

void LifetimeTest::questionDuringAFetchIsAnsweredAsClosed()
{
    // A screen reader presses Ok while a check waits (no key or click gets through then):
    // the save's question, which a box could not take an answer for, is answered as if
    // closed. Nothing is asked and nothing written.
    test->folder.writeProfile(u"Ravel"_s, "another member's card\r\n");
    const auto before = test->folder.snapshot();
    mainWindow().findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"Ravel"_s);
    test->server.delay("/VLKRroster/app.txt", "2.1", 600ms);
    test->server.serve("/VLKRroster/news.txt", "Notes.");
    triggerAction(mainWindow(), u"mnuUpdate"_s);
    QWidget* update = shownWindow(u"frmUpdate"_s);
    bool pressed = false;
    QTimer::singleShot(200ms, this, [&] {
        QAccessibleInterface* ok =
            QAccessible::queryAccessibleInterface(mainWindow().findChild<QLabel*>(u"lblOk"_s));
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        pressed = true;
    });
    QTest::mouseClick(update->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    QVERIFY(pressed);
    QVERIFY(test->messages.asked.isEmpty());
    QCOMPARE(test->folder.snapshot(), before);
}

void LifetimeTest::importKeepsTheProgramUntilItEnds()
{
    // Every window closed while cards come in: the program goes on until the import is
    // over and has said how it went, then ends.
    QTemporaryDir out;
    QByteArray cards;
    for (int i = 0; i < 300; ++i)
        cards += "BEGIN:VCARD\r\nVERSION:4.0\r\nNICKNAME:Member " + QByteArray::number(i) +
                 "\r\nEND:VCARD\r\n";
    QFile file(out.filePath(u"clan.vcf"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(cards) == cards.size());
    file.close();
    test->files.choices = {{file.fileName()}};
    triggerAction(mainWindow(), u"mnuImport"_s);
    QTimer::singleShot(0, this, [&] { mainWindow().close(); });
    QCOMPARE(runEventLoop(), 0);
    QCOMPARE(test->messages.shown.size(), 1);
    QVERIFY2(test->messages.shown.first().text.startsWith(u"300 cards imported"_s),
             qPrintable(test->messages.shown.first().text));
    QCOMPARE(QDir(test->folder.profiles().path).entryList(QDir::Files).size(), 300);
}

QTEST_MAIN(LifetimeTest)
#include "tst_lifetime.moc"
