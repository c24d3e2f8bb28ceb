#include "frmThanks.h"
#include "ui_frmThanks.h"

void frmThanks::Show()
{
    if (raiseIfOpen())
        return;
    auto* window = new QWidget;
    Ui::frmThanks ui;
    ui.setupUi(window);
    for (QLabel* label : {ui.Label1, ui.Label2, ui.Label3}) {
        QFont font = label->font();
        font.setPointSizeF(8.25); // Designer keeps whole point sizes only
        label->setFont(font);
    }
    QObject::connect(ui.Command1, &QPushButton::clicked, window, [this] { Command1_Click(); });
    ui.Command1->setFocus();
    showNew(window);
}

void frmThanks::Command1_Click()
{
    window_->close();
}
