#include "Csv.h"

using namespace Qt::StringLiterals;

namespace csv {
namespace {

bool startsFormula(const QString& value)
{
    static const QString formulaStarts = u"=+-@\t\r"_s;
    return !value.isEmpty() && formulaStarts.contains(value.front());
}

QByteArray cell(const QString& value)
{
    const QString text = startsFormula(value) ? u'\'' + value : value;
    // Readers trim unquoted spaces at the ends of a cell.
    const bool quote = text.contains(u'"') || text.contains(u',') || text.contains(u'\r') ||
                       text.contains(u'\n') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quote)
        return text.toUtf8();
    return '"' + QString(text).replace(u'"', u"\"\""_s).toUtf8() + '"';
}

} // namespace

QByteArray write(const QList<MemberProfile>& cards)
{
    QByteArray out;
    for (std::size_t i = 0; i < cardFields.size(); ++i)
        out += (i ? "," : "") + cell(QString::fromUtf16(cardFields[i].label));
    out += "\r\n";
    for (const MemberProfile& card : cards) {
        for (std::size_t i = 0; i < cardFields.size(); ++i)
            out += (i ? "," : "") + cell(card.*cardFields[i].member);
        out += "\r\n";
    }
    return out;
}

} // namespace csv
