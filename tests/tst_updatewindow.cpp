// The live update window, opened from the main window's menu and driven by its buttons,
// against a real server on 127.0.0.1.

#include "app/Desktop.h"
#include "support/Pictures.h"
#include "support/TestProgram.h"
#include "windows/PictureBackground.h"
#include "windows/frmUpdate.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The notes box's text before any check, and again after the window is reopened.
const QString welcome = u"Click 'Check For Update' to check for the newest version of App!\n"_s;
// The first line of every failure display, followed in showsFailure by a blank line and the
// numbered report.
const QString failureText = u"Error Connecting to App's Website!"_s;

// The failure display: its own words, then, after a blank line, the report of what failed.
bool showsFailure(const QPlainTextEdit* text, int number, const QString& named)
{
    // For number 203 the display must begin with the failure line, two line feeds and "Error 203:
    // ".
    const QString expected = failureText + u"\n\nError %1: "_s.arg(number);
    const QString shown = text->toPlainText();
    // The named part may sit anywhere after that start, such as the address and status in the
    // report.
    if (shown.startsWith(expected) && shown.contains(named))
        return true;
    // The caller's QVERIFY prints only false, so the shown text is logged here.
    qWarning() << "the failure display shows" << shown;
    return false;
}

} // namespace

// Every test builds a new TestProgram in init, whose server offers "2.10" and two lines of notes;
// tests change those paths before or between checks.
class UpdateWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensNotYetUsed();
    void updateOffered();
    void upToDate();
    void firstCheckWhoseNotesFail();
    void laterCheckFailsAfterACompleteOne();
    void notesComeInTheBoldFaceWhereverTheCaretWas();
    void reopeningRestoresTheControlsButKeepsDLWhat();
    void openingTwiceGivesOneWindow();
    void busyPointerDuringTheCheck();
    void versionTooLongFails();
    void onlyWebAddressesGoToTheDesktop();
    void addressShownWhenNoBrowserOpens();
    void notesShowTheirLinesAsWritten();
    void tabLeavesTheNotes();

private:
    // Goes through the main window's mnuUpdate action, as a user would, and waits until the window
    // is exposed so clicks reach it.
    void openWindow();
    // The tests read the results right after this click, so the click must return only once the
    // check has finished; busyPointerDuringTheCheck relies on the same.
    void check();
    // Null while no frmUpdate window is shown.
    QWidget* window() const;
    template <typename T>
    T* control(const QString& name) const;
    QStringList listEntries() const;
    // The full address the check should store in DLWhat for an archive name.
    QString archive(const QString& name) const;

    // Valid only between init and cleanup, while test is set.
    Program& program() const { return *test->program; }

    std::unique_ptr<TestProgram> test;
};

// Each test starts with an offer: "2.10" against the running 2.0 gives "App v2.1" and app210.zip.
void UpdateWindowTest::init()
{
    test = std::make_unique<TestProgram>();
    test->server.serve("/VLKRroster/app.txt", "2.10");
    test->server.serve("/VLKRroster/news.txt", "Faster saving.\nNew icon.\n");
}

void UpdateWindowTest::cleanup()
{
    test.reset();
}

