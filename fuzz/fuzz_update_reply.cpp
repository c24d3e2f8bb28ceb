// The update check's reading of app.txt: cleaning, the strict number reading, writing
// the number back, and the archive name. Never a crash; a number read is written so that
// it reads back to itself; only digits reach the archive name.

#include "io/TextDecoding.h"
#include "update/UpdateCheck.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply =
        update::cleanReply(decodeText(QByteArrayView(reinterpret_cast<const char*>(data), size)));
    const std::optional<double> number = update::readNumber(reply);
    if (!number)
        return 0;

    const QString written = update::writeNumber(*number);
    const std::optional<double> again = update::readNumber(written);
    if (!again || std::abs(*again - *number) > std::abs(*number) * 1e-14)
        std::abort();
    const QString digits = QString(reply).remove(u'.');
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            std::abort();
    return 0;
}
