// The about and special-thanks windows, opened from the Help menu.

#include "support/TestProgram.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test gets its own TestProgram, built in init and dropped in cleanup, so no window opened by
// one test is seen by the next.
class InfoWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutWindow();
    void aboutClosesOnItsKeys_data();
    void aboutClosesOnItsKeys();
    void thanksWindow();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void buttonsUseTheLayoutFace_data();
    void buttonsUseTheLayoutFace();

private:
    // Returns the top-level window the action opens, or null if no such window is shown or it is
    // not exposed before the wait times out.
    QWidget* open(const QString& action);
    // Swaps the first three characters of the action name for "frm": "mnuAbout".mid(3) is "About",
    // which gives "frmAbout".
    static QWidget* windowOf(const QString& action);

    // Dereferences the test program, so it is only usable between init and cleanup.
    Program& program() { return *test->program; }

    std::unique_ptr<TestProgram> test;
};

void InfoWindowsTest::init()
{
    test = std::make_unique<TestProgram>();
    // The about window's expected place is measured from the primary screen; starting the main
    // window here, and later moving it, shows that place does not follow the main window.
    program().mainWindow().move(300, 200);
}

void InfoWindowsTest::cleanup()
{
    test.reset();
}

QWidget* InfoWindowsTest::windowOf(const QString& action)
{
    return shownWindow(u"frm"_s + action.mid(3));
}

QWidget* InfoWindowsTest::open(const QString& action)
{
    // The window is looked up after the action has run, so a window the action does not show gives
    // null.
    triggerAction(program().mainWindow(), action);
    QWidget* window = windowOf(action);
    // A window that never becomes exposed is reported as null, so the caller's QVERIFY fails there
    // instead of checking an unmapped window.
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void InfoWindowsTest::aboutWindow()
{
    QWidget* about = open(u"mnuAbout"_s);
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), u"About MyApp"_s);
    QCOMPARE(about->geometry(),
             QRect(QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(156, 129),
                   QSize(382, 237)));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(
        !(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(about->findChild<QLabel*>(u"lblVersion"_s)->text(), u"Version 2.0.0 Ember"_s);
    QCOMPARE(about->findChild<QLabel*>(u"lblTitle"_s)->text(),
             u"Guildkeep Authored by Korrin`Forge"_s);
    QCOMPARE(about->findChild<QLabel*>(u"picIcon"_s)->pixmap().size(), QSize(32, 32));
    auto* ok = about->findChild<QPushButton*>(u"cmdOK"_s);
    QVERIFY(ok->isDefault());
    // The OK button holds the focus, which is where aboutClosesOnItsKeys sends its keys.
    QCOMPARE(about->focusWidget(), ok);

    // Opened again, it is the same window; closed and opened, a new one at the same place.
    QCOMPARE(open(u"mnuAbout"_s), about);
    QTest::mouseClick(ok, Qt::LeftButton);
    // The window goes away only once events have been processed, so the check is retried until
    // windowOf finds nothing.
    QTRY_VERIFY(!windowOf(u"mnuAbout"_s));
    // Moving the main window to 10,10 before reopening shows that the new window's place does not
    // depend on it.
    program().mainWindow().move(10, 10);
    QWidget* again = open(u"mnuAbout"_s);
    QVERIFY(again);
    QCOMPARE(again->geometry().topLeft(),
             QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(156, 129));
    QVERIFY(program().mainWindow().isVisible());
}

void InfoWindowsTest::aboutClosesOnItsKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Esc") << Qt::Key_Escape;
}

void InfoWindowsTest::aboutClosesOnItsKeys()
{
    QFETCH(Qt::Key, key);
    // A QPointer turns null when the window is deleted, so the wait below checks that the window
    // is deleted, not just hidden.
    QPointer<QWidget> about = open(u"mnuAbout"_s);
    QVERIFY(about);
    // The key goes to the focused widget, the OK button as aboutWindow checks.
    QTest::keyClick(about->focusWidget(), key);
    QTRY_VERIFY(!about);
    QVERIFY(program().mainWindow().isVisible());
}

void InfoWindowsTest::thanksWindow()
{
    QWidget* thanks = open(u"mnuThanks"_s);
    QVERIFY(thanks);
    QCOMPARE(thanks->windowTitle(), u"Special Thanks To:"_s);
    QCOMPARE(thanks->size(), QSize(312, 206));
    // Unlike the about window, this one offers a maximize button.
    QVERIFY(thanks->windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* close = thanks->findChild<QPushButton*>(u"Command1"_s);
    QCOMPARE(thanks->focusWidget(), close);
    // The close button has the focus but is not the default button.
    QVERIFY(!close->isDefault());
    for (QLabel* label : thanks->findChildren<QLabel*>()) {
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pointSizeF(), 8.25);
    }

    // Esc does nothing here; resizing moves nothing.
    QTest::keyClick(close, Qt::Key_Escape);
    QVERIFY(thanks->isVisible());
    const QRect closeAt = close->geometry();
    // Growing the window to 700 by 500 must leave the close button's geometry unchanged, so
    // nothing reflows when the window is resized.
    thanks->resize(700, 500);
    QCOMPARE(close->geometry(), closeAt);

    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(!windowOf(u"mnuThanks"_s));
    QVERIFY(program().mainWindow().isVisible());
}

void InfoWindowsTest::textsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("about") << u"mnuAbout"_s;
    QTest::newRow("special thanks") << u"mnuThanks"_s;
}

void InfoWindowsTest::textsFitTheirBoxes()
{
    // Each label's text, wrapped at its width, must end inside its box: nothing cut off.
    QFETCH(QString, action);
    QWidget* window = open(action);
    QVERIFY(window);
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Labels with no text are skipped.
        if (label->text().isEmpty())
            continue; // the icon
        // A box 10000 pixels tall leaves the height effectively open, so the result's height is
        // what the wrapped text needs at the label's width and alignment.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->width(), 10000), int(label->alignment()) | Qt::TextWordWrap,
            label->text());
        // The label's object name is the failure message, so a failed run names the label that
        // overflows.
        QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                 qPrintable(label->objectName()));
    }
}

void InfoWindowsTest::buttonsUseTheLayoutFace_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("about") << u"mnuAbout"_s;
    QTest::newRow("special thanks") << u"mnuThanks"_s;
    QTest::newRow("live update") << u"mnuUpdate"_s;
    QTest::newRow("news") << u"mnuNews"_s;
}

void InfoWindowsTest::buttonsUseTheLayoutFace()
{
    // Every secondary window was laid out for "MS Sans Serif" 8.25, or else the first of
    // its look-alikes that is installed.
    QFETCH(QString, action);
    QString expected;
    for (const QString& face :
         {u"MS Sans Serif"_s, u"Liberation Sans"_s, u"Roboto"_s, u"DejaVu Sans"_s}) {
        // The installed family is matched without regard to case, and the compare below lowercases
        // both sides for the same reason.
        if (QFontDatabase::families().contains(face, Qt::CaseInsensitive)) {
            expected = face;
            break;
        }
    }
    // Gives the news row a file to fetch from the test server when its window opens.
    test->server.serve("/KF-NEWS/KFNews1.txt", "News.");
    QWidget* window = open(action);
    QVERIFY(window);
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    // A window with no buttons would pass the loop below without checking anything, so at least
    // one button is required.
    QVERIFY(!buttons.isEmpty());
    for (const QPushButton* button : buttons) {
        QCOMPARE(button->font().family().toLower(), expected.toLower());
        QCOMPARE(button->font().pointSizeF(), 8.25);
    }
}

QTEST_MAIN(InfoWindowsTest)
#include "tst_infowindows.moc"
