#include "Program.h"

#include "program/ProgramVersion.h"
#include "update/UpdateCheck.h"
#include "web/FetchText.h"
#include "windows/ClickableLabel.h"
#include "windows/Fonts.h"
#include "windows/frmAbout.h"
#include "windows/frmNews.h"
#include "windows/frmThanks.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace {

// Brings a window to the front as choosing its menu item again does. Only a minimised
// window changes state; a maximised one stays as the user left it.
void bringForward(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void setUpApplicationNames()
{
    QCoreApplication::setApplicationName(u"guildkeep"_s);
    QCoreApplication::setApplicationVersion(versionText::full(programVersion));
}

void setUpApplication()
{
    setUpApplicationNames();
    QGuiApplication::setDesktopFileName(u"org.guildkeep.Guildkeep"_s);
    installFontSubstitutes();
    QAccessible::installFactory(ClickableLabel::accessibleInterface);
    // The icon's two images as PNG, which Qt reads without loading a plugin.
    QIcon icon(u":/icons/16/guildkeep.png"_s);
    icon.addFile(u":/pictures/guildkeep-32.png"_s);
    QApplication::setWindowIcon(icon);
}

Program::Program(Outside outside)
    : outside_(std::move(outside))
    , main_(outside_.profiles, outside_.showMessage)
{
    QObject::connect(&main_, &frmMain::quitRequested, [this] { quit(); });
    QObject::connect(&main_, &frmMain::aboutRequested,
                     [this] { open(about_, [] { return new frmAbout; }); });
    QObject::connect(&main_, &frmMain::thanksRequested,
                     [this] { open(thanks_, [] { return new frmThanks; }); });
    QObject::connect(&main_, &frmMain::updateRequested, [this] {
        open(update_, [this] {
            return new frmUpdate(updateVariables_, outside_.siteAddress, outside_.fetch,
                                 outside_.openUrl, outside_.showMessage);
        });
    });
    QObject::connect(&main_, &frmMain::newsRequested, [this] { openNews(); });
}

Program::~Program()
{
    // Each window closes with the program, whatever else still holds it.
    delete about_.data();
    delete thanks_.data();
    delete update_.data();
    delete news_.data();
}

template <typename Window, typename Make>
void Program::open(QPointer<Window>& slot, Make make)
{
    // A window closed a moment ago is on its way out, not open.
    if (slot && slot->isVisible())
        return bringForward(slot);
    Window* window = make();
    if (!window)
        return;
    window->setAttribute(Qt::WA_DeleteOnClose);
    slot = window;
    window->show();
    window->activateWindow();
}

void Program::openNews()
{
    open(news_, [this]() -> frmNews* {
        const Result<QString> news =
            fetchText(outside_.fetch, update::newsAddress(outside_.siteAddress));
        if (!news) {
            outside_.showMessage(failureMessage(news.error()));
            return nullptr;
        }
        return new frmNews(*news);
    });
}

void Program::quit()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
