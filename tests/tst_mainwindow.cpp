// The main window driven as a user drives it: typing, clicking the labels, the menus and
// the keyboard; then the profile files and the message boxes are looked at.

#include "app/Desktop.h"
#include "app/Program.h"
#include "support/EventLoop.h"
#include "support/FileSizeLimit.h"
#include "support/Pictures.h"
#include "support/TestProgram.h"
#include "windows/PictureBackground.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>
#include <sys/stat.h>
#include <utime.h>

using namespace Qt::StringLiterals;

namespace {

// The twelve text boxes in tab order; index i matches sample[i] and the i-th field of sampleFile.
const QStringList boxNames = {
    u"txtClanName"_s, u"txtClanTag"_s,  u"txtClanRank"_s, u"txtUsername"_s,
    u"txtBotsName"_s, u"txtRealName"_s, u"txtAge"_s,      u"txtLocation"_s,
    u"txtAim"_s,      u"txtMsn"_s,      u"txtYahoo"_s,    u"txtEmail"_s,
};

// One value per box, in boxNames order; index 3 is the user name, which names the profile file.
const QStringList sample = {
    u"Night Owls"_s, u"NO"_s,
    u"Captain"_s,    u"Ravel"_s,
    u"Hoot"_s,       u"Ravel Smith"_s,
    u"19"_s,         u"Lyon"_s,
    u"ravaim"_s,     u"rav@msn.example"_s,
    u"ravyahoo"_s,   u"rav@example.org"_s,
};

// The exact bytes a save of sample must write: a header, then a label line and a value line for
// each field with CRLF endings, a dashed line after the fifth and after the twelfth field, and an
// end marker.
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
    // Walking UCS-4 code points means a character outside the BMP, two UTF-16 units, is sent as
    // one key event.
    for (const char32_t codePoint : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&codePoint, 1);
        // Code points 32 to 127 go through keyClick as a char; any other is sent as Key_unknown
        // carrying its text, which the widget then inserts as typed.
        if (codePoint < 128 && codePoint >= 32)
            QTest::keyClick(widget, char(codePoint));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, typed, Qt::NoModifier);
    }
}

// The box a successful save shows; comparing messages->shown with copies of it counts the saves.
const Message savedMessage{u"Config Update"_s,
                           u"Configuration Completed,Check Profiles Folder For Config"_s,
                           Message::Icon::Information};

} // namespace

// folder, messages and window point into the TestProgram that init builds, so they are dangling
// once cleanup resets it.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensEmptyWithFocusInClanName();
    void labelsFitTheirBoxes();
    void menusHoldTheItems();

    void saveWritesTheExactFile();
    void saveOverAnotherCardAsksFirst();
    void cardChangedSinceItWasOpenedAsksFirst();
    void cardOfThisWindowIsSavedOverUnasked();
    void saveKeepsWhatTheWindowDoesNotShow();
    void roundTripKeepsEveryField_data();
    void roundTripKeepsEveryField();
    void quotedValuesLoseTheirQuotes();
    void loadTakesValuesByPosition();
    void loadsWindows1252Files();
    void clearEmptiesTheBoxesOnly();

    void loadFailureChangesNothing();
    void saveFailureKeepsTheOldFile();
    void noUserNameSavesNothing();
    void failureReportIsPlainText();

    void userNameOffersSavedNames();
    void namesThatHideCharactersShowThem();
    void userNameKeysWithoutTheList();
    void clickBesideTheNamesMovesTheFocus();

    void tabWalksTheBoxesAndWraps();
    void saveAndLoadFromTheKeyboard();
    void ctrlXQuitsWithoutCutting();
    void copyAndPasteStillWork();
    void enterAndEscDoNothing();
    void closingTheWindowEndsTheProgram();

private:
    // Aborts the whole run when a name is missing, since QVERIFY can only return from a void
    // function.
    QLineEdit* box(const QString& name) const;
    QStringList boxTexts() const;
    // Each box is cleared, typed into and checked; texts needs at least as many entries as
    // boxNames.
    void fillBoxes(const QStringList& texts);
    // Presses 3 pixels inside the label's bottom-right corner rather than at its centre.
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
    // Waits for the window to become active before any focus checks or keys.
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

