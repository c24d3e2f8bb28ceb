#include "CardFolder.h"

#include "CardCache.h"
#include "SearchKeys.h"
#include "profile/FileNames.h"
#include "program/Message.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <barrier>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace roster {
namespace {

// The changes go to the window in pieces of this many cards, so that a folder of many files
// fills the table as it is read, each piece taken in about a frame's work.
constexpr qsizetype piece = 2000;
// The window takes them in steps of this many, as many steps as fit in a quarter of a frame;
// a step into memory new to the process costs several times one into memory used before.
constexpr qsizetype step = 250;

// Whether the entry is a folder itself, not a link to one: the folder's list leaves those
// out, and so does a look at the names heard of.
bool isSubfolder(const profile::OpenFolder& folder, const QString& name)
{
    struct stat status {};
    const QByteArray encoded = profile::encodeFileName(name);
    const int looked =
        folder.handle() >= 0
            ? ::fstatat(folder.handle(), encoded.constData(), &status, AT_SYMLINK_NOFOLLOW)
            : ::lstat(profile::encodeFileName(folder.path() + u'/' + name).constData(), &status);
    return looked == 0 && S_ISDIR(status.st_mode);
}

// The card of a file; none when the file is gone.
std::optional<Card> readCard(const profile::OpenFolder& folder, const QString& fileName,
                             const ReadCard& read)
{
    Card card{fileName, {}, nullptr, {}, {}, {}, {}};
    Result<MemberProfile> loaded = read(folder, fileName, &card.stamp);
    if (!loaded && card.stamp.size < 0)
        return std::nullopt;
    if (loaded) {
        card.profile = std::make_shared<const PackedProfile>(*loaded);
    } else {
        card.problem = failureMessage(loaded.error()).text;
        // A file that could not be opened or read is read again whenever it is looked at:
        // a right given back changes none of what its stamp holds.
        if (loaded.error().number == Failure::ProfileUnreadable)
            card.stamp = {};
    }
    prepare(card);
    return card;
}

// The processor time the program has used, every thread of it.
qint64 processorNs()
{
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1'000'000'000 + used.tv_nsec;
}

// Lowers the calling thread, and the threads it starts, below the window's: reading a large
// folder takes every core there is, and the window must still answer at once.
void giveWayToTheWindow()
{
    const id_t thread = id_t(::gettid());
    errno = 0;
    const int standing = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, thread, std::min(standing + 10, 19));
}

// Whether changes made on other machines reach the folder without the kernel seeing them:
// a network file system, or one in user space, where a watch hears only local writes.
bool isSharedOverNetwork(const QString& folder)
{
    struct statfs status {};
    if (::statfs(profile::encodeFileName(folder).constData(), &status) != 0)
        return true;
    switch (static_cast<unsigned long>(status.f_type)) {
    case 0x6969:     // NFS
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x65735546: // FUSE: sshfs, rclone and their like
    case 0x00C36400: // Ceph
    case 0x5346414F: // AFS
    case 0x01021997: // 9P
        return true;
    default:
        return false;
    }
}

