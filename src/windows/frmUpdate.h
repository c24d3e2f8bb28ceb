#pragma once

#include "PictureBackground.h"
#include "program/Seams.h"

#include <QString>
#include <memory>

namespace Ui {
class frmUpdate;
}

// The live update window: runs the update check, shows what it found, and hands the
// archive of a newer version to the web browser.
class frmUpdate : public PictureBackground {
    Q_OBJECT

public:
    // What the window keeps from one opening to the next.
    struct FormVariables {
        // The download target of the last check that got as far as app.txt: the archive's
        // address or "none".
        QString DLWhat;
    };

    frmUpdate(FormVariables& variables, QString siteAddress, Fetch fetch, OpenUrl openUrl,
              ShowMessage showMessage, QWidget* parent = nullptr);
    ~frmUpdate() override;

private:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void setText1(const QString& text);
    void showFailure(const Failure& failure);
    void ShellOpen(const QUrl& url);

    std::unique_ptr<Ui::frmUpdate> ui;
    FormVariables& variables_;
    const QString siteAddress_;
    const Fetch fetch_;
    const OpenUrl openUrl_;
    const ShowMessage showMessage_;
};