void MainWindowTest::click(const QString& label)
{
    auto* found = window->findChild<QLabel*>(label);
    QVERIFY2(found, qPrintable(label));
    QTest::mouseClick(found, Qt::LeftButton, {}, QPoint(found->width() - 3, found->height() - 3));
}

void MainWindowTest::opensEmptyWithFocusInClanName()
{
    QCOMPARE(window->windowTitle(), u"Guildkeep v2.0. Authored by Korrin`Forge"_s);
    // The central widget's size is checked, so the frame's decorations play no part.
    QCOMPARE(window->centralWidget()->size(), QSize(577, 503));
    QCOMPARE(window->minimumSize(), window->maximumSize()); // the frame cannot be resized
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!window->windowIcon().isNull());
    auto* background = qobject_cast<PictureBackground*>(window->centralWidget());
    QVERIFY(showsPictureAt(background, {{1, 1}, {300, 300}, {570, 495}}));
    // QStringList(12) is twelve empty strings: every box starts empty.
    QCOMPARE(boxTexts(), QStringList(12));
    QCOMPARE(QApplication::focusWidget(), box(u"txtClanName"_s));
}

void MainWindowTest::labelsFitTheirBoxes()
{
    // What a label draws, from the top of its box, must lie inside the box: nothing cut off.
    const QList<QLabel*> labels = window->centralWidget()->findChildren<QLabel*>();
    // Exactly 14 labels, so a label that goes missing or is added shows up here.
    QCOMPARE(labels.size(), 14);
    for (const QLabel* label : labels) {
        const QFontMetrics metrics(label->font());
        // The tight rect is measured from the baseline, and the baseline is drawn ascent pixels
        // below the top: with ascent 11 and ink bottom 3, the label needs a height of at least 14.
        const QRect ink = metrics.tightBoundingRect(label->text());
        QVERIFY2(ink.width() <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(metrics.ascent() + ink.bottom() <= label->height(),
                 qPrintable(label->objectName()));
    }
    for (const QString& name : boxNames) {
        const QLineEdit* target = box(name);
        // Each box's contents area must hold at least one full line of its font.
        QVERIFY2(target->fontMetrics().height() <= target->contentsRect().height(),
                 qPrintable(name));
    }
}

void MainWindowTest::menusHoldTheItems()
{
    QStringList seen;
    for (QAction* title : window->menuBar()->actions()) {
        // Each menu is recorded as its object name and title, each item indented by two spaces,
        // and a separator as "-".
        seen.append(title->menu()->objectName() + u' ' + title->text());
        for (QAction* item : title->menu()->actions()) {
            seen.append(u"  "_s +
                        (item->isSeparator() ? u"-"_s : item->objectName() + u' ' + item->text()));
            // Every item must be enabled, visible and unchecked.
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
                       u"mnuRoster &Roster"_s,
                       u"  mnuViewRoster View Roster"_s,
                       u"  mnuClanRanks Clan Ranks…"_s,
                       u"  mnuExport Export Cards…"_s,
                       u"  mnuImport Import Cards…"_s,
                       u"  mnuOpenFolder Open Profiles Folder"_s,
                       u"  mnuOtherFolder Use Another Profiles Folder…"_s,
                       u"  mnuServer Address Book Server…"_s,
                       u"  mnuSyncNow Sync Now"_s,
                   }));
    QCOMPARE(window->findChild<QAction*>(u"mnuExit"_s)->shortcut(), QKeySequence(u"Ctrl+X"_s));
    // Create and Load take the platform's whole Save and Open bindings, which may hold more than
    // one sequence.
    QCOMPARE(window->findChild<QAction*>(u"mnuCreate"_s)->shortcuts(),
             QKeySequence::keyBindings(QKeySequence::Save));
    QCOMPARE(window->findChild<QAction*>(u"mnuLoad"_s)->shortcuts(),
             QKeySequence::keyBindings(QKeySequence::Open));
}

