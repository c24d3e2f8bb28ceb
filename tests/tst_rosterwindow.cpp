// The roster window and the Roster menu, driven as a user drives them.

#include "profile/CardStore.h"
#include "program/Settings.h"
#include "roster/RosterModel.h"
#include "roster/VCard.h"
#include "support/HeldReads.h"
#include "support/TestProgram.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

MemberProfile card(const QString& username, const QString& location = u"Lyon"_s)
{
    return {u"Night Owls"_s, u"NO"_s,  u"Captain"_s, username,   u"Hoot"_s,  u"R S"_s,
            u"19"_s,         location, u"aim"_s,     u"m@s.n"_s, u"yahoo"_s, u"r@x.org"_s};
}

// A double click as the window system gives it: the second press comes as a press, then as
// a double click.
void doubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &twice);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

} // namespace

class RosterWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuHoldsTheItems();
    void viewRosterOpensOneWindow();
    void filterBoxNarrowsTheRows();
    void enterOpensTheCardInTheMainWindow();
    void unreadableCardIsGreyedAndSaysWhy();
    void cellsLookAsTheStyleDrawsThem();
    void deleteAsksThenMovesToTheTrash();
    void savedCardsAppearByThemselves();
    void exportTakesTheSelectedCards();
    void exportWaitsForTheFolderToBeRead();
    void exportGoesOnWhileTheFolderNeverRests();
    void importSumsUp();
    void openProfilesFolderHandsTheFolderOver();
    void useAnotherProfilesFolder();
    void openingOverChangesAsksFirst();
    void withTheCardWindowClosedNothingOpens();
    void statusLineReachesScreenReaders();
    void importRunsBesideTheWindows();

    void cardPanelEditsAndSavesTheCurrentCard();
    void newCardSavesThroughTheSameQuestions();
    void aSaveKeepsTheVersionItWrote();
    void unsavedChangesAskBeforeAnotherCardIsShown();
    void keysMoveFromTheFilterIntoTheTable();
    void panelKeepsItsCardWhileTheTableChanges();
    void selectionAndScrollSurviveABurst();
    void chosenUnreadableCardsStayChosen();
    void clanRanksSortTheRankColumn();
    void clanRanksAskBeforeReplacingAClanmates();
    void keepsItsSizeAndColumnsWithinTheScreen();

private:
    void openRoster();
    void waitForTheFolder() const;
    QTableView* table() const;
    QStringList shownNames() const;
    QWidget* roster() const { return shownWindow(u"frmRoster"_s); }
    frmMain& mainWindow() const { return test->program->mainWindow(); }
    QString box(const QString& name) const
    {
        return mainWindow().findChild<QLineEdit*>(name)->text();
    }

    // The control of the roster's card panel that screen readers know by that name.
    template <typename Control = QWidget>
    Control* panel(const QString& accessibleName) const
    {
        for (auto* control : roster()->findChildren<Control*>()) {
            if (control->accessibleName() == accessibleName && control->isVisible())
                return control;
        }
        return nullptr;
    }
    void clickRow(const QString& username) const;
    void typeInto(const QString& accessibleName, const QString& text) const;

    std::unique_ptr<TestProgram> test;
};

void RosterWindowTest::initTestCase()
{
    // The trash of a data folder of the test's own, wherever the test is run.
    QStandardPaths::setTestModeEnabled(true);
}

void RosterWindowTest::init()
{
    test = std::make_unique<TestProgram>();
    for (const QString& name : {u"Mira"_s, u"Ravel"_s, u"Hoot"_s})
        QVERIFY(!profile::save(test->folder.profiles(), card(name)));
    QVERIFY(!profile::save(test->folder.profiles(), card(u"Zoë"_s, u"Köln"_s)));
}

void RosterWindowTest::cleanup()
{
    test.reset();
    setChosenProfilesFolder({});
    setRosterLayout({});
}

void RosterWindowTest::openRoster()
{
    triggerAction(mainWindow(), u"mnuViewRoster"_s);
    QVERIFY(roster());
    QTRY_COMPARE_WITH_TIMEOUT(table()->model()->rowCount(), 4, 5000);
    waitForTheFolder();
}

void RosterWindowTest::waitForTheFolder() const
{
    // The rows are sorted once the folder is read, when the status line stops saying so.
    const auto* status = roster()->findChild<QLabel*>(u"lblStatus"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!status->text().endsWith(u"Reading the folder…"_s), 10'000);
}

QTableView* RosterWindowTest::table() const
{
    return roster()->findChild<QTableView*>(u"tblCards"_s);
}

QStringList RosterWindowTest::shownNames() const
{
    QStringList names;
    for (int row = 0; row < table()->model()->rowCount(); ++row)
        names.append(table()->model()->index(row, 3).data().toString());
    return names;
}

void RosterWindowTest::menuHoldsTheItems()
{
    QMenu* menu = mainWindow().findChild<QMenu*>(u"mnuRoster"_s);
    QVERIFY(menu);
    QCOMPARE(menu->title(), u"&Roster"_s);
    QCOMPARE(mainWindow().menuBar()->actions().last(), menu->menuAction()); // after Updater
    QStringList items;
    for (QAction* item : menu->actions())
        items.append(item->text());
    QCOMPARE(items, QStringList({u"View Roster"_s, u"Clan Ranks…"_s, u"Export Cards…"_s,
                                 u"Import Cards…"_s, u"Open Profiles Folder"_s,
                                 u"Use Another Profiles Folder…"_s, u"Address Book Server…"_s,
                                 u"Sync Now"_s}));
    QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(u"Ctrl+R"_s));
    QCOMPARE(menu->actions().last()->shortcut(), QKeySequence(u"F5"_s));
}

void RosterWindowTest::viewRosterOpensOneWindow()
{
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    QTest::keyClick(mainWindow().findChild<QLineEdit*>(u"txtAge"_s), Qt::Key_R,
                    Qt::ControlModifier);
    QWidget* window = roster();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Roster"_s);
    QVERIFY(window->maximumWidth() > 2000); // resizable
    QTRY_COMPARE(table()->model()->rowCount(), 4);
    waitForTheFolder();
    QCOMPARE(shownNames(), QStringList({u"Hoot"_s, u"Mira"_s, u"Ravel"_s, u"Zoë"_s}));
    QStringList headers;
    for (int section = 0; section < table()->model()->columnCount(); ++section)
        headers.append(table()->model()->headerData(section, Qt::Horizontal).toString());
    QCOMPARE(headers.first(), u"Clan Name"_s);
    QCOMPARE(headers.last(), u"File"_s);
    const auto* status = window->findChild<QLabel*>(u"lblStatus"_s);
    QTRY_COMPARE(status->text(),
                 u"Showing 4 of 4 cards from "_s + test->folder.profiles().path + u"."_s);
    const auto accessibleName = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    QCOMPARE(accessibleName(table()), u"Cards"_s);
    QCOMPARE(accessibleName(window->findChild<QLineEdit*>(u"txtFilter"_s)), u"Filter"_s);

    // Chosen again: the same window, restored when minimised.
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    triggerAction(mainWindow(), u"mnuViewRoster"_s);
    QCOMPARE(roster(), window);
    QTRY_VERIFY(!window->isMinimized());
}

void RosterWindowTest::filterBoxNarrowsTheRows()
{
    openRoster();
    QWidget* window = roster();
    auto* filter = window->findChild<QLineEdit*>(u"txtFilter"_s);
    QTest::keyClicks(filter, u"koln owls"_s);
    QTRY_COMPARE(shownNames(), QStringList{u"Zoë"_s});
    QTRY_COMPARE(window->findChild<QLabel*>(u"lblStatus"_s)->text().left(20),
                 u"Showing 1 of 4 cards"_s);
    filter->clear();
    QTRY_COMPARE(shownNames().size(), 4);
}

