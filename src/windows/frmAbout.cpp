#include "frmAbout.h"
#include "ui_frmAbout.h"

#include "Fonts.h"

#include <QApplication>
#include <QScreen>

void frmAbout::Show()
{
    if (raiseIfOpen())
        return;
    auto* dialog = new QDialog;
    Ui::frmAbout ui;
    ui.setupUi(dialog);
    useLayoutFont(dialog);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Always at the same place on the screen, wherever the main window is.
    dialog->setFixedSize(dialog->size());
    const QPoint screenCorner = QGuiApplication::primaryScreen()->geometry().topLeft();
    dialog->setGeometry(QRect(screenCorner + QPoint(156, 129), dialog->size()));
    // The icon sits on the toolkit's own background, not on the window's black.
    ui.picIcon->setPalette(QApplication::palette(ui.picIcon));
    QObject::connect(ui.cmdOK, &QPushButton::clicked, dialog, [this] { cmdOK_Click(); });
    ui.cmdOK->setFocus();
    showNew(dialog);
}

void frmAbout::cmdOK_Click()
{
    window_->close();
}
