#include "frmThanks.h"
#include "ui_frmThanks.h"

#include "Fonts.h"

namespace {

using Window = FormWindow<Ui::frmThanks, QWidget>;

} // namespace

void frmThanks::Show()
{
    if (raiseIfOpen())
        return;
    auto* window = new Window;
    window_ = window;
    Ui::frmThanks& ui = window->ui;
    useLayoutFont(window);
    for (QLabel* label : {ui.Label1, ui.Label2, ui.Label3})
        setPointSize(label, 8.25);
    QObject::connect(ui.Command1, &QPushButton::clicked, window, [this] { Command1_Click(); });
    ui.Command1->setFocus();
    showNew();
}

void frmThanks::Command1_Click()
{
    window_->close();
}
