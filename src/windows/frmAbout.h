#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmAbout;
}

// The about window: fixed texts, the program's icon, and OK, which Enter and Esc press too.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

private:
    void cmdOK_Click();

    std::unique_ptr<Ui::frmAbout> ui;
};
