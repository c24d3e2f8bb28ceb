// The profile reader over arbitrary file bytes: it must never crash, and it must load
// exactly when the file holds 28 items and no NUL byte.

#include "profile/ItemReader.h"
#include "profile/ProfileFile.h"

#include <QBuffer>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const profile::LoadResult loaded = profile::read(file, QStringLiteral("fuzz.txt"));

    file.seek(0);
    ItemReader reader(file);
    int items = 0;
    bool nul = false;
    while (items < profile::itemCount) {
        const std::optional<QByteArray> item = reader.next();
        if (!item)
            break;
        nul = nul || item->contains('\0');
        ++items;
    }
    const bool shouldLoad = items == profile::itemCount && !nul;
    if (shouldLoad != !loaded.failure)
        std::abort();
    return 0;
}
