#include "frmThanks.h"
#include "ui_frmThanks.h"

#include "Fonts.h"

void frmThanks::Show()
{
    if (raiseIfOpen())
        return;
    auto* window = new QWidget;
    Ui::frmThanks ui;
    ui.setupUi(window);
    for (QLabel* label : {ui.Label1, ui.Label2, ui.Label3})
        setPointSize(label, 8.25);
    QObject::connect(ui.Command1, &QPushButton::clicked, window, [this] { Command1_Click(); });
    ui.Command1->setFocus();
    showNew(window);
}

void frmThanks::Command1_Click()
{
    window_->close();
}
