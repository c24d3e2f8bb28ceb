#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class frmThanks;
}

// The special-thanks window: fixed texts and a Close button.
class frmThanks : public QWidget {
    Q_OBJECT

public:
    explicit frmThanks(QWidget* parent = nullptr);
    ~frmThanks() override;

private:
    void Command1_Click();

    std::unique_ptr<Ui::frmThanks> ui;
};
