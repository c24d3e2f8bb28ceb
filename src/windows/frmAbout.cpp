#include "frmAbout.h"
#include "ui_frmAbout.h"

#include "Fonts.h"
#include "program/ProgramVersion.h"

#include <QApplication>
#include <QScreen>

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    useLayoutFont(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui->lblVersion->setText(versionText::aboutLine(programVersion));
    // Always at the same place on the screen, wherever the main window is.
    setFixedSize(size());
    const QPoint screenCorner = QGuiApplication::primaryScreen()->geometry().topLeft();
    setGeometry(QRect(screenCorner + QPoint(156, 129), size()));
    // The icon sits on the toolkit's own background, not on the window's black.
    ui->picIcon->setPalette(QApplication::palette(ui->picIcon));
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    ui->cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

void frmAbout::cmdOK_Click()
{
    close();
}
