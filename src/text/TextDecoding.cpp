/*
 * Turns bytes from files and the web into a QString: decodeText drops a leading UTF-8 byte-order
 * mark and passes the rest to decodeValue, which uses UTF-8 when the bytes are valid UTF-8 and
 * Windows-1252 otherwise.
 */
#include "TextDecoding.h"

#include <QStringDecoder>
#include <algorithm>

QString decodeText(QByteArrayView bytes)
{
    return decodeValue(bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes);
}

QString decodeValue(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? decodeUtf8(bytes) : decodeWindows1252(bytes);
}

QString decodeUtf8(QByteArrayView bytes)
{
    // When every byte reads as non-negative, the input is ASCII, where Latin-1 and UTF-8 agree, so
    // the decoder is skipped.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte >= 0; }))
        return QString::fromLatin1(bytes); // most profiles, and cheap to tell
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

bool hasUnpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}
