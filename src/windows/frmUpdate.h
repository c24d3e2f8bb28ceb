#pragma once

#include "SecondaryForm.h"
#include "io/Seams.h"

#include <QString>

// The live update window: runs the update check, shows what it found, and hands the
// archive of a newer version to the web browser.
class frmUpdate : public SecondaryForm {
public:
    frmUpdate(QString siteAddress, Fetch fetch, OpenUrl openUrl, ShowMessage showMessage);

    // Opens the window, or brings the open one to the front.
    void Show();

    // The download target of the last check that got as far as app.txt: the archive's
    // address or "none". It outlives the on-screen window.
    QString DLWhat;

private:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void showFailure();
    bool ShellOpen(const QUrl& url);

    const QString siteAddress_;
    const Fetch fetch_;
    const OpenUrl openUrl_;
    const ShowMessage showMessage_;
};
