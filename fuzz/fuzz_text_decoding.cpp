// Decoding of file and web text, and the LF to CR LF conversion: never a crash; valid
// UTF-8 decodes as UTF-8, anything else byte for byte as Windows-1252.

#include "io/TextDecoding.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), size);
    const QString text = decodeText(bytes);
    const QByteArrayView withoutMark = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    if (withoutMark.isValidUtf8()) {
        if (text != decodeUtf8(withoutMark))
            std::abort();
    } else if (text.size() != withoutMark.size() || text != decodeWindows1252(withoutMark)) {
        std::abort();
    }

    const QString converted = lineFeedsToCrLf(text);
    if (converted.count(u'\n') != text.count(u'\n') ||
        converted.size() != text.size() + text.count(u'\n'))
        std::abort();
    for (qsizetype i = converted.indexOf(u'\n'); i >= 0; i = converted.indexOf(u'\n', i + 1))
        if (i == 0 || converted[i - 1] != u'\r')
            std::abort();
    return 0;
}
