// The main window driven as a user drives it: typing, clicking the labels, the menus and
// the keyboard; then the profile files and the message boxes are looked at.

#include "app/Program.h"
#include "support/EventLoop.h"
#include "support/Pictures.h"
#include "support/TestProgram.h"
#include "windows/PictureBackground.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList boxNames = {
    u"txtClanName"_s, u"txtClanTag"_s,  u"txtClanRank"_s, u"txtUsername"_s,
    u"txtBotsName"_s, u"txtRealName"_s, u"txtAge"_s,      u"txtLocation"_s,
    u"txtAim"_s,      u"txtMsn"_s,      u"txtYahoo"_s,    u"txtEmail"_s,
};

const QStringList sample = {
    u"Night Owls"_s, u"NO"_s,
    u"Captain"_s,    u"Ravel"_s,
    u"Hoot"_s,       u"Ravel Smith"_s,
    u"19"_s,         u"Lyon"_s,
    u"ravaim"_s,     u"rav@msn.example"_s,
    u"ravyahoo"_s,   u"rav@example.org"_s,
};

const QByteArray sampleFile = "~{Korrin`Forge Present Guildkeep v2.0.}~\r\n"
                              "|Clan Name|\r\nNight Owls\r\n"
                              "|Clan Tag|\r\nNO\r\n"
                              "|Clan Rank|\r\nCaptain\r\n"
                              "|Username|\r\nRavel\r\n"
                              "|Bots Name|\r\nHoot\r\n"
                              "-----------------------------------\r\n"
                              "|Real Name|\r\nRavel Smith\r\n"
                              "|Age|\r\n19\r\n"
                              "|Location|\r\nLyon\r\n"
                              "|AIM|\r\nravaim\r\n"
                              "|MSN|\r\nrav@msn.example\r\n"
                              "|Yahoo|\r\nravyahoo\r\n"
                              "|E-Mail|\r\nrav@example.org\r\n"
                              "-----------------------------------\r\n"
                              "~{End Of Profile}~\r\n";

// Types like a keyboard would, non-ASCII characters included.
void typeText(QWidget* widget, const QString& text)
{
    for (const char32_t codePoint : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&codePoint, 1);
        if (codePoint < 128 && codePoint >= 32)
            QTest::keyClick(widget, char(codePoint));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, typed, Qt::NoModifier);
    }
}

const Message savedMessage{u"Config Update"_s,
                           u"Configuration Completed,Check Profiles Folder For Config"_s,
                           Message::Icon::Information};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensEmptyWithFocusInClanName();
    void labelsFitTheirBoxes();
    void menusHoldTheItems();

    void saveWritesTheExactFile();
    void saveByMenuReplacesTheFile();
    void roundTripKeepsEveryField_data();
    void roundTripKeepsEveryField();
    void valuesThatDoNotLoadBack_data();
    void valuesThatDoNotLoadBack();
    void loadTakesValuesByPosition();
    void loadsWindows1252Files();
    void clearEmptiesTheBoxesOnly();

    void loadFailureChangesNothing_data();
    void loadFailureChangesNothing();
    void saveFailureKeepsTheOldFile_data();
    void saveFailureKeepsTheOldFile();
    void refusedUserNameTouchesNoFile_data();
    void refusedUserNameTouchesNoFile();

    void tabWalksTheBoxesAndWraps();
    void ctrlXQuitsWithoutCutting();
    void copyAndPasteStillWork();
    void enterAndEscDoNothing();
    void quitEndsTheProgram_data();
    void quitEndsTheProgram();
    void closingTheWindowEndsTheProgram();

private:
    QLineEdit* box(const QString& name) const;
    QStringList boxTexts() const;
    void fillBoxes(const QStringList& texts);
    void trigger(const QString& action);
    void click(const QString& label);

    std::unique_ptr<TestProgram> test;
    ProgramFolder* folder = nullptr;
    MessageLog* messages = nullptr;
    frmMain* window = nullptr;
};

