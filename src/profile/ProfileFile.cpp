#include "ProfileFile.h"

#include "ItemReader.h"
#include "program/ProgramVersion.h"
#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

using namespace Qt::StringLiterals;

namespace profile {
namespace {

constexpr const char* separator = "-----------------------------------";
constexpr const char* closingLine = "~{End Of Profile}~";

// One line of the file: fixed text, the value of a field, or (neither) the header, which
// names the program's version.
struct Line {
    const char* fixedText = nullptr;
    const CardField* field = nullptr;
};

// The 28 lines: the header, each field's label and value with a separator between the
// card's two columns, a separator and the closing line.
constexpr std::array<Line, itemCount> makeLayout()
{
    std::array<Line, itemCount> lines{};
    std::size_t at = 1;
    for (std::size_t i = 0; i < cardFields.size(); ++i) {
        if (i == leftColumnFields)
            lines[at++].fixedText = separator;
        lines[at++].fixedText = cardFields[i].fileLabel;
        lines[at++].field = &cardFields[i];
    }
    lines[at++].fixedText = separator;
    lines[at++].fixedText = closingLine;
    return lines;
}
constexpr std::array<Line, itemCount> layout = makeLayout();
static_assert(layout[27].fixedText == closingLine);

// An item as written: a value in UTF-8 (up to three bytes a character), between quotes,
// with the CR of its line end.
constexpr qsizetype maxItemBytes = 3 * maxValueLength + 3;

// A profile's file name with ".txt", and the name of the temporary file a save writes
// first, "~" + that + ".XXXXXX.tmp", must fit the 255 bytes file systems allow a name.
constexpr qsizetype maxNameBytes = 255 - 4 - 12;

// The temporary file a save writes before it takes the card's name: one that sync tools
// ignore ("~*.tmp"), and the roster never lists.
const QRegularExpression temporaryName(u"^~(.+\\.txt)\\.[A-Za-z0-9]{6}\\.tmp$"_s);
constexpr std::chrono::seconds staleAfter{60};
// A file this small is read whole before it is parsed.
constexpr qint64 smallFile = 64 * 1024;
// How far into the folder a load looks for a name that differs only in case.
constexpr qsizetype maxEntriesLooked = 100'000;

// What the user calls an item: its field's label, or its place in the file.
QString itemName(int item)
{
    if (layout[item].field)
        return QString::fromUtf16(layout[item].field->label);
    return u"item %1"_s.arg(item + 1);
}

bool isRefusedInName(char32_t c)
{
    return c == u'/' || c == u'\\' || isInvisible(c);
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

bool holdsRefusedCharacter(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        if (isRefusedInName(c))
            return true;
    }
    return false;
}

std::optional<Failure> checkFolder(const Folder& folder)
{
    if (folder.path.isEmpty()) {
        return Failure{Failure::ProfilesFolderMissing,
                       u"There is no folder to keep the profiles in: the program's folder "
                       "cannot be written and no data folder of your own was found."_s};
    }
    if (QFileInfo(folder.path).isDir())
        return std::nullopt;
    return Failure{Failure::ProfilesFolderMissing,
                   u"The profiles folder %1 is not there."_s.arg(shownPath(folder.path))};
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

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Where a profile really is: its path in the folder, or the file a link there leads to,
// which must be inside the folder too.
struct Target {
    QString path;     // as the user knows it: <folder>/<user name>.txt
    QString realPath; // what is read or written
    bool exists = false;
    std::optional<Failure> failure;
};

Target locate(const QString& folder, const QString& fileName,
              Failure (*unusable)(const QString&, const QString&))
{
    Target target;
    target.path = folder + u'/' + fileName;
    target.realPath = target.path;
    const auto refuse = [&](Failure failure) {
        target.failure = std::move(failure);
        return target;
    };
#ifdef Q_OS_UNIX
    // Most profiles are plain files: one look tells, without the work of following links.
    struct stat status {};
    if (::lstat(QFile::encodeName(target.path).constData(), &status) != 0)
        return target;
    if (!S_ISLNK(status.st_mode)) {
        target.exists = true;
        if (!S_ISREG(status.st_mode))
            return refuse(unusable(shownPath(target.path), u"it is not a regular file."_s));
        return target;
    }
#endif
    QFileInfo info(target.path);
    if (info.isSymLink()) {
        QString real = info.canonicalFilePath();
        if (QFileInfo(real).isSymLink()) // a circle of links resolves to no file
            real.clear();
        if (real.isEmpty() && QFileInfo(info.symLinkTarget()).isSymLink())
            return refuse(
                unusable(shownPath(target.path), u"it is a link that cannot be followed."_s));
        // Whole path components: a sibling folder whose name starts the same is outside.
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty() || !real.startsWith(canonicalFolder + u'/')) {
            return refuse({Failure::ProfileOutsideFolder,
                           u"The profile %1 is a link that leads out of the profiles folder or "
                           "to no file at all; it was left alone."_s.arg(shownPath(target.path))});
        }
        target.realPath = real;
        info = QFileInfo(real);
    }
    target.exists = info.exists();
    if (target.exists && !info.isFile())
        return refuse(unusable(shownPath(target.path), u"it is not a regular file."_s));
    return target;
}

#ifdef Q_OS_UNIX
// Opens a regular file for reading without ever waiting on it: a pipe, device or link put
// in its place since it was looked at is refused, not opened. The handle, or -1 with the
// reason; `size` is the file's size when it was opened.
int openRegularHandle(const QString& path, QString& error, qint64& size)
{
    const int handle = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (handle < 0) {
        error = errorText(errno);
        return -1;
    }
    struct stat status {};
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        error = u"it is not a regular file."_s;
        return -1;
    }
    size = status.st_size;
    return handle;
}

bool openHandle(QFile& file, int handle, QString& error)
{
    if (file.open(handle, QIODevice::ReadOnly | QIODevice::Unbuffered,
                  QFileDevice::AutoCloseHandle))
        return true;
    ::close(handle);
    error = file.errorString();
    return false;
}

// At most `most` bytes from the handle, in as few reads as the file allows; nothing when a
// read fails (errno says why).
std::optional<QByteArray> readUpTo(int handle, qint64 most)
{
    QByteArray bytes(most, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(handle, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}
#endif

bool openRegularFile(QFile& file, QString& error)
{
#ifdef Q_OS_UNIX
    qint64 size = 0;
    const int handle = openRegularHandle(file.fileName(), error, size);
    return handle >= 0 && openHandle(file, handle, error);
#else
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    error = file.errorString();
    return false;
#endif
}

Result<MemberProfile> readTarget(const Target& target)
{
    QFile file(target.realPath);
    QString error;
#ifdef Q_OS_UNIX
    qint64 size = 0;
    const int handle = openRegularHandle(target.realPath, error, size);
    if (handle < 0)
        return unreadable(shownPath(target.path), error);
    // A profile is a few hundred bytes: taken straight from the file in one read and parsed
    // from memory. Only a large file is read as it is parsed, as far as the items reach.
    if (size <= smallFile) {
        if (std::optional<QByteArray> bytes = readUpTo(handle, size + 1);
            bytes && bytes->size() <= size) {
            ::close(handle);
            QBuffer buffer(&*bytes);
            buffer.open(QIODevice::ReadOnly);
            return read(buffer, target.path);
        }
        ::lseek(handle, 0, SEEK_SET); // it grew since, or a read failed: read as it is parsed
    }
    if (!openHandle(file, handle, error))
        return unreadable(shownPath(target.path), error);
#else
    if (!openRegularFile(file, error))
        return unreadable(shownPath(target.path), error);
#endif
    return read(file, target.path);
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
// would not read back (a comma, a lone CR, a leading space or tab) is put between double
// quotes. One holding a double quote cannot be: it is written as typed when it still reads
// back as one item, at worst without its own leading spaces and surrounding quotes.
// Otherwise, why it cannot be written: it would lose text, move every later field, or hold
// what the reader refuses.
Result<QByteArray> writtenValue(const QString& value)
{
    const auto refused = [](const QString& why) {
        return Result<QByteArray>(Failure{Failure::ProfileValueNotSaved, why});
    };
    if (value.size() > maxValueLength)
        return refused(u"it is longer than a box holds (%1 characters)"_s.arg(maxValueLength));
    if (value.contains(QChar(u'\0')))
        return refused(u"it holds a NUL character"_s);
    if (hasUnpairedSurrogate(value))
        return refused(u"it holds half a character"_s);
    if (value.contains(u'\n'))
        return refused(u"it holds a line break"_s);
    const QByteArray bytes = value.toUtf8();
    if (bytes.contains('"')) {
        QByteArray read = bytes;
        while (read.startsWith(' '))
            read.remove(0, 1);
        if (read.size() >= 2 && read.startsWith('"') && read.indexOf('"', 1) == read.size() - 1)
            read = read.sliced(1, read.size() - 2);
        if (itemsOf(bytes) == QList<QByteArray>{read})
            return bytes;
        return refused(u"it holds a double quote with a comma, a line end or text after it"_s);
    }
    const bool quoted = bytes.contains(',') || bytes.contains('\r') || bytes.startsWith(' ') ||
                        bytes.startsWith('\t');
    if (!quoted)
        return bytes;
    const QByteArray written = '"' + bytes + '"';
    if (itemsOf(written) == QList<QByteArray>{bytes})
        return written;
    return refused(u"it would not read back as one value"_s);
}

// The saved cards whose names equal `username` but for case.
QStringList namesDifferingInCase(const QString& folder, const QString& username)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    for (qsizetype looked = 0; looked < maxEntriesLooked && it.hasNext(); ++looked) {
        const QString file = it.nextFileInfo().fileName();
        if (file.size() == username.size() + 4 && file.endsWith(u".txt"_s) &&
            QStringView(file).chopped(4).compare(username, Qt::CaseInsensitive) == 0)
            names.append(file.chopped(4));
    }
    names.sort();
    return names;
}

} // namespace

std::optional<Failure> checkUserName(const QString& username)
{
    if (username.trimmed().isEmpty()) {
        return Failure{Failure::UserNameRefused,
                       u"A user name is needed: it names the profile's file. Type one in "
                       "the Username box."_s};
    }
    const auto refused = [&](const QString& why) {
        return Failure{Failure::UserNameRefused,
                       u"The user name \"%1\" cannot name a profile file: %2"_s.arg(
                           quoted(username, quotedName), why)};
    };
    if (hasUnpairedSurrogate(username))
        return refused(u"it holds a broken character."_s);
    if (holdsRefusedCharacter(username)) {
        return refused(u"it holds \"/\", \"\\\", a control character or an invisible "
                       "formatting character."_s);
    }
    if (const qsizetype bytes = username.toUtf8().size(); bytes > maxNameBytes) {
        return refused(u"it takes %1 bytes, and a profile's name may take at most %2."_s.arg(
            QString::number(bytes), QString::number(maxNameBytes)));
    }
    return std::nullopt;
}

Result<QByteArray> fileBytes(const MemberProfile& profile)
{
    QByteArray bytes;
    for (int i = 0; i < itemCount; ++i) {
        const Line& line = layout[i];
        if (line.field) {
            const QString& value = profile.*line.field->member;
            const Result<QByteArray> written = writtenValue(value);
            if (!written) {
                return Failure{Failure::ProfileValueNotSaved,
                               u"The %1 \"%2\" cannot be saved so that it loads back as it was "
                               "typed: %3. Nothing was saved."_s.arg(itemName(i),
                                                                     quoted(value, quotedName),
                                                                     written.error().description)};
            }
            bytes += *written;
        } else {
            bytes += line.fixedText ? QByteArray(line.fixedText)
                                    : versionText::profileHeader(programVersion).toUtf8();
        }
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

#ifdef Q_OS_UNIX
// Writes the file whole under a temporary name beside it, then puts it in place with one
// rename: a reader, or a sync tool, sees the old file or the new one, never part of one.
// Nothing when it worked, else why not.
std::optional<QString> writeWhole(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    int handle = -1;
    for (int attempt = 0; attempt < 16 && handle < 0; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i) {
            constexpr char16_t letters[] =
                u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
            suffix += QChar(letters[QRandomGenerator::global()->bounded(62)]);
        }
        temporary =
            QFile::encodeName(info.path() + u"/~"_s + info.fileName() + u'.' + suffix + u".tmp"_s);
        handle = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        0666);
        if (handle < 0 && errno != EEXIST)
            return errorText(errno);
    }
    if (handle < 0)
        return errorText(EEXIST);

    const auto fail = [&](int error) {
        if (handle >= 0)
            ::close(handle);
        ::unlink(temporary.constData());
        return std::optional(errorText(error));
    };
    // A card replaced keeps who may read it.
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && ::fchmod(handle, old.st_mode & 07777) != 0)
        return fail(errno);
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t wrote = ::write(handle, bytes.constData() + written, bytes.size() - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return fail(wrote < 0 ? errno : EIO);
        written += wrote;
    }
    if (::fsync(handle) != 0)
        return fail(errno);
    const int closed = ::close(handle);
    handle = -1;
    if (closed != 0)
        return fail(errno);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno);
    return std::nullopt;
}
#else
std::optional<QString> writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
#endif

} // namespace

