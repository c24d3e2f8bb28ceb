#include "Program.h"

#include "io/ProgramVersion.h"
#include "windows/ClickableLabel.h"
#include "windows/Fonts.h"
#include "windows/frmAbout.h"
#include "windows/frmNews.h"
#include "windows/frmThanks.h"
#include "windows/frmUpdate.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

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
    , main_(outside_.programFolder, outside_.showMessage)
{
    QObject::connect(&main_, &frmMain::quitRequested, [this] { quit(); });
    QObject::connect(&main_, &frmMain::aboutRequested, [this] { openAbout(); });
    QObject::connect(&main_, &frmMain::thanksRequested, [this] { openThanks(); });
    QObject::connect(&main_, &frmMain::updateRequested, [this] { openUpdate(); });
    QObject::connect(&main_, &frmMain::newsRequested, [this] { openNews(); });
}

Program::~Program() = default;

void Program::openAbout()
{
    if (!about_)
        about_ = std::make_unique<frmAbout>();
    about_->Show();
}

void Program::openThanks()
{
    if (!thanks_)
        thanks_ = std::make_unique<frmThanks>();
    thanks_->Show();
}

void Program::openUpdate()
{
    if (!update_) {
        update_ = std::make_unique<frmUpdate>(outside_.siteAddress, outside_.fetch,
                                              outside_.openUrl, outside_.showMessage);
    }
    update_->Show();
}

void Program::openNews()
{
    if (!news_)
        news_ =
            std::make_unique<frmNews>(outside_.siteAddress, outside_.fetch, outside_.showMessage);
    news_->Show();
}

void Program::quit()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
