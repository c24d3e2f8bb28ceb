#include "Program.h"

#include "windows/frmUpdate.h"

#include <QApplication>

Program::Program(Environment environment)
    : environment_(std::move(environment))
    , main_(environment_.programFolder, environment_.showMessage) {
    QObject::connect(&main_, &frmMain::quitRequested, [this] { quit(); });
    QObject::connect(&main_, &frmMain::updateRequested, [this] { openUpdate(); });
}

Program::~Program() = default;

void Program::openUpdate() {
    if (!update_) {
        update_ = std::make_unique<frmUpdate>(environment_.siteAddress, environment_.fetch,
                                              environment_.openUrl, environment_.showMessage);
    }
    update_->Show();
}

void Program::quit() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
