// What a screen reader is told about the controls of the main and update windows.

#include "support/TestProgram.h"
#include "windows/frmUpdate.h"

#include <QAccessible>
#include <QAction>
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
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(u"qt_"_s) && name != u"centralwidget"_s &&
            !qobject_cast<QMenuBar*>(child))
            found.append(child);
    }
    return found;
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test = std::make_unique<TestProgram>(); }
    void cleanup() { test.reset(); }

    void everyControlHasAName();
    void textBoxesAreNamedByTheirLabels();
    void okAndCancelAreButtons();

private:
    std::unique_ptr<TestProgram> test;
};

void AccessibilityTest::everyControlHasAName()
{
    frmMain& main = test->program->mainWindow();
    triggerAction(main, u"mnuUpdate"_s);
    QWidget* update = windowOf(*test->program, u"mnuUpdate"_s);

    const QList<QWidget*> mainControls = controls(&main), updateControls = controls(update);
    QCOMPARE(mainControls.size(), 12 + 14 + 3); // boxes, labels, menus
    QCOMPARE(updateControls.size(), 7);
    for (QWidget* control : mainControls + updateControls)
        QVERIFY2(!accessibleName(control).isEmpty(), qPrintable(control->objectName()));
    for (QAction* item : main.findChildren<QAction*>()) {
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
        const QString labelName = u"lbl"_s + box->objectName().mid(3);
        const auto* label = test->program->mainWindow().findChild<QLabel*>(labelName);
        QVERIFY2(label, qPrintable(labelName));
        QCOMPARE(accessibleName(box), label->text());
    }
}

void AccessibilityTest::okAndCancelAreButtons()
{
    frmMain& main = test->program->mainWindow();
    main.findChild<QLineEdit*>(u"txtUsername"_s)->setText(u"Ravel"_s);
    for (const QString& name : {u"lblOk"_s, u"lblCancel"_s}) {
        QAccessibleInterface* label =
            QAccessible::queryAccessibleInterface(main.findChild<QLabel*>(name));
        QCOMPARE(label->role(), QAccessible::Button);
        QVERIFY(!label->text(QAccessible::Description).isEmpty());
        QCOMPARE(label->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }

    // Pressing "Ok" through the screen reader saves, as a click does.
    QAccessible::queryAccessibleInterface(main.findChild<QLabel*>(u"lblOk"_s))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(QFileInfo::exists(test->folder.profilePath(u"Ravel"_s)));
    QCOMPARE(test->messages.shown.size(), 1);
    QVERIFY(main.isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
