#include "CardFolder.h"

#include "profile/FileNames.h"
#include "program/Message.h"

#include <QElapsedTimer>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <sys/stat.h>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace roster {
namespace {

// The changes go to the window in pieces of this many cards, so that a folder of many files
// fills the table as it is read, each piece taken in about a frame's work.
constexpr qsizetype piece = 2000;

Card readCard(const QString& folder, const QString& fileName, const FileStamp& stamp,
              const ReadCard& read)
{
    Card card{fileName, stamp, std::nullopt, {}};
    Result<MemberProfile> loaded = read(folder, fileName);
    if (loaded)
        card.profile = *std::move(loaded);
    else
        card.problem = failureMessage(loaded.error()).text;
    return card;
}

} // namespace

void scan(const QString& folder, const Stamps& known, const ReadCard& read,
          const std::function<void(Changes)>& deliver, const std::atomic<bool>& stop)
{
    // First the folder's list; then, a piece at a time and by as many threads as there are
    // cores, each file's stamp looked at and the file read when it is new or changed, each
    // piece handed on as soon as it is done.
    QStringList names, temporary;
    for (const QString& name : profile::listFiles(folder, std::numeric_limits<qsizetype>::max(),
                                                  profile::Entries::AllButFolders)) {
        if (stop)
            return;
        if (name.endsWith(u".txt"_s))
            names.append(name);
        else if (name.endsWith(u".tmp"_s))
            temporary.append(folder + u'/' + name);
    }
    // What saves that never finished left behind is cleared out as the folder is read.
    if (known.isEmpty()) {
        for (const QString& path : temporary)
            profile::removeIfStale(path);
    }

    Changes pending;
    const QSet<QString> seen(names.cbegin(), names.cend());
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (!seen.contains(it.key()))
            pending.removed.append(it.key());
    }
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 4);
    for (qsizetype first = 0; first < names.size() && !stop; first += piece) {
        const qsizetype count = std::min(piece, names.size() - first);
        std::vector<std::optional<Card>> cards(count);
        std::atomic<qsizetype> next = 0;
        const auto work = [&] {
            for (qsizetype i = next++; i < count && !stop; i = next++) {
                const QString& name = names[first + i];
                const std::optional<FileStamp> stamp = profile::stampOf(folder + u'/' + name);
                if (!stamp)
                    continue; // gone since it was listed
                const auto before = known.constFind(name);
                if (before == known.cend() || *before != *stamp)
                    cards[i] = readCard(folder, name, *stamp, read);
            }
        };
        std::vector<std::thread> helpers;
        for (int i = 1; i < std::min<qsizetype>(threads, count); ++i)
            helpers.emplace_back(work);
        work();
        for (std::thread& helper : helpers)
            helper.join();
        pending.changed.reserve(count);
        for (std::optional<Card>& card : cards) {
            if (card)
                pending.changed.append(*std::move(card));
        }
        if (!pending.changed.isEmpty() || !pending.removed.isEmpty())
            deliver(std::exchange(pending, {}));
    }
    if (!stop && !pending.removed.isEmpty())
        deliver(std::move(pending));
}

QList<Card> readAll(const QString& folder, const ReadCard& read)
{
    QList<Card> cards;
    const std::atomic<bool> never = false;
    scan(
        folder, {}, read, [&](Changes changes) { cards.append(std::move(changes.changed)); },
        never);
    std::sort(cards.begin(), cards.end(),
              [](const Card& a, const Card& b) { return a.fileName < b.fileName; });
    return cards;
}

CardFolder::CardFolder(ReadCard read, QObject* parent)
    : QObject(parent)
    , read_(std::move(read))
{
    soon_.setSingleShot(true);
    soon_.setInterval(250ms);
    connect(&soon_, &QTimer::timeout, this, &CardFolder::rescan);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { soon_.start(); });
    poll_.setInterval(2s);
    connect(&poll_, &QTimer::timeout, this, &CardFolder::rescan);
}

CardFolder::~CardFolder()
{
    if (worker_) {
        stop_->store(true);
        worker_->wait();
        delete worker_;
    }
}

void CardFolder::setPath(const QString& folder)
{
    if (worker_)
        stop_->store(true); // its changes are of the folder before: dropped
    ++generation_;
    path_ = folder;
    known_.clear();
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    emit reset();
    rescan();
    poll_.start();
}

void CardFolder::rescan()
{
    if (path_.isEmpty())
        return;
    if (watcher_.directories().isEmpty())
        watcher_.addPath(path_); // a folder made since it was set
    if (worker_) {
        again_ = true;
        return;
    }
    startScan();
}

void CardFolder::startScan()
{
    stop_ = std::make_shared<std::atomic<bool>>(false);
    const quint64 generation = generation_;
    worker_ = QThread::create([this, folder = path_, known = known_, read = read_, stop = stop_,
                               generation] {
        scan(
            folder, known, read,
            [&](Changes changes) {
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, changes = std::move(changes)] { take(generation, changes); },
                    Qt::QueuedConnection);
            },
            *stop);
    });
    connect(worker_, &QThread::finished, this, &CardFolder::scanEnded);
    scanTime_.start();
    worker_->start();
}

void CardFolder::take(quint64 generation, const Changes& changes)
{
    if (generation != generation_)
        return;
    for (const Card& card : changes.changed)
        known_.insert(card.fileName, card.stamp);
    for (const QString& name : changes.removed)
        known_.remove(name);
    emit changed(changes);
}

void CardFolder::scanEnded()
{
    delete worker_;
    worker_ = nullptr;
    // Looking costs little in a usual folder; in one of many thousand files, not more
    // than a twentieth of the time.
    poll_.setInterval(std::clamp(20 * scanTime_.elapsed(), qint64(2'000), qint64(60'000)));
    if (std::exchange(again_, false) || stop_->load()) {
        startScan();
        return;
    }
    emit readingFinished();
}

} // namespace roster
