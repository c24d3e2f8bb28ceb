/*
 * Decides whether the update site offers a newer version: checkVersion fetches app.txt, decodes
 * it, trims it with cleanReply, normalises it with readVersion and compares it with the program's
 * own version through compareVersions. A newer version yields its entry and archive address; an
 * unreadable reply yields a failure that quotes it.
 */
#include "UpdateCheck.h"

#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace update {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)
};

bool isCleanedAway(QChar c)
{
    // U+FEFF is included because decodeText drops only a byte-order mark at the very start, so one
    // after white space or at the end would otherwise stay.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar::ByteOrderMark;
}

// The folder of the update files on the site, ending in a slash.
QString updateFolder(const QString& siteAddress)
{
    return siteAddress + u"/VLKRroster/"_s;
}

} // namespace

QUrl versionAddress(const QString& siteAddress)
{
    return QUrl(updateFolder(siteAddress) + u"app.txt"_s);
}

QUrl notesAddress(const QString& siteAddress)
{
    return QUrl(updateFolder(siteAddress) + u"news.txt"_s);
}

QUrl newsAddress(const QString& siteAddress)
{
    return QUrl(siteAddress + u"/KF-NEWS/KFNews1.txt"_s);
}

QString cleanReply(const QString& reply)
{
    qsizetype begin = 0, end = reply.size();
    while (begin < end && isCleanedAway(reply[begin]))
        ++begin;
    while (end > begin && isCleanedAway(reply[end - 1]))
        --end;
    return reply.sliced(begin, end - begin);
}

std::optional<QString> readVersion(const QString& text)
{
    if (text.size() > maxVersionLength)
        return std::nullopt;
    // A second period fails the else-if and rejects the text, so "1.2.3" is unreadable; an empty
    // text or a lone "." fails the digit count.
    qsizetype period = -1, digits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] >= u'0' && text[i] <= u'9')
            ++digits;
        else if (text[i] == u'.' && period < 0)
            period = i;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    QString whole = period < 0 ? text : text.left(period);
    QString fraction = period < 0 ? QString() : text.mid(period + 1);
    // Example: "007.50" splits into "007" and "50", which become "7" and "5", giving "7.5"; "0.0"
    // ends as "0".
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole.isEmpty())
        whole = u"0"_s;
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

int compareVersions(const QString& a, const QString& b)
{
    const QStringView wholeA =
        QStringView(a).left(a.indexOf(u'.') < 0 ? a.size() : a.indexOf(u'.'));
    const QStringView wholeB =
        QStringView(b).left(b.indexOf(u'.') < 0 ? b.size() : b.indexOf(u'.'));
    // Whole parts carry no leading zeros, so the longer one is the larger number: "10" beats "9"
    // before any digit is compared, and parts of equal length compare digit by digit.
    if (wholeA.size() != wholeB.size())
        return wholeA.size() < wholeB.size() ? -1 : 1;
    if (const int whole = wholeA.compare(wholeB); whole != 0)
        return whole;
    // Fractions without trailing zeros compare as their digits do.
    return QStringView(a).sliced(wholeA.size()).compare(QStringView(b).sliced(wholeB.size()));
}

Result<VersionResult> checkVersion(const Fetch& fetch, const QString& siteAddress,
                                   ProgramVersion version)
{
    const QUrl address = versionAddress(siteAddress);
    const Result<QByteArray> reply = fetch(address);
    if (!reply)
        return reply.error();
    const QString newest = cleanReply(decodeText(*reply));
    const std::optional<QString> newestVersion = readVersion(newest);
    if (!newestVersion) {
        return Failure{Failure::UpdateVersionUnreadable,
                       //: %1 is the address of the version file, %2 what it holds instead.
                       Words::tr("%1 does not hold a version number such as 2.1, but \"%2\".")
                           .arg(address.toString(), quoted(newest, quotedServerText))};
    }

    // The program's own version also goes through readVersion, so both sides have the form
    // compareVersions needs; its text is expected to be readable.
    if (compareVersions(*newestVersion, *readVersion(versionText::onSite(version))) > 0) {
        // The archive name keeps the digits as the site wrote them: a reply of "2.10" shows as
        // "App v2.1" but points to app210.zip.
        return VersionResult{u"App v"_s + *newestVersion, updateFolder(siteAddress) + u"app"_s +
                                                              QString(newest).remove(u'.') +
                                                              u".zip"_s};
    }
    return VersionResult{u"No New Version's!"_s, QString::fromUtf16(noDownload)};
}

} // namespace update