void RosterWindowTest::enterOpensTheCardInTheMainWindow()
{
    openRoster();
    QWidget* window = roster();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    table()->setFocus();
    table()->setCurrentIndex(table()->model()->index(3, 0)); // Zoë
    QTest::keyClick(table(), Qt::Key_Return);
    QCOMPARE(box(u"txtUsername"_s), u"Zoë"_s);
    QCOMPARE(box(u"txtLocation"_s), u"Köln"_s);
    QTRY_VERIFY(mainWindow().isActiveWindow());

    // A double click too, on another row.
    const QModelIndex mira = table()->model()->index(1, 7);
    const QPoint at = table()->visualRect(mira).center();
    doubleClick(table()->viewport(), at);
    QCOMPARE(box(u"txtUsername"_s), u"Mira"_s);
    QVERIFY(test->messages.shown.isEmpty());
}

void RosterWindowTest::unreadableCardIsGreyedAndSaysWhy()
{
    test->folder.writeProfile(u"Broken"_s, "only a line\r\n");
    triggerAction(mainWindow(), u"mnuViewRoster"_s);
    QTRY_COMPARE(table()->model()->rowCount(), 5);
    // Counted once the folder is read; the rows are in their order by then.
    QTRY_VERIFY(roster()
                    ->findChild<QLabel*>(u"lblStatus"_s)
                    ->text()
                    .endsWith(u" One of them cannot be read."_s));
    int broken = -1;
    for (int row = 0; row < 5; ++row) {
        if (table()->model()->index(row, 12).data().toString() == u"Broken.txt"_s)
            broken = row;
    }
    QVERIFY(broken >= 0);
    const QModelIndex cell = table()->model()->index(broken, 12);
    QVERIFY(cell.data(Qt::ToolTipRole).toString().startsWith(u"Error 105: "_s));
    QStyleOptionViewItem option;
    option.state = QStyle::State_Enabled;
    auto* delegate = qobject_cast<QStyledItemDelegate*>(table()->itemDelegate());
    QVERIFY(delegate);
    // The member is protected; naming it through a subclass reaches it without a false cast.
    struct Open : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    const auto initStyleOption = &Open::initStyleOption;
    (delegate->*initStyleOption)(&option, cell);
    QVERIFY(!(option.state & QStyle::State_Enabled)); // drawn greyed

    // Opened, it fails as Load Profile does, with the same box, and the card stays.
    mainWindow().findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"kept"_s);
    test->messages.answers = {1}; // Discard the change
    table()->setCurrentIndex(cell);
    emit table()->activated(cell);
    QCOMPARE(test->messages.shown.size(), 1);
    QVERIFY(isFailureReport(test->messages.shown.first(), 105, u"Broken.txt"_s));
    QCOMPARE(box(u"txtUsername"_s), u"kept"_s);

    // Its tooltip says why as plain text, whatever the file's name looks like.
    test->folder.writeProfile(u"<b>Bold"_s, "only a line\r\n");
    QTRY_COMPARE(table()->model()->rowCount(), 6);
    int bold = -1;
    for (int row = 0; row < 6; ++row) {
        if (table()->model()->index(row, 12).data().toString() == u"<b>Bold.txt"_s)
            bold = row;
    }
    QVERIFY(bold >= 0);
    const QPoint at = table()->visualRect(table()->model()->index(bold, 12)).center();
    QHelpEvent help(QEvent::ToolTip, at, table()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table()->viewport(), &help);
    QVERIFY2(QToolTip::text().contains(u"&lt;b&gt;Bold.txt"_s), qPrintable(QToolTip::text()));
}

void RosterWindowTest::cellsLookAsTheStyleDrawsThem()
{
    // The table draws its cells by a shorter way than the style's: pixel for pixel the same,
    // greyed, chosen, under the mouse, in either direction, fitting or cut short.
    QVERIFY(!profile::save(test->folder.profiles(),
                           card(u"Ysolde"_s, u"Llanfairpwllgwyngyllgogerychwyrndrobwll"_s)));
    test->folder.writeProfile(u"Broken"_s, "only a line\r\n");
    triggerAction(mainWindow(), u"mnuViewRoster"_s);
    QTRY_COMPARE(table()->model()->rowCount(), 6);
    waitForTheFolder();
    auto* delegate = qobject_cast<QStyledItemDelegate*>(table()->itemDelegate());
    QVERIFY(delegate);
    const QStyle::State enabled = QStyle::State_Enabled;
    const QList<QStyle::State> states = {
        enabled | QStyle::State_Active, enabled | QStyle::State_Active | QStyle::State_Selected,
        enabled | QStyle::State_Selected, enabled | QStyle::State_Active | QStyle::State_MouseOver};
    const QAbstractItemModel* model = table()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            for (const QStyle::State state : states) {
                for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                    QStyleOptionViewItem option;
                    option.initFrom(table());
                    option.widget = table();
                    option.state = state;
                    option.direction = direction;
                    option.rect = QRect({2, 3}, table()->visualRect(cell).size());
                    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
                    option.textElideMode = table()->textElideMode();
                    option.showDecorationSelected = true;
                    QImage drawn(option.rect.size() + QSize(4, 6), QImage::Format_ARGB32);
                    drawn.fill(Qt::white);
                    QImage styled = drawn;
                    {
                        QPainter painter(&drawn);
                        delegate->paint(&painter, option, cell);
                    }
                    {
                        QPainter painter(&styled);
                        delegate->QStyledItemDelegate::paint(&painter, option, cell);
                    }
                    QVERIFY2(drawn == styled,
                             qPrintable(u"row %1, column %2, state %3, direction %4"_s.arg(row)
                                            .arg(column)
                                            .arg(int(state))
                                            .arg(int(direction))));
                }
            }
        }
    }
}

