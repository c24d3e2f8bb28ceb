#include "CardIndex.h"
#include "CardCache.h"

#include <QPointer>
#include <QSet>
#include <QThread>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace roster {

CardIndex::CardIndex(ReadCard read, QObject* parent)
    : QObject(parent)
    , folder_(std::move(read), [this](Changes&& changes) { apply(std::move(changes)); })
{
    connect(&folder_, &CardFolder::reset, this, &CardIndex::clear);
    connect(&folder_, &CardFolder::lookEnded, this, &CardIndex::lookEnded);
    connect(&folder_, &CardFolder::readingFinished, this, &CardIndex::readingFinished);
    // Once the window has shown what was read, not while it is showing it.
    cacheSoon_.setSingleShot(true);
    cacheSoon_.setInterval(1000);
    // Not put off again by a folder that never stays still for a second.
    connect(&folder_, &CardFolder::readingFinished, this, [this] {
        if (!cacheSoon_.isActive())
            cacheSoon_.start();
    });
    connect(&cacheSoon_, &QTimer::timeout, this, [this] {
        if (!isReading())
            writeCache();
    });
}

CardIndex::CardIndex(ReadCard read, const QString& cacheFolder, const QString& folder,
                     QObject* parent)
    : CardIndex(std::move(read), parent)
{
    cacheFolder_ = cacheFolder;
    setPath(folder);
}

CardIndex::~CardIndex()
{
    keepCache();
    if (cacheWriter_) {
        cacheWriter_->wait();
        delete cacheWriter_;
    }
}

void CardIndex::keepCache()
{
    // What was read is kept for the next start, however soon this one ends or another folder
    // is chosen; even while the folder is read again, since the next start looks at every
    // file's stamp all the same.
    cacheSoon_.stop();
    while (copying_)
        copyForCache();
    if (!cacheStale_ || cacheFolder_.isEmpty())
        return;
    if (cacheWriter_) {
        cacheWriter_->wait();
        delete std::exchange(cacheWriter_, nullptr);
    }
    writeCache();
    while (copying_)
        copyForCache();
}

void CardIndex::setPath(const QString& folder)
{
    keepCache();
    folder_.setPath(folder,
                    cacheFolder_.isEmpty() ? QString() : cacheFileFor(cacheFolder_, folder));
}

void CardIndex::writeCache()
{
    if (!cacheStale_ || cacheFolder_.isEmpty() || cacheWriter_ || copying_)
        return;
    cacheStale_ = false;
    copying_ = true;
    toCache_.clear();
    toCache_.reserve(count());
    copiedUpTo_ = 0;
    copyForCache();
}

void CardIndex::copyForCache()
{
    if (!copying_)
        return; // the folder changed meanwhile
    // A part at a time, the window answering between them: copying every card at once would
    // hold it. A card that changes meanwhile is kept as it was, and its file read again at the
    // next start.
    const std::size_t end = std::min(copiedUpTo_ + 8192, cards_.size());
    for (; copiedUpTo_ < end; ++copiedUpTo_) {
        if (!cards_[copiedUpTo_].fileName.isEmpty())
            toCache_.append(cards_[copiedUpTo_]);
    }
    if (copiedUpTo_ < cards_.size()) {
        QMetaObject::invokeMethod(this, &CardIndex::copyForCache, Qt::QueuedConnection);
        return;
    }
    copying_ = false;
    // Away from the window: a large folder's cache takes a while to write.
    cacheWriter_ = QThread::create(
        [path = cacheFileFor(cacheFolder_, path()), cards = std::exchange(toCache_, {})]() mutable {
            roster::writeCache(path, std::move(cards));
        });
    // Told by a guarded pointer: the end of a writer waited for and deleted already may still
    // be on its way, and a new writer can be made at the old one's address.
    connect(cacheWriter_, &QThread::finished, this, [this, writer = QPointer(cacheWriter_)] {
        if (!writer || cacheWriter_ != writer)
            return;
        delete std::exchange(cacheWriter_, nullptr);
        if (cacheStale_ && !isReading())
            writeCache();
    });
    cacheWriter_->start();
}

