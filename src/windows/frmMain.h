#pragma once

#include "profile/CardStore.h"
#include "profile/MemberProfile.h"
#include "program/Seams.h"

#include <QHash>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

namespace Ui {
class frmMain;
}
class QCloseEvent;
class QLineEdit;
class QStringListModel;

// The start-up window: the twelve boxes of one profile card, and the menus that reach
// everything else. The other windows, the profiles folder and the program's end belong to
// the program, so the menu items that need them only ask for them.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    frmMain(profile::Folder profiles, ShowMessage showMessage, Ask ask, QWidget* parent = nullptr);
    ~frmMain() override;

    // The boxes of the card, in card order.
    using Boxes = std::array<QLineEdit*, cardFields.size()>;
    Boxes boxes() const;

    // Where the card is saved and loaded from; chosen by the program.
    void setProfilesFolder(const profile::Folder& profiles);
    // Where the user names offered as the name is typed come from; without it, a look at
    // the folder each time.
    void setSavedNames(std::function<QStringList()> savedNames)
    {
        savedNames_ = std::move(savedNames);
    }

    // Fills the card from a file of the profiles folder as Load Profile does: every box, or
    // a report and no box changed.
    void loadProfileFile(const QString& fileName);

    // The same for a card the roster opens: over changes that are not saved yet, first asks
    // whether to save them, throw them away or keep the card as it is.
    void openCard(const QString& fileName);

signals:
    // Closed through the window system: it does not come back.
    void closed();
    void quitRequested();
    void aboutRequested();
    void thanksRequested();
    void updateRequested();
    void newsRequested();
    void rosterRequested();
    void clanRanksRequested();
    void exportRequested();
    void importRequested();
    void openFolderRequested();
    void otherFolderRequested();
    void serverRequested();
    void syncRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void lblOk_Click();
    void lblCancel_Click();
    void mnuCreate_Click();
    void mnuLoad_Click();
    void mnuClear_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuThanks_Click();
    void mnuUpdate_Click();
    void mnuNews_Click();

    bool saveProfile();
    void showLoaded(const Result<MemberProfile>& loaded, const QString& fileName,
                    const profile::FileStamp& stamp);
    void offerSavedNames();
    bool namesListClicked(QEvent* event);
    MemberProfile profileInBoxes() const;
    bool hasChangesNotSaved() const;

    std::unique_ptr<Ui::frmMain> ui;
    Boxes boxes_{};
    profile::Folder profiles_;
    const ShowMessage showMessage_;
    const Ask ask_;
    QStringListModel* offeredNames_;
    std::function<QStringList()> savedNames_;
    QWidget* namesList_ = nullptr; // the offered names, once they were first offered
    // The files of the cards loaded into, or saved from, this window in this run, each as
    // it was then: saved again without a question. Any other card of the name, or one
    // changed since by another program, is someone else's.
    QHash<QString, profile::FileStamp> cardsOfThisWindow_;
    // The card as it was last loaded, saved or cleared.
    MemberProfile unchanged_;
    // How far into the profiles folder the offered names are looked for.
    static constexpr qsizetype maxEntriesLooked = 10'000;
};
