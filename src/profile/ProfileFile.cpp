#include "ProfileFile.h"

#include "ItemReader.h"
#include "io/TextDecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace profile {
namespace {

// One line of the file: either fixed text or the value of a field.
struct Line {
    const char* fixedText;
    QString MemberProfile::*field;
};

constexpr const char* separator = "-----------------------------------";

constexpr Line layout[itemCount] = {
    {"~{Korrin`Forge Present Guildkeep v2.0.}~", nullptr},
    {"|Clan Name|", nullptr},
    {nullptr, &MemberProfile::clanName},
    {"|Clan Tag|", nullptr},
    {nullptr, &MemberProfile::clanTag},
    {"|Clan Rank|", nullptr},
    {nullptr, &MemberProfile::clanRank},
    {"|Username|", nullptr},
    {nullptr, &MemberProfile::username},
    {"|Bots Name|", nullptr},
    {nullptr, &MemberProfile::botsName},
    {separator, nullptr},
    {"|Real Name|", nullptr},
    {nullptr, &MemberProfile::realName},
    {"|Age|", nullptr},
    {nullptr, &MemberProfile::age},
    {"|Location|", nullptr},
    {nullptr, &MemberProfile::location},
    {"|AIM|", nullptr},
    {nullptr, &MemberProfile::aim},
    {"|MSN|", nullptr},
    {nullptr, &MemberProfile::msn},
    {"|Yahoo|", nullptr},
    {nullptr, &MemberProfile::yahoo},
    {"|E-Mail|", nullptr},
    {nullptr, &MemberProfile::email},
    {separator, nullptr},
    {"~{End Of Profile}~", nullptr},
};

bool isRefusedInName(QChar c)
{
    return c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127;
}

std::optional<Failure> checkProfilesFolder(const QString& programFolder)
{
    const QString folder = programFolder + u"/Profiles"_s;
    if (QFileInfo(folder).isDir())
        return std::nullopt;
    return Failure{Failure::ProfilesFolderMissing,
                   u"There is no Profiles folder in the program's folder: %1"_s.arg(
                       QDir::toNativeSeparators(folder))};
}

Failure unreadable(const QString& shownPath, const QString& reason)
{
    return {Failure::ProfileUnreadable,
            u"Could not read the profile %1: %2"_s.arg(shownPath, reason)};
}

// The file for a user name, or the reason the name cannot name one: a name that holds
// "/", "\\" or a control character would leave the Profiles folder or name no file.
struct PathResult {
    QString path;
    std::optional<Failure> failure;
};

PathResult path(const QString& programFolder, const QString& username)
{
    if (std::any_of(username.cbegin(), username.cend(), isRefusedInName)) {
        return {{},
                Failure{Failure::UserNameRefused,
                        u"The user name \"%1\" cannot name a profile file: it holds \"/\", \"\\\" "
                        "or a control character."_s.arg(username)}};
    }
    return {programFolder + u"/Profiles/"_s + username + u".txt"_s, std::nullopt};
}

} // namespace

QByteArray fileBytes(const MemberProfile& profile)
{
    QByteArray bytes;
    for (const Line& line : layout) {
        bytes += line.field ? (profile.*line.field).toUtf8() : QByteArray(line.fixedText);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<Failure> save(const QString& programFolder, const MemberProfile& profile)
{
    const PathResult target = path(programFolder, profile.username);
    if (target.failure)
        return target.failure;

    const auto notWritten = [&](const QString& reason) -> std::optional<Failure> {
        if (auto missing = checkProfilesFolder(programFolder))
            return missing;
        return Failure{Failure::ProfileNotWritten,
                       u"Could not write the profile %1: %2"_s.arg(
                           QDir::toNativeSeparators(target.path), reason)};
    };
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly))
        return notWritten(file.errorString());
    const QByteArray bytes = fileBytes(profile);
    // commit() misses an error that only shows when the buffer is flushed, and would put
    // a cut-off file in place of the old one; so flush first and look.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return notWritten(reason);
    }
    if (!file.commit())
        return notWritten(file.errorString());
    return std::nullopt;
}

LoadResult load(const QString& programFolder, const QString& username)
{
    const PathResult source = path(programFolder, username);
    if (source.failure)
        return {{}, source.failure};

    const QString shownPath = QDir::toNativeSeparators(source.path);
    QFile file(source.path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (auto missing = checkProfilesFolder(programFolder))
            return {{}, missing};
        const QFileInfo info(source.path);
        if (!info.exists() && !info.isSymLink()) {
            return {{},
                    Failure{Failure::ProfileNotFound,
                            u"There is no profile for this user name: %1"_s.arg(shownPath)}};
        }
        return {{}, unreadable(shownPath, file.errorString())};
    }
    return read(file, shownPath);
}

LoadResult read(QIODevice& file, const QString& shownPath)
{
    ItemReader reader(file);
    QList<QByteArray> items;
    while (items.size() < itemCount) {
        std::optional<QByteArray> item = reader.next();
        if (!item)
            break;
        items.append(std::move(*item));
    }
    if (reader.readFailed())
        return {{}, unreadable(shownPath, file.errorString())};
    if (std::any_of(items.cbegin(), items.cend(),
                    [](const QByteArray& item) { return item.contains('\0'); })) {
        return {{},
                Failure{Failure::ProfileNotText,
                        u"The profile %1 is not a text file."_s.arg(shownPath)}};
    }
    if (items.size() < itemCount) {
        return {{},
                Failure{Failure::ProfileTooShort,
                        u"The profile %1 ends after %2 of its %3 items."_s.arg(shownPath)
                            .arg(items.size())
                            .arg(itemCount)}};
    }

    const bool utf8 = std::all_of(items.cbegin(), items.cend(), [](const QByteArray& item) {
        return QByteArrayView(item).isValidUtf8();
    });
    LoadResult result;
    for (int i = 0; i < itemCount; ++i) {
        if (layout[i].field) {
            result.profile.*layout[i].field =
                utf8 ? decodeUtf8(items[i]) : decodeWindows1252(items[i]);
        }
    }
    return result;
}

} // namespace profile
