#pragma once

#include "io/Seams.h"
#include "windows/frmMain.h"

#include <memory>

class frmAbout;
class frmNews;
class frmThanks;
class frmUpdate;

// The program's name and version, as the command line and the desktop know it.
void setUpApplicationNames();

// Once per run, before the first window: the names, the look-alike faces, the screen-reader
// support of the program's own controls and the icon of every window.
void setUpApplication();

// What the program needs from outside. main() passes the real ones; tests pass a temporary
// program folder, a server on 127.0.0.1 and recorders.
struct Outside {
    QString programFolder;
    QString siteAddress;
    Fetch fetch;
    OpenUrl openUrl;
    ShowMessage showMessage;
};

// The running program: the main window, one slot for each secondary window, and the end
// of the program. A slot's form object is made the first time its window opens and is
// kept until the program ends.
class Program {
public:
    explicit Program(Outside outside);
    ~Program();

    frmMain& mainWindow() { return main_; }

    // The secondary windows' form objects; null until first opened.
    frmAbout* aboutForm() const { return about_.get(); }
    frmThanks* thanksForm() const { return thanks_.get(); }
    frmUpdate* updateForm() const { return update_.get(); }
    frmNews* newsForm() const { return news_.get(); }

private:
    void openAbout();
    void openThanks();
    void openUpdate();
    void openNews();
    // Ends the program at once: every window closes, nothing is asked or saved.
    void quit();

    const Outside outside_;
    frmMain main_;
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmThanks> thanks_;
    std::unique_ptr<frmUpdate> update_;
    std::unique_ptr<frmNews> news_;
};
