#pragma once

#include <QPointer>
#include <QWidget>

// What the four secondary windows share. Each is a form object that lives in its slot for
// the whole run, and an on-screen window that the form object builds at every opening and
// that is deleted when it closes. Windows open modeless, without an owner, one at a time.
class SecondaryForm {
public:
    SecondaryForm(const SecondaryForm&) = delete;
    SecondaryForm& operator=(const SecondaryForm&) = delete;

    // The on-screen window while it is open, else null.
    QWidget* window() const { return window_; }

protected:
    SecondaryForm() = default;
    ~SecondaryForm();

    // Brings the window to the front if it is open, as choosing its menu item again does.
    bool raiseIfOpen();

    // Shows a newly built window as the active one.
    void showNew(QWidget* window);

    QPointer<QWidget> window_;
};
