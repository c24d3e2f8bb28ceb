// The profile writer and reader together: any card the writer accepts loads back as the
// writer promises — every value as typed, but for a value holding a double quote, which may
// lose its own leading spaces and surrounding quotes — and a card it refuses is refused
// naming a value, never written half.
//
// The input is a card: UTF-16 code units, any at all, the fields separated by U+001F.

#include "profile/ProfileFile.h"

#include <QBuffer>
#include <cstdlib>

namespace {

// What a value holding a double quote reads back as, by the reader's rules.
QString readBackWithQuote(const QString& value)
{
    QByteArray bytes = value.toUtf8();
    while (bytes.startsWith(' '))
        bytes.remove(0, 1);
    if (bytes.size() >= 2 && bytes.startsWith('"') && bytes.indexOf('"', 1) == bytes.size() - 1)
        bytes = bytes.sliced(1, bytes.size() - 2);
    return QString::fromUtf8(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    const QStringList values = input.split(QChar(0x1F));
    MemberProfile card;
    for (qsizetype i = 0; i < qsizetype(cardFields.size()) && i < values.size(); ++i)
        card.*cardFields[i].member = values[i];

    const Result<QByteArray> written = profile::fileBytes(card);
    if (!written) {
        if (written.error().number != Failure::ProfileValueNotSaved)
            std::abort();
        return 0;
    }
    QByteArray bytes = *written;
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const Result<MemberProfile> loaded = profile::read(file, QStringLiteral("fuzz.txt"));
    if (!loaded)
        std::abort(); // written, yet it would not load
    for (const CardField& field : cardFields) {
        const QString& typed = card.*field.member;
        const QString expected = typed.contains(u'"') ? readBackWithQuote(typed) : typed;
        if ((*loaded).*field.member != expected)
            std::abort();
    }
    return 0;
}
