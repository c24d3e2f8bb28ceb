#pragma once

#include "profile/CardStore.h"
#include "program/Seams.h"
#include "roster/CardFolder.h"
#include "roster/CardIndex.h"
#include "roster/Import.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <memory>

class QEventLoopLocker;
class QProgressDialog;
class QThread;
class QTimer;
class QWidget;

// Cards in and out of the profiles folder as the user asks for them: the file dialogs, the
// questions and the boxes that sum up. An import runs away from the windows' thread, with a
// progress box and Cancel, so the windows go on answering however many cards it brings.
class CardExchange : public QObject {
    Q_OBJECT

public:
    struct Seams {
        ShowMessage showMessage;
        Ask ask;
        ChooseFiles chooseFiles;
    };

    // `window` is the one the progress box belongs to.
    CardExchange(profile::Folder profiles, Seams seams, QWidget* window);
    // Stops an import that runs, after the card in hand.
    ~CardExchange() override;

    void setProfilesFolder(const profile::Folder& profiles);

    // Asks which file to write and starts writing the cards there, with a progress box and
    // Cancel; says how it went once it ends. `unreadable` counts the cards left out because
    // they cannot be read.
    void exportCards(const QList<roster::Card>& cards, int unreadable);
    // While the index is still reading the folder, an export would leave out the cards not
    // read yet: waits, with a progress box and Cancel, for the look that sees every change
    // heard of so far to end, then calls `exportNow`. Nothing is exported when the user cancels or
    // the folder is changed.
    void exportOnceRead(const roster::CardIndex& index, std::function<void()> exportNow);

    // Asks for files and starts importing their cards; returns at once.
    void importCards();
    // Starts importing the cards of these files, as the desktop hands them over.
    void importFiles(const QStringList& files);
    bool isImporting() const { return worker_ != nullptr; }

signals:
    // The import has ended and its summary been shown.
    void importEnded();

private:
    // Whether an import or export runs already, said under `caption` when it does: one at a
    // time, and none asked for is dropped without a word.
    bool isBusy(const QString& caption) const;
    std::optional<roster::Clash> askWhatToDo(const QString& username);
    // Runs `work` away from the windows' thread with a progress box titled `title`, whose
    // line reads `step` ("… %1 of %2…") as the work reports; `ended` follows on this thread.
    void startWork(const QString& title, const QString& step, std::function<void()> work,
                   std::function<void()> ended);
    // A box over the window with a bar and Cancel, shown once it has been up 300 ms;
    // `cancelled` runs on Cancel, or Esc however it reaches the box.
    QProgressDialog* progressBox(const QString& title, const QString& label,
                                 const std::function<void()>& cancelled);
    void showProgress(qsizetype done, qsizetype total);
    void workEnd();

    profile::Folder profiles_;
    const Seams seams_;
    QWidget* const window_;
    QThread* worker_ = nullptr;
    std::unique_ptr<QEventLoopLocker> running_;
    QPointer<QProgressDialog> progress_;
    QPointer<QProgressDialog> waitingToExport_;
    QTimer* progressShown_ = nullptr;
    std::shared_ptr<roster::ImportSummary> summary_;
    std::function<void()> workEnded_;
    std::atomic<bool> cancel_ = false;
    std::atomic<qsizetype> done_ = 0, total_ = -1;
};