// The search text of a card whose letters are all Latin, as nearly all are: a letter at a
// time, into one text. None where a letter is not.
std::optional<QByteArray> quickSearchText(const Card& card)
{
    thread_local std::string text;
    text.clear();
    if (!appendFoldedUtf8(card.fileName, text))
        return std::nullopt;
    for (std::size_t field = 0; card.profile && field < cardFields.size(); ++field) {
        text += '\n';
        if (!appendFoldedUtf8(card.profile->value(field), text))
            return std::nullopt;
    }
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

void prepare(Card& card)
{
    std::optional<QByteArray> quick = quickSearchText(card);
    card.searchText = quick ? *std::move(quick) : foldedSearchText(card);
    const QString username = card.profile ? card.profile->username().toString() : QString();
    card.userNameKey = naturalSortKey(username);
    // Every card's file ends in ".txt": it sorts by the name before it, and nearly every card
    // is saved under its user name, whose key it then shares.
    const QStringView stem = card.fileName.endsWith(u".txt"_s)
                                 ? QStringView(card.fileName).chopped(4)
                                 : QStringView(card.fileName);
    card.fileKey = stem == username ? card.userNameKey : naturalSortKey(stem.toString());
}

QByteArray foldedSearchText(const Card& card)
{
    QString values;
    values.reserve(256);
    values += card.fileName;
    if (card.profile) {
        for (std::size_t field = 0; field < cardFields.size(); ++field) {
            values += u'\n';
            values += card.profile->value(field);
        }
    }
    QByteArray text = foldedForSearch(values).toUtf8();
    text.squeeze(); // made with room for three bytes a letter
    return text;
}

FolderWatch::FolderWatch(QObject* parent)
    : QObject(parent)
{
}

FolderWatch::~FolderWatch()
{
    stop();
}

bool FolderWatch::watch(const QString& folder)
{
    stop();
    handle_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (handle_ < 0)
        return false;
    // A card written in place changes no entry of the folder: its writes are heard too.
    constexpr uint32_t events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF |
                                IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(handle_, profile::encodeFileName(folder).constData(), events) < 0) {
        stop();
        return false;
    }
    notifier_ = new QSocketNotifier(handle_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        // The entries named; the whole folder when the kernel lost count or the folder itself
        // went.
        alignas(inotify_event) char events[16 * 1024];
        QStringList names;
        bool all = false, gone = false;
        for (ssize_t got; (got = ::read(handle_, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                gone = gone || (event->mask &
                                (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) != 0;
                if (event->len == 0 || (event->mask & IN_Q_OVERFLOW))
                    all = true;
                else if (!all)
                    names.append(profile::decodeFileName(QByteArrayView(
                        event->name, qsizetype(::strnlen(event->name, event->len)))));
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        if (gone)
            emit lost();
        emit changed(all ? QStringList() : names);
    });
    return true;
}

void FolderWatch::stop()
{
    delete notifier_;
    notifier_ = nullptr;
    if (handle_ >= 0)
        ::close(handle_);
    handle_ = -1;
}

void scan(const QString& folder, const Stamps& known, const ReadCard& read,
          const std::function<void(Changes)>& deliver, const std::atomic<bool>& stop,
          const QString& cacheFile, const QSet<QString>* only)
{
    // A restart shows the cards kept from the run before at once, and then looks at each
    // file's stamp as for cards known: those changed since are read again, those gone go.
    Stamps stamps = known;
    if (known.isEmpty() && !cacheFile.isEmpty() && !only) {
        readCache(
            cacheFile,
            [&](QList<Card>&& cached, qsizetype total) {
                stamps.reserve(total);
                for (const Card& card : std::as_const(cached))
                    stamps.insert(card.fileName, card.stamp);
                deliver({std::move(cached), {}, 0, total});
            },
            stop);
    }

    // Then the folder's list; then, a piece at a time and by as many threads as there are
    // cores, each file's stamp looked at and the file read when it is new or changed, each
    // piece handed on as soon as it is done.
    const profile::OpenFolder opened(folder);
    QStringList names, temporary, folders;
    int listError = 0;
    for (const QString& name :
         only ? QStringList(only->cbegin(), only->cend())
              : profile::listFiles(folder, std::numeric_limits<qsizetype>::max(),
                                   profile::Entries::AllButFolders, &listError)) {
        if (stop)
            return;
        if (only && name.endsWith(u".txt"_s) && isSubfolder(opened, name))
            folders.append(name);
        else if (name.endsWith(u".txt"_s))
            names.append(name);
        else if (name.endsWith(u".tmp"_s))
            temporary.append(name);
    }
    // What saves that never finished left behind is cleared out as the folder is first read.
    if (known.isEmpty() && !only)
        profile::removeStaleTemporaryFiles(folder, temporary);

    // A folder that is there but could not be listed whole (a network share's hiccup, a
    // right taken away) says nothing of which cards went: they stay until it can be.
    const bool listed = listError == 0 || listError == ENOENT || listError == ENOTDIR;
    Changes pending;
    pending.total = only || !listed ? 0 : names.size();
    // Told before any file is read: the window makes room for every card on a turn of its
    // own, not on top of the first cards.
    if (pending.total > 0)
        deliver({{}, {}, 0, pending.total});
    if (!only && listed && !stamps.isEmpty()) {
        const QSet<QString> seen(names.cbegin(), names.cend());
        for (auto it = stamps.cbegin(); it != stamps.cend(); ++it) {
            if (!seen.contains(it.key()))
                pending.removed.append(it.key());
        }
    }
    // A card whose name a folder took since went, as the folder's list would say.
    for (const QString& name : std::as_const(folders)) {
        if (stamps.contains(name))
            pending.removed.append(name);
    }

    // The piece being read, which the helpers take up with this thread between two meetings.
    qsizetype first = 0, count = 0;
    std::vector<std::optional<Card>> cards;
    std::vector<char> gone;
    std::atomic<qsizetype> next = 0, filesRead = 0;
    const auto work = [&] {
        for (qsizetype i = next++; i < count && !stop; i = next++) {
            const QString& name = names[first + i];
            // A new file is read at once; a known one only when its stamp changed.
            const auto before = stamps.constFind(name);
            if (before != stamps.cend()) {
                const std::optional<FileStamp> stamp = profile::stampOf(opened, name);
                gone[std::size_t(i)] = !stamp;
                if (!stamp || *before == *stamp)
                    continue; // gone, or as it was
            }
            cards[std::size_t(i)] = readCard(opened, name, read);
            ++filesRead;
        }
    };
    // The same helpers for every piece: a thread's collator and buffers are made once. One
    // reader more than there are cores: a reader often waits (at the meeting, or in the
    // kernel while another maps new memory), and the spare one keeps every core busy then.
    const qsizetype helperCount =
        std::min<qsizetype>(std::clamp(QThread::idealThreadCount() + 1, 1, 4), names.size()) - 1;
    std::barrier meeting(std::max<qsizetype>(helperCount, 0) + 1);
    bool over = false;
    std::vector<std::thread> helpers;
    for (qsizetype i = 0; i < helperCount; ++i) {
        helpers.emplace_back([&] {
            for (;;) {
                meeting.arrive_and_wait();
                if (over)
                    return;
                work();
                meeting.arrive_and_wait();
            }
        });
    }
    for (; first < names.size() && !stop; first += piece) {
        count = std::min(piece, names.size() - first);
        cards.assign(std::size_t(count), std::nullopt);
        gone.assign(std::size_t(count), 0);
        next = 0;
        filesRead = 0;
        meeting.arrive_and_wait();
        work();
        meeting.arrive_and_wait();
        pending.changed.reserve(count);
        pending.filesRead = filesRead;
        // A file heard of that is no longer there went; one listed went only just now, and
        // the next look says so.
        for (qsizetype i = 0; only && i < count; ++i) {
            if (gone[std::size_t(i)])
                pending.removed.append(names[first + i]);
        }
        for (std::optional<Card>& card : cards) {
            if (card)
                pending.changed.append(*std::move(card));
        }
        if (!pending.changed.isEmpty() || !pending.removed.isEmpty())
            deliver(std::exchange(pending, {}));
    }
    over = true;
    meeting.arrive_and_wait();
    for (std::thread& helper : helpers)
        helper.join();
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

CardFolder::CardFolder(ReadCard read, std::function<void(Changes&&)> take, QObject* parent)
    : QObject(parent)
    , read_(std::move(read))
    , take_(std::move(take))
{
    soon_.setSingleShot(true);
    soon_.setInterval(250ms);
    connect(&soon_, &QTimer::timeout, this, [this] {
        if (!watched_)
            watched_ = watch_.watch(path_); // the folder put back, or another in its place
        lookNow();
    });
    connect(&watch_, &FolderWatch::changed, this, &CardFolder::heard);
    // The folder itself removed, moved away or unmounted: what comes to its path next is
    // watched anew; until one is there, it is looked for now and then.
    connect(&watch_, &FolderWatch::lost, this, [this] { watched_ = false; });
    poll_.setSingleShot(true);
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

void CardFolder::setPath(const QString& folder, const QString& cacheFile)
{
    cacheFile_ = cacheFile;
    if (worker_)
        stop_->store(true); // its changes are of the folder before: dropped
    {
        const std::lock_guard lock(inbox_->mutex);
        inbox_->generation = ++generation_;
        inbox_->pieces.clear();
        inbox_->taken = 0;
        inbox_->removed.clear();
        inbox_->filesRead = 0;
        inbox_->total = 0;
    }
    path_ = folder;
    known_.clear();
    watch_.stop();
    watched_ = false;
    poll_.stop();
    emit reset();
    rescan();
}

void CardFolder::heard(const QStringList& names)
{
    // A burst of many is looked at whole: listing the folder costs less than many looks.
    if (names.isEmpty() || heard_.size() + names.size() > 2 * piece)
        lookAtAll_ = true;
    else
        heard_.unite(QSet<QString>(names.cbegin(), names.cend()));
    // From the first change of a burst: a folder written to without end is still looked at.
    if (!soon_.isActive())
        soon_.start();
}

void CardFolder::rescan()
{
    if (path_.isEmpty())
        return;
    lookAtAll_ = true;
    if (!watched_)
        watched_ = watch_.watch(path_); // a folder made since it was set, too
    lookNow();
}

void CardFolder::lookAt(const QStringList& fileNames)
{
    if (path_.isEmpty())
        return;
    if (!watched_) {
        rescan(); // a folder made since it was set, or put back: looked at whole
        return;
    }
    heard(fileNames);
    soon_.stop();
    lookNow();
}

void CardFolder::lookNow()
{
    if (worker_)
        again_ = true;
    else
        startScan();
}

void CardFolder::startScan()
{
    ++looksBegun_;
    stop_ = std::make_shared<std::atomic<bool>>(false);
    const quint64 generation = generation_;
    // Only the files heard of, once the folder has been read whole.
    std::optional<QSet<QString>> only;
    if (!lookAtAll_ && !known_.isEmpty())
        only = std::exchange(heard_, {});
    else
        heard_.clear();
    lookAtAll_ = false;
    // The stamps of those files alone: a reader that shared every stamp would make the
    // window copy them all, many thousand, as it took the first card the reader found.
    Stamps known;
    if (only) {
        for (const QString& name : std::as_const(*only)) {
            if (const auto at = known_.constFind(name); at != known_.cend())
                known.insert(name, *at);
        }
    } else {
        known = known_;
    }
    worker_ = QThread::create([this, folder = path_, known, read = read_, stop = stop_, generation,
                               inbox = inbox_, only,
                               cacheFile = known_.isEmpty() ? cacheFile_ : QString()] {
        giveWayToTheWindow();
        scan(
            folder, known, read,
            [&](Changes changes) {
                // Pieces that come while the window is busy wait together, and are taken
                // together a step at a time: the window never falls behind by a queue of calls.
                const std::lock_guard lock(inbox->mutex);
                if (inbox->generation != generation)
                    return; // of the folder before
                if (!changes.changed.isEmpty())
                    inbox->pieces.push_back(std::move(changes.changed));
                inbox->removed.append(std::move(changes.removed));
                inbox->filesRead += changes.filesRead;
                inbox->total = std::max(inbox->total, changes.total);
                if (!std::exchange(inbox->posted, true))
                    QMetaObject::invokeMethod(this, &CardFolder::takeInbox, Qt::QueuedConnection);
            },
            *stop, cacheFile, only ? &*only : nullptr);
    });
    connect(worker_, &QThread::finished, this, &CardFolder::scanEnded);
    scanTime_.start();
    scanProcessorNs_ = processorNs();
    worker_->start();
}

void CardFolder::takeInbox()
{
    // A step at a time, and as many steps as fit in a quarter of a frame: the window answers
    // and paints between them.
    QElapsedTimer taking;
    taking.start();
    bool more = true;
    while (more) {
        Changes changes;
        {
            // The cards are moved out one piece after another, never copied again.
            const std::lock_guard lock(inbox_->mutex);
            Inbox& inbox = *inbox_;
            changes.total = std::exchange(inbox.total, 0);
            if (!inbox.pieces.empty())
                changes.changed.reserve(step);
            while (changes.changed.size() < step && !inbox.pieces.empty()) {
                QList<Card>& piece = inbox.pieces.front();
                const qsizetype end =
                    std::min(inbox.taken + step - changes.changed.size(), piece.size());
                for (; inbox.taken < end; ++inbox.taken)
                    changes.changed.append(std::move(piece[inbox.taken]));
                if (inbox.taken == piece.size()) {
                    inbox.pieces.pop_front();
                    inbox.taken = 0;
                }
            }
            more = !inbox.pieces.empty();
            if (!more) {
                // Cards gone go after every card before them: one kept from the run before
                // may be waiting still when the reader finds its file gone.
                changes.removed = std::exchange(inbox.removed, {});
                changes.filesRead = std::exchange(inbox.filesRead, 0);
                inbox.posted = false;
            }
        }
        if (!changes.changed.isEmpty() || !changes.removed.isEmpty() || changes.total > 0) {
            if (changes.total > known_.capacity())
                known_.reserve(changes.total);
            for (const Card& card : changes.changed)
                known_.insert(card.fileName, card.stamp);
            for (const QString& name : changes.removed)
                known_.remove(name);
            take_(std::move(changes));
        }
        if (more && taking.elapsed() >= 4) {
            QMetaObject::invokeMethod(this, &CardFolder::takeInbox, Qt::QueuedConnection);
            return;
        }
    }
}

void CardFolder::scanEnded()
{
    {
        // Reading ends when the window has taken the last of what was read, not before.
        const std::lock_guard lock(inbox_->mutex);
        if (inbox_->posted) {
            QMetaObject::invokeMethod(this, &CardFolder::scanEnded, Qt::QueuedConnection);
            return;
        }
    }
    delete worker_;
    worker_ = nullptr;
    // A look stopped was one of a folder set before.
    const bool ended = !stop_->load();
    if (std::exchange(again_, false) || !ended) {
        startScan();
        // Told once the next look is under way: whoever hears it may ask for another.
        if (ended)
            emit lookEnded();
        return;
    }
    // Where the kernel hears every change, nothing is looked at until one comes. Elsewhere
    // (a network share, or no watch to be had) the folder is looked at again now and then:
    // looking costs little in a usual folder, and in one of many thousand files not more
    // than a twentieth of a core, however many cores the look kept busy.
    if (!watched_ || isSharedOverNetwork(path_)) {
        const qint64 spent =
            std::max(scanTime_.elapsed(), (processorNs() - scanProcessorNs_) / 1'000'000);
        poll_.start(std::clamp(20 * spent, qint64(2'000), qint64(60'000)));
    }
    emit lookEnded();
    emit readingFinished();
}

} // namespace roster