void RosterWindowTest::deleteAsksThenMovesToTheTrash()
{
    openRoster();
    QWidget* window = roster();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    table()->setFocus();
    table()->selectRow(1); // Mira
    table()->selectionModel()->select(table()->model()->index(2, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);

    test->messages.answers = {1}; // Cancel
    QTest::keyClick(table(), Qt::Key_Delete);
    QCOMPARE(test->messages.asked.size(), 1);
    const Question& asked = test->messages.asked.first();
    QCOMPARE(asked.message.text, u"Move the 2 cards of \"Mira\", \"Ravel\" to the trash?"_s);
    QCOMPARE(asked.buttons, QStringList({u"Move to Trash"_s, u"Cancel"_s}));
    QVERIFY(QFileInfo::exists(test->folder.profilePath(u"Mira"_s)));

    test->messages.answers = {0};
    QTest::keyClick(table(), Qt::Key_Delete);
    QVERIFY(!QFileInfo::exists(test->folder.profilePath(u"Mira"_s)));
    // One card: its question, with every argument it names filled in.
    QTest::failOnWarning(QRegularExpression(u"QString::arg"_s));
    QTRY_COMPARE(table()->model()->rowCount(), 2);
    table()->selectRow(0);
    test->messages.answers = {1};
    QTest::keyClick(table(), Qt::Key_Delete);
    QCOMPARE(test->messages.asked.last().message.text,
             u"Move the card of \"Hoot\" to the trash?"_s);
    QVERIFY(!QFileInfo::exists(test->folder.profilePath(u"Ravel"_s)));
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Trash/files"_s;
    QVERIFY(QFileInfo::exists(trash + u"/Mira.txt"_s));
    QTRY_COMPARE(shownNames(), QStringList({u"Hoot"_s, u"Zoë"_s}));

    // The same from the table's context menu.
    QAction* remove = window->findChild<QAction*>(u"mnuDeleteCards"_s);
    QVERIFY(table()->actions().contains(remove));
}

void RosterWindowTest::savedCardsAppearByThemselves()
{
    openRoster();
    // Saved by the main window, and by another program into the same folder.
    for (const auto& [name, value] :
         {std::pair{u"txtUsername"_s, u"Tamsin"_s}, std::pair{u"txtClanRank"_s, u"Scout"_s}})
        mainWindow().findChild<QLineEdit*>(name)->setText(value);
    triggerAction(mainWindow(), u"mnuCreate"_s);
    QVERIFY(!profile::save(test->folder.profiles(), card(u"Aldo"_s)));
    QTRY_COMPARE(shownNames(),
                 QStringList({u"Aldo"_s, u"Hoot"_s, u"Mira"_s, u"Ravel"_s, u"Tamsin"_s, u"Zoë"_s}));
}

void RosterWindowTest::exportTakesTheSelectedCards()
{
    QTemporaryDir out;
    const QString file = out.filePath(u"two.csv"_s);
    openRoster();
    QWidget* window = roster();
    table()->selectRow(0);
    table()->selectionModel()->select(table()->model()->index(3, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    test->files.choices = {{file}};
    triggerAction(mainWindow(), u"mnuExport"_s);
    QCOMPARE(test->files.requests.size(), 1);
    QCOMPARE(test->files.requests.first().kind, FileRequest::Kind::SaveFile);
    QTRY_COMPARE(test->messages.shown.size(), 1); // written away from the windows' thread
    QCOMPARE(test->messages.shown.first().text, u"Exported 2 cards to "_s + file + u"."_s);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray csv = written.readAll();
    QVERIFY(csv.contains("Hoot") && csv.contains("Zo\xC3\xAB"));
    QVERIFY(!csv.contains("Mira"));

    // With the roster closed, every card that can be read.
    window->close();
    QTRY_VERIFY(!roster());
    test->folder.writeProfile(u"Broken"_s, "only a line\r\n");
    QTRY_COMPARE(test->program->cardIndex().count(), 5); // heard of by the program's index
    test->files.choices = {{out.filePath(u"all.csv"_s)}};
    triggerAction(mainWindow(), u"mnuExport"_s);
    QTRY_COMPARE(test->messages.shown.size(), 2);
    QCOMPARE(test->messages.shown.last().text,
             u"Exported 4 cards to "_s + out.filePath(u"all.csv"_s) +
                 u".\n1 card that could not be read was left out."_s);
}

void RosterWindowTest::exportGoesOnWhileTheFolderNeverRests()
{
    // A tool that writes a card again as soon as it was read keeps the folder looked at
    // without a pause: the export waits for the look under way, not for a pause.
    openRoster();
    auto& index = const_cast<roster::CardIndex&>(test->program->cardIndex());
    // The reader is changed while nothing is read or about to be.
    QTRY_VERIFY(test->cardsKnown() && index.isUpToDate());
    struct Writer {
        std::atomic<bool> writing{true};
        std::atomic<int> looks{0};
    };
    auto writer = std::make_shared<Writer>();
    test->readCard = [writer, profiles = test->folder.profiles(),
                      &index](const profile::OpenFolder& folder, const QString& fileName,
                              profile::FileStamp* stamp) {
        auto read = profile::loadCard(folder, fileName, stamp);
        if (fileName == u"Aldo.txt"_s && writer->writing) {
            const int look = ++writer->looks;
            (void)profile::save(profiles, card(u"Aldo"_s, u"Oslo"_s + QString(look % 7, u'!')));
            QMetaObject::invokeMethod(&index, [&index] { index.lookAt({u"Aldo.txt"_s}); });
        }
        return read;
    };
    const auto stopWriting = qScopeGuard([&] {
        writer->writing = false;
        QTRY_VERIFY(!index.isReading());
    });
    QVERIFY(!profile::save(test->folder.profiles(), card(u"Aldo"_s)));
    QTRY_VERIFY(writer->looks >= 3);

    QTemporaryDir out;
    const QString file = out.filePath(u"all.vcf"_s);
    test->files.choices = {{file}};
    // Looks go on ending while the file is chosen, in a dialog's own loop: the export is
    // asked for once.
    test->files.whileAsked = [&](const FileRequest&) {
        const quint64 until = index.looksEnded() + 2;
        QEventLoop dialog;
        connect(&index, &roster::CardIndex::lookEnded, &dialog, [&] {
            if (index.looksEnded() >= until)
                dialog.quit();
        });
        dialog.exec();
    };
    table()->selectionModel()->clear();
    triggerAction(mainWindow(), u"mnuExport"_s);
    QTRY_COMPARE(test->messages.shown.size(), 1);
    QCOMPARE(test->files.requests.size(), 1);
    QCOMPARE(test->messages.shown.first().text, u"Exported 5 cards to "_s + file + u"."_s);
    QVERIFY(index.isReading());
    QVERIFY(!mainWindow().findChild<QProgressDialog*>());
}

void RosterWindowTest::importSumsUp()
{
    ProgramFolder elsewhere;
    QVERIFY(!profile::save(elsewhere.profiles(), card(u"Mira"_s, u"Oslo"_s)));
    QVERIFY(!profile::save(elsewhere.profiles(), card(u"Aldo"_s)));
    test->files.choices = {{elsewhere.profilePath(u"Mira"_s), elsewhere.profilePath(u"Aldo"_s)}};
    test->messages.answers = {0}; // Replace
    triggerAction(mainWindow(), u"mnuImport"_s);
    QTRY_COMPARE(test->messages.shown.size(), 1);
    QCOMPARE(test->messages.asked.size(), 1);
    QCOMPARE(test->messages.asked.first().buttons,
             QStringList({u"Replace"_s, u"Replace All"_s, u"Skip"_s, u"Skip All"_s}));
    QVERIFY(test->messages.asked.first().message.text.contains(u"\"Mira\""_s));
    QCOMPARE(test->messages.shown.first().text,
             u"2 cards imported from 2 files.\nAdded 1: \"Aldo\".\nReplaced 1: \"Mira\".\n"
             "Skipped: none.\nRefused: none."_s);
    QCOMPARE(profile::load(test->folder.profiles(), u"Mira"_s)->location, u"Oslo"_s);
}

void RosterWindowTest::openProfilesFolderHandsTheFolderOver()
{
    triggerAction(mainWindow(), u"mnuOpenFolder"_s);
    QCOMPARE(test->urls.opened, QList<QUrl>{QUrl::fromLocalFile(test->folder.profiles().path)});
    QVERIFY(test->messages.shown.isEmpty());

    test->urls.desktopOpens = false;
    triggerAction(mainWindow(), u"mnuOpenFolder"_s);
    QCOMPARE(test->messages.shown.size(), 1);
    QVERIFY(isFailureReport(test->messages.shown.first(), 404, test->folder.profiles().path));
}

void RosterWindowTest::useAnotherProfilesFolder()
{
    // A folder a sync tool shares: chosen, kept in the settings file, and used at once by
    // the card and the roster; then back to the default.
    QTemporaryDir shared;
    QVERIFY(!profile::save({shared.path()}, card(u"Clanmate"_s)));
    openRoster();
    mainWindow().findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"Mira"_s);
    triggerAction(mainWindow(), u"mnuLoad"_s);

    test->messages.answers = {0}; // Choose Folder…
    test->files.choices = {{shared.path()}};
    triggerAction(mainWindow(), u"mnuOtherFolder"_s);
    QCOMPARE(test->messages.asked.first().buttons, QStringList({u"Choose Folder…"_s, u"Cancel"_s}));
    QCOMPARE(test->files.requests.first().kind, FileRequest::Kind::Folder);
    QCOMPARE(*chosenProfilesFolder(), shared.path());
    QTRY_COMPARE(shownNames(), QStringList{u"Clanmate"_s});
    waitForTheFolder();
    QVERIFY(roster()->findChild<QLabel*>(u"lblStatus"_s)->text().endsWith(shared.path() + u'.'));
    mainWindow().findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"Clanmate"_s);
    triggerAction(mainWindow(), u"mnuLoad"_s);
    QCOMPARE(box(u"txtClanName"_s), u"Night Owls"_s);
    // Mira of the folder before was opened there; the shared folder's Mira is another card.
    QVERIFY(!profile::save({shared.path()}, card(u"Mira"_s, u"Rome"_s)));
    mainWindow().findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"Mira"_s);
    const qsizetype askedBefore = test->messages.asked.size();
    triggerAction(mainWindow(), u"mnuCreate"_s);
    QCOMPARE(test->messages.asked.size(), askedBefore + 1);
    QCOMPARE(profile::load({shared.path()}, u"Mira"_s)->location, u"Rome"_s);

    // A folder that cannot be used is refused, saying why; nothing changes.
    test->messages.answers = {0};
    test->files.choices = {{shared.filePath(u"missing"_s)}};
    triggerAction(mainWindow(), u"mnuOtherFolder"_s);
    QVERIFY(isFailureReport(test->messages.shown.last(), 112, u"it does not exist"_s));
    QCOMPARE(*chosenProfilesFolder(), shared.path());

    test->messages.answers = {1}; // Use the Default
    triggerAction(mainWindow(), u"mnuOtherFolder"_s);
    QCOMPARE(test->messages.asked.last().buttons,
             QStringList({u"Choose Folder…"_s, u"Use the Default"_s, u"Cancel"_s}));
    QCOMPARE(*chosenProfilesFolder(), QString());
    QTRY_COMPARE(shownNames().size(), 4);
}

