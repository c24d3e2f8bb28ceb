// A file picked for import, any bytes at all: never a crash; it gives cards or is refused
// as a whole, naming the file; every value it gives fits a text box; and the cards of a
// vCard, written again, read back the same.

#include "roster/Import.h"
#include "roster/VCard.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<QList<MemberProfile>> cards = roster::readCards(bytes, u"picked.vcf"_s);
    if (!cards) {
        if (cards.error().number != Failure::ImportFileRefused ||
            !cards.error().description.contains(u"picked.vcf"_s))
            std::abort();
        return 0;
    }
    if (cards->isEmpty() || cards->size() > vcard::maxCards)
        std::abort();
    for (const MemberProfile& card : *cards)
        for (const CardField& field : cardFields)
            if ((card.*field.member).size() > profile::maxValueLength)
                std::abort();
    const Result<QList<MemberProfile>> again =
        roster::readCards(vcard::write(*cards), u"again.vcf"_s);
    if (!again || *again != *cards)
        std::abort();
    return 0;
}