void MainWindowTest::saveWritesTheExactFile()
{
    // What a save that never finished left behind goes with the next save.
    const QString stale = folder->profiles().path + u"/~Mira.txt.Ab3dE9.tmp"_s;
    folder->writeProfile(u"~Mira.txt.Ab3dE9"_s, sampleFile.left(60));
    // Written as a profile and then renamed to give it the ".tmp" name.
    QVERIFY(QFile::rename(folder->profilePath(u"~Mira.txt.Ab3dE9"_s), stale));
    const utimbuf old{time(nullptr) - 120, time(nullptr) - 120};
    // Its modification time is set 120 seconds back, so it is an old leftover, not one a running
    // save could still be writing.
    QCOMPARE(utime(QFile::encodeName(stale).constData(), &old), 0);
    fillBoxes(sample);
    // The focus sits in Age before the save, and the save must leave it there.
    box(u"txtAge"_s)->setFocus();
    click(u"lblOk"_s);

    QCOMPARE(folder->readProfile(u"Ravel"_s), sampleFile);
    QCOMPARE(messages->shown, QList<Message>{savedMessage});
    QCOMPARE(boxTexts(), sample);
    QCOMPARE(QApplication::focusWidget(), box(u"txtAge"_s));
    QVERIFY(!QFileInfo::exists(stale));
}

void MainWindowTest::saveOverAnotherCardAsksFirst()
{
    // Another member's card of that name, never opened here: the save asks, and Cancel
    // writes nothing. Replace writes the card; saved from here, it is then saved again as
    // it always was.
    const QByteArray others = "another member's card\r\n";
    folder->writeProfile(u"Ravel"_s, others);
    fillBoxes(sample);
    triggerAction(*window, u"mnuCreate"_s);
    QCOMPARE(messages->asked.size(), 1);
    const Question& asked = messages->asked.first();
    // Replace is answer 0 and Cancel answer 1, which is also the escape.
    QCOMPARE(asked.buttons, QStringList({u"Replace"_s, u"Cancel"_s}));
    QCOMPARE(asked.escape, 1);
    QVERIFY2(asked.message.text.startsWith(u"A card for \"Ravel\" that was not opened here"_s),
             qPrintable(asked.message.text));
    QVERIFY(asked.message.text.contains(folder->profilePath(u"Ravel"_s)));
    // With no answer queued, the file is left as it was, as for Cancel.
    QCOMPARE(folder->readProfile(u"Ravel"_s), others); // Cancel
    QVERIFY(messages->shown.isEmpty());

    // Queues answer 0, Replace, for the next question.
    messages->answers = {0}; // Replace
    click(u"lblOk"_s);
    QCOMPARE(folder->readProfile(u"Ravel"_s), sampleFile);
    QCOMPARE(messages->shown, QList<Message>{savedMessage});
    // Only Ravel.txt is left: the save leaves no temporary file behind.
    QCOMPARE(QDir(folder->profiles().path).entryList(QDir::Files), QStringList{u"Ravel.txt"_s});

    box(u"txtAge"_s)->setText(u"20"_s);
    click(u"lblOk"_s);
    // Still two questions: the third save, of a card this window wrote, asks nothing.
    QCOMPARE(messages->asked.size(), 2);
    QVERIFY(folder->readProfile(u"Ravel"_s).contains("|Age|\r\n20\r\n"));
}

void MainWindowTest::cardChangedSinceItWasOpenedAsksFirst()
{
    // Opened here, then brought anew by a sync tool: the save asks before it replaces it.
    folder->writeProfile(u"Ravel"_s, sampleFile);
    box(u"txtUsername"_s)->setText(u"Ravel"_s);
    triggerAction(*window, u"mnuLoad"_s);
    QByteArray synced = sampleFile;
    // The file is changed on disk after the load, with the location rewritten.
    folder->writeProfile(u"Ravel"_s, synced.replace("Lyon", "Oslo"));
    click(u"lblOk"_s);
    QCOMPARE(messages->asked.size(), 1);
    // No answer was queued, so the changed file stays as the sync wrote it.
    QCOMPARE(folder->readProfile(u"Ravel"_s), synced);

    // Removed since (here from the roster, or by another machine): the save asks before it
    // brings the card back.
    QVERIFY(QFile::remove(folder->profilePath(u"Ravel"_s)));
    click(u"lblOk"_s); // Cancel, the question's escape
    QCOMPARE(messages->asked.size(), 2);
    QVERIFY2(messages->asked.last().message.text.startsWith(
                 u"The card of \"Ravel\" was removed from the profiles folder since it was opened "
                 "here"_s),
             qPrintable(messages->asked.last().message.text));
    QCOMPARE(messages->asked.last().buttons, QStringList({u"Save"_s, u"Cancel"_s}));
    // Cancelled, so the removed card is not brought back.
    QVERIFY(!QFileInfo::exists(folder->profilePath(u"Ravel"_s)));
    messages->answers = {0}; // Save
    click(u"lblOk"_s);
    QCOMPARE(messages->asked.size(), 3);
    // Saved when asked, the card comes back with the window's location, not the one the sync
    // wrote.
    QVERIFY(folder->readProfile(u"Ravel"_s).contains("|Location|\r\nLyon\r\n"));
}

