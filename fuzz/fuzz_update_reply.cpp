// The update check's reading of app.txt: cleaning, the exact reading of a version, its
// comparison, and the archive name. Never a crash; a version read is given back in a form
// that reads back to itself and compares equal to itself; only digits reach the archive
// name, and nothing longer than a version may.

#include "text/TextDecoding.h"
#include "update/UpdateCheck.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply =
        update::cleanReply(decodeText(QByteArrayView(reinterpret_cast<const char*>(data), size)));
    const std::optional<QString> version = update::readVersion(reply);
    if (!version)
        return 0;
    if (reply.size() > update::maxVersionLength || version->size() > reply.size() + 1)
        std::abort();
    // ".5" is given back as "0.5": one character more, which may pass the bound.
    if (version->size() <= update::maxVersionLength && update::readVersion(*version) != version)
        std::abort();
    if (update::compareVersions(*version, *version) != 0)
        std::abort();
    const int againstTwo = update::compareVersions(*version, QStringLiteral("2"));
    if ((againstTwo > 0) != (update::compareVersions(QStringLiteral("2"), *version) < 0))
        std::abort();
    const QString digits = QString(reply).remove(u'.');
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            std::abort();
    return 0;
}