void MainWindowTest::init()
{
    test = std::make_unique<TestProgram>();
    folder = &test->folder;
    messages = &test->messages;
    window = &test->program->mainWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void MainWindowTest::cleanup()
{
    test.reset();
}

QLineEdit* MainWindowTest::box(const QString& name) const
{
    auto* found = window->findChild<QLineEdit*>(name);
    if (!found)
        qFatal("no text box %s", qPrintable(name));
    return found;
}

QStringList MainWindowTest::boxTexts() const
{
    QStringList texts;
    for (const QString& name : boxNames)
        texts.append(box(name)->text());
    return texts;
}

void MainWindowTest::fillBoxes(const QStringList& texts)
{
    for (qsizetype i = 0; i < boxNames.size(); ++i) {
        QLineEdit* target = box(boxNames[i]);
        target->clear();
        typeText(target, texts[i]);
        QCOMPARE(target->text(), texts[i]);
    }
}

void MainWindowTest::trigger(const QString& action)
{
    auto* found = window->findChild<QAction*>(action);
    QVERIFY2(found, qPrintable(action));
    found->trigger();
}

void MainWindowTest::click(const QString& label)
{
    auto* found = window->findChild<QLabel*>(label);
    QVERIFY2(found, qPrintable(label));
    QTest::mouseClick(found, Qt::LeftButton, {}, QPoint(found->width() - 3, found->height() - 3));
}

void MainWindowTest::opensEmptyWithFocusInClanName()
{
    QCOMPARE(window->windowTitle(), u"Guildkeep v2.0. Authored by Korrin`Forge"_s);
    QCOMPARE(window->centralWidget()->size(), QSize(577, 503));
    QCOMPARE(window->minimumSize(), window->maximumSize()); // the frame cannot be resized
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!window->windowIcon().isNull());
    auto* background = qobject_cast<PictureBackground*>(window->centralWidget());
    QCOMPARE(backgroundPictureSize(background), QSize(874, 722));
    QVERIFY(showsPictureAt(background, {{1, 1}, {300, 300}, {570, 495}}));
    QCOMPARE(boxTexts(), QStringList(12));
    QCOMPARE(QApplication::focusWidget(), box(u"txtClanName"_s));
}

void MainWindowTest::labelsFitTheirBoxes()
{
    // What a label draws, from the top of its box, must lie inside the box: nothing cut off.
    const QList<QLabel*> labels = window->centralWidget()->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 14);
    for (const QLabel* label : labels) {
        const QFontMetrics metrics(label->font());
        const QRect ink = metrics.tightBoundingRect(label->text());
        QVERIFY2(ink.width() <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(metrics.ascent() + ink.bottom() <= label->height(),
                 qPrintable(label->objectName()));
    }
    for (const QString& name : boxNames) {
        const QLineEdit* target = box(name);
        QVERIFY2(target->fontMetrics().height() <= target->contentsRect().height(),
                 qPrintable(name));
    }
}

void MainWindowTest::menusHoldTheItems()
{
    QStringList seen;
    for (QAction* title : window->menuBar()->actions()) {
        seen.append(title->menu()->objectName() + u' ' + title->text());
        for (QAction* item : title->menu()->actions()) {
            seen.append(u"  "_s +
                        (item->isSeparator() ? u"-"_s : item->objectName() + u' ' + item->text()));
            QVERIFY(item->isEnabled() && item->isVisible() && !item->isChecked());
        }
    }
    QCOMPARE(seen, QStringList({
                       u"mnuFile &File"_s,
                       u"  mnuCreate Create Profile"_s,
                       u"  mnuLoad Load Profile"_s,
                       u"  mnuClear Clear Text Entries"_s,
                       u"  -"_s,
                       u"  mnuExit &Exit"_s,
                       u"mnuAbouthelp &Help"_s,
                       u"  mnuAbout About"_s,
                       u"  mnuThanks Special Thanks"_s,
                       u"mnuUpdater &Updater"_s,
                       u"  mnuUpdate Update To New Version"_s,
                       u"  mnuNews Korrin`Forge News"_s,
                   }));
    QCOMPARE(window->findChild<QAction*>(u"mnuExit"_s)->shortcut(), QKeySequence(u"Ctrl+X"_s));
}

void MainWindowTest::saveWritesTheExactFile()
{
    fillBoxes(sample);
    box(u"txtAge"_s)->setFocus();
    click(u"lblOk"_s);

    QCOMPARE(folder->readProfile(u"Ravel"_s), sampleFile);
    QCOMPARE(messages->shown, QList<Message>{savedMessage});
    QCOMPARE(boxTexts(), sample);
    QCOMPARE(QApplication::focusWidget(), box(u"txtAge"_s));
}