void MainWindowTest::cardOfThisWindowIsSavedOverUnasked()
{
    // A card loaded here, and one saved from here, is saved again without a question.
    folder->writeProfile(u"Ravel"_s, sampleFile);
    box(u"txtUsername"_s)->setText(u"Ravel"_s);
    triggerAction(*window, u"mnuLoad"_s);
    box(u"txtAge"_s)->setText(u"20"_s);
    click(u"lblOk"_s);
    QStringList mira = sample;
    mira[3] = u"Mira"_s;
    // Index 3 is the user name, so this saves a second card that was never on disk; it is saved
    // twice below, and neither save asks.
    fillBoxes(mira);
    click(u"lblOk"_s);
    click(u"lblOk"_s);
    QVERIFY(messages->asked.isEmpty());
    QCOMPARE(messages->shown, QList<Message>(3, savedMessage));
    QVERIFY(folder->readProfile(u"Ravel"_s).contains("|Age|\r\n20\r\n"));
}

void MainWindowTest::saveKeepsWhatTheWindowDoesNotShow()
{
    // A card the roster or an address book gave more: the window edits its twelve fields
    // and saves the rest as it is on disk.
    MemberProfile card;
    // cardFields holds a pointer to a MemberProfile member for each field, in sample's order, so
    // .* writes sample[i] into the matching field.
    for (std::size_t i = 0; i < cardFields.size(); ++i)
        card.*cardFields[i].member = sample[i];
    card.steam = u"ravelsteam"_s;
    card.notes = u"Heals on Tuesdays.\nTanks on weekends."_s;
    card.kept = {{u"vCard"_s, u"ADR;TYPE=home:;;1 Main St;Lyon;;69001;France"_s},
                 {u"vCard"_s, u"N:Smith;Ravel;;;"_s}};
    // Success is read from a value that tests false.
    QVERIFY(!profile::save(folder->profiles(), card));
    box(u"txtUsername"_s)->setText(u"Ravel"_s);
    triggerAction(*window, u"mnuLoad"_s);
    box(u"txtLocation"_s)->setText(u"Paris"_s);
    click(u"lblOk"_s);
    QVERIFY(messages->asked.isEmpty());
    MemberProfile expected = card;
    expected.location = u"Paris"_s;
    // The whole card is compared, so the fields the window does not show, steam, notes and kept,
    // must come through the save unchanged.
    QCOMPARE(*profile::loadFile(folder->profiles().path, u"Ravel.txt"_s), expected);

    // Removed since, and saved again when asked: the rest comes back as the window had it.
    QVERIFY(QFile::remove(folder->profilePath(u"Ravel"_s)));
    box(u"txtLocation"_s)->setText(u"Rome"_s);
    // Answer 0 lets the removed card be written again.
    messages->answers = {0}; // Save it again
    click(u"lblOk"_s);
    QCOMPARE(messages->asked.size(), 1);
    expected.location = u"Rome"_s;
    QCOMPARE(*profile::loadFile(folder->profiles().path, u"Ravel.txt"_s), expected);

    // The real name edited: the address book's structured name of the old one goes with it.
    box(u"txtRealName"_s)->setText(u"Ravel Lune"_s);
    click(u"lblOk"_s);
    expected.realName = u"Ravel Lune"_s;
    // Editing the real name drops the last kept entry, the structured N: name, while the address
    // entry stays.
    expected.kept.removeLast();
    QCOMPARE(*profile::loadFile(folder->profiles().path, u"Ravel.txt"_s), expected);
}