void CardIndex::clear()
{
    copying_ = false;
    toCache_.clear();
    cards_.clear();
    freeSlots_.clear();
    slotOf_.clear();
    unreadable_ = 0;
    announced_ = 0;
    emit cleared();
}

void CardIndex::apply(Changes&& changes)
{
    if (changes.filesRead > 0 || !changes.removed.isEmpty())
        cacheStale_ = true;
    if (changes.total > 0)
        announced_ = changes.total;
    // Growing a large table at once would hold the window.
    if (changes.total > slotOf_.capacity())
        slotOf_.reserve(changes.total);
    IndexChanges done;
    for (Card& card : changes.changed) {
        if (card.fileKey.isEmpty())
            prepare(card);
        unreadable_ += int(!card.profile);
        if (const auto at = slotOf_.constFind(card.fileName); at != slotOf_.cend()) {
            unreadable_ -= int(!cards_[std::size_t(*at)].profile);
            cards_[std::size_t(*at)] = std::move(card);
            done.updated.append(*at);
            continue;
        }
        int slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
            cards_[std::size_t(slot)] = std::move(card);
        } else {
            slot = int(cards_.size());
            cards_.push_back(std::move(card));
        }
        slotOf_.insert(cards_[std::size_t(slot)].fileName, slot);
        done.added.append(slot);
    }
    for (const QString& name : changes.removed) {
        if (const auto at = slotOf_.constFind(name); at != slotOf_.cend())
            done.removed.append(*at);
    }
    // A card kept from the run before whose file has gone since can come and go in one batch:
    // never shown, it is not announced at all. One that changed and went, goes.
    if (!done.removed.isEmpty() && (!done.added.isEmpty() || !done.updated.isEmpty())) {
        const QSet<int> gone(done.removed.cbegin(), done.removed.cend());
        QSet<int> cameAndWent;
        done.added.removeIf([&](int slot) {
            if (!gone.contains(slot))
                return false;
            cameAndWent.insert(slot);
            return true;
        });
        done.updated.removeIf([&](int slot) { return gone.contains(slot); });
        done.removed.removeIf([&](int slot) { return cameAndWent.contains(slot); });
        for (const int slot : std::as_const(cameAndWent))
            freeSlot(slot);
    }
    // A file twice in one batch is one card changed once.
    if (!done.updated.isEmpty()) {
        QSet<int> seen(done.added.cbegin(), done.added.cend());
        done.updated.removeIf([&](int slot) {
            const bool again = seen.contains(slot);
            seen.insert(slot);
            return again;
        });
    }
    if (done.added.isEmpty() && done.updated.isEmpty() && done.removed.isEmpty())
        return;
    emit changed(done);
    // Freed once everyone has heard of it.
    for (const int slot : std::as_const(done.removed))
        freeSlot(slot);
}

void CardIndex::freeSlot(int slot)
{
    Card& card = cards_[std::size_t(slot)];
    unreadable_ -= int(!card.profile);
    slotOf_.remove(card.fileName);
    card = Card{};
    freeSlots_.push_back(slot);
}

QList<Card> CardIndex::cards() const
{
    QList<Card> all;
    all.reserve(count());
    for (const Card& card : cards_) {
        if (!card.fileName.isEmpty())
            all.append(card);
    }
    std::sort(all.begin(), all.end(),
              [](const Card& a, const Card& b) { return a.fileName < b.fileName; });
    return all;
}

QStringList CardIndex::savedNames() const
{
    QStringList names;
    names.reserve(count());
    for (const Card& card : cards_) {
        if (card.fileName.size() > 4 && card.fileName.endsWith(u".txt"_s))
            names.append(card.fileName.chopped(4));
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace roster
