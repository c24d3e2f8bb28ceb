#include "TestProgram.h"

#include "windows/frmAbout.h"
#include "windows/frmNews.h"
#include "windows/frmThanks.h"
#include "windows/frmUpdate.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

void triggerAction(QWidget& window, const QString& name)
{
    auto* action = window.findChild<QAction*>(name);
    QVERIFY2(action, qPrintable(u"no menu item "_s + name));
    QVERIFY2(action->isEnabled(), qPrintable(u"menu item "_s + name + u" is disabled"_s));
    action->trigger();
}

QWidget* windowOf(const Program& program, const QString& item)
{
    const SecondaryForm* form = nullptr;
    if (item == u"mnuAbout"_s)
        form = program.aboutForm();
    else if (item == u"mnuThanks"_s)
        form = program.thanksForm();
    else if (item == u"mnuUpdate"_s)
        form = program.updateForm();
    else if (item == u"mnuNews"_s)
        form = program.newsForm();
    return form ? form->window() : nullptr;
}

bool quitAsUser(frmMain& main, const QString& how)
{
    if (how == u"menu"_s) {
        triggerAction(main, u"mnuExit"_s);
    } else if (how == u"key"_s) {
        main.activateWindow();
        if (!QTest::qWaitForWindowActive(&main))
            return false;
        QTest::keyClick(main.findChild<QLineEdit*>(u"txtAge"_s), Qt::Key_X, Qt::ControlModifier);
    } else {
        QWidget* cancel = main.findChild<QWidget*>(u"lblCancel"_s);
        QTest::mouseClick(cancel, Qt::LeftButton, {},
                          QPoint(cancel->width() - 3, cancel->height() - 3));
    }
    return true;
}

TestProgram::TestProgram()
    : webFetch({.inactivity = 1s})
{
    setUpApplication();
    restart(server.address());
}

TestProgram::~TestProgram()
{
    program.reset(); // its windows go before the server and the folder
}

void TestProgram::restart(const QString& siteAddress)
{
    program.reset();
    program = std::make_unique<Program>(
        Outside{folder.path(), siteAddress, [this](const QUrl& url) { return webFetch.get(url); },
                urls.recorder(), messages.recorder()});
    program->mainWindow().show();
}