void RosterWindowTest::openingOverChangesAsksFirst()
{
    // A card changed and not saved: opening another asks, as editors do. Cancel keeps the
    // card as it is, Save saves it first, Discard throws the change away.
    openRoster();
    mainWindow().findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"Mira"_s);
    triggerAction(mainWindow(), u"mnuLoad"_s);
    const auto open = [&](int row, int answer) {
        test->messages.answers = {answer};
        table()->setCurrentIndex(table()->model()->index(row, 0));
        emit table()->activated(table()->currentIndex());
    };
    mainWindow().findChild<QLineEdit*>(u"txtLocation"_s)->setText(u"Oslo"_s);

    open(0, 2); // Hoot; Cancel
    QCOMPARE(test->messages.asked.size(), 1);
    const Question& asked = test->messages.asked.first();
    QCOMPARE(asked.buttons, QStringList({u"Save"_s, u"Discard"_s, u"Cancel"_s}));
    QCOMPARE(asked.escape, 2);
    QVERIFY2(asked.message.text.contains(u"\"Mira\""_s), qPrintable(asked.message.text));
    QCOMPARE(box(u"txtUsername"_s), u"Mira"_s);
    QCOMPARE(box(u"txtLocation"_s), u"Oslo"_s);

    open(0, 0); // Save, then open Hoot
    QCOMPARE(box(u"txtUsername"_s), u"Hoot"_s);
    QCOMPARE(profile::load(test->folder.profiles(), u"Mira"_s)->location, u"Oslo"_s);

    mainWindow().findChild<QLineEdit*>(u"txtLocation"_s)->setText(u"Rome"_s);
    open(2, 1); // Discard, then open Ravel
    QCOMPARE(box(u"txtUsername"_s), u"Ravel"_s);
    QCOMPARE(profile::load(test->folder.profiles(), u"Hoot"_s)->location, u"Lyon"_s);

    open(3, 0); // nothing changed: nothing asked
    QCOMPARE(test->messages.asked.size(), 3);
    QCOMPARE(box(u"txtUsername"_s), u"Zoë"_s);
}

void RosterWindowTest::withTheCardWindowClosedNothingOpens()
{
    // The main window closed through the window system does not come back: the roster says
    // so, and opens nothing.
    openRoster();
    mainWindow().close();
    QVERIFY(!mainWindow().isVisible());
    QVERIFY(roster());
    auto* open = roster()->findChild<QAction*>(u"mnuOpenCard"_s);
    QVERIFY(!open->isEnabled());
    table()->setCurrentIndex(table()->model()->index(0, 0));
    emit table()->activated(table()->currentIndex());
    QTest::qWait(50);
    QVERIFY(!mainWindow().isVisible());
    QCOMPARE(box(u"txtUsername"_s), QString());
    QVERIFY(roster()
                ->findChild<QLabel*>(u"lblStatus"_s)
                ->text()
                .contains(u"The card window is closed"_s));
}

void RosterWindowTest::statusLineReachesScreenReaders()
{
    // The status line is heard as it reads. It has no fixed name of its own, so the toolkit
    // announces each new text as a change of its name (offscreen, no screen reader listens
    // for that).
    openRoster();
    auto* status = roster()->findChild<QLabel*>(u"lblStatus"_s);
    QTest::keyClicks(roster()->findChild<QLineEdit*>(u"txtFilter"_s), u"koln"_s);
    QTRY_VERIFY(status->text().startsWith(u"Showing 1 of 4 cards"_s));
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(status);
    QCOMPARE(heard->text(QAccessible::Name), status->text());
    QCOMPARE(heard->text(QAccessible::Description), u"Status"_s);
    QVERIFY(status->accessibleName().isEmpty());
}

void RosterWindowTest::importRunsBesideTheWindows()
{
    // An import runs away from the windows' thread: while it waits for an answer, a
    // progress box with Cancel shows and the windows go on; Cancel stops it after the card
    // in hand.
    QTemporaryDir out;
    QList<MemberProfile> cards;
    for (int i = 0; i < 3000; ++i)
        cards.append(card(u"Member %1"_s.arg(i)));
    QByteArray vcards;
    for (const MemberProfile& each : cards)
        vcards += vcard::write(each);
    QFile file(out.filePath(u"clan.vcf"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(vcards) == vcards.size());
    file.close();
    QVERIFY(!profile::save(test->folder.profiles(), card(u"Member 0"_s)));
    test->files.choices = {{out.filePath(u"clan.vcf"_s)}};
    triggerAction(mainWindow(), u"mnuViewRoster"_s);
    QTRY_COMPARE(table()->model()->rowCount(), 5);
    waitForTheFolder();
    table()->selectRow(0);
    bool cancelled = false;
    test->messages.whileAsked = [&](const Question&) {
        // Shown before the question, so that the question stands above it.
        auto* progress = mainWindow().findChild<QProgressDialog*>();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->windowTitle(), u"Import Cards"_s);
        // Another export or import meanwhile waits its turn, and says so.
        triggerAction(*roster(), u"mnuExportSelected"_s);
        triggerAction(mainWindow(), u"mnuImport"_s);
        QTest::keyClick(progress, Qt::Key_Escape);
        cancelled = true;
    };
    test->messages.answers = {2}; // Skip
    triggerAction(mainWindow(), u"mnuImport"_s);
    QVERIFY(test->messages.shown.isEmpty()); // the menu item has returned; the import goes on
    QTRY_COMPARE(test->messages.shown.size(), 3);
    QVERIFY(cancelled);
    QCOMPARE(test->files.requests.size(), 1);
    const QString busy = u"An import or export of cards is under way. Try again once it is over."_s;
    for (const QString& caption : {u"Export Cards"_s, u"Import Cards"_s}) {
        const Message said = test->messages.shown.takeFirst();
        QCOMPARE(said.caption, caption);
        QCOMPARE(said.text, busy);
    }
    QCOMPARE(test->messages.shown.first().text,
             u"The import was stopped after 1 of %1 cards.\nNo card was imported from 1 file.\n"
             "Added: none.\nReplaced: none.\nSkipped 1: \"Member 0\".\nRefused: none."_s.arg(
                 QLocale().toString(3000)));
    QCOMPARE(QDir(test->folder.profiles().path).entryList({u"Member*"_s}).size(), 1);
    QTRY_VERIFY(!mainWindow().findChild<QProgressDialog*>());
}

