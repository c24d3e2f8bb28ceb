// What a screen reader is told about the controls of the main and update windows.

#include "support/TestProgram.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The window's own controls, without the toolkit's inner parts.
QList<QWidget*> controls(QWidget* window)
{
    QList<QWidget*> found;
    // findChildren searches every descendant, so controls inside nested widgets count too.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        // Unnamed widgets, the toolkit's qt_ parts, the central widget and the menu bar itself are
        // left out; the menus in it stay.
        if (!name.isEmpty() && !name.startsWith(u"qt_"_s) && name != u"centralwidget"_s &&
            !qobject_cast<QMenuBar*>(child))
            found.append(child);
    }
    return found;
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    // A control with no accessible interface has no name, and so fails the check that every
    // control has one.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh program, folder and server, removed again in cleanup.
    void init() { test = std::make_unique<TestProgram>(); }
    void cleanup() { test.reset(); }

    void everyControlHasAName();
    void textBoxesAreNamedByTheirLabels();
    void okAndCancelAreButtons();
    void offeredNamesReachTheScreenReader();

private:
    std::unique_ptr<TestProgram> test;
};

void AccessibilityTest::everyControlHasAName()
{
    frmMain& main = test->program->mainWindow();
    triggerAction(main, u"mnuUpdate"_s);
    // The update window is opened from its menu item so that its controls can be counted too.
    QWidget* update = shownWindow(u"frmUpdate"_s);

    const QList<QWidget*> mainControls = controls(&main), updateControls = controls(update);
    // 30 in all: 12 text boxes, 14 labels and 4 menus.
    QCOMPARE(mainControls.size(), 12 + 14 + 4); // boxes, labels, menus
    QCOMPARE(updateControls.size(), 7);
    for (QWidget* control : mainControls + updateControls)
        QVERIFY2(!accessibleName(control).isEmpty(), qPrintable(control->objectName()));
    for (QAction* item : main.findChildren<QAction*>()) {
        // Separators need no text; every other item named mnu does.
        if (item->objectName().startsWith(u"mnu"_s))
            QVERIFY2(item->isSeparator() || !item->text().isEmpty(),
                     qPrintable(item->objectName()));
    }
}

void AccessibilityTest::textBoxesAreNamedByTheirLabels()
{
    const QList<QLineEdit*> boxes = test->program->mainWindow().findChildren<QLineEdit*>();
    QCOMPARE(boxes.size(), 12);
    for (QLineEdit* box : boxes) {
        // Each box's label shares its name after the three-letter prefix: txtUsername gives
        // lblUsername.
        const QString labelName = u"lbl"_s + box->objectName().mid(3);
        const auto* label = test->program->mainWindow().findChild<QLabel*>(labelName);
        QVERIFY2(label, qPrintable(labelName));
        QCOMPARE(accessibleName(box), label->text());
    }
}

void AccessibilityTest::okAndCancelAreButtons()
{
    frmMain& main = test->program->mainWindow();
    // A user name is typed so that Ok has a card to save.
    main.findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"Ravel"_s);
    for (const QString& name : {u"lblOk"_s, u"lblCancel"_s}) {
        QAccessibleInterface* label =
            QAccessible::queryAccessibleInterface(main.findChild<QLabel*>(name));
        QCOMPARE(label->role(), QAccessible::Button);
        QVERIFY(!label->text(QAccessible::Description).isEmpty());
        // Exactly one action, press, is offered, as for a button.
        QCOMPARE(label->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }

    // Pressing "Ok" through the screen reader saves, as a click does.
    QAccessible::queryAccessibleInterface(main.findChild<QLabel*>(u"lblOk"_s))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The press wrote Ravel's card, showed one message and left the main window open.
    QVERIFY(QFileInfo::exists(test->folder.profilePath(u"Ravel"_s)));
    QCOMPARE(test->messages.shown.size(), 1);
    QVERIFY(main.isVisible());
}

void AccessibilityTest::offeredNamesReachTheScreenReader()
{
    // From the user name box, a screen reader finds the list it drives, and the names
    // offered in it as list items.
    for (const QString& name : {u"Ravel"_s, u"Rasmus"_s, u"Night"_s})
        test->folder.writeProfile(name, "saved earlier");
    // The completer can offer only names the card index has already read.
    QTRY_VERIFY(test->cardsKnown());
    frmMain& main = test->program->mainWindow();
    main.activateWindow();
    // Typed keys reach only the active window.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* username = main.findChild<QLineEdit*>(u"txtUsername"_s);
    username->setFocus();
    QTest::keyClicks(username, u"ra"_s);
    QTRY_VERIFY(username->completer()->popup()->isVisible());

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(username);
    QAccessibleInterface* list = nullptr;
    // Of what the box controls, the list is the one in the List role.
    for (const auto& [other, relation] : box->relations(QAccessible::Controlled)) {
        if (other->role() == QAccessible::List)
            list = other;
    }
    QVERIFY2(list, "the box names no list it controls");
    QCOMPARE(list->text(QAccessible::Name), u"Saved user names"_s);
    QVERIFY(!list->state().invisible);
    QStringList items;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        if (item->role() == QAccessible::ListItem)
            items.append(item->text(QAccessible::Name));
    }
    // Only list items count, and they must come in this order.
    QCOMPARE(items, QStringList({u"Rasmus"_s, u"Ravel"_s}));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