std::optional<Failure> save(const Folder& folder, const MemberProfile& profile)
{
    if (auto refused = checkUserName(profile.username))
        return refused;
    const Result<QByteArray> bytes = fileBytes(profile);
    if (!bytes)
        return bytes.error();
    if (folder.makeWhenNeeded && !folder.path.isEmpty())
        QDir().mkpath(folder.path);
    if (auto missing = checkFolder(folder))
        return missing;
    const QString fileName = profile.username + u".txt"_s;
    const Target target = locate(folder.path, fileName, notWritten);
    if (target.failure)
        return target.failure;

    removeStaleTemporaryFiles(QFileInfo(target.realPath).path(),
                              QFileInfo(target.realPath).fileName());
    if (const std::optional<QString> error = writeWhole(target.realPath, *bytes)) {
        if (auto missing = checkFolder(folder))
            return missing;
        return notWritten(shownPath(target.path), *error);
    }
    return std::nullopt;
}

Result<MemberProfile> load(const Folder& folder, const QString& username)
{
    if (auto refused = checkUserName(username))
        return *refused;
    const QString fileName = username + u".txt"_s;
    const Target source = locate(folder.path, fileName, unreadable);
    if (source.failure || !source.exists) {
        if (auto missing = checkFolder(folder))
            return *missing;
    }
    if (source.failure)
        return *source.failure;
    if (source.exists)
        return readTarget(source);

    // As on the system the format comes from, where a name's case does not matter.
    const QStringList others = namesDifferingInCase(folder.path, username);
    if (others.size() == 1)
        return loadFile(folder.path, others.first() + u".txt"_s);
    if (others.size() > 1) {
        QStringList names;
        for (const QString& name : others.mid(0, 10))
            names.append(u'"' + quoted(name, quotedName) + u'"');
        return Failure{
            Failure::ProfileNameAmbiguous,
            u"There is no profile named exactly \"%1\" in %2, and %3 differ from it only "
            "in case: %4. Type the name as one of them is written."_s.arg(
                quoted(username, quotedName), shownPath(folder.path),
                QString::number(others.size()), names.join(u", "_s))};
    }
    return Failure{Failure::ProfileNotFound,
                   u"There is no profile for this user name: %1"_s.arg(shownPath(source.path))};
}