void RosterWindowTest::selectionAndScrollSurviveABurst()
{
    // A sync tool delivers a burst while a card is selected halfway down the table: the card
    // stays selected and current, and the table shows what it showed.
    for (int i = 0; i < 200; ++i)
        test->folder.writeProfile(u"Member %1"_s.arg(i), *profile::fileBytes(card(u"x"_s)));
    triggerAction(mainWindow(), u"mnuViewRoster"_s);
    QTRY_VERIFY(test->cardsKnown());
    QTRY_COMPARE(table()->model()->rowCount(), 204);
    table()->resize(600, 300);
    clickRow(u"Hoot"_s); // the card panel takes the card
    QTRY_VERIFY(table()->verticalScrollBar()->maximum() > 0);
    const int row = table()->currentIndex().row();
    table()->scrollTo(table()->model()->index(row + 40, 0), QAbstractItemView::PositionAtTop);
    const int scrolled = table()->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    const QString top = table()->indexAt({4, 4}).siblingAtColumn(12).data().toString();

    // Many new cards after them all, and the cards above and below written again in place.
    for (int i = 0; i < 300; ++i) {
        test->folder.writeProfile(u"Zulu %1"_s.arg(i, 3, 10, QChar(u'0')),
                                  *profile::fileBytes(card(u"Zulu %1"_s.arg(i))));
    }
    for (int i = 0; i < 200; i += 7)
        test->folder.writeProfile(u"Member %1"_s.arg(i),
                                  *profile::fileBytes(card(u"x"_s, u"Oslo"_s)));
    QTRY_VERIFY(test->cardsKnown());
    QTRY_COMPARE(table()->model()->rowCount(), 504);
    QCOMPARE(table()->currentIndex().siblingAtColumn(3).data().toString(), u"Hoot"_s);
    QVERIFY(table()->selectionModel()->isRowSelected(table()->currentIndex().row()));
    QCOMPARE(table()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table()->verticalScrollBar()->value(), scrolled);
    QCOMPARE(table()->indexAt({4, 4}).siblingAtColumn(12).data().toString(), top);
    QCOMPARE(panel<QLineEdit>(u"Username"_s)->text(), u"Hoot"_s);
}

