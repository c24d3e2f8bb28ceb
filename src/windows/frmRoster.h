#pragma once

#include "profile/CardStore.h"
#include "program/Seams.h"
#include "roster/CardFolder.h"

#include <QWidget>
#include <memory>

namespace Ui {
class frmRoster;
}
namespace roster {
class RosterFilter;
class RosterModel;
} // namespace roster

// The roster: every card of the profiles folder at a glance, filtered and sorted, kept in
// step with the folder; a card opens in the main window, and cards go to the trash.
class frmRoster : public QWidget {
    Q_OBJECT

public:
    frmRoster(const profile::Folder& profiles, Ask ask, ShowMessage showMessage,
              roster::ReadCard read = profile::loadFile, QWidget* parent = nullptr);
    ~frmRoster() override;

    // Lists the cards of another folder.
    void setProfilesFolder(const profile::Folder& profiles);

    // Whether the card window is there to open cards in: once it is closed, they cannot be.
    void setCardWindowOpen(bool open);

    // What Export Cards takes: the readable cards selected, or else every readable card
    // shown; and how many of those were left out because they cannot be read.
    QList<roster::Card> cardsToExport(int* unreadable) const;

signals:
    // Enter or a double click on the card of this file.
    void openCardRequested(const QString& fileName);

private:
    void txtFilter_Changed(const QString& text);
    void tblCards_Activated(const QModelIndex& index);
    void mnuDeleteCards_Click();
    void showStatus();
    QList<int> chosenRows() const; // of the model: the selected rows, else those shown

    std::unique_ptr<Ui::frmRoster> ui;
    profile::Folder profiles_;
    const Ask ask_;
    const ShowMessage showMessage_;
    roster::RosterModel* model_;
    roster::RosterFilter* filter_;
    roster::CardFolder* folder_;
    bool cardWindowOpen_ = true;
};