Result<MemberProfile> loadFile(const QString& folder, const QString& fileName)
{
    const Target source = locate(folder, fileName, unreadable);
    if (source.failure)
        return *source.failure;
    if (!source.exists) {
        return Failure{Failure::ProfileNotFound,
                       u"The profile %1 is no longer there."_s.arg(shownPath(source.path))};
    }
    return readTarget(source);
}

Result<QByteArray> readSmallFile(const QString& path, qint64 limit)
{
    QFile file(path);
    QString error;
    if (!openRegularFile(file, error))
        return unreadable(shownPath(path), error);
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) {
        return unreadable(shownPath(path),
                          u"it is larger than %1 bytes."_s.arg(QString::number(limit)));
    }
    if (file.error() != QFileDevice::NoError)
        return unreadable(shownPath(path), file.errorString());
    return bytes;
}

Result<MemberProfile> read(QIODevice& file, const QString& path)
{
    // Made only for a report: most reads need none.
    const auto where = [&] {
        return shownPath(path);
    };
    const auto notText = [&] {
        return Failure{Failure::ProfileNotText,
                       u"The profile %1 is not a text file."_s.arg(where())};
    };
    const auto tooLong = [&](int item) {
        return Failure{
            Failure::ProfileValueTooLong,
            u"In the profile %1, the %2 is longer than a box holds (%3 characters); "
            "nothing was loaded."_s.arg(where(), itemName(item), QString::number(maxValueLength))};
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
            return unreadable(where(), file.errorString());
        if (item.status == ItemReader::Status::TooLong)
            return item.bytes.contains('\0') ? notText() : tooLong(int(items.size()));
        break;
    }
    if (items.size() < itemCount) {
        return Failure{Failure::ProfileTooShort,
                       u"The profile %1 ends after %2 of its %3 items."_s.arg(
                           where(), QString::number(items.size()), QString::number(itemCount))};
    }

    const bool utf8 = std::all_of(items.cbegin(), items.cend(), [](const QByteArray& item) {
        return QByteArrayView(item).isValidUtf8();
    });
    MemberProfile profile;
    for (int i = 0; i < itemCount; ++i) {
        if (!layout[i].field)
            continue;
        QString value = utf8 ? decodeUtf8(items[i]) : decodeWindows1252(items[i]);
        if (value.size() > maxValueLength)
            return tooLong(i);
        profile.*layout[i].field->member = std::move(value);
    }
    return profile;
}

