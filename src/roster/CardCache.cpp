#include "CardCache.h"
#include "InParallel.h"
#include "text/TextDecoding.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <unicode/uversion.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The cache is one block read in one call and taken apart by as many threads as there are
// cores: a table of where each card starts, then the cards, every text in UTF-8 after its
// length. Numbers are in this machine's order: the cache never leaves it.
namespace roster {
namespace {

constexpr quint32 magic = 0x474B4333; // "GKC3"
// Bounds: a cache larger than this, or of more cards, is not read.
constexpr qint64 maxCacheBytes = qint64(1) << 30;
constexpr quint32 maxCards = 2'000'000;
constexpr quint32 maxKept = 10'000;
// Each reader takes its share of the file this much at a time, into one buffer it keeps:
// memory never touched before costs more than the read itself.
constexpr quint64 window = 256 * 1024;

// What the kept sort keys depend on besides the cards, and the languages the texts are
// shown in: why a card cannot be read is kept as the user read it.
QByteArray keysMadeBy()
{
    const QLocale locale;
    return (locale.name() + u' ' + locale.uiLanguages().join(u',') + u" ICU "_s +
            QString::fromLatin1(U_ICU_VERSION))
        .toUtf8();
}

class Writer {
public:
    QByteArray data;

    template <typename Number>
    void number(Number value)
    {
        data.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void bytes(QByteArrayView utf8)
    {
        number(quint32(utf8.size()));
        data.append(utf8);
    }
    void text(const QString& value) { bytes(value.toUtf8()); }
};

// Reads within its bytes only; once anything does not fit, every read after fails too.
class Reader {
public:
    Reader(const char* begin, const char* end)
        : at_(begin)
        , end_(end)
    {
    }
    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == end_; }
    const char* position() const { return at_; }

