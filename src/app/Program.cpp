#include "Program.h"

#include <QApplication>

Program::Program(const QString& programFolder, const ShowMessage& showMessage)
    : main_(programFolder, showMessage) {
    QObject::connect(&main_, &frmMain::quitRequested, [this] { quit(); });
}

void Program::quit() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