void MainWindowTest::roundTripKeepsEveryField_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("plain") << sample;
    // The user name stays at index 3 in every row and is never empty, since it names the file.
    QTest::newRow("every field but the user name empty")
        << QStringList{{}, {}, {}, u"Ravel"_s, {}, {}, {}, {}, {}, {}, {}, {}};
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
    // Covers commas, embedded quotes, leading and trailing spaces, and an age that is one space.
    QTest::newRow("commas, quotes and leading spaces")
        << QStringList{u"Owls, Night"_s, u"  NO"_s,   u"Captain, 2nd"_s, u"Ravel"_s, u"a\"b"_s,
                       u"Smith,Ravel"_s, u" "_s,      u"Köln, DE"_s,     u",,"_s,    u"b\"c\" d"_s,
                       u"y, z "_s,       u"r@x.org"_s};
}

void MainWindowTest::roundTripKeepsEveryField()
{
    QFETCH(QStringList, texts);
    fillBoxes(texts);
    click(u"lblOk"_s);
    // The file is named by the user name typed at index 3.
    QVERIFY(QFileInfo::exists(folder->profilePath(texts[3])));

    // Clearing and then typing only the user name means the load must refill the other eleven
    // boxes itself.
    triggerAction(*window, u"mnuClear"_s);
    typeText(box(u"txtUsername"_s), texts[3]);
    triggerAction(*window, u"mnuLoad"_s);

    QCOMPARE(boxTexts(), texts);
    // Only the save's box was shown; the load adds none.
    QCOMPARE(messages->shown, QList<Message>{savedMessage}); // a load shows nothing
}

void MainWindowTest::quotedValuesLoseTheirQuotes()
{
    // A value typed between double quotes is written as typed and loads back without them.
    QStringList quoted = sample;
    // sample[4] is already Hoot, so this row loads back as sample without change.
    quoted[4] = u"\"Hoot\""_s;
    quoted[5] = u"\"Smith, Ravel\""_s;
    fillBoxes(quoted);
    click(u"lblOk"_s);
    triggerAction(*window, u"mnuClear"_s);
    typeText(box(u"txtUsername"_s), u"Ravel"_s);
    triggerAction(*window, u"mnuLoad"_s);

    QStringList loaded = sample;
    // Only the real name differs from sample: it loads without its quotes.
    loaded[5] = u"Smith, Ravel"_s;
    QCOMPARE(boxTexts(), loaded);
}

void MainWindowTest::loadTakesValuesByPosition()
{
    // Edited labels and separators, extra lines, and a user name line that differs from
    // the file's name: values are taken by position alone.
    folder->writeProfile(u"Ravel"_s, readFixture(u"edited-fixed-lines.txt"_s));
    typeText(box(u"txtUsername"_s), u"Ravel"_s);
    triggerAction(*window, u"mnuLoad"_s);

    QStringList expected = sample;
    // The user name comes from its line in the file, not from the file's name.
    expected[3] = u"Rav"_s;
    // The age differs from sample.
    expected[6] = u"23"_s;
    QCOMPARE(boxTexts(), expected);
    QVERIFY(messages->shown.isEmpty());
}

void MainWindowTest::loadsWindows1252Files()
{
    // The fixture is in Windows-1252, whose bytes 0x80 to 0x9F map to characters such as € and ’
    // where Latin-1 has control codes.
    folder->writeProfile(u"Zoë"_s, readFixture(u"windows-1252.txt"_s));
    typeText(box(u"txtUsername"_s), u"Zoë"_s);
    triggerAction(*window, u"mnuLoad"_s);
    QCOMPARE(boxTexts(),
             QStringList({u"Chevaliers de l'Été"_s, u"€CÉ"_s, u"Maître d’armes"_s, u"Zoë"_s,
                          u"Bötchen"_s, u"José Müller"_s, u"19"_s, u"Besançon"_s, u"zoe_aim"_s,
                          u"zoë@msn.example"_s, u"naïve_zoe"_s, u"zoe@example.fr"_s}));
}

void MainWindowTest::clearEmptiesTheBoxesOnly()
{
    fillBoxes(sample);
    click(u"lblOk"_s);
    // Taken after the save, so the check below shows that Clear writes and deletes nothing.
    const auto before = folder->snapshot();
    box(u"txtMsn"_s)->setFocus();

    triggerAction(*window, u"mnuClear"_s);
    QCOMPARE(boxTexts(), QStringList(12));
    QCOMPARE(QApplication::focusWidget(), box(u"txtMsn"_s));
    QCOMPARE(folder->snapshot(), before);
    // The one message is the earlier save's; Clear shows none.
    QCOMPARE(messages->shown.size(), 1);
}