void MainWindowTest::saveByMenuReplacesTheFile()
{
    folder->writeProfile(u"Ravel"_s, QByteArray(5000, 'x'));
    fillBoxes(sample);
    trigger(u"mnuCreate"_s);

    QCOMPARE(folder->readProfile(u"Ravel"_s), sampleFile);
    QCOMPARE(messages->shown, QList<Message>{savedMessage});
    QCOMPARE(QDir(folder->path() + u"/Profiles"_s).entryList(QDir::Files),
             QStringList{u"Ravel.txt"_s});
}

void MainWindowTest::roundTripKeepsEveryField_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("plain") << sample;
    QTest::newRow("every field empty") << QStringList(12);
    QTest::newRow("some fields empty") << QStringList{
        u"Owls"_s, {}, {}, u"Ravel"_s, {}, u"Ravel Smith"_s, {}, {}, {}, {}, {}, u"r@x.org"_s};
    QTest::newRow("non-ASCII") << QStringList{u"Chevaliers de l'Été"_s,
                                              u"東京"_s,
                                              u"Maître"_s,
                                              u"Zoë"_s,
                                              u"Bötchen"_s,
                                              u"Zoë Ünal"_s,
                                              u"١٩"_s,
                                              u"東京"_s,
                                              u"zoë"_s,
                                              u"zoë@x.jp"_s,
                                              u"ζωή"_s,
                                              u"zoë@例え.jp"_s};
    QTest::newRow("empty user name")
        << QStringList{u"Owls"_s, u"NO"_s,   u"Captain"_s, {},     u"Hoot"_s, u"R S"_s,
                       u"19"_s,   u"Lyon"_s, u"a"_s,       u"b"_s, u"c"_s,    u"d"_s};
}

void MainWindowTest::roundTripKeepsEveryField()
{
    QFETCH(QStringList, texts);
    fillBoxes(texts);
    click(u"lblOk"_s);
    QVERIFY(QFileInfo::exists(folder->profilePath(texts[3])));

    trigger(u"mnuClear"_s);
    typeText(box(u"txtUsername"_s), texts[3]);
    trigger(u"mnuLoad"_s);

    QCOMPARE(boxTexts(), texts);
    QCOMPARE(messages->shown, QList<Message>{savedMessage}); // a load shows nothing
}

void MainWindowTest::valuesThatDoNotLoadBack_data()
{
    // Values are written unquoted and read back item by item, so these come back changed.
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("loaded");

    QStringList oneComma = sample;
    oneComma[0] = u"A, B"_s;
    QTest::newRow("a comma shifts every later value by one item")
        << oneComma
        << QStringList{u"A"_s,           u"|Clan Tag|"_s,  u"|Clan Rank|"_s, u"|Username|"_s,
                       u"|Bots Name|"_s, u"|Real Name|"_s, u"|Age|"_s,       u"|Location|"_s,
                       u"|AIM|"_s,       u"|MSN|"_s,       u"|Yahoo|"_s,     u"|E-Mail|"_s};

    QStringList twoCommas = sample;
    twoCommas[0] = u"A,B,C"_s;
    QTest::newRow("two commas shift by two items")
        << twoCommas
        << QStringList{u"A"_s,
                       u"C"_s,
                       u"NO"_s,
                       u"Captain"_s,
                       u"Ravel"_s,
                       u"-----------------------------------"_s,
                       u"Ravel Smith"_s,
                       u"19"_s,
                       u"Lyon"_s,
                       u"ravaim"_s,
                       u"rav@msn.example"_s,
                       u"ravyahoo"_s};

    QStringList spaces = sample;
    spaces[1] = u"   NO"_s;
    spaces[2] = u"    "_s;
    QStringList spacesLoaded = sample;
    spacesLoaded[1] = u"NO"_s;
    spacesLoaded[2] = QString();
    QTest::newRow("leading spaces are passed over") << spaces << spacesLoaded;

    QStringList quoted = sample;
    quoted[4] = u"\"Hoot\""_s;
    quoted[5] = u"\"Smith, Ravel\""_s;
    QStringList quotedLoaded = sample;
    quotedLoaded[5] = u"Smith, Ravel"_s;
    QTest::newRow("quotes are dropped, a comma inside them kept") << quoted << quotedLoaded;
}

void MainWindowTest::valuesThatDoNotLoadBack()
{
    QFETCH(QStringList, saved);
    QFETCH(QStringList, loaded);
    fillBoxes(saved);
    click(u"lblOk"_s);
    trigger(u"mnuClear"_s);
    typeText(box(u"txtUsername"_s), saved[3]);
    trigger(u"mnuLoad"_s);
    QCOMPARE(boxTexts(), loaded);
}

