#pragma once

#include "HttpServer.h"
#include "MessageLog.h"
#include "ProgramFolder.h"
#include "UrlLog.h"
#include "app/Program.h"
#include "platform/WebFetch.h"

#include <memory>

class frmMain;

// Quits the way a user does: "menu" (File, Exit), "key" (Ctrl+X in a text box) or
// "cancel" (a click on Cancel). False when the main window could not take the key.
bool quitAsUser(frmMain& main, const QString& how);

// The program as window tests run it: a temporary program folder, a server of its own on
// 127.0.0.1 as its site (fetched with a one-second time-out), and recorders in place of
// the message box and the browser. The main window is shown.
struct TestProgram {
    TestProgram();
    ~TestProgram();

    // Starts the program afresh with another site, such as a closed port.
    void restart(const QString& siteAddress);

    HttpServer server;
    WebFetch webFetch;
    ProgramFolder folder;
    MessageLog messages;
    UrlLog urls;
    std::unique_ptr<Program> program;
};
