#pragma once

#include "profile/CardStore.h"
#include "program/Seams.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class frmClanRanks;
}

// The clan's ranks, highest first, as the roster sorts its Rank column: added, removed,
// renamed in place and moved, then saved into the profiles folder with OK.
class frmClanRanks : public QDialog {
    Q_OBJECT

public:
    // `read` is the stamp of the file the ranks were read from; empty when there was none.
    frmClanRanks(const profile::Folder& profiles, const QStringList& ranks,
                 std::optional<profile::FileStamp> read, ShowMessage showMessage, Ask ask,
                 QWidget* parent = nullptr);
    ~frmClanRanks() override;

    QStringList ranks() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void saved(const QStringList& ranks);

private:
    void btnAdd_Click();
    void btnRemove_Click();
    void moveCurrent(int by);
    void enableButtons();

    std::unique_ptr<Ui::frmClanRanks> ui;
    const profile::Folder profiles_;
    std::optional<profile::FileStamp> read_;
    const ShowMessage showMessage_;
    const Ask ask_;
};
