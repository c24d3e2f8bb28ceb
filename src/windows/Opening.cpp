/*
 * Shows new windows that delete themselves on close, or restores and raises open ones.
 */
#include "Opening.h"

#include <QWidget>

void showNewWindow(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->activateWindow();
}

void bringToFront(QWidget* window) {
    window->showNormal();
    window->raise();
    window->activateWindow();
}
