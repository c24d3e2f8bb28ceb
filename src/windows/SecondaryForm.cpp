#include "SecondaryForm.h"

SecondaryForm::~SecondaryForm()
{
    delete window_;
}

bool SecondaryForm::raiseIfOpen()
{
    if (!window_)
        return false;
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
    return true;
}

void SecondaryForm::showNew(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window_ = window;
    window->show();
    window->activateWindow();
}