void MainWindowTest::loadFailureChangesNothing()
{
    // A named pipe where the profile should be: refused at once, never waited on.
    QCOMPARE(mkfifo(QFile::encodeName(folder->profilePath(u"Ravel"_s)).constData(), 0600), 0);
    const auto before = folder->snapshot();
    fillBoxes(sample);

    triggerAction(*window, u"mnuLoad"_s);

    QCOMPARE(boxTexts(), sample);
    QCOMPARE(messages->shown.size(), 1);
    // The one message is a failure report naming the profile's path.
    QVERIFY(isFailureReport(messages->shown.first(), 104, u"/Profiles/Ravel.txt"_s));
    QCOMPARE(folder->snapshot(), before);
    QVERIFY(window->isVisible()); // the program goes on
}

void MainWindowTest::saveFailureKeepsTheOldFile()
{
    const QByteArray old = "the earlier profile, kept as it was\r\n";
    folder->writeProfile(u"Ravel"_s, old);
    const auto before = folder->snapshot();
    fillBoxes(sample);
    // The name already has a card not opened here, so Replace is queued to get past the question
    // to the write.
    messages->answers = {0}; // Replace it

    {
        // The limit holds only inside this block, so it is lifted before the checks below.
        const FileSizeLimit full(64);
        click(u"lblOk"_s);
    }

    // An unchanged snapshot means the old file is intact and no temporary file is left.
    QCOMPARE(folder->snapshot(), before);
    QCOMPARE(messages->shown.size(), 1); // the report, and no success box
    QVERIFY(isFailureReport(messages->shown.first(), 106, u"/Profiles/Ravel.txt"_s));
    QCOMPARE(boxTexts(), sample);
}

void MainWindowTest::noUserNameSavesNothing()
{
    // Before, Ok wrote a hidden file ".txt".
    QStringList noName = sample;
    // Two spaces count as no user name.
    noName[3] = u"  "_s;
    fillBoxes(noName);
    const auto before = folder->snapshot();
    click(u"lblOk"_s);

    QCOMPARE(folder->snapshot(), before);
    QCOMPARE(messages->shown.size(), 1);
    QVERIFY(isFailureReport(messages->shown.first(), 101, u"A user name is needed"_s));
    QCOMPARE(boxTexts(), noName);
}

void MainWindowTest::failureReportIsPlainText()
{
    // A user name is data: the box that reports it shows its markup as typed, links dead.
    const QString username = u"<h1>x</h1><a href=\"file:///etc/passwd\">details</a>"_s;
    box(u"txtUsername"_s)->setText(username);
    triggerAction(*window, u"mnuLoad"_s);
    QCOMPARE(messages->shown.size(), 1);
    QVERIFY(isFailureReport(messages->shown.first(), 101, username));

    // Builds the real box from the logged message, so its settings can be checked without showing
    // it.
    const std::unique_ptr<QMessageBox> shown = makeMessageBox(messages->shown.first());
    QCOMPARE(shown->textFormat(), Qt::PlainText);
    // The label that QMessageBox names qt_msgbox_label carries the text.
    auto* label = shown->findChild<QLabel*>(u"qt_msgbox_label"_s);
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), messages->shown.first().text);
    QVERIFY(!label->openExternalLinks());
    QVERIFY(!(label->textInteractionFlags() &
              (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard)));
    // Links are off, but the text can still be selected with the mouse.
    QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
}

