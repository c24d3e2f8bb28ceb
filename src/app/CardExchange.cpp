#include "CardExchange.h"

#include "roster/Export.h"
#include "text/ShownText.h"
#include "web/WebFetch.h"

#include <QDir>
#include <QEventLoopLocker>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <future>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

CardExchange::CardExchange(profile::Folder profiles, Seams seams, QWidget* window)
    : profiles_(std::move(profiles))
    , seams_(std::move(seams))
    , window_(window)
{
}

CardExchange::~CardExchange()
{
    if (worker_) {
        cancel_ = true;
        worker_->wait();
        delete worker_;
    }
    delete progress_.data();
}

void CardExchange::setProfilesFolder(const profile::Folder& profiles)
{
    profiles_ = profiles;
}

bool CardExchange::isBusy(const QString& caption) const
{
    if (!worker_)
        return false;
    seams_.showMessage({caption,
                        tr("An import or export of cards is under way. Try again once it is over."),
                        Message::Icon::Information});
    return true;
}

void CardExchange::exportCards(const QList<roster::Card>& cards, int unreadable)
{
    if (isBusy(tr("Export Cards")))
        return;
    const QString leftOut =
        unreadable == 0
            ? QString()
            : u'\n' + tr("%Ln card(s) that could not be read were left out.", nullptr, unreadable);
    if (cards.isEmpty()) {
        seams_.showMessage({tr("Export Cards"), tr("There is no card to export.") + leftOut,
                            Message::Icon::Information});
        return;
    }
    const QStringList chosen =
        seams_.chooseFiles({FileRequest::Kind::SaveFile,
                            tr("Export Cards"),
                            QDir::homePath() + u"/roster.vcf"_s,
                            {//: A kind of file to export to; keep the pattern in brackets.
                             tr("vCard (*.vcf)"),
                             //: A kind of file to export to; keep the pattern in brackets.
                             tr("CSV for spreadsheets (*.csv)")}});
    if (chosen.isEmpty())
        return;
    const QString path = chosen.first();
    auto exported = std::make_shared<Result<roster::ExportReport>>(roster::ExportReport{});
    const roster::ExportHooks hooks{
        .progress = [this](qsizetype done, qsizetype total) { showProgress(done, total); },
        .cancel = &cancel_,
    };
    startWork(
        tr("Export Cards"), tr("Exporting card %1 of %2…"),
        [folder = profiles_.path, cards, path, hooks, exported] {
            *exported = roster::exportCards(folder, cards, path, hooks);
        },
        [this, exported, path, count = cards.size(), leftOut] {
            if (!*exported) {
                seams_.showMessage(failureMessage(exported->error()));
                return;
            }
            if ((*exported)->stopped) {
                seams_.showMessage(
                    {tr("Export Cards"),
                     tr("The export was stopped: nothing was written to %1.").arg(shownPath(path)),
                     Message::Icon::Information});
                return;
            }
            QString lost;
            if (!(*exported)->lost.isEmpty()) {
                //: %1 lists the cards' names.
                lost = u'\n' + tr("Control characters, which vCard cannot carry, were left out "
                                  "of %Ln card(s): %1.",
                                  nullptr, int((*exported)->lost.size()))
                                   .arg(cappedList((*exported)->lost, 20));
            }
            seams_.showMessage(
                {tr("Export Cards"),
                 //: %1 is the file written.
                 tr("Exported %Ln card(s) to %1.", nullptr, int(count)).arg(shownPath(path)) +
                     leftOut + lost,
                 Message::Icon::Information});
        });
}

void CardExchange::exportOnceRead(const roster::CardIndex& index, std::function<void()> exportNow)
{
    if (isBusy(tr("Export Cards")))
        return;
    if (waitingToExport_) {
        waitingToExport_->raise();
        return;
    }
    const auto end = [this] {
        if (const QPointer<QProgressDialog> box = std::exchange(waitingToExport_, nullptr))
            box->close();
    };
    auto* box = progressBox(
        tr("Export Cards"),
        tr("Reading the profiles folder first, so that the export leaves no card out…"), end);
    box->setAttribute(Qt::WA_DeleteOnClose);
    waitingToExport_ = box;
    // A folder changed meanwhile is not the one the user asked to export.
    connect(&index, &roster::CardIndex::cleared, box, end);
    // The look that sees the folder as it is now is waited for, not the folder's rest: a
    // folder that never stops changing would never be exported.
    connect(
        &index, &roster::CardIndex::lookEnded, box,
        [this, box, end, exportNow = std::move(exportNow), &index, wanted = index.lookSeeingNow()] {
            // Once: the file dialog that follows lets more looks end meanwhile.
            if (index.looksEnded() < wanted || waitingToExport_ != box)
                return;
            end();
            exportNow();
        });
    // The bar itself, not the box's value: the box would run the event loop at each step.
    auto* bar = new QProgressBar(box);
    bar->setRange(0, 0);
    box->setBar(bar);
    auto* shown = new QTimer(box);
    connect(shown, &QTimer::timeout, bar, [bar, &index] {
        bar->setMaximum(int(std::min<qsizetype>(index.announcedCount(), INT_MAX)));
        bar->setValue(int(std::min<qsizetype>(index.count(), bar->maximum())));
    });
    shown->start(50ms);
}