void MainWindowTest::loadTakesValuesByPosition()
{
    // Edited labels and separators, extra lines, and a user name line that differs from
    // the file's name: values are taken by position alone.
    folder->writeProfile(u"Ravel"_s, readFixture(u"edited-fixed-lines.txt"_s));
    typeText(box(u"txtUsername"_s), u"Ravel"_s);
    trigger(u"mnuLoad"_s);

    QStringList expected = sample;
    expected[3] = u"Rav"_s;
    expected[6] = u"23"_s;
    QCOMPARE(boxTexts(), expected);
    QVERIFY(messages->shown.isEmpty());
}

void MainWindowTest::loadsWindows1252Files()
{
    folder->writeProfile(u"Zoë"_s, readFixture(u"windows-1252.txt"_s));
    typeText(box(u"txtUsername"_s), u"Zoë"_s);
    trigger(u"mnuLoad"_s);
    QCOMPARE(boxTexts(),
             QStringList({u"Chevaliers de l'Été"_s, u"€CÉ"_s, u"Maître d’armes"_s, u"Zoë"_s,
                          u"Bötchen"_s, u"José Müller"_s, u"19"_s, u"Besançon"_s, u"zoe_aim"_s,
                          u"zoë@msn.example"_s, u"naïve_zoe"_s, u"zoe@example.fr"_s}));
}

void MainWindowTest::clearEmptiesTheBoxesOnly()
{
    fillBoxes(sample);
    click(u"lblOk"_s);
    const auto before = folder->snapshot();
    box(u"txtMsn"_s)->setFocus();

    trigger(u"mnuClear"_s);
    QCOMPARE(boxTexts(), QStringList(12));
    QCOMPARE(QApplication::focusWidget(), box(u"txtMsn"_s));
    QCOMPARE(folder->snapshot(), before);
    QCOMPARE(messages->shown.size(), 1);
}

void MainWindowTest::loadFailureChangesNothing_data()
{
    QTest::addColumn<QString>("setup"); // what stands at the profile's path
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("number");

    QTest::newRow("no file for the user name") << u"nothing"_s << QByteArray() << 103;
    QTest::newRow("fewer than 28 items") << u"file"_s << readFixture(u"too-short.txt"_s) << 105;
    QTest::newRow("zero bytes") << u"file"_s << QByteArray() << 105;
    QByteArray binary;
    for (int i = 0; i < 2000; ++i)
        binary += char(i * 7 % 256);
    QTest::newRow("binary") << u"file"_s << binary << 107;
    QTest::newRow("100 MB on one line") << u"huge"_s << QByteArray() << 105;
    QTest::newRow("a folder") << u"folder"_s << QByteArray() << 104;
    QTest::newRow("cannot be read") << u"link to itself"_s << QByteArray() << 104;
}

void MainWindowTest::loadFailureChangesNothing()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, file);
    QFETCH(int, number);
    const QString path = folder->profilePath(u"Ravel"_s);
    if (setup == u"file"_s) {
        folder->writeProfile(u"Ravel"_s, file);
    } else if (setup == u"huge"_s) {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        const QByteArray megabyte(1024 * 1024, 'x');
        for (int i = 0; i < 100; ++i)
            QCOMPARE(huge.write(megabyte), megabyte.size());
    } else if (setup == u"folder"_s) {
        QVERIFY(QDir().mkdir(path));
    } else if (setup == u"link to itself"_s) {
        QVERIFY(QFile::link(path, path));
    }
    const auto before = folder->snapshot();
    fillBoxes(sample);

    trigger(u"mnuLoad"_s);

    QCOMPARE(boxTexts(), sample);
    QCOMPARE(messages->shown.size(), 1);
    QVERIFY(isFailureReport(messages->shown.first(), number, u"/Profiles/Ravel.txt"_s));
    QCOMPARE(folder->snapshot(), before);
    QVERIFY(window->isVisible()); // the program goes on
}

void MainWindowTest::saveFailureKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("number");
    QTest::newRow("Profiles folder missing") << u"missing"_s << 102;
    QTest::newRow("Profiles is a file") << u"file"_s << 102;
    QTest::newRow("a folder where the profile goes") << u"folder"_s << 106;
    QTest::newRow("the disk is full") << u"full"_s << 106;
}