void MainWindowTest::userNameOffersSavedNames()
{
    for (const QString& name : {u"Ravel"_s, u"Other"_s})
        folder->writeProfile(name, sampleFile);
    QStringList rav = sample;
    // A name that differs from Ravel only in case, and a different age, so a load of Ravel can be
    // told apart from it.
    rav[3] = u"rav"_s;
    rav[6] = u"23"_s;
    fillBoxes(rav);
    click(u"lblOk"_s); // saved after the others: the list is read when the box takes the focus
    triggerAction(*window, u"mnuClear"_s);
    // Waits until the test program reports the card names as known, before the box can offer them.
    QTRY_VERIFY(test->cardsKnown());

    QLineEdit* username = box(u"txtUsername"_s);
    username->setFocus();
    typeText(username, u"RA"_s);
    QCompleter* completer = username->completer();
    QVERIFY(completer);
    QTRY_VERIFY(completer->popup()->isVisible());
    // "RA" matches rav and Ravel without regard to case, but not Other.
    QCOMPARE(completer->completionCount(), 2);
    QStringList offered;
    for (int row = 0; row < completer->completionCount(); ++row) {
        // Each row is made current in turn to read its completion.
        completer->setCurrentRow(row);
        offered.append(completer->currentCompletion());
    }
    QCOMPARE(offered, QStringList({u"rav"_s, u"Ravel"_s}));

    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    // Two Down presses move to the second row, Ravel, and Return takes it.
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(username->text(), u"Ravel"_s);
    QVERIFY(!completer->popup()->isVisible());
    QCOMPARE(messages->shown.size(), 1); // the save's box only: choosing saved nothing

    triggerAction(*window, u"mnuLoad"_s);
    // Loading the chosen name gives sample, not the rav card.
    QCOMPARE(boxTexts(), sample);
}

void MainWindowTest::namesThatHideCharactersShowThem()
{
    // Four files that look like "Admin" and one that breaks onto a second line: the list
    // shows each as it is, on one line; the look-alike in another script is a real name.
    for (const QString& name : {u"Admin"_s, u"Admin\u200B"_s, u"Adm\u0456n"_s,
                                u"A\u202Edmin\u202C"_s, u"Admin\u2028Profile deleted"_s})
        folder->writeProfile(name, sampleFile);
    QTRY_VERIFY(test->cardsKnown());
    QLineEdit* username = box(u"txtUsername"_s);
    username->setFocus();
    typeText(username, u"A"_s);
    QCompleter* completer = username->completer();
    QTRY_VERIFY(completer->popup()->isVisible());
    QStringList shown;
    // Reads the completion model's display text, the form the list shows.
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
        shown.append(completer->completionModel()->index(row, 0).data().toString());
    // Sorted, so the list's own order plays no part in the check.
    shown.sort();
    // Invisible and line-breaking characters show as <U+XXXX>; the Cyrillic letter stays as it is,
    // since it is a real letter.
    QCOMPARE(shown, QStringList({u"A<U+202E>dmin<U+202C>"_s, u"Admin"_s, u"Admin<U+200B>"_s,
                                 u"Admin<U+2028>Profile deleted"_s, u"Adm\u0456n"_s}));
}

void MainWindowTest::userNameKeysWithoutTheList()
{
    // Esc closes the list; then Enter and Esc do nothing; Ctrl+X quits even with the list open.
    folder->writeProfile(u"Ravel"_s, sampleFile);
    QTRY_VERIFY(test->cardsKnown());
    QLineEdit* username = box(u"txtUsername"_s);
    username->setFocus();
    typeText(username, u"Ra"_s);
    QCompleter* completer = username->completer();
    QVERIFY(completer);
    QTRY_VERIFY(completer->popup()->isVisible());
    // Esc on the list closes only the list.
    QTest::keyClick(completer->popup(), Qt::Key_Escape);
    QVERIFY(!completer->popup()->isVisible());
    const auto before = folder->snapshot();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(username, key);
    // With the list closed, Return and Esc leave the text, the files and the window as they were.
    QCOMPARE(username->text(), u"Ra"_s);
    QVERIFY(messages->shown.isEmpty());
    QCOMPARE(folder->snapshot(), before);
    QVERIFY(window->isVisible());

    typeText(username, u"v"_s);
    QTRY_VERIFY(completer->popup()->isVisible());
    username->selectAll();
    // Ctrl+X sent to the open list still quits, and the selected text is not cut.
    QTest::keyClick(completer->popup(), Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!window->isVisible());
    QCOMPARE(username->text(), u"Rav"_s); // not cut
}

