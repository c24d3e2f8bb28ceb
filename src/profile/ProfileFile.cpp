#include "ProfileFile.h"

#include "ItemReader.h"
#include "io/Message.h"
#include "io/ProgramVersion.h"
#include "io/TextDecoding.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace profile {
namespace {

// One line of the file: fixed text, the value of a field, or (neither) the header, which
// names the program's version.
struct Line {
    const char* fixedText;
    QString MemberProfile::*field;
};

constexpr const char* separator = "-----------------------------------";

constexpr Line layout[itemCount] = {
    {nullptr, nullptr},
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

// An item as written: a value in UTF-8 (up to three bytes a character), between quotes,
// with the CR of its line end.
constexpr qsizetype maxItemBytes = 3 * maxValueLength + 3;

// A profile's file name, with ".txt" and the ".XXXXXX" of the temporary file a save
// writes first, must fit the 255 bytes file systems allow a name.
constexpr qsizetype maxNameBytes = 255 - 4 - 7;

// What the user calls an item: its field's label, or its place in the file.
QString itemName(int item)
{
    if (item > 0 && layout[item].field)
        return QString::fromLatin1(layout[item - 1].fixedText).remove(u'|');
    return u"item %1"_s.arg(item + 1);
}

// How much of a name or value a report quotes.
constexpr qsizetype quoted = 60;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool isControlOrSeparator(QChar c)
{
    return c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127;
}

bool hasUnpairedSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

// The same report for save and load, before any file is touched: a name that holds "/",
// "\" or a control character would leave the Profiles folder or name no file; one that
// holds half a character, or is too long, names no file either.
std::optional<Failure> checkUserName(const QString& username)
{
    const auto refused = [&](const QString& why) {
        return Failure{Failure::UserNameRefused,
                       u"The user name \"%1\" cannot name a profile file: %2"_s.arg(
                           elided(username, quoted), why)};
    };
    if (std::any_of(username.cbegin(), username.cend(), isControlOrSeparator))
        return refused(u"it holds \"/\", \"\\\" or a control character."_s);
    if (hasUnpairedSurrogate(username))
        return refused(u"it holds a broken character."_s);
    if (const qsizetype bytes = username.toUtf8().size(); bytes > maxNameBytes) {
        return refused(u"it takes %1 bytes, and a profile's name may take at most %2."_s.arg(
            QString::number(bytes), QString::number(maxNameBytes)));
    }
    return std::nullopt;
}

QString profilesFolder(const QString& programFolder)
{
    return programFolder + u"/Profiles"_s;
}

std::optional<Failure> checkProfilesFolder(const QString& programFolder)
{
    const QString folder = profilesFolder(programFolder);
    if (QFileInfo(folder).isDir())
        return std::nullopt;
    return Failure{Failure::ProfilesFolderMissing,
                   u"There is no Profiles folder in the program's folder: %1"_s.arg(shown(folder))};
}

Failure unreadable(const QString& shownPath, const QString& reason)
{
    return {Failure::ProfileUnreadable,
            u"Could not read the profile %1: %2"_s.arg(shownPath, reason)};
}

Failure notWritten(const QString& shownPath, const QString& reason)
{
    return {Failure::ProfileNotWritten,
            u"Could not write the profile %1: %2"_s.arg(shownPath, reason)};
}

// Where a user name's profile really is: its path in the Profiles folder, or the file a
// link there leads to, which must be inside the folder too.
struct Target {
    QString path;     // as the user knows it: Profiles/<user name>.txt
    QString realPath; // what is read or written
    bool exists = false;
    std::optional<Failure> failure;
};

Target locate(const QString& programFolder, const QString& username,
              Failure (*unusable)(const QString&, const QString&))
{
    Target target;
    target.path = profilesFolder(programFolder) + u'/' + username + u".txt"_s;
    target.realPath = target.path;
    QFileInfo info(target.path);
    const auto refuse = [&](Failure failure) {
        target.failure = std::move(failure);
        return target;
    };
    if (info.isSymLink()) {
        QString real = info.canonicalFilePath();
        if (QFileInfo(real).isSymLink()) // a circle of links resolves to no file
            real.clear();
        if (real.isEmpty() && QFileInfo(info.symLinkTarget()).isSymLink())
            return refuse(unusable(shown(target.path), u"it is a link that cannot be followed."_s));
        const QString folder = QFileInfo(profilesFolder(programFolder)).canonicalFilePath();
        if (real.isEmpty() || !real.startsWith(folder + u'/')) {
            return refuse({Failure::ProfileOutsideFolder,
                           u"The profile %1 is a link that leads out of the Profiles folder or "
                           "to no file at all; it was left alone."_s.arg(shown(target.path))});
        }
        target.realPath = real;
        info = QFileInfo(real);
    }
    target.exists = info.exists();
    if (target.exists && !info.isFile())
        return refuse(unusable(shown(target.path), u"it is not a regular file."_s));
    return target;
}

// Opens a regular file for reading without ever waiting on it: a pipe, device or link put
// in its place since it was looked at is refused, not opened.
bool openRegularFile(QFile& file, QString& error)
{
#ifdef Q_OS_UNIX
    const int handle = ::open(QFile::encodeName(file.fileName()).constData(),
                              O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (handle < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {};
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        error = u"it is not a regular file."_s;
        return false;
    }
    if (!file.open(handle, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        error = file.errorString();
        return false;
    }
    return true;
#else
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    error = file.errorString();
    return false;
#endif
}

// The items one written line reads back as.
QList<QByteArray> itemsOf(QByteArray line)
{
    line += "\r\n";
    QBuffer buffer(&line);
    buffer.open(QIODevice::ReadOnly);
    ItemReader reader(buffer, maxItemBytes);
    QList<QByteArray> items;
    for (ItemReader::Result item = reader.next(); item.status == ItemReader::Status::Item;
         item = reader.next())
        items.append(std::move(item.bytes));
    return items;
}

// A value as written on its line, so that the item rules read it back as typed. One that
// would not read back (a comma, a line break, a leading space or tab) is put between
// double quotes. One holding a double quote cannot be: it is written as typed when it still
// reads back as one item, at worst without its own leading spaces and surrounding quotes.
// Nothing when neither works: the value would lose text or move every later field.
std::optional<QByteArray> writtenValue(const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    if (bytes.contains('"')) {
        QByteArray read = bytes;
        while (read.startsWith(' '))
            read.remove(0, 1);
        if (read.size() >= 2 && read.startsWith('"') && read.indexOf('"', 1) == read.size() - 1)
            read = read.sliced(1, read.size() - 2);
        return itemsOf(bytes) == QList<QByteArray>{read} ? std::optional(bytes) : std::nullopt;
    }
    const bool quoted = bytes.contains(',') || bytes.contains('\r') || bytes.contains('\n') ||
                        bytes.startsWith(' ') || bytes.startsWith('\t');
    if (!quoted)
        return bytes;
    const QByteArray written = '"' + bytes + '"';
    return itemsOf(written) == QList<QByteArray>{bytes} ? std::optional(written) : std::nullopt;
}

} // namespace

FileBytes fileBytes(const MemberProfile& profile)
{
    FileBytes file;
    for (int i = 0; i < itemCount; ++i) {
        const Line& line = layout[i];
        if (line.field) {
            const QString& value = profile.*line.field;
            const std::optional<QByteArray> written = writtenValue(value);
            if (!written) {
                return {{},
                        Failure{Failure::ProfileValueNotSaved,
                                u"The %1 \"%2\" cannot be saved so that it loads back as it was "
                                "typed: it holds a line break, or a double quote with a comma or "
                                "text after it. Nothing was saved."_s.arg(itemName(i),
                                                                          elided(value, quoted))}};
            }
            file.bytes += *written;
        } else {
            file.bytes += line.fixedText ? QByteArray(line.fixedText)
                                         : versionText::profileHeader(programVersion).toUtf8();
        }
        file.bytes += "\r\n";
    }
    return file;
}

std::optional<Failure> save(const QString& programFolder, const MemberProfile& profile)
{
    if (auto refused = checkUserName(profile.username))
        return refused;
    const FileBytes bytes = fileBytes(profile);
    if (bytes.failure)
        return bytes.failure;
    if (auto missing = checkProfilesFolder(programFolder))
        return missing;
    const Target target = locate(programFolder, profile.username, notWritten);
    if (target.failure)
        return target.failure;

    const auto failed = [&](const QString& reason) -> std::optional<Failure> {
        if (auto missing = checkProfilesFolder(programFolder))
            return missing;
        return notWritten(shown(target.path), reason);
    };
    QSaveFile file(target.realPath);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // commit() misses an error that only shows when the buffer is flushed, and would put
    // a cut-off file in place of the old one; so flush first and look.
    if (file.write(bytes.bytes) != bytes.bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return std::nullopt;
}

LoadResult load(const QString& programFolder, const QString& username)
{
    if (auto refused = checkUserName(username))
        return {{}, refused};
    const Target source = locate(programFolder, username, unreadable);
    if (source.failure || !source.exists) {
        if (auto missing = checkProfilesFolder(programFolder))
            return {{}, missing};
    }
    if (source.failure)
        return {{}, source.failure};
    const QString shownPath = shown(source.path);
    if (!source.exists) {
        return {{},
                Failure{Failure::ProfileNotFound,
                        u"There is no profile for this user name: %1"_s.arg(shownPath)}};
    }

    QFile file(source.realPath);
    QString error;
    if (!openRegularFile(file, error))
        return {{}, unreadable(shownPath, error)};
    return read(file, shownPath);
}

LoadResult read(QIODevice& file, const QString& shownPath)
{
    const auto failed = [&](Failure::Number number, const QString& description) {
        return LoadResult{{}, Failure{number, description}};
    };
    const auto notText = [&] {
        return failed(Failure::ProfileNotText,
                      u"The profile %1 is not a text file."_s.arg(shownPath));
    };
    const auto tooLong = [&](int item) {
        return failed(Failure::ProfileValueTooLong,
                      u"In the profile %1, the %2 is longer than a box holds (%3 characters); "
                      "nothing was loaded."_s.arg(shownPath, itemName(item),
                                                  QString::number(maxValueLength)));
    };

    ItemReader reader(file, maxItemBytes);
    QList<QByteArray> items;
    while (items.size() < itemCount) {
        ItemReader::Result item = reader.next();
        if (item.status == ItemReader::Status::Item) {
            if (item.bytes.contains('\0'))
                return notText();
            items.append(std::move(item.bytes));
            continue;
        }
        if (item.status == ItemReader::Status::ReadError)
            return {{}, unreadable(shownPath, file.errorString())};
        if (item.status == ItemReader::Status::TooLong)
            return item.bytes.contains('\0') ? notText() : tooLong(int(items.size()));
        break;
    }
    if (items.size() < itemCount) {
        return failed(Failure::ProfileTooShort,
                      u"The profile %1 ends after %2 of its %3 items."_s.arg(
                          shownPath, QString::number(items.size()), QString::number(itemCount)));
    }

    const bool utf8 = std::all_of(items.cbegin(), items.cend(), [](const QByteArray& item) {
        return QByteArrayView(item).isValidUtf8();
    });
    LoadResult result;
    for (int i = 0; i < itemCount; ++i) {
        if (!layout[i].field)
            continue;
        QString value = utf8 ? decodeUtf8(items[i]) : decodeWindows1252(items[i]);
        if (value.size() > maxValueLength)
            return tooLong(i);
        result.profile.*layout[i].field = std::move(value);
    }
    return result;
}

QStringList savedNames(const QString& programFolder, qsizetype limit)
{
    QStringList names;
    QDirIterator it(profilesFolder(programFolder), QDir::Files | QDir::Hidden);
    for (qsizetype looked = 0; looked < limit && it.hasNext(); ++looked) {
        const QString file = it.nextFileInfo().fileName();
        if (!file.endsWith(u".txt"_s))
            continue;
        const QString name = file.chopped(4);
        if (!checkUserName(name))
            names.append(name);
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace profile
