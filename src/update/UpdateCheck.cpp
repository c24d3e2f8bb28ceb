#include "UpdateCheck.h"

#include "io/TextDecoding.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace update {
namespace {

bool isCleanedAway(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar::ByteOrderMark;
}

// The folder of the update files on the site, ending in a slash.
QString updateFolder(const QString& siteAddress)
{
    return siteAddress + u"/VLKRroster/"_s;
}

} // namespace

QString cleanReply(const QString& reply)
{
    qsizetype begin = 0, end = reply.size();
    while (begin < end && isCleanedAway(reply[begin]))
        ++begin;
    while (end > begin && isCleanedAway(reply[end - 1]))
        --end;
    return reply.sliced(begin, end - begin);
}

std::optional<double> readNumber(const QString& text)
{
    int digits = 0, periods = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++periods;
        else
            return std::nullopt;
    }
    if (digits == 0 || periods > 1)
        return std::nullopt;
    const double number = text.toDouble();
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

QString writeNumber(double number)
{
    // 15 significant digits in scientific form, then the point put back in place.
    const QString scientific = QString::number(number, 'e', 14); // d.ddddddddddddddde+XX
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    while (digits.endsWith(u'0'))
        digits.chop(1);
    if (digits.isEmpty())
        return u"0"_s;
    const qsizetype integerDigits = exponent + 1;
    if (integerDigits <= 0)
        return u"0."_s + QString(-integerDigits, u'0') + digits;
    if (integerDigits >= digits.size())
        return digits + QString(integerDigits - digits.size(), u'0');
    return digits.left(integerDigits) + u'.' + digits.mid(integerDigits);
}

std::optional<VersionResult> checkVersion(const Fetch& fetch, const QString& siteAddress,
                                          ProgramVersion version)
{
    const FetchResult reply = fetch(QUrl(updateFolder(siteAddress) + u"app.txt"_s));
    if (reply.failure)
        return std::nullopt;
    const QString newest = cleanReply(decodeText(reply.body));
    const std::optional<double> newestNumber = readNumber(newest);
    if (!newestNumber)
        return std::nullopt;

    if (*newestNumber > *readNumber(versionText::onSite(version))) {
        return VersionResult{u"App v"_s + writeNumber(*newestNumber),
                             updateFolder(siteAddress) + u"app"_s + QString(newest).remove(u'.') +
                                 u".zip"_s};
    }
    return VersionResult{u"No New Version's!"_s, QString::fromUtf16(noDownload)};
}

std::optional<QString> fetchNotes(const Fetch& fetch, const QString& siteAddress)
{
    const FetchResult reply = fetch(QUrl(updateFolder(siteAddress) + u"news.txt"_s));
    if (reply.failure)
        return std::nullopt;
    return lineFeedsToCrLf(decodeText(reply.body));
}

} // namespace update
