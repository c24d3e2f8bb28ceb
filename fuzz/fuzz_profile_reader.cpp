// The profile reader over arbitrary file bytes: it must never crash, it must load exactly
// when the file holds 28 items within the bound and no NUL byte, and every value it gives
// fits a text box.

#include "profile/CardStore.h"
#include "profile/ItemReader.h"

#include <QBuffer>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const Result<MemberProfile> loaded = profile::read(file, QStringLiteral("fuzz.txt"));
    for (const CardField& field : cardFields)
        if (loaded && ((*loaded).*field.member).size() > profile::maxValueLength)
            std::abort();

    // No item is ever longer than the bound, so short inputs reach it too.
    file.seek(0);
    ItemReader reader(file, 16);
    for (ItemReader::Result item = reader.next();
         item.status != ItemReader::Status::End && item.status != ItemReader::Status::ReadError;
         item = reader.next()) {
        if (item.bytes.size() > 16)
            std::abort();
        if (item.status == ItemReader::Status::TooLong)
            break;
    }

    file.seek(0);
    ItemReader wide(file, 3 * profile::maxValueLength + 3);
    int items = 0;
    bool nul = false;
    ItemReader::Result item{ItemReader::Status::Item, {}};
    while (items < profile::itemCount) {
        item = wide.next();
        if (item.status != ItemReader::Status::Item)
            break;
        nul = nul || item.bytes.contains('\0');
        ++items;
    }
    const bool tooLong = item.status == ItemReader::Status::TooLong;
    const bool shouldRead = items == profile::itemCount && !nul && !tooLong;
    if (!shouldRead && loaded)
        std::abort();
    if (shouldRead && !loaded && loaded.error().number != Failure::ProfileValueTooLong)
        std::abort();
    return 0;
}
