#pragma once

#include "platform/DesktopUrl.h"
#include "platform/Message.h"
#include "platform/WebFetch.h"

#include "SecondaryForm.h"

#include <QString>
#include <memory>

namespace Ui {
class frmUpdate;
}

// The live update window: runs the update check, shows what it found, and hands the
// archive of a newer version to the web browser.
class frmUpdate : public SecondaryForm {
public:
    frmUpdate(QString siteAddress, Fetch fetch, UrlHandler openUrl, ShowMessage showMessage);
    ~frmUpdate();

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
    bool ShellOpen(const QString& url);

    const QString siteAddress_;
    const Fetch fetch_;
    const UrlHandler openUrl_;
    const ShowMessage showMessage_;
    std::unique_ptr<Ui::frmUpdate> ui_; // the controls of window_
};