    template <typename Number>
    Number number()
    {
        Number value{};
        if (!ok_ || std::size_t(end_ - at_) < sizeof value) {
            ok_ = false;
            return value;
        }
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    QByteArrayView bytes()
    {
        const quint32 size = number<quint32>();
        if (!ok_ || std::size_t(end_ - at_) < size) {
            ok_ = false;
            return {};
        }
        const QByteArrayView bytes(at_, size);
        at_ += size;
        return bytes;
    }
    // As it was written: a value may begin with a byte-order mark of its own.
    QString text() { return decodeUtf8(bytes()); }

private:
    const char* at_;
    const char* end_;
    bool ok_ = true;
};

void writeCard(Writer& out, const Card& card)
{
    out.text(card.fileName);
    out.number(card.stamp.size);
    out.number(card.stamp.modified);
    out.number(card.stamp.inode);
    out.number(quint8(card.profile != nullptr));
    out.text(card.problem);
    if (const PackedProfile* profile = card.profile.get()) {
        // The values as one text, and where each ends in UTF-16 as the profile holds them.
        out.text(profile->values());
        for (const quint32 end : profile->ends())
            out.number(end);
        out.number(quint32(profile->kept().size()));
        for (const CardItem& item : profile->kept()) {
            out.text(item.label);
            out.text(item.value);
        }
    }
    out.bytes(card.searchText);
    out.bytes(card.userNameKey);
    // None when it is the user name's, as it mostly is: shared again when read.
    out.bytes(card.fileKey == card.userNameKey ? QByteArray() : card.fileKey);
}

bool readCard(Reader& in, Card& card)
{
    card.fileName = in.text();
    card.stamp.size = in.number<qint64>();
    card.stamp.modified = in.number<qint64>();
    card.stamp.inode = in.number<quint64>();
    const bool readable = in.number<quint8>() != 0;
    card.problem = in.text();
    if (readable) {
        QString values = in.text();
        PackedProfile::Ends ends;
        for (quint32& end : ends)
            end = in.number<quint32>();
        const quint32 keptCount = in.number<quint32>();
        if (keptCount > maxKept)
            return false;
        QList<CardItem> kept;
        kept.reserve(keptCount);
        for (quint32 i = 0; i < keptCount && in.ok(); ++i) {
            CardItem item;
            item.label = in.text();
            item.value = in.text();
            kept.append(std::move(item));
        }
        bool valid = false;
        card.profile =
            std::make_shared<const PackedProfile>(std::move(values), ends, std::move(kept), &valid);
        if (!valid)
            return false;
    }
    card.searchText = in.bytes().toByteArray();
    card.userNameKey = in.bytes().toByteArray();
    card.fileKey = in.bytes().toByteArray();
    if (card.fileKey.isEmpty())
        card.fileKey = card.userNameKey;
    return in.ok() && in.atEnd() && !card.fileName.isEmpty() && !card.fileKey.isEmpty();
}

} // namespace

QString cacheFileFor(const QString& cacheFolder, const QString& profilesFolder)
{
    const QByteArray name =
        QCryptographicHash::hash(profilesFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    return cacheFolder + u"/cards/"_s + QString::fromLatin1(name.left(32)) + u".cache"_s;
}

bool readCache(const QString& path, const std::function<void(QList<Card>&&, qsizetype)>& take,
               const std::atomic<bool>& stop)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxCacheBytes)
        return false;
    const qint64 fileSize = file.size();
    // What reads every byte asked for from that place, or fails.
    const auto readAt = [&file](qint64 offset, QByteArray& bytes, qsizetype size) {
        bytes.resize(size);
        qsizetype got = 0;
        while (got < size) {
            const ssize_t n = ::pread(file.handle(), bytes.data() + got, std::size_t(size - got),
                                      off_t(offset + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            got += n;
        }
        return true;
    };
    QByteArray headBytes;
    if (!readAt(0, headBytes, qsizetype(std::min<qint64>(fileSize, 64 * 1024))))
        return false;
    Reader head(headBytes.constData(), headBytes.constData() + headBytes.size());
    const quint32 mark = head.number<quint32>();
    const QByteArrayView madeBy = head.bytes();
    const quint32 count = head.number<quint32>();
    if (!head.ok() || mark != magic || madeBy != keysMadeBy() || count > maxCards)
        return false;
    // Where each card starts, from the start of the cards, and where the last one ends.
    const qint64 startsAt = head.position() - headBytes.constData();
    const qint64 bodyAt = startsAt + (qint64(count) + 1) * qint64(sizeof(quint64));
    QByteArray startBytes;
    if (bodyAt > fileSize || !readAt(startsAt, startBytes, qsizetype(bodyAt - startsAt)))
        return false;
    std::vector<quint64> starts(std::size_t(count) + 1);
    std::memcpy(starts.data(), startBytes.constData(), std::size_t(startBytes.size()));
    if (starts.front() != 0 || starts.back() != quint64(fileSize - bodyAt) ||
        !std::is_sorted(starts.cbegin(), starts.cend()))
        return false;

    // A part at a time, each by every core, each reading its own share of the file: the
    // first cards are shown while the rest are still being read.
    constexpr quint32 part = 8192;
    for (quint32 first = 0; first < count && !stop; first += part) {
        const quint32 size = std::min(part, count - first);
        QList<Card> cards(size);
        std::atomic<bool> whole = true;
        inParallel(size, [&](qsizetype from, qsizetype to) {
            QByteArray bytes;
            for (qsizetype i = from; i < to && whole;) {
                // As many cards as fit the window, and at least one.
                const quint64 begin = starts[first + i];
                qsizetype end = i + 1;
                while (end < to && starts[first + end + 1] - begin <= window)
                    ++end;
                if (!readAt(bodyAt + qint64(begin), bytes,
                            qsizetype(starts[first + end] - begin))) {
                    whole = false;
                    return;
                }
                for (; i < end && whole; ++i) {
                    Reader in(bytes.constData() + (starts[first + i] - begin),
                              bytes.constData() + (starts[first + i + 1] - begin));
                    if (!readCard(in, cards[i]))
                        whole = false;
                }
            }
        });
        if (!whole)
            return false;
        take(std::move(cards), count);
    }
    return true;
}

bool writeCache(const QString& path, QList<Card> cards)
{
    // A file copied twice, gone and back while the cards were copied, is kept as copied last.
    QSet<QString> seen;
    seen.reserve(cards.size());
    std::vector<char> older(std::size_t(cards.size()), 0);
    for (qsizetype at = cards.size() - 1; at >= 0; --at) {
        const qsizetype before = seen.size();
        seen.insert(cards[at].fileName);
        older[std::size_t(at)] = seen.size() == before;
    }
    qsizetype at = 0;
    cards.removeIf([&](const Card&) { return older[std::size_t(at++)] != 0; });
    // In the order the roster shows first, so that the table takes them as they come.
    std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) {
        const int order = a.userNameKey.compare(b.userNameKey);
        return order != 0 ? order < 0 : a.fileKey < b.fileKey;
    });
    Writer body;
    std::vector<quint64> starts;
    starts.reserve(std::size_t(cards.size()) + 1);
    for (const Card& card : std::as_const(cards)) {
        // A name that UTF-8 cannot carry is read from its file each time.
        if (decodeUtf8(card.fileName.toUtf8()) != card.fileName)
            continue;
        starts.push_back(quint64(body.data.size()));
        writeCard(body, card);
    }
    Writer head;
    head.number(magic);
    head.bytes(keysMadeBy());
    head.number(quint32(starts.size()));
    starts.push_back(quint64(body.data.size()));
    for (const quint64 start : starts)
        head.number(start);

    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The cards are the user's: kept from other users as the profiles are.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(head.data) == head.data.size() && file.write(body.data) == body.data.size() &&
           file.commit();
}

} // namespace roster
