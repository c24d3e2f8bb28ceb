#include "Program.h"

#include "windows/frmAbout.h"
#include "windows/frmNews.h"
#include "windows/frmThanks.h"
#include "windows/frmUpdate.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

Program::Program(Environment environment)
    : environment_(std::move(environment))
    , main_(environment_.programFolder, environment_.showMessage)
{
    // Every window of the program, the main one first, shows the program's icon.
    QApplication::setWindowIcon(QIcon(u":/pictures/guildkeep.ico"_s));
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
        update_ = std::make_unique<frmUpdate>(environment_.siteAddress, environment_.fetch,
                                              environment_.openUrl, environment_.showMessage);
    }
    update_->Show();
}

void Program::openNews()
{
    if (!news_) {
        news_ = std::make_unique<frmNews>(environment_.siteAddress, environment_.fetch,
                                          environment_.showMessage);
    }
    news_->Show();
}

void Program::quit()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
