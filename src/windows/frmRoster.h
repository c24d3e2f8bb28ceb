#pragma once

#include "profile/CardStore.h"
#include "program/Seams.h"
#include "roster/CardIndex.h"

#include <QTimer>
#include <QWidget>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
namespace Ui {
class frmRoster;
}
namespace roster {
class RosterModel;
} // namespace roster

// The roster: every card of the profiles folder at a glance, filtered and sorted, kept in
// step with the folder; beside the table, the current card whole, to edit and save. A card
// also opens in the main window, and cards go to the trash.
class frmRoster : public QWidget {
    Q_OBJECT

public:
    // The cards come from `index`, which reads the folder of `profiles` and outlives the
    // window.
    frmRoster(roster::CardIndex* index, const profile::Folder& profiles, Ask ask,
              ShowMessage showMessage, ChooseFiles chooseFiles, QWidget* parent = nullptr);
    ~frmRoster() override;

    // Lists the cards of another folder, once the index reads it.
    void setProfilesFolder(const profile::Folder& profiles);

    // Whether the card window is there to open cards in: once it is closed, they cannot be.
    void setCardWindowOpen(bool open);
    // The address book sync's progress or last result, and its details as the tooltip.
    void setSyncStatus(const QString& status, const QString& details);

    // Over changes to the card in the panel that are not saved: asks whether to save them,
    // throw them away or keep them (false).
    bool mayLeaveCard();

    // The clan's ranks, highest first, as the Rank column sorts.
    void setRankLadder(const QStringList& ranks);

    // Whether the folder is still being read, and how many cards it has read.
    bool isReading() const { return index_->isReading(); }
    int cardCount() const;

    // What Export Cards takes: the readable cards selected, or else every readable card
    // shown; and how many of those were left out because they cannot be read.
    QList<roster::Card> cardsToExport(int* unreadable) const;

signals:
    // Enter or a double click on the card of this file.
    void openCardRequested(const QString& fileName);
    void exportSelectedRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Keeps the window's size, columns and panel for the next time it opens.
    void keepLayout();

private:
    void txtFilter_Changed(const QString& text);
    void tblCards_Activated(const QModelIndex& index);
    void tblCards_CurrentChanged(const QModelIndex& current);
    void mnuDeleteCards_Click();
    void btnNewCard_Click();
    void btnSave_Click();
    bool saveCard();
    void btnChoosePhoto_Click();
    void btnRemovePhoto_Click();
    void selectSaved();
    void folderChanged(const roster::IndexChanges& changes);
    void showStatus();
    void reloadRankLadder();
    QList<int> chosenRows() const; // of the model: the selected rows, else those shown

    // The card panel.
    void makeFieldBoxes();
    void showCard(const roster::Card& card);
    void showNoCard(const QString& status = {});
    void showPhoto();
    MemberProfile cardInPanel() const;
    bool hasChangesNotSaved() const;
    void selectFile(const QString& fileName, bool scroll = true);
    // The file whose row goes with the panel: its card's, or that of the card it says cannot
    // be read.
    QString chosenFile() const { return shownFile_.isEmpty() ? unreadableFile_ : shownFile_; }

    std::unique_ptr<Ui::frmRoster> ui;
    profile::Folder profiles_;
    const Ask ask_;
    const ShowMessage showMessage_;
    const ChooseFiles chooseFiles_;
    roster::CardIndex* const index_;
    roster::RosterModel* model_;
    bool cardWindowOpen_ = true;
    QTimer statusSoon_;
    QString syncStatus_;
    std::optional<profile::FileStamp> ladderStamp_;

    std::array<QLineEdit*, allFields.size() - 1> lineBoxes_{}; // every field but the notes
    QPlainTextEdit* notesBox_ = nullptr;
    // The card in the panel as it was shown: its file (none for a new card), that file's
    // stamp then, the card and its photo.
    QString shownFile_;
    profile::FileStamp shownStamp_;
    MemberProfile shownCard_;
    QString shownNotes_; // as the notes box shows them
    QByteArray shownPhoto_;
    QByteArray photo_; // as the panel now has it
    QString photoProblem_;
    QString fileToSelect_;   // a card just saved, selected once the table has it
    QString unreadableFile_; // the card the panel says cannot be read
    bool changingRow_ = false;
    bool asking_ = false;
    int modelChanging_ = 0;
};
