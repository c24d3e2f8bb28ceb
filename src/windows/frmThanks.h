#pragma once

#include "SecondaryForm.h"

// The special-thanks window: fixed texts and a Close button.
class frmThanks : public SecondaryForm {
public:
    // Opens the window, or brings the open one to the front.
    void Show();

private:
    void Command1_Click();
};