void MainWindowTest::clickBesideTheNamesMovesTheFocus()
{
    // "Ma" offers Mateusz; a click on Bots Name closes the list and takes the focus there,
    // so "Hoot" is typed where it was meant to go, not on into the user name.
    folder->writeProfile(u"Mateusz"_s, sampleFile);
    QTRY_VERIFY(test->cardsKnown());
    QLineEdit* username = box(u"txtUsername"_s);
    username->setFocus();
    typeText(username, u"Ma"_s);
    QCompleter* completer = username->completer();
    QTRY_VERIFY(completer->popup()->isVisible());

    QLineEdit* bots = box(u"txtBotsName"_s);
    QWindow* handle = window->windowHandle();
    // The centre of the Bots Name box in the main window's coordinates.
    const QPointF at = bots->mapTo(window, QPointF(bots->rect().center()));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Sent through the window system and delivered at once, so the open list meets the press
        // as it would a real click, not as an event sent straight to the box.
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            handle, at, handle->mapToGlobal(at),
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type);
    }
    QTRY_VERIFY(!completer->popup()->isVisible());
    QCOMPARE(QApplication::focusWidget(), bots);
    typeText(QApplication::focusWidget(), u"Hoot"_s);
    // The typing lands in Bots Name and the user name keeps "Ma".
    QCOMPARE(username->text(), u"Ma"_s);
    QCOMPARE(bots->text(), u"Hoot"_s);
}

void MainWindowTest::tabWalksTheBoxesAndWraps()
{
    // The focus starts in Clan Name, as opensEmptyWithFocusInClanName checks; twelve Tabs visit
    // the other eleven boxes and come back to it, 13 names in all.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, boxNames + QStringList{u"txtClanName"_s});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Backtab from the first box wraps to the last, E-Mail.
    QCOMPARE(QApplication::focusWidget(), box(u"txtEmail"_s));
}

void MainWindowTest::saveAndLoadFromTheKeyboard()
{
    // Ctrl+S and Ctrl+O, from whichever box has the focus.
    fillBoxes(sample);
    // The Save keys work from a box other than the user name.
    QTest::keySequence(box(u"txtAge"_s), QKeySequence::Save);
    QCOMPARE(folder->readProfile(u"Ravel"_s), sampleFile);
    QCOMPARE(messages->shown, QList<Message>{savedMessage});

    triggerAction(*window, u"mnuClear"_s);
    box(u"txtUsername"_s)->setText(u"Ravel"_s);
    QTest::keySequence(box(u"txtUsername"_s), QKeySequence::Open);
    QCOMPARE(boxTexts(), sample);
}

void MainWindowTest::ctrlXQuitsWithoutCutting()
{
    QLineEdit* clan = box(u"txtClanName"_s);
    typeText(clan, u"Night Owls"_s);
    clan->selectAll();
    // A known clipboard text, so the check below shows that nothing was cut.
    QApplication::clipboard()->setText(u"before"_s);

    QTest::keyClick(clan, Qt::Key_X, Qt::ControlModifier);

    QVERIFY(!window->isVisible());
    // Ctrl+X closes the window; the text stays, and the clipboard keeps its earlier text.
    QCOMPARE(clan->text(), u"Night Owls"_s);
    QCOMPARE(QApplication::clipboard()->text(), u"before"_s);
}

void MainWindowTest::copyAndPasteStillWork()
{
    QLineEdit* clan = box(u"txtClanName"_s);
    typeText(clan, u"Night Owls"_s);
    clan->selectAll();
    // Unlike Ctrl+X, Ctrl+C copies.
    QTest::keyClick(clan, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"Night Owls"_s);

    QLineEdit* tag = box(u"txtClanTag"_s);
    tag->setFocus();
    QTest::keyClick(tag, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(tag->text(), u"Night Owls"_s);
    // The window stays open after copy and paste.
    QVERIFY(window->isVisible());
}

void MainWindowTest::enterAndEscDoNothing()
{
    fillBoxes(sample);
    const auto before = folder->snapshot();
    // Return, keypad Enter and Esc in a filled box change nothing.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(box(u"txtYahoo"_s), key);
    QVERIFY(window->isVisible());
    QVERIFY(messages->shown.isEmpty());
    QCOMPARE(folder->snapshot(), before);
    QCOMPARE(boxTexts(), sample);
}

void MainWindowTest::closingTheWindowEndsTheProgram()
{
    // The close is queued, so it runs inside runEventLoop; the program must then end the loop,
    // which must return 0.
    QTimer::singleShot(0, window, &QWidget::close);
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
