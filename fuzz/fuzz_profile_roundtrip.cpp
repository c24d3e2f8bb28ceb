// The profile writer and reader together: any card the writer accepts loads back as the
// writer promises — every value as typed, but for a value of the classic card holding a
// double quote, which may lose its own leading spaces and surrounding quotes — and a card it
// refuses is refused naming a value, never written half. Exported as vCard and imported,
// such a card gives back its file byte for byte, its further fields and kept lines too.
//
// The input is a card: UTF-16 code units, any at all, the fields separated by U+001F: the
// classic twelve, the nine further ones, the UID, then labels and values of kept items.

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

// Whether a kept item goes out in a vCard as it is: a line of one, with a name.
bool goesOut(const CardItem& item)
{
    if (!item.label.startsWith(QStringLiteral("vCard")))
        return false;
    const std::optional<vcard::Property> line = vcard::parse(item.value.toUtf8(), 0);
    return line && !line->name.isEmpty() && !item.value.contains(u'\r') &&
           !item.value.contains(u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    const QStringList values = input.split(QChar(0x1F));
    MemberProfile card;
    qsizetype at = 0;
    for (const CardField& field : allFields)
        if (at < values.size())
            card.*field.member = values[at++];
    if (at < values.size())
        card.uid = values[at++];
    for (; at + 1 < values.size(); at += 2)
        card.kept.append({values[at], values[at + 1]});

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
    MemberProfile expected = card;
    for (const CardField& field : cardFields) {
        const QString& typed = card.*field.member;
        if (typed.contains(u'"'))
            expected.*field.member = readBackWithQuote(typed);
    }
    if (*loaded != expected)
        std::abort();

    // Through a vCard, as the roster exports it and imports it again: what goes out is all
    // the card holds, and comes back the same.
    if (!std::all_of(card.kept.cbegin(), card.kept.cend(), goesOut) ||
        profile::checkUserName(card.username))
        return 0;
    const Result<QList<vcard::Contact>> imported =
        roster::readCards(vcard::write(card), QStringLiteral("fuzz.vcf"));
    if (!imported || imported->size() != 1 || !imported->first().card)
        std::abort();
    const Result<QByteArray> again = profile::fileBytes(*imported->first().card);
    if (!again || *again != *written)
        std::abort();
    return 0;
}
