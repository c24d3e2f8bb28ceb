#pragma once

#include "platform/DesktopUrl.h"
#include "platform/Message.h"
#include "platform/WebFetch.h"
#include "windows/frmMain.h"

#include <memory>

class frmUpdate;

// What the windows need from outside. main() passes the real ones; tests pass a temporary
// program folder, a server on 127.0.0.1 and recorders.
struct Environment {
    QString programFolder;
    QString siteAddress;
    Fetch fetch;
    UrlHandler openUrl;
    ShowMessage showMessage;
};

// The running program: the main window, one slot for each secondary window, and the end
// of the program. A slot's form object is made the first time its window opens and is
// kept until the program ends.
class Program {
public:
    explicit Program(Environment environment);
    ~Program();

    frmMain& mainWindow() { return main_; }
    frmUpdate* updateForm() const { return update_.get(); }

    void openUpdate();

    // Ends the program at once: every window closes, nothing is asked or saved.
    void quit();

private:
    const Environment environment_;
    frmMain main_;
    std::unique_ptr<frmUpdate> update_;
};
