#include "TestProgram.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

bool quitAsUser(frmMain& main, const QString& how)
{
    if (how == u"menu"_s) {
        main.findChild<QAction*>(u"mnuExit"_s)->trigger();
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
    : webFetch(1s)
{
    restart(server.address());
}

TestProgram::~TestProgram()
{
    program.reset(); // its windows go before the server and the folder
}

void TestProgram::restart(const QString& siteAddress)
{
    program.reset();
    program = std::make_unique<Program>(Environment{
        folder.path(), siteAddress, [this](const QUrl& url) { return webFetch.get(url); },
        urls.recorder(), messages.recorder()});
    program->mainWindow().show();
}
