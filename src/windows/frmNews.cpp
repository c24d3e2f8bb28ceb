/*
 * Shows the news text, already fetched, in a box with focus; its one button closes the window.
 */
#include "frmNews.h"
#include "ui_frmNews.h"

#include "Fonts.h"

frmNews::frmNews(const QString& news, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmNews>())
{
    ui->setupUi(this);
    useLayoutFont(this);
    // Set as plain text, so any markup in the news shows as written.
    ui->txtNews->setPlainText(news);
    connect(ui->Command1, &QPushButton::clicked, this, &frmNews::Command1_Click);
    ui->txtNews->setFocus();
}

frmNews::~frmNews() = default;

void frmNews::Command1_Click()
{
    close();
}
