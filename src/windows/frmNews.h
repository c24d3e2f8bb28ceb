#pragma once

#include "SecondaryForm.h"
#include "io/Seams.h"

#include <QString>

// The news window: the maker's news file, fetched each time the window opens.
class frmNews : public SecondaryForm {
public:
    frmNews(QString siteAddress, Fetch fetch, ShowMessage showMessage);

    // Opens the window once the news has arrived, or brings the open one to the front.
    // When the news cannot be fetched, says so and leaves the window closed.
    void Show();

private:
    bool Form_Load();
    void Command1_Click();

    const QString siteAddress_;
    const Fetch fetch_;
    const ShowMessage showMessage_;
};
