#include "frmAbout.h"
#include "ui_frmAbout.h"

#include "Fonts.h"
#include "io/ProgramVersion.h"

#include <QApplication>
#include <QScreen>

namespace {

using Window = FormWindow<Ui::frmAbout, QDialog>;

} // namespace

void frmAbout::Show()
{
    if (raiseIfOpen())
        return;
    auto* window = new Window;
    window_ = window;
    Ui::frmAbout& ui = window->ui;
    useLayoutFont(window);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui.lblVersion->setText(versionText::aboutLine(programVersion));
    // Always at the same place on the screen, wherever the main window is.
    window->setFixedSize(window->size());
    const QPoint screenCorner = QGuiApplication::primaryScreen()->geometry().topLeft();
    window->setGeometry(QRect(screenCorner + QPoint(156, 129), window->size()));
    // The icon sits on the toolkit's own background, not on the window's black.
    ui.picIcon->setPalette(QApplication::palette(ui.picIcon));
    QObject::connect(ui.cmdOK, &QPushButton::clicked, window, [this] { cmdOK_Click(); });
    ui.cmdOK->setFocus();
    showNew();
}

void frmAbout::cmdOK_Click()
{
    window_->close();
}
