#pragma once

#include "io/Seams.h"
#include "profile/MemberProfile.h"

#include <QMainWindow>
#include <array>
#include <memory>

namespace Ui {
class frmMain;
}
class QLineEdit;
class QStringListModel;
struct Failure;

// The start-up window: the twelve boxes of one profile card, and the menus that reach
// everything else. The secondary windows and the program's end belong to the program,
// so the menu items that need them only ask for them.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    frmMain(QString programFolder, ShowMessage showMessage, QWidget* parent = nullptr);
    ~frmMain() override;

    // The boxes of the card, in card order.
    using Boxes = std::array<QLineEdit*, MemberProfile::fields.size()>;
    Boxes boxes() const;

signals:
    void quitRequested();
    void aboutRequested();
    void thanksRequested();
    void updateRequested();
    void newsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    void saveProfile();
    void reportFailure(const Failure& failure);
    MemberProfile profileInBoxes() const;

    std::unique_ptr<Ui::frmMain> ui;
    const QString programFolder_;
    const ShowMessage showMessage_;
    QStringListModel* savedNames_;
    // How far into the Profiles folder the offered names are looked for.
    static constexpr qsizetype maxEntriesLooked = 10'000;
};
