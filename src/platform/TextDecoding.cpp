/*
 * Turns bytes from files and the web into a QString. decodeText drops a leading UTF-8 byte-order
 * mark, checks the rest with a stateless Qt decoder, and falls back to a table-driven Windows-1252
 * mapping when that check fails. Pure-ASCII input skips the decoder, both in the check and in the
 * decode.
 */
#include "TextDecoding.h"

#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes it leaves
// undefined keep their Latin-1 (C1 control) meaning, so no byte is lost.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte >= 0; });
}

} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    if (isAscii(bytes)) // most profiles, and cheap to tell
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoded text is thrown away; only hasError matters. Being stateless, a truncated
    // sequence at the end counts as an error rather than being held back.
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString decodeUtf8(QByteArrayView bytes)
{
    // ASCII reads the same in Latin-1, so the cheaper conversion gives the same text.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString decodeWindows1252(QByteArrayView bytes)
{
    // Each byte becomes exactly one UTF-16 unit, so the string is sized up front. For example,
    // 0x80 maps to table index 0, U+20AC, and 0xA0 passes through as U+00A0.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = (code >= 0x80 && code < 0xA0) ? QChar(windows1252High[code - 0x80])
                                               : QChar(char16_t(code));
    }
    return text;
}

QString decodeText(QByteArrayView bytes)
{
    const QByteArrayView text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    // The fallback decodes the original bytes, so a mark before invalid UTF-8 is kept as three
    // Windows-1252 characters.
    return isValidUtf8(text) ? decodeUtf8(text) : decodeWindows1252(bytes);
}

QString lineFeedsToCrLf(QString text)
{
    return text.replace(u'\n', QStringLiteral("\r\n"));
}