QStringList savedNames(const QString& folder, qsizetype limit)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden);
    for (qsizetype looked = 0; looked < limit && it.hasNext(); ++looked) {
        const QString file = it.nextFileInfo().fileName();
        if (file.size() > 4 && file.endsWith(u".txt"_s))
            names.append(file.chopped(4));
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool isTemporaryFileName(const QString& fileName)
{
    return temporaryName.match(fileName).hasMatch();
}

void removeStaleTemporaryFiles(const QString& folder, const QString& fileName)
{
    QDirIterator it(folder, {u"~*.tmp"_s}, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        const QRegularExpressionMatch match = temporaryName.match(it.fileName());
        if (match.hasMatch() && (fileName.isEmpty() || match.captured(1) == fileName))
            removeIfStale(path);
    }
}

void removeIfStale(const QString& path)
{
#ifdef Q_OS_UNIX
    if (!isTemporaryFileName(QFileInfo(path).fileName()))
        return;
    // Only a file of our own, never through a link, and never one a save is writing now.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-staleAfter.count());
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        QDateTime::fromSecsSinceEpoch(status.st_mtime, Qt::UTC) > before)
        return;
    const QByteArray header = versionText::profileHeader(programVersion).toUtf8();
    QFile file(path);
    QString error;
    if (!openRegularFile(file, error))
        return;
    const QByteArray start = file.read(header.size());
    file.close();
    if (start.isEmpty() || header.startsWith(start))
        ::unlink(name.constData());
#else
    Q_UNUSED(path);
#endif
}

} // namespace profile
