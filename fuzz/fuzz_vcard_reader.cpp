// The vCard reader over arbitrary file bytes: it must never crash, it gives cards or refuses
// the file as a whole, every value it gives fits a text box, and what it gives reads back
// the same once written, as far as vCard can say it (a line break may come back as LF). The
// written file keeps its lines within 75 octets, each whole UTF-8.

#include "roster/VCard.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QString withLineFeeds(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<QList<MemberProfile>> cards = vcard::read(bytes, u"fuzz.vcf"_s);
    if (!cards) {
        if (cards.error().number != Failure::ImportFileRefused)
            std::abort();
        return 0;
    }
    if (cards->isEmpty() || cards->size() > vcard::maxCards)
        std::abort();
    for (const MemberProfile& card : *cards)
        for (const CardField& field : cardFields)
            if ((card.*field.member).size() > profile::maxValueLength)
                std::abort();

    const QByteArray written = vcard::write(*cards);
    for (const QByteArray& line : written.split('\n'))
        if (line.size() > 76 || !line.isValidUtf8())
            std::abort();
    const Result<QList<MemberProfile>> again = vcard::read(written, u"again.vcf"_s);
    if (!again || again->size() != cards->size())
        std::abort();
    for (qsizetype i = 0; i < cards->size(); ++i)
        for (const CardField& field : cardFields)
            if (withLineFeeds((*cards)[i].*field.member) !=
                withLineFeeds((*again)[i].*field.member))
                std::abort();
    return 0;
}
