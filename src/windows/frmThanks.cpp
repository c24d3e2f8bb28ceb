/*
 * Builds the thanks window in the layout font, with its three labels at 8.25 points; its one
 * button starts with the focus and closes the window.
 */
#include "frmThanks.h"
#include "ui_frmThanks.h"

#include "Fonts.h"

frmThanks::frmThanks(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmThanks>())
{
    ui->setupUi(this);
    useLayoutFont(this);
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3})
        setPointSize(label, 8.25);
    connect(ui->Command1, &QPushButton::clicked, this, &frmThanks::Command1_Click);
    ui->Command1->setFocus();
}

frmThanks::~frmThanks() = default;

void frmThanks::Command1_Click()
{
    close();
}
