// The vCard reader over arbitrary file bytes: it must never crash; each contact is a card or
// refused with its reason; every value it gives fits a text box, and what it keeps a card;
// and a card it gives, written again, reads back the same. The written file keeps its lines
// within 75 octets, each whole UTF-8.

#include "profile/CardText.h"
#include "roster/VCard.h"

#include <QBuffer>
#include <QDebug>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// What was written, and why it did not come back, before the run stops on it.
[[noreturn]] void differs(const QByteArray& written, const vcard::Contact* again)
{
    qDebug() << "written:" << written;
    if (again && !again->card)
        qDebug() << "refused:" << again->refused;
    if (again && again->card) {
        for (const CardField& field : allFields)
            qDebug() << field.label << (*again->card).*field.member;
        for (const CardItem& item : again->card->kept)
            qDebug() << item.label << item.value;
    }
    std::abort();
}

std::optional<vcard::Contact> readOne(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    vcard::Reader reader(buffer);
    return reader.next();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    vcard::Reader reader(buffer);
    int contacts = 0;
    while (std::optional<vcard::Contact> contact = reader.next()) {
        if (++contacts > 1000 || contact->position != contacts)
            std::abort();
        if (!contact->card) {
            if (contact->refused.isEmpty())
                std::abort();
            continue;
        }
        const MemberProfile& card = *contact->card;
        for (const CardField& field : allFields)
            if ((card.*field.member).size() > profile::maxValueLength)
                std::abort();
        if (card.kept.size() > profile::maxKeptItems)
            std::abort();

        const QByteArray written = vcard::write(card, contact->photo);
        for (const QByteArray& line : written.split('\n'))
            if (line.size() > 76 || !line.isValidUtf8())
                std::abort();
        const std::optional<vcard::Contact> again = readOne(written);
        if (!again || !again->card || again->photo != contact->photo)
            differs(written, again ? &*again : nullptr);
        // A control character vCard cannot carry is left out.
        const auto withoutControls = [](QString& text) {
            text.removeIf([](QChar c) {
                return (c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') ||
                       c.unicode() == 0x7F;
            });
        };
        MemberProfile expected = card;
        for (const CardField& field : allFields)
            withoutControls(expected.*field.member);
        for (CardItem& item : expected.kept)
            withoutControls(item.value);
        if (*again->card != expected)
            differs(written, &*again);
    }
    return 0;
}
