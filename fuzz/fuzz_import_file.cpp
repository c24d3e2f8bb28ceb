// A file picked for import, any bytes at all: never a crash; it gives contacts, each a card
// or refused with its reason, or is refused as a whole, naming the file; every value it
// gives fits a text box.

#include "roster/Import.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<QList<vcard::Contact>> contacts = roster::readCards(bytes, u"picked.vcf"_s);
    if (!contacts) {
        if (contacts.error().number != Failure::ImportFileRefused ||
            !contacts.error().description.contains(u"picked.vcf"_s))
            std::abort();
        return 0;
    }
    if (contacts->isEmpty() || contacts->size() > vcard::maxCards)
        std::abort();
    for (const vcard::Contact& contact : *contacts) {
        if (!contact.card) {
            if (contact.refused.isEmpty())
                std::abort();
            continue;
        }
        for (const CardField& field : allFields)
            if (((*contact.card).*field.member).size() > profile::maxValueLength)
                std::abort();
    }
    return 0;
}
