#include "SecondaryForm.h"

SecondaryForm::~SecondaryForm()
{
    delete window_;
}

bool SecondaryForm::raiseIfOpen()
{
    if (!window_)
        return false;
    // Only a minimised window changes state; a maximised one stays as the user left it.
    if (window_->isMinimized())
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
    return true;
}

void SecondaryForm::showNew()
{
    window_->show();
    window_->activateWindow();
}
