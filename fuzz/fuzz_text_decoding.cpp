// Decoding of file and web text, and how it is shown: never a crash; valid UTF-8 decodes as
// UTF-8, anything else byte for byte as Windows-1252; what a box or a report shows holds no
// character that steers the screen, and no line longer than a box lays out.

#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <QList>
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

    const QString boxed = textForTextBox(text);
    if (boxed.contains(u'\r'))
        std::abort();
    for (const QStringView line : QStringView(boxed).split(u'\n')) {
        if (line.size() > maxShownLine)
            std::abort();
        for (const QChar c : line)
            if ((c >= QChar(0x202A) && c <= QChar(0x202E)) ||
                (c >= QChar(0x2066) && c <= QChar(0x2069)))
                std::abort();
    }

    const QString shown = visible(text);
    for (const uint codePoint : shown.toUcs4())
        if (isInvisible(codePoint))
            std::abort();
    if (quoted(text, 100).size() > 101 * 8)
        std::abort();
    return 0;
}
