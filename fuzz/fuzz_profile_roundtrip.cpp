// The profile writer and reader together: any card the writer accepts loads back as the
// writer promises — every value as typed, but for a value holding a double quote, which may
// lose its own leading spaces and surrounding quotes — and a card it refuses is refused
// naming a value, never written half. Exported as vCard and imported, such a card gives
// back its file byte for byte.
//
// The input is a card: UTF-16 code units, any at all, the fields separated by U+001F.

#include "profile/CardStore.h"
#include "roster/Import.h"
#include "roster/VCard.h"

#include <QBuffer>
#include <cstdlib>

namespace {

// What a value holding a double quote reads back as, by the reader's rules. Worked out on
// the text itself: decoding bytes again would drop a byte-order mark the reader keeps.
QString readBackWithQuote(const QString& value)
{
    QStringView text(value);
    while (text.startsWith(u' '))
        text = text.sliced(1);
    if (text.size() >= 2 && text.startsWith(u'"') && text.indexOf(u'"', 1) == text.size() - 1)
        text = text.sliced(1, text.size() - 2);
    return text.toString();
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

    const Result<QList<MemberProfile>> imported =
        roster::readCards(vcard::write({card}), QStringLiteral("fuzz.vcf"));
    if (!imported || imported->size() != 1)
        std::abort();
    const Result<QByteArray> again = profile::fileBytes(imported->first());
    if (!again || *again != *written)
        std::abort();
    return 0;
}