void CardExchange::importCards()
{
    if (isBusy(tr("Import Cards")))
        return;
    const QStringList files =
        seams_.chooseFiles({FileRequest::Kind::OpenFiles,
                            tr("Import Cards"),
                            QDir::homePath(),
                            {//: Kinds of file to import; keep the patterns in brackets.
                             tr("Cards and vCards (*.txt *.vcf *.vcard)"),
                             //: Keep the pattern in brackets.
                             tr("All files (*)")}});
    importFiles(files);
}

void CardExchange::importFiles(const QStringList& files)
{
    if (files.isEmpty() || isBusy(tr("Import Cards")))
        return;

    summary_ = std::make_shared<roster::ImportSummary>();
    const roster::ImportHooks hooks{
        .whenSaved = [this](const QString& username) { return askWhatToDo(username); },
        .progress = [this](qsizetype done, qsizetype total) { showProgress(done, total); },
        .cancel = &cancel_,
    };
    startWork(
        tr("Import Cards"), tr("Importing card %1 of %2…"),
        [profiles = profiles_, files, hooks, summary = summary_] {
            *summary = roster::importCards(profiles, files, hooks);
        },
        [this] {
            seams_.showMessage(roster::importMessage(*summary_));
            emit importEnded();
        });
}

void CardExchange::showProgress(qsizetype done, qsizetype total)
{
    done_ = done;
    total_ = total;
}

QProgressDialog* CardExchange::progressBox(const QString& title, const QString& label,
                                           const std::function<void()>& cancelled)
{
    auto* box = new QProgressDialog(label, u"Cancel"_s, 0, 0, window_);
    box->setWindowTitle(title);
    box->setWindowModality(Qt::WindowModal);
    box->setMinimumDuration(300);
    box->setAutoClose(false);
    box->setAutoReset(false);
    connect(box, &QProgressDialog::canceled, box, cancelled);
    connect(box, &QDialog::rejected, box, cancelled);
    return box;
}

void CardExchange::startWork(const QString& title, const QString& step, std::function<void()> work,
                             std::function<void()> ended)
{
    cancel_ = false;
    done_ = 0;
    total_ = -1;
    // The box may hide, the work must not go on unseen.
    progress_ = progressBox(title, tr("Reading the files…"), [this] {
        cancel_ = true;
        if (progress_)
            progress_->setLabelText(tr("Stopping after the card in hand…"));
    });
    // The box shows how far the work got as often as a person can read it, never for each
    // card.
    progressShown_ = new QTimer(this);
    connect(progressShown_, &QTimer::timeout, this, [this, step] {
        if (!progress_ || total_ < 0 || cancel_)
            return;
        progress_->setLabelText(
            step.arg(QLocale().toString(done_ + 1 > total_ ? total_.load() : done_ + 1),
                     QLocale().toString(total_.load())));
        progress_->setMaximum(int(std::min<qsizetype>(total_, INT_MAX)));
        progress_->setValue(int(std::min<qsizetype>(done_, INT_MAX)));
    });
    progressShown_->start(50ms);
    workEnded_ = std::move(ended);
    // The program goes on until the work is over, even with every window closed.
    running_ = std::make_unique<QEventLoopLocker>();
    worker_ = QThread::create(std::move(work));
    connect(worker_, &QThread::finished, this, &CardExchange::workEnd);
    worker_->start();
}

std::optional<roster::Clash> CardExchange::askWhatToDo(const QString& username)
{
    // Asked on the windows' thread, where boxes are; the import waits for the answer, or
    // for the program to end.
    auto answer = std::make_shared<std::promise<roster::Clash>>();
    std::future<roster::Clash> answered = answer->get_future();
    const auto ask = [self = QPointer(this), answer, username] {
        // Never for an import that was stopped, or a program that ended, meanwhile.
        if (!self || self->cancel_)
            return;
        // The progress box first, so that the question stands above it: a modal box shown
        // later would take the keys and clicks the question waits for.
        if (self->progress_)
            self->progress_->show();
        const int chosen = self->seams_.ask(
            {{tr("Import Cards"),
              //: %1 is the card's user name.
              tr("A card for \"%1\" is saved already. Replace it with the imported one?")
                  .arg(quoted(username, quotedName)),
              Message::Icon::Question},
             {tr("Replace"), tr("Replace All"), tr("Skip"), tr("Skip All")},
             2,
             2});
        answer->set_value(std::array{roster::Clash::Replace, roster::Clash::ReplaceAll,
                                     roster::Clash::Skip,
                                     roster::Clash::SkipAll}[std::clamp(chosen, 0, 3)]);
    };
    // Not while another window's fetch waits: its box could not be answered then.
    QMetaObject::invokeMethod(
        this, [ask] { whenNoFetchWaits(ask); }, Qt::QueuedConnection);
    while (answered.wait_for(50ms) != std::future_status::ready) {
        if (cancel_)
            return std::nullopt;
    }
    return answered.get();
}

void CardExchange::workEnd()
{
    delete worker_;
    worker_ = nullptr;
    // The progress box may be showing a step right now, which lets this run meanwhile.
    progressShown_->stop();
    progressShown_->deleteLater();
    progressShown_ = nullptr;
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
    }
    std::exchange(workEnded_, {})();
    running_.reset();
}
