#pragma once

#include "platform/DesktopUrl.h"
#include "platform/Message.h"
#include "platform/WebFetch.h"
#include "windows/frmMain.h"

#include <memory>

class frmAbout;
class frmNews;
class frmThanks;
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

    // The secondary windows' form objects; null until first opened.
    frmAbout* aboutForm() const { return about_.get(); }
    frmThanks* thanksForm() const { return thanks_.get(); }
    frmUpdate* updateForm() const { return update_.get(); }
    frmNews* newsForm() const { return news_.get(); }

    void openAbout();
    void openThanks();
    void openUpdate();
    void openNews();

    // Ends the program at once: every window closes, nothing is asked or saved.
    void quit();

private:
    const Environment environment_;
    frmMain main_;
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmThanks> thanks_;
    std::unique_ptr<frmUpdate> update_;
    std::unique_ptr<frmNews> news_;
};
