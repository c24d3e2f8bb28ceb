#pragma once

#include "SecondaryForm.h"

// The about window: fixed texts, the program's icon, and OK, which Enter and Esc press too.
class frmAbout : public SecondaryForm {
public:
    // Opens the window, or brings the open one to the front.
    void Show();

private:
    void cmdOK_Click();
};