void UpdateWindowTest::openWindow()
{
    triggerAction(program().mainWindow(), u"mnuUpdate"_s);
    QVERIFY(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void UpdateWindowTest::check()
{
    QTest::mouseClick(control<QPushButton>(u"Command1"_s), Qt::LeftButton);
}

QWidget* UpdateWindowTest::window() const
{
    return shownWindow(u"frmUpdate"_s);
}

template <typename T>
T* UpdateWindowTest::control(const QString& name) const
{
    T* found = window()->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

QStringList UpdateWindowTest::listEntries() const
{
    QStringList entries;
    const auto* list = control<QListWidget>(u"List1"_s);
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    return entries;
}

QString UpdateWindowTest::archive(const QString& name) const
{
    return test->server.address() + u"/VLKRroster/"_s + name;
}

// The window does not exist until the menu opens it, and opening fetches nothing.
void UpdateWindowTest::opensNotYetUsed()
{
    QVERIFY(!window()); // made on opening
    openWindow();

    QCOMPARE(window()->windowTitle(), u"Live Update 2.0"_s);
    // A fixed 441 by 201 window: minimum equal to maximum, no minimize or maximize button, centred
    // on the available screen.
    QCOMPARE(window()->size(), QSize(441, 201));
    QCOMPARE(window()->minimumSize(), window()->maximumSize());
    QVERIFY(
        !(window()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const QPoint offCentre =
        window()->geometry().center() - window()->screen()->availableGeometry().center();
    QVERIFY(offCentre.manhattanLength() <= 2); // rounding of odd sizes
    // The background picture must show at the top-left corner, near the top middle and at the
    // bottom-right corner.
    QVERIFY(showsPictureAt(window(), {{1, 1}, {280, 5}, {438, 198}}));
    QVERIFY(window()->parentWidget() == nullptr); // no owner
    QVERIFY(program().mainWindow().isVisible());

    QCOMPARE(control<QPlainTextEdit>(u"Text1"_s)->toPlainText(), welcome);
    QCOMPARE(listEntries(), QStringList());
    QVERIFY(control<QPushButton>(u"Command1"_s)->isEnabled());
    QVERIFY(!control<QPushButton>(u"Command2"_s)->isEnabled());
    QCOMPARE(control<QLabel>(u"Label1"_s)->text(), u"Information About Newest Update:"_s);
    QCOMPARE(control<QLabel>(u"Label2"_s)->text(), u"Available Update:"_s);
    QCOMPARE(control<QPushButton>(u"Command3"_s)->text(), u"Close"_s);
    QCOMPARE(window()->focusWidget(), control<QPushButton>(u"Command1"_s));
    QCOMPARE(test->server.requestCount("/VLKRroster/app.txt"), 0); // opening checks nothing
}

// One check fills the list, shows the notes in regular weight, enables Command2 and stores the
// archive in DLWhat; Command2 hands that address to the desktop, shows no message and leaves the
// window open.
void UpdateWindowTest::updateOffered()
{
    openWindow();
    check();

    QCOMPARE(listEntries(), QStringList{u"App v2.1"_s});
    auto* notes = control<QPlainTextEdit>(u"Text1"_s);
    QCOMPARE(notes->toPlainText(), u"Faster saving.\nNew icon.\n"_s);
    QVERIFY(!notes->font().bold());
    QVERIFY(control<QPushButton>(u"Command2"_s)->isEnabled());
    QCOMPARE(program().updateVariables().DLWhat, archive(u"app210.zip"_s));

    QTest::mouseClick(control<QPushButton>(u"Command2"_s), Qt::LeftButton);
    QCOMPARE(test->urls.opened, QList<QUrl>{QUrl(archive(u"app210.zip"_s))});
    QVERIFY(test->messages.shown.isEmpty());
    QVERIFY(window()->isVisible());
}

// With an equal version Command2 stays enabled but DLWhat is "none", so its click shows the
// message instead of opening anything.
void UpdateWindowTest::upToDate()
{
    test->server.serve("/VLKRroster/app.txt", "2.00");
    openWindow();
    check();

    QCOMPARE(listEntries(), QStringList{u"No New Version's!"_s});
    QCOMPARE(program().updateVariables().DLWhat, u"none"_s);
    QVERIFY(control<QPushButton>(u"Command2"_s)->isEnabled());

    QTest::mouseClick(control<QPushButton>(u"Command2"_s), Qt::LeftButton);
    const Message nothingToDownload{u"Guildkeep"_s, u"You Are Up To Date or Have Not Checked!"_s,
                                    Message::Icon::None};
    QCOMPARE(test->messages.shown, QList<Message>{nothingToDownload});
    QVERIFY(test->urls.opened.isEmpty());
}

// The version is read but the notes fail: list and DLWhat are already set, yet Command2 stays
// disabled and the failure fills the notes box.
void UpdateWindowTest::firstCheckWhoseNotesFail()
{
    test->server.serve("/VLKRroster/news.txt", "gone", 404);
    openWindow();
    check();

    QCOMPARE(listEntries(), QStringList{u"App v2.1"_s});
    QCOMPARE(program().updateVariables().DLWhat, archive(u"app210.zip"_s));
    QVERIFY(!control<QPushButton>(u"Command2"_s)->isEnabled());
    auto* text = control<QPlainTextEdit>(u"Text1"_s);
    QVERIFY(showsFailure(text, 203, u"/VLKRroster/news.txt answered with HTTP status 404"_s));
    QCOMPARE(text->font().pointSize(), 12);
    QVERIFY(text->font().bold());
    // The first line in 12-point bold, the report in the box's first size.
    QTextCursor reason = text->document()->find(u"Error 203"_s);
    // The box's font is 12-point bold, but the report's own characters carry the normal weight and
    // 8.25 points.
    QCOMPARE(reason.charFormat().fontWeight(), int(QFont::Normal));
    QCOMPARE(reason.charFormat().fontPointSize(), 8.25);
    QVERIFY(test->messages.shown.isEmpty()); // shown in the window, not in a box
}

// A timeout after a complete check empties the list but leaves Command2 enabled with the earlier
// DLWhat, so that archive can still be opened.
void UpdateWindowTest::laterCheckFailsAfterACompleteOne()
{
    openWindow();
    check();
    QVERIFY(control<QPushButton>(u"Command2"_s)->isEnabled());

    test->server.hang("/VLKRroster/app.txt");
    check();
    QCOMPARE(listEntries(), QStringList());
    QVERIFY(showsFailure(control<QPlainTextEdit>(u"Text1"_s), 202, u"did not answer"_s));
    QVERIFY(control<QPushButton>(u"Command2"_s)->isEnabled());
    QTest::mouseClick(control<QPushButton>(u"Command2"_s), Qt::LeftButton);
    QCOMPARE(test->urls.opened, QList<QUrl>{QUrl(archive(u"app210.zip"_s))});

    // The failure's font stays: the next notes come in 12-point bold too.
    test->server.serve("/VLKRroster/app.txt", "3");
    check();
    auto* text = control<QPlainTextEdit>(u"Text1"_s);
    QCOMPARE(listEntries(), QStringList{u"App v3"_s});
    QCOMPARE(text->toPlainText(), u"Faster saving.\nNew icon.\n"_s);
    QCOMPARE(text->font().pointSize(), 12);
    QVERIFY(text->font().bold());
    // DLWhat follows the newest successful check.
    QCOMPARE(program().updateVariables().DLWhat, archive(u"app3.zip"_s));
}

void UpdateWindowTest::notesComeInTheBoldFaceWhereverTheCaretWas()
{
    // After a failure the caret is put into the reason below it, in the smaller face; the
    // notes of the next check still come in 12-point bold. Before, they took the caret's
    // face, and kept it for the window's life.
    test->server.hang("/VLKRroster/app.txt");
    openWindow();
    check();
    auto* text = control<QPlainTextEdit>(u"Text1"_s);
    text->setFocus();
    // Ctrl+End puts the caret at the end of the report, in its 8.25-point face.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(text->textCursor().charFormat().fontPointSize(), 8.25);

    test->server.serve("/VLKRroster/app.txt", "3");
    check();
    QCOMPARE(text->toPlainText(), u"Faster saving.\nNew icon.\n"_s);
    // Position 1 and the one before the end sample the first and last note lines.
    for (const int at : {1, int(text->toPlainText().size()) - 1}) {
        QTextCursor cursor(text->document());
        cursor.setPosition(at);
        // resolve fills what the character format leaves unset from the document's default font,
        // so a face inherited from the box counts too.
        const QFont shown = cursor.charFormat().font().resolve(text->document()->defaultFont());
        QCOMPARE(shown.pointSizeF(), 12.0);
        QVERIFY(shown.bold());
    }
}

// Command3 destroys the window; the reopened one returns to the welcome text, regular 8.25-point
// font, empty list and disabled Command2, while the program's DLWhat survives.
void UpdateWindowTest::reopeningRestoresTheControlsButKeepsDLWhat()
{
    test->server.serve("/VLKRroster/news.txt", "gone", 404);
    openWindow();
    check();
    QPointer<QWidget> first = window();

    QTest::mouseClick(control<QPushButton>(u"Command3"_s), Qt::LeftButton);
    // The QPointer turns null once the window is deleted, which QTRY_VERIFY waits for.
    QTRY_VERIFY(!first); // the on-screen window is gone
    QVERIFY(program().mainWindow().isVisible());

    openWindow();
    QCOMPARE(program().updateVariables().DLWhat, archive(u"app210.zip"_s));
    auto* text = control<QPlainTextEdit>(u"Text1"_s);
    QCOMPARE(text->toPlainText(), welcome);
    QVERIFY(!text->font().bold());
    QCOMPARE(text->font().pointSizeF(), 8.25);
    QCOMPARE(listEntries(), QStringList());
    QVERIFY(!control<QPushButton>(u"Command2"_s)->isEnabled());
}

// A second opening must return the same window, and exactly one visible top-level frmUpdate may
// exist.
void UpdateWindowTest::openingTwiceGivesOneWindow()
{
    openWindow();
    QWidget* first = window();
    openWindow();
    QCOMPARE(window(), first);
    int updateWindows = 0;
    for (const QWidget* topLevel : QApplication::topLevelWidgets())
        updateWindows += topLevel->objectName() == u"frmUpdate"_s && topLevel->isVisible();
    QCOMPARE(updateWindows, 1);
}

// The reply is delayed 300 ms and a timer reads the cursor at 100 ms, so the click must run the
// event loop while it waits; afterwards the arrow is back.
void UpdateWindowTest::busyPointerDuringTheCheck()
{
    test->server.delay("/VLKRroster/app.txt", "2.10", 300ms);
    openWindow();
    Qt::CursorShape during = Qt::ArrowCursor;
    QTimer::singleShot(100ms, window(), [&] { during = window()->cursor().shape(); });
    check();
    QCOMPARE(during, Qt::WaitCursor);
    QCOMPARE(window()->cursor().shape(), Qt::ArrowCursor);
}

// The four-million-digit reply is refused, the display stays under 400 characters and nothing is
// offered.
void UpdateWindowTest::versionTooLongFails()
{
    // 4,000,000 zeros and a 3, under the size cap: before, "App v3" and a 4 MB address.
    test->server.serve("/VLKRroster/app.txt", QByteArray(4'000'000, '0') + '3');
    openWindow();
    check();
    QCOMPARE(listEntries(), QStringList());
    auto* text = control<QPlainTextEdit>(u"Text1"_s);
    QVERIFY(showsFailure(text, 301, u"does not hold a version number"_s));
    QVERIFY(text->toPlainText().size() < 400);
    QVERIFY(!control<QPushButton>(u"Command2"_s)->isEnabled());
}

// DLWhat is set directly to a file address, a script address, a bare path and an http address 2000
// characters long; none reaches the desktop and no message appears.
void UpdateWindowTest::onlyWebAddressesGoToTheDesktop()
{
    openWindow();
    check();
    for (const QString& target :
         {u"file:///etc/passwd"_s, u"javascript:alert(1)"_s, u"/usr/bin/xterm"_s,
          u"http://example.org/"_s + QString(2000, u'a')}) {
        program().updateVariables().DLWhat = target;
        QTest::mouseClick(control<QPushButton>(u"Command2"_s), Qt::LeftButton);
    }
    QVERIFY(test->urls.opened.isEmpty());
    QVERIFY(test->messages.shown.isEmpty());
}

// With desktopOpens false the opening is still attempted and recorded, then one message ends with
// a blank line and the address.
void UpdateWindowTest::addressShownWhenNoBrowserOpens()
{
    test->urls.desktopOpens = false;
    openWindow();
    check();
    QTest::mouseClick(control<QPushButton>(u"Command2"_s), Qt::LeftButton);

    QCOMPARE(test->urls.opened, QList<QUrl>{QUrl(archive(u"app210.zip"_s))});
    QCOMPARE(test->messages.shown.size(), 1);
    const Message& shown = test->messages.shown.first();
    QCOMPARE(shown.caption, u"Guildkeep"_s);
    QVERIFY(shown.text.endsWith(u"\n\n"_s + archive(u"app210.zip"_s)));
    // The real box lets the user select the address to copy it.
    const std::unique_ptr<QMessageBox> box = makeMessageBox(shown);
    auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

void UpdateWindowTest::notesShowTheirLinesAsWritten()
{
    // CR LF and LF alike show one line break; markup stays text.
    test->server.serve("/VLKRroster/news.txt", "Faster saving.\r\n<b>New</b> icon.\nDone.");
    openWindow();
    check();
    auto* notes = control<QPlainTextEdit>(u"Text1"_s);
    QCOMPARE(notes->toPlainText(), u"Faster saving.\n<b>New</b> icon.\nDone."_s);
    // Three blocks confirm that the CR LF gave one line break, not two.
    QCOMPARE(notes->document()->blockCount(), 3);
}

// Tab must move focus from the notes to List1 and Backtab back, leaving the welcome text as it
// was.
void UpdateWindowTest::tabLeavesTheNotes()
{
    openWindow();
    // Key focus moves only within the active window, so the window is activated and awaited first.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    auto* notes = control<QPlainTextEdit>(u"Text1"_s);
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QListWidget>(u"List1"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), notes);
    QCOMPARE(notes->toPlainText(), welcome); // no tab typed
}

QTEST_MAIN(UpdateWindowTest)
#include "tst_updatewindow.moc"
