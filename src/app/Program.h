#pragma once

#include "platform/Message.h"
#include "windows/frmMain.h"

// The running program: its main window, and the end of the program.
class Program {
public:
    Program(const QString& programFolder, const ShowMessage& showMessage);

    frmMain& mainWindow() { return main_; }

    // Ends the program at once: every window closes, nothing is asked or saved.
    void quit();

private:
    frmMain main_;
};