void MainWindowTest::saveFailureKeepsTheOldFile()
{
    QFETCH(QString, failure);
    QFETCH(int, number);
    const QString profiles = folder->path() + u"/Profiles"_s;
    const QByteArray old = "the earlier profile, kept as it was\r\n";
    if (failure == u"missing"_s) {
        QVERIFY(QDir(profiles).removeRecursively());
    } else if (failure == u"file"_s) {
        QVERIFY(QDir(profiles).removeRecursively());
        QFile file(profiles);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (failure == u"folder"_s) {
        QVERIFY(QDir(profiles).mkdir(u"Ravel.txt"_s));
    } else {
        folder->writeProfile(u"Ravel"_s, old);
    }
    const auto before = folder->snapshot();
    fillBoxes(sample);

    rlimit saved{};
    if (failure == u"full"_s) {
        // Writes past a few bytes fail as on a full disk; works for root too.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    click(u"lblOk"_s);
    if (failure == u"full"_s)
        setrlimit(RLIMIT_FSIZE, &saved);

    QCOMPARE(folder->snapshot(), before);
    QCOMPARE(messages->shown.size(), 1); // the report, and no success box
    QVERIFY(isFailureReport(messages->shown.first(), number, u"Profiles"_s));
    QCOMPARE(boxTexts(), sample);
}

void MainWindowTest::refusedUserNameTouchesNoFile_data()
{
    QTest::addColumn<QString>("username");
    QTest::newRow("slash") << u"../outside"_s;
    QTest::newRow("backslash") << u"..\\outside"_s;
    QTest::newRow("tab") << u"a\tb"_s;
    QTest::newRow("delete") << u"a\x7f"_s;
}

void MainWindowTest::refusedUserNameTouchesNoFile()
{
    QFETCH(QString, username);
    const auto before = folder->snapshot();
    QStringList typed = sample;
    typed[3] = username;
    for (qsizetype i = 0; i < boxNames.size(); ++i)
        box(boxNames[i])->setText(typed[i]);

    click(u"lblOk"_s);
    trigger(u"mnuLoad"_s);

    QCOMPARE(folder->snapshot(), before);
    QCOMPARE(messages->shown.size(), 2);
    for (const Message& report : messages->shown)
        QVERIFY(isFailureReport(report, 101, username));
    QCOMPARE(boxTexts(), typed);
}

void MainWindowTest::tabWalksTheBoxesAndWraps()
{
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, boxNames + QStringList{u"txtClanName"_s});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), box(u"txtEmail"_s));
}

void MainWindowTest::ctrlXQuitsWithoutCutting()
{
    QLineEdit* clan = box(u"txtClanName"_s);
    typeText(clan, u"Night Owls"_s);
    clan->selectAll();
    QApplication::clipboard()->setText(u"before"_s);

    QTest::keyClick(clan, Qt::Key_X, Qt::ControlModifier);

    QVERIFY(!window->isVisible());
    QCOMPARE(clan->text(), u"Night Owls"_s);
    QCOMPARE(QApplication::clipboard()->text(), u"before"_s);
}

void MainWindowTest::copyAndPasteStillWork()
{
    QLineEdit* clan = box(u"txtClanName"_s);
    typeText(clan, u"Night Owls"_s);
    clan->selectAll();
    QTest::keyClick(clan, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"Night Owls"_s);

    QLineEdit* tag = box(u"txtClanTag"_s);
    tag->setFocus();
    QTest::keyClick(tag, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(tag->text(), u"Night Owls"_s);
    QVERIFY(window->isVisible());
}

void MainWindowTest::enterAndEscDoNothing()
{
    fillBoxes(sample);
    const auto before = folder->snapshot();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(box(u"txtYahoo"_s), key);
    QVERIFY(window->isVisible());
    QVERIFY(messages->shown.isEmpty());
    QCOMPARE(folder->snapshot(), before);
    QCOMPARE(boxTexts(), sample);
}

void MainWindowTest::quitEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File, Exit") << u"menu"_s;
    QTest::newRow("Ctrl+X") << u"key"_s;
    QTest::newRow("Cancel") << u"cancel"_s;
}

void MainWindowTest::quitEndsTheProgram()
{
    QFETCH(QString, how);
    fillBoxes(sample);
    const auto before = folder->snapshot();
    QTimer::singleShot(0, this, [&] { QVERIFY(quitAsUser(*window, how)); });
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(!window->isVisible());
    QVERIFY(messages->shown.isEmpty());   // nothing asked
    QCOMPARE(folder->snapshot(), before); // nothing saved
}

void MainWindowTest::closingTheWindowEndsTheProgram()
{
    QTimer::singleShot(0, window, &QWidget::close);
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
