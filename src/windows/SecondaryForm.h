#pragma once

#include <QPointer>
#include <QWidget>

// An on-screen window built from its Designer form. Its controls live exactly as long as
// it does, and it is deleted when it closes.
template <typename Form, typename Widget>
class FormWindow : public Widget {
public:
    FormWindow()
    {
        ui.setupUi(this);
        this->setAttribute(Qt::WA_DeleteOnClose);
    }

    Form ui;
};

// What the four secondary windows share. Each is a form object that lives in its slot for
// the whole run, and an on-screen window that the form object builds at every opening and
// that is deleted when it closes. There is at most one window of each, modeless and
// without an owner.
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

    // The controls of the open window, which was built as Window.
    template <typename Window>
    auto& controls() const
    {
        return static_cast<Window*>(window_.data())->ui;
    }

    // Shows the newly built window as the active one.
    void showNew();

    QPointer<QWidget> window_;
};
