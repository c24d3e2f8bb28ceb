// The cache of a folder's cards, which every start reads before a window opens: whatever
// follows its heading (a write cut short, a disk's fault), never a crash, and every card
// it hands on can be shown, sorted and filtered.
//
// The input is what follows the heading this machine writes (the mark, and the language and
// collation the keys were made in): the count, the table of where each card starts, the cards.

#include "roster/CardCache.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// The heading as writeCache writes it here: an empty cache but for its count and its one start.
QByteArray heading(const QString& folder)
{
    const QString path = folder + QStringLiteral("/empty.cache");
    QFile file(path);
    if (!roster::writeCache(path, {}) || !file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll().chopped(int(sizeof(quint32) + sizeof(quint64)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    static const QByteArray head = heading(folder.path());
    const QString path = folder.filePath(QStringLiteral("fuzz.cache"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) < 0 ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) < 0)
            std::abort();
    }
    const std::atomic<bool> never = false;
    roster::readCache(
        path,
        [](QList<roster::Card>&& cards, qsizetype total) {
            if (cards.size() > total)
                std::abort();
            for (const roster::Card& card : std::as_const(cards)) {
                if (card.fileName.isEmpty() || card.fileKey.isEmpty())
                    std::abort();
                if (!card.profile)
                    continue;
                qsizetype length = 0;
                for (std::size_t field = 0; field < allFields.size(); ++field)
                    length += card.profile->value(field).size();
                length += card.profile->uid().size();
                if (length != card.profile->values().size())
                    std::abort();
                const MemberProfile whole = card.profile->whole();
                if (whole.username != card.profile->username())
                    std::abort();
            }
        },
        never);
    return 0;
}