void RosterWindowTest::chosenUnreadableCardsStayChosen()
{
    // Greyed cards chosen to go to the trash stay chosen when the table is sorted or
    // filtered, as readable ones do.
    test->folder.writeProfile(u"Broken one"_s, "only a line\r\n");
    test->folder.writeProfile(u"Broken two"_s, "only a line\r\n");
    triggerAction(mainWindow(), u"mnuViewRoster"_s);
    QTRY_COMPARE(table()->model()->rowCount(), 6);
    waitForTheFolder();
    const auto click = [this](const QString& fileName, Qt::KeyboardModifiers keys) {
        for (int row = 0; row < table()->model()->rowCount(); ++row) {
            const QModelIndex cell = table()->model()->index(row, 12);
            if (cell.data().toString() == fileName) {
                table()->scrollTo(cell);
                QTest::mouseClick(table()->viewport(), Qt::LeftButton, keys,
                                  table()->visualRect(cell).center());
            }
        }
    };
    const auto chosen = [this] {
        QStringList fileNames;
        for (const QModelIndex& cell : table()->selectionModel()->selectedRows(12))
            fileNames.append(cell.data().toString());
        fileNames.sort();
        return fileNames;
    };
    click(u"Broken one.txt"_s, {});
    click(u"Broken two.txt"_s, Qt::ControlModifier);
    const QStringList both{u"Broken one.txt"_s, u"Broken two.txt"_s};
    QCOMPARE(chosen(), both);

    auto* model = qobject_cast<roster::RosterModel*>(table()->model());
    table()->sortByColumn(12, Qt::DescendingOrder);
    QTRY_VERIFY(!model->isArranging());
    QCoreApplication::processEvents();
    QCOMPARE(chosen(), both);
    roster()->findChild<QLineEdit*>(u"txtFilter"_s)->setText(u"broken"_s);
    QTRY_COMPARE(model->rowCount(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(chosen(), both);
}

void RosterWindowTest::keepsItsSizeAndColumnsWithinTheScreen()
{
    // The first time, within the screen, which is smaller here than the window would be.
    openRoster();
    const QSize screen = roster()->screen()->availableGeometry().size();
    QVERIFY2(screen.width() < 1280, "the test's screen is too large to show the bound");
    QVERIFY(roster()->width() <= screen.width() && roster()->height() <= screen.height());
    // Then as the user left it.
    roster()->resize(640, 430);
    table()->horizontalHeader()->resizeSection(1, 177);
    roster()->close();
    QTRY_VERIFY(!roster());
    openRoster();
    QCOMPARE(roster()->size(), QSize(640, 430));
    QCOMPARE(table()->horizontalHeader()->sectionSize(1), 177);
}

QTEST_MAIN(RosterWindowTest)
#include "tst_rosterwindow.moc"

void RosterWindowTest::clickRow(const QString& username) const
{
    const int row = int(shownNames().indexOf(username));
    QVERIFY(row >= 0);
    const QRect cell = table()->visualRect(table()->model()->index(row, 3));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
}

void RosterWindowTest::typeInto(const QString& accessibleName, const QString& text) const
{
    QWidget* box = panel(accessibleName);
    QVERIFY2(box, qPrintable(accessibleName));
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

void RosterWindowTest::cardPanelEditsAndSavesTheCurrentCard()
{
    // Mira's card came from an address book with a line the card has no field for.
    MemberProfile mira = card(u"Mira"_s);
    mira.kept = {{u"ADR"_s, u"ADR;TYPE=home:;;1 Rue;Lyon;;;FR"_s},
                 {u"vCard"_s, u"N:Owl;Mira;;;"_s}};
    QVERIFY(!profile::save(test->folder.profiles(), mira));
    QTemporaryDir pictures;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString photo = pictures.filePath(u"mira.png"_s);
    QVERIFY(picture.save(photo));

    openRoster();
    roster()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(roster()));
    clickRow(u"Mira"_s);
    // Every field, each box named as its label reads.
    for (const CardField& field : allFields)
        QVERIFY2(panel(QString::fromUtf16(field.label)),
                 qPrintable(QString::fromUtf16(field.label)));
    QCOMPARE(panel<QLineEdit>(u"Username"_s)->text(), u"Mira"_s);
    QCOMPARE(panel<QLineEdit>(u"Location"_s)->text(), u"Lyon"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(panel(u"Discord"_s))->text(QAccessible::Name),
             u"Discord"_s);

    typeInto(u"Discord"_s, u"mira.owl"_s);
    typeInto(u"Phone"_s, u"+33 6 12 34 56 78"_s);
    typeInto(u"Notes"_s, u"Raids on Fridays"_s);
    QTest::keyClick(panel(u"Notes"_s), Qt::Key_Return);
    QTest::keyClicks(panel(u"Notes"_s), u"Back in May"_s);
    test->files.choices = {{photo}};
    QTest::mouseClick(roster()->findChild<QPushButton*>(u"btnChoosePhoto"_s), Qt::LeftButton);
    QCOMPARE(test->files.requests.last().kind, FileRequest::Kind::OpenFiles);
    QVERIFY(!roster()->findChild<QLabel*>(u"lblPhoto"_s)->pixmap().isNull());
    QTest::mouseClick(panel<QPushButton>(u"Save"_s), Qt::LeftButton);

    QVERIFY(test->messages.asked.isEmpty());
    QVERIFY(test->messages.shown.isEmpty());
    const Result<MemberProfile> saved =
        profile::loadFile(test->folder.profiles().path, u"Mira.txt"_s);
    QVERIFY(saved);
    MemberProfile expected = mira;
    expected.discord = u"mira.owl"_s;
    expected.phone = u"+33 6 12 34 56 78"_s;
    expected.notes = u"Raids on Fridays\nBack in May"_s;
    QCOMPARE(*saved, expected); // and the address book's line is still there
    QFile photoSaved(test->folder.profiles().path + u"/Mira.png"_s);
    QVERIFY(photoSaved.open(QIODevice::ReadOnly));
    QFile chosen(photo);
    QVERIFY(chosen.open(QIODevice::ReadOnly));
    QCOMPARE(photoSaved.readAll(), chosen.readAll());
    QCOMPARE(roster()->findChild<QLabel*>(u"lblCardStatus"_s)->text(),
             u"Saved the card of \"Mira\"."_s);

    // The real name edited: the address book's structured name of the old one goes with it.
    typeInto(u"Real Name"_s, u"Mira Lune"_s);
    QTest::mouseClick(panel<QPushButton>(u"Save"_s), Qt::LeftButton);
    expected.realName = u"Mira Lune"_s;
    expected.kept.removeLast();
    QCOMPARE(*profile::loadFile(test->folder.profiles().path, u"Mira.txt"_s), expected);

    // Remove Photo, then Ctrl+S: the photo goes with the save.
    QTest::mouseClick(roster()->findChild<QPushButton*>(u"btnRemovePhoto"_s), Qt::LeftButton);
    QTest::keyClick(roster(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!QFileInfo::exists(photoSaved.fileName()));

    // A value the card cannot hold is refused as the main window refuses it.
    typeInto(u"Birthday"_s, u"soon"_s);
    QTest::mouseClick(panel<QPushButton>(u"Save"_s), Qt::LeftButton);
    QCOMPARE(test->messages.shown.size(), 1);
    QVERIFY(isFailureReport(test->messages.shown.first(), 110, u"Birthday"_s));
    QVERIFY(profile::loadFile(test->folder.profiles().path, u"Mira.txt"_s)->birthday.isEmpty());
}

void RosterWindowTest::newCardSavesThroughTheSameQuestions()
{
    openRoster();
    roster()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(roster()));
    clickRow(u"Ravel"_s);
    QTest::keyClick(roster(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(panel<QLineEdit>(u"Username"_s)->text(), QString());
    QVERIFY(!table()->selectionModel()->hasSelection());

    // The name of a card this panel did not open: asked, as the main window asks.
    typeInto(u"Username"_s, u"Hoot"_s);
    typeInto(u"Clan Rank"_s, u"Scout"_s);
    test->messages.answers = {1}; // Cancel
    QTest::mouseClick(panel<QPushButton>(u"Save"_s), Qt::LeftButton);
    QCOMPARE(test->messages.asked.size(), 1);
    QCOMPARE(test->messages.asked.first().buttons, QStringList({u"Replace"_s, u"Cancel"_s}));
    QVERIFY(test->messages.asked.first().message.text.startsWith(
        u"A card for \"Hoot\" that was not opened here is saved already"_s));
    QCOMPARE(profile::loadFile(test->folder.profiles().path, u"Hoot.txt"_s)->clanRank,
             u"Captain"_s);

    // A name of its own: saved, listed and selected.
    typeInto(u"Username"_s, u"Aldo"_s);
    QTest::mouseClick(panel<QPushButton>(u"Save"_s), Qt::LeftButton);
    QCOMPARE(test->messages.asked.size(), 1);
    QCOMPARE(profile::loadFile(test->folder.profiles().path, u"Aldo.txt"_s)->clanRank, u"Scout"_s);
    QTRY_VERIFY(shownNames().contains(u"Aldo"_s));
    QTRY_COMPARE(table()->currentIndex().siblingAtColumn(3).data().toString(), u"Aldo"_s);
}

void RosterWindowTest::aSaveKeepsTheVersionItWrote()
{
    // Another program writes Mira's card a moment after the panel saved it, while the panel
    // says that the photo could not be put beside it (a folder has its name). The panel's
    // next save must not take that card for its own and write over it unasked.
    QTemporaryDir pictures;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString photo = pictures.filePath(u"mira.png"_s);
    QVERIFY(picture.save(photo));
    QVERIFY(QDir(test->folder.profiles().path).mkdir(u"Mira.png"_s));
    openRoster();
    roster()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(roster()));
    clickRow(u"Mira"_s);
    typeInto(u"Location"_s, u"Paris"_s);
    test->files.choices = {{photo}};
    QTest::mouseClick(roster()->findChild<QPushButton*>(u"btnChoosePhoto"_s), Qt::LeftButton);
    test->messages.whileShown = [this](const Message&) {
        QVERIFY(!profile::save(test->folder.profiles(), card(u"Mira"_s, u"Oslo"_s)));
    };
    QTest::mouseClick(panel<QPushButton>(u"Save"_s), Qt::LeftButton);
    test->messages.whileShown = nullptr;
    QCOMPARE(test->messages.shown.size(), 1);
    QVERIFY(test->messages.shown.first().text.contains(u"Mira.png"_s));

    typeInto(u"Location"_s, u"Rome"_s);
    test->messages.answers = {1}; // Cancel
    QTest::mouseClick(panel<QPushButton>(u"Save"_s), Qt::LeftButton);
    QCOMPARE(test->messages.asked.size(), 1);
    QVERIFY(test->messages.asked.first().message.text.startsWith(
        u"The card of \"Mira\" was changed by another program since it was opened here"_s));
    QCOMPARE(profile::loadFile(test->folder.profiles().path, u"Mira.txt"_s)->location, u"Oslo"_s);
}

void RosterWindowTest::unsavedChangesAskBeforeAnotherCardIsShown()
{
    openRoster();
    roster()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(roster()));
    clickRow(u"Hoot"_s);
    typeInto(u"Location"_s, u"Paris"_s);

    test->messages.answers = {2}; // Cancel: Hoot stays, changes and all
    clickRow(u"Mira"_s);
    QCOMPARE(test->messages.asked.size(), 1);
    QCOMPARE(test->messages.asked.first().buttons,
             QStringList({u"Save"_s, u"Discard"_s, u"Cancel"_s}));
    QCOMPARE(test->messages.asked.first().message.text,
             u"The card of \"Hoot\" has changes that are not saved. Save them before another "
             "card is shown?"_s);
    QTRY_COMPARE(table()->currentIndex().siblingAtColumn(3).data().toString(), u"Hoot"_s);
    QCOMPARE(panel<QLineEdit>(u"Location"_s)->text(), u"Paris"_s);

    test->messages.answers = {1}; // Discard
    clickRow(u"Mira"_s);
    QCOMPARE(panel<QLineEdit>(u"Username"_s)->text(), u"Mira"_s);
    QCOMPARE(profile::loadFile(test->folder.profiles().path, u"Hoot.txt"_s)->location, u"Lyon"_s);

    typeInto(u"Location"_s, u"Rome"_s);
    test->messages.answers = {0}; // Save
    clickRow(u"Ravel"_s);
    QCOMPARE(profile::loadFile(test->folder.profiles().path, u"Mira.txt"_s)->location, u"Rome"_s);
    QCOMPARE(panel<QLineEdit>(u"Username"_s)->text(), u"Ravel"_s);

    // Closing the window asks too; Cancel keeps it open.
    typeInto(u"Location"_s, u"Oslo"_s);
    test->messages.answers = {2};
    QVERIFY(!roster()->close());
    QVERIFY(roster());
    QCOMPARE(test->messages.asked.size(), 4);

    // A card removed while the question is open puts the row of the card in hand back; once
    // the card asked for is shown, its row is the current one.
    test->messages.answers = {1}; // Discard
    test->messages.whileAsked = [this](const Question&) {
        QVERIFY(QFile::remove(test->folder.profilePath(u"Hoot"_s)));
        QTRY_COMPARE(table()->model()->rowCount(), 3);
        QTRY_COMPARE(table()->currentIndex().siblingAtColumn(3).data().toString(), u"Ravel"_s);
    };
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Down); // from Ravel to Zoë
    test->messages.whileAsked = {};
    QCOMPARE(test->messages.asked.size(), 5);
    QCOMPARE(panel<QLineEdit>(u"Username"_s)->text(), u"Zoë"_s);
    QCOMPARE(table()->currentIndex().siblingAtColumn(3).data().toString(), u"Zoë"_s);
    QCOMPARE(table()->selectionModel()->selectedRows(3).size(), 1);
    QCOMPARE(table()->selectionModel()->selectedRows(3).first().data().toString(), u"Zoë"_s);
}

void RosterWindowTest::keysMoveFromTheFilterIntoTheTable()
{
    // Opened on the four cards read: opened while only the first was, the table would take
    // that one in hand as it takes the focus, and keep it.
    QTRY_VERIFY(test->cardsKnown());
    openRoster();
    roster()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(roster()));
    auto* filter = roster()->findChild<QLineEdit*>(u"txtFilter"_s);

    // Down from the filter: into the table, on its first card, shown in the panel.
    QTest::keyClick(roster(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(filter, u"owls"_s);
    // Pressed before the filter's rows are worked out, too: the card is the first found.
    QTest::keyClick(filter, Qt::Key_Down);
    QVERIFY(table()->hasFocus());
    QTRY_COMPARE(table()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(panel<QLineEdit>(u"Username"_s)->text(), u"Hoot"_s);

    // Tab from the filter: the same, once the filter's rows are worked out again should the
    // folder's cards have been read again meanwhile.
    table()->selectionModel()->clear();
    filter->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(filter, Qt::Key_Tab);
    QVERIFY(table()->hasFocus());
    QTRY_COMPARE(table()->selectionModel()->selectedRows().size(), 1);

    // Delete takes the current row even when nothing is selected.
    table()->selectionModel()->setCurrentIndex(table()->model()->index(2, 0),
                                               QItemSelectionModel::Clear);
    QVERIFY(!table()->selectionModel()->hasSelection());
    test->messages.answers = {1};
    QTest::keyClick(table(), Qt::Key_Delete);
    QCOMPARE(test->messages.asked.last().message.text,
             u"Move the card of \"Ravel\" to the trash?"_s);

    // Export Selected… from the context menu: the one card selected.
    QTemporaryDir out;
    auto* exportSelected = roster()->findChild<QAction*>(u"mnuExportSelected"_s);
    QVERIFY(table()->actions().contains(exportSelected));
    QCOMPARE(exportSelected->text(), u"Export Selected…"_s);
    table()->selectRow(0);
    test->files.choices = {{out.filePath(u"one.vcf"_s)}};
    exportSelected->trigger();
    QTRY_VERIFY(!test->messages.shown.isEmpty());
    QCOMPARE(test->messages.shown.last().text,
             u"Exported 1 card to "_s + out.filePath(u"one.vcf"_s) + u"."_s);
}

void RosterWindowTest::clanRanksSortTheRankColumn()
{
    const QList<std::pair<QString, QString>> ranks = {{u"Hoot"_s, u"Recruit"_s},
                                                      {u"Mira"_s, u"Leader"_s},
                                                      {u"Ravel"_s, u"Rank 10"_s},
                                                      {u"Zoë"_s, u"Officer"_s},
                                                      {u"Aldo"_s, u"Rank 2"_s}};
    for (const auto& [name, rank] : ranks) {
        MemberProfile member = card(name);
        member.clanRank = rank;
        QVERIFY(!profile::save(test->folder.profiles(), member));
    }
    triggerAction(mainWindow(), u"mnuViewRoster"_s);
    QTRY_COMPARE(table()->model()->rowCount(), 5);
    waitForTheFolder();
    const auto rankColumn = [this] {
        QStringList column;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            column.append(table()->model()->index(row, 2).data().toString());
        return column;
    };
    table()->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    QTRY_COMPARE(rankColumn(),
                 QStringList({u"Leader"_s, u"Officer"_s, u"Rank 2"_s, u"Rank 10"_s, u"Recruit"_s}));

    // Roster, Clan Ranks…: typed, moved, and OK.
    triggerAction(mainWindow(), u"mnuClanRanks"_s);
    QWidget* ranksWindow = shownWindow(u"frmClanRanks"_s);
    QVERIFY(ranksWindow);
    QCOMPARE(ranksWindow->windowTitle(), u"Clan Ranks"_s);
    auto* rank = ranksWindow->findChild<QLineEdit*>(u"txtRank"_s);
    auto* list = ranksWindow->findChild<QListWidget*>(u"lstRanks"_s);
    for (const QString& name : {u"Recruit"_s, u"Leader"_s, u"Officer"_s}) {
        QTest::keyClicks(rank, name);
        QTest::keyClick(rank, Qt::Key_Return); // adds; the window stays
    }
    QVERIFY(ranksWindow->isVisible());
    list->setCurrentRow(1); // Leader
    QTest::mouseClick(ranksWindow->findChild<QPushButton*>(u"btnMoveUp"_s), Qt::LeftButton);
    list->setCurrentRow(1); // Recruit
    QTest::mouseClick(ranksWindow->findChild<QPushButton*>(u"btnMoveDown"_s), Qt::LeftButton);
    // Renamed in place to a rank it holds already: one of them goes.
    list->item(2)->setText(u" leader"_s);
    QTRY_COMPARE(list->count(), 2);
    QTest::keyClicks(rank, u"Recruit"_s);
    QTest::keyClick(rank, Qt::Key_Return);
    QTest::keyClicks(rank, u"Guest"_s);
    QTest::mouseClick(ranksWindow->findChild<QPushButton*>(u"btnAdd"_s), Qt::LeftButton);
    QTest::mouseClick(ranksWindow->findChild<QPushButton*>(u"btnRemove"_s), Qt::LeftButton);
    auto* buttons = ranksWindow->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!shownWindow(u"frmClanRanks"_s));

    QFile ladder(test->folder.profiles().path + u"/Clan Ranks.list"_s);
    QVERIFY(ladder.open(QIODevice::ReadOnly));
    QCOMPARE(ladder.readAll(), "Leader\nOfficer\nRecruit\n");
    QTRY_COMPARE(rankColumn(),
                 QStringList({u"Leader"_s, u"Officer"_s, u"Recruit"_s, u"Rank 2"_s, u"Rank 10"_s}));
    QCOMPARE(table()->model()->rowCount(), 5); // the ladder is no card

    // A ladder a clanmate's program saved into the shared folder sorts as well.
    QVERIFY(!profile::saveRankLadder(test->folder.profiles(), {u"Recruit"_s, u"Rank 10"_s}));
    QTRY_COMPARE_WITH_TIMEOUT(rankColumn().first(2), QStringList({u"Recruit"_s, u"Rank 10"_s}),
                              10'000);
}

void RosterWindowTest::clanRanksAskBeforeReplacingAClanmates()
{
    // A clanmate's program saves the clan's ranks into the shared folder while they are
    // edited here: OK asks before it replaces them, and Cancel keeps both the window and the
    // clanmate's ranks.
    const QString folder = test->folder.profiles().path;
    QVERIFY(!profile::saveRankLadder(test->folder.profiles(), {u"Leader"_s}));
    triggerAction(mainWindow(), u"mnuClanRanks"_s);
    QWidget* ranksWindow = shownWindow(u"frmClanRanks"_s);
    QVERIFY(ranksWindow);
    auto* rank = ranksWindow->findChild<QLineEdit*>(u"txtRank"_s);
    QTest::keyClicks(rank, u"Officer"_s);
    QTest::keyClick(rank, Qt::Key_Return);
    QVERIFY(!profile::saveRankLadder(test->folder.profiles(), {u"Leader"_s, u"Recruit"_s}));
    QPushButton* ok = ranksWindow->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    test->messages.answers = {1}; // Cancel
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(test->messages.asked.size(), 1);
    QCOMPARE(test->messages.asked.first().buttons, QStringList({u"Replace"_s, u"Cancel"_s}));
    QVERIFY(test->messages.asked.first().message.text.startsWith(
        u"The clan's ranks were changed by another program since this window read them."_s));
    QVERIFY(ranksWindow->isVisible());
    QCOMPARE(*profile::loadRankLadder(folder), QStringList({u"Leader"_s, u"Recruit"_s}));

    test->messages.answers = {0}; // Replace
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(!shownWindow(u"frmClanRanks"_s));
    QCOMPARE(*profile::loadRankLadder(folder), QStringList({u"Leader"_s, u"Officer"_s}));

    // Ranks unchanged since they were read are saved without a question.
    triggerAction(mainWindow(), u"mnuClanRanks"_s);
    ranksWindow = shownWindow(u"frmClanRanks"_s);
    QVERIFY(ranksWindow);
    QTest::keyClicks(ranksWindow->findChild<QLineEdit*>(u"txtRank"_s), u"Guest"_s);
    QTest::keyClick(ranksWindow->findChild<QLineEdit*>(u"txtRank"_s), Qt::Key_Return);
    QTest::mouseClick(ranksWindow->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QTRY_VERIFY(!shownWindow(u"frmClanRanks"_s));
    QCOMPARE(test->messages.asked.size(), 2);
    QCOMPARE(*profile::loadRankLadder(folder),
             QStringList({u"Leader"_s, u"Officer"_s, u"Guest"_s}));
}

void RosterWindowTest::panelKeepsItsCardWhileTheTableChanges()
{
    // Notes kept with a CR, as an old phone's vCard gives them: shown, they are no change.
    MemberProfile ravel = card(u"Ravel"_s);
    ravel.notes = u"first\rsecond"_s;
    QVERIFY(!profile::save(test->folder.profiles(), ravel));
    openRoster();
    roster()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(roster()));
    clickRow(u"Ravel"_s);
    clickRow(u"Hoot"_s);
    QVERIFY(test->messages.asked.isEmpty());

    // A filter that hides the card being edited asks nothing and keeps the changes; the
    // card's row comes back selected.
    typeInto(u"Location"_s, u"Paris"_s);
    auto* filter = roster()->findChild<QLineEdit*>(u"txtFilter"_s);
    QTest::keyClicks(filter, u"mira"_s);
    QTRY_COMPARE(shownNames(), QStringList{u"Mira"_s});
    filter->clear();
    QVERIFY(test->messages.asked.isEmpty());
    QCOMPARE(panel<QLineEdit>(u"Location"_s)->text(), u"Paris"_s);
    QTRY_COMPARE(table()->currentIndex().siblingAtColumn(3).data().toString(), u"Hoot"_s);

    // Nor does another program's removal of a card beside it, or of the card itself.
    QVERIFY(QFile::remove(test->folder.profilePath(u"Mira"_s)));
    QTRY_COMPARE(shownNames(), QStringList({u"Hoot"_s, u"Ravel"_s, u"Zoë"_s}));
    QVERIFY(QFile::remove(test->folder.profilePath(u"Hoot"_s)));
    QTRY_COMPARE(shownNames(), QStringList({u"Ravel"_s, u"Zoë"_s}));
    QVERIFY(test->messages.asked.isEmpty());
    QCOMPARE(panel<QLineEdit>(u"Location"_s)->text(), u"Paris"_s);

    // A new card with changes: Tab back into the table takes no card in its place.
    test->messages.answers = {1}; // Discard Hoot's changes
    QTest::keyClick(roster(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(test->messages.asked.size(), 1);
    QCOMPARE(panel<QLineEdit>(u"Username"_s)->text(), QString());
    typeInto(u"Clan Name"_s, u"Owls"_s);
    table()->selectionModel()->clear();
    QTest::keyClick(panel(u"Clan Name"_s), Qt::Key_Backtab);
    QVERIFY(table()->hasFocus());
    QCOMPARE(test->messages.asked.size(), 1);
    QCOMPARE(panel<QLineEdit>(u"Clan Name"_s)->text(), u"Owls"_s);

    // Quitting from the main window asks about them too; Cancel keeps the program.
    test->messages.answers = {2};
    triggerAction(mainWindow(), u"mnuExit"_s);
    QCOMPARE(test->messages.asked.size(), 2);
    QVERIFY(roster() && roster()->isVisible());
}

void RosterWindowTest::exportWaitsForTheFolderToBeRead()
{
    // The folder's reading held up: an export then would miss the cards not read yet. It
    // waits, with a progress box and Cancel, and goes on once the folder is read.
    openRoster();
    QTRY_VERIFY(test->cardsKnown() && test->program->cardIndex().isUpToDate());
    HeldReads held;
    test->readCard = held.reader();
    QVERIFY(!profile::save(test->folder.profiles(), card(u"Aldo"_s)));
    QTRY_VERIFY(test->program->cardIndex().isReading());
    QTemporaryDir out;
    const QString file = out.filePath(u"all.vcf"_s);
    test->files.choices = {{file}};

    // Cancelled: nothing is asked, written or said.
    triggerAction(mainWindow(), u"mnuExport"_s);
    auto* waiting = mainWindow().findChild<QProgressDialog*>();
    QVERIFY(waiting);
    QCOMPARE(waiting->windowTitle(), u"Export Cards"_s);
    QCOMPARE(waiting->labelText(),
             u"Reading the profiles folder first, so that the export leaves no card out…"_s);
    QTest::keyClick(waiting, Qt::Key_Escape);
    QTRY_VERIFY(!mainWindow().findChild<QProgressDialog*>());

    // Left to wait: once the folder is read, the export goes on with every card, Bea's too,
    // which the watch has heard of and whose look follows the one held.
    const roster::CardIndex& index = test->program->cardIndex();
    QVERIFY(!profile::save(test->folder.profiles(), card(u"Bea"_s)));
    QTRY_VERIFY(index.lookSeeingNow() > index.looksEnded() + 1);
    triggerAction(mainWindow(), u"mnuExport"_s);
    QVERIFY(mainWindow().findChild<QProgressDialog*>());
    table()->selectionModel()->clear(); // every card shown, none chosen
    QVERIFY(test->files.requests.isEmpty());
    QVERIFY(test->messages.shown.isEmpty());
    held.open();
    QTRY_COMPARE(test->messages.shown.size(), 1);
    QCOMPARE(test->files.requests.size(), 1);
    QCOMPARE(test->messages.shown.first().text, u"Exported 6 cards to "_s + file + u"."_s);
    QTRY_VERIFY(!mainWindow().findChild<QProgressDialog*>());
}
