#include "CardStore.h"

#include "FileNames.h"
#include "text/ShownText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace profile {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(CardStore)
};

// The temporary file a save writes before it takes the card's name: one that sync tools
// ignore ("~*.tmp"), and the roster never lists.
const QRegularExpression temporaryName(u"^~(.+\\.txt)\\.[A-Za-z0-9]{6}\\.tmp$"_s);
constexpr std::chrono::seconds staleAfter{60};
// A file this small is read whole before it is parsed.
constexpr qint64 smallFile = 64 * 1024;
// How far into the folder a load looks for a name that differs only in case.
constexpr qsizetype maxEntriesLooked = 100'000;
// The files a sweep for what unfinished saves left behind looks at, at most.
constexpr qsizetype maxTemporaryFilesLooked = 64;

Failure unreadable(const QString& shownPath, const QString& reason)
{
    //: %1 is a file; %2 why not.
    return {Failure::ProfileUnreadable,
            Words::tr("Could not read the profile %1: %2").arg(shownPath, reason)};
}

Failure notWritten(const QString& shownPath, const QString& reason)
{
    //: %1 is a file; %2 why not.
    return {Failure::ProfileNotWritten,
            Words::tr("Could not write the profile %1: %2").arg(shownPath, reason)};
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The real path of a file or folder, every link followed; empty when there is none.
QByteArray realPathOf(const QByteArray& path)
{
    char real[PATH_MAX];
    return ::realpath(path.constData(), real) ? QByteArray(real) : QByteArray();
}

// Where a profile really is: its path in the folder, or the file a link there leads to,
// which must be inside the folder too.
struct Target {
    QString path;        // as the user knows it: <folder>/<user name>.txt
    QByteArray name;     // that path as the file system takes it
    QByteArray realName; // what is read: the file itself, or the one its link leads to
    bool exists = false;
    std::optional<Failure> failure;
};

Target locate(const QString& folder, const QString& fileName,
              Failure (*unusable)(const QString&, const QString&))
{
    Target target;
    target.path = folder + u'/' + fileName;
    target.name = encodeFileName(target.path);
    target.realName = target.name;
    const auto refuse = [&](Failure failure) {
        target.failure = std::move(failure);
        return target;
    };
    struct stat status {};
    if (::lstat(target.name.constData(), &status) != 0)
        return target;
    target.exists = true;
    if (!S_ISLNK(status.st_mode)) {
        if (!S_ISREG(status.st_mode))
            return refuse(unusable(shownPath(target.path), Words::tr("it is not a regular file.")));
        return target;
    }
    const QByteArray real = realPathOf(target.name);
    if (real.isEmpty() && errno == ELOOP)
        return refuse(
            unusable(shownPath(target.path), Words::tr("it is a link that cannot be followed.")));
    // Whole path components: a sibling folder whose name starts the same is outside.
    const QByteArray realFolder = realPathOf(encodeFileName(folder));
    if (real.isEmpty() || realFolder.isEmpty() || !real.startsWith(realFolder + '/')) {
        return refuse({Failure::ProfileOutsideFolder,
                       Words::tr("The profile %1 is a link that leads out of the profiles folder "
                                 "or to no file at all; it was left alone.")
                           .arg(shownPath(target.path))});
    }
    target.realName = real;
    if (::stat(real.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return refuse(unusable(shownPath(target.path), Words::tr("it is not a regular file.")));
    return target;
}

FileStamp stampFrom(const struct stat& status)
{
    return FileStamp{qint64(status.st_size),
                     qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
                     quint64(status.st_ino)};
}

// Opens a regular file for reading without ever waiting on it: a pipe, device or link put
// in its place since it was looked at is refused, not opened. The handle, or -1 with the
// reason; `size` is the file's size when it was opened, and `stamp`, when given, its stamp.
int openRegularHandle(const QByteArray& name, QString& error, qint64& size,
                      FileStamp* stamp = nullptr)
{
    const int handle =
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (handle < 0) {
        error = errorText(errno);
        return -1;
    }
    struct stat status {};
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        error = Words::tr("it is not a regular file.");
        return -1;
    }
    size = status.st_size;
    if (stamp)
        *stamp = stampFrom(status);
    return handle;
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
        got += n;
        // A regular file gives less than asked only at its end.
        if (n == 0 || got < bytes.size())
            break;
    }
    bytes.truncate(got);
    return bytes;
}

// `stamp`, when given, is set to the stamp of the file read.
Result<MemberProfile> readTarget(const Target& target, FileStamp* stamp = nullptr)
{
    QString error;
    qint64 size = 0;
    const int handle = openRegularHandle(target.realName, error, size, stamp);
    if (handle < 0)
        return unreadable(shownPath(target.path), error);
    // A profile is a few hundred bytes: taken straight from the file in one read and parsed
    // from memory. Only a large file is read as it is parsed, as far as the items reach.
    if (size <= smallFile) {
        if (std::optional<QByteArray> bytes = readUpTo(handle, size + 1);
            bytes && bytes->size() <= size) {
            ::close(handle);
            return read(*bytes, target.path);
        }
        ::lseek(handle, 0, SEEK_SET); // it grew since, or a read failed: read as it is parsed
    }
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return unreadable(shownPath(target.path), file.errorString());
    }
    return read(file, target.path);
}

// The saved cards whose names equal `username` but for case.
QStringList namesDifferingInCase(const QString& folder, const QString& username)
{
    QStringList names;
    for (const QString& file : listFiles(folder, maxEntriesLooked, Entries::AllButFolders)) {
        if (file.size() == username.size() + 4 && file.endsWith(u".txt"_s) &&
            QStringView(file).chopped(4).compare(username, Qt::CaseInsensitive) == 0)
            names.append(file.chopped(4));
    }
    names.sort();
    return names;
}

// Puts the temporary file in the card's place without replacing what is there: the name
// is taken in one step, or the step fails with EEXIST. File systems without such a rename
// are given a hard link instead; those without links, a file made only when none is there,
// which the rename then replaces. 0, or the error.
int putInPlaceIfFree(const QByteArray& temporary, const QByteArray& target)
{
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                    RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(temporary.constData(), target.constData()) == 0) {
        ::unlink(temporary.constData());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS)
        return errno;
    const int claimed = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claimed < 0)
        return errno;
    ::close(claimed);
    if (::rename(temporary.constData(), target.constData()) == 0)
        return 0;
    const int error = errno;
    ::unlink(target.constData()); // the empty file claimed, never a card
    return error;
}

// Writes the file whole under a temporary name beside it, then puts it in place with one
// rename: a reader, or a sync tool, sees the old file or the new one, never part of one.
// `written`, when given, is set to the stamp of the file written, which the rename keeps.
// 0 when it worked, else the error.
int writeWhole(const QString& path, const QByteArray& bytes, Existing existing,
               FileStamp* written = nullptr)
{
    const QFileInfo info(path);
    const QByteArray target = encodeFileName(path);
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
            encodeFileName(info.path() + u"/~"_s + info.fileName() + u'.' + suffix + u".tmp"_s);
        handle = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        0666);
        if (handle < 0 && errno != EEXIST)
            return errno;
    }
    if (handle < 0)
        return EEXIST;

    const auto fail = [&](int error) {
        if (handle >= 0)
            ::close(handle);
        ::unlink(temporary.constData());
        return error;
    };
    // A card replaced keeps who may read it.
    struct stat old {};
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(handle, old.st_mode & 07777) != 0)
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
    struct stat status {};
    if (written && ::fstat(handle, &status) != 0)
        return fail(errno);
    const int closed = ::close(handle);
    handle = -1;
    if (closed != 0)
        return fail(errno);
    const int placed = existing == Existing::Replace
                           ? (::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno)
                           : putInPlaceIfFree(temporary, target);
    if (placed != 0)
        return fail(placed);
    if (written) {
        // As the file system now tells of the file by its name, while that is still the file
        // written: some tell its time otherwise by name than by the handle it was written with.
        struct stat inPlace {};
        const bool still = ::stat(target.constData(), &inPlace) == 0 &&
                           inPlace.st_ino == status.st_ino && inPlace.st_dev == status.st_dev;
        *written = stampFrom(still ? inPlace : status);
    }
    return 0;
}

} // namespace

std::optional<Failure> checkFolder(const Folder& folder)
{
    if (folder.path.isEmpty()) {
        return Failure{Failure::ProfilesFolderMissing,
                       Words::tr("There is no folder to keep the profiles in: the program's "
                                 "folder cannot be written and no data folder of your own was "
                                 "found.")};
    }
    if (QFileInfo(folder.path).isDir())
        return std::nullopt;
    return Failure{Failure::ProfilesFolderMissing,
                   Words::tr("The profiles folder %1 is not there.").arg(shownPath(folder.path))};
}

std::optional<Failure> save(const Folder& folder, const MemberProfile& profile, Existing existing,
                            FileStamp* written)
{
    return saveAs(folder, profile, profile.username + u".txt"_s, existing, written);
}

std::optional<Failure> saveAs(const Folder& folder, const MemberProfile& profile,
                              const QString& fileName, Existing existing, FileStamp* written)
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
    const Target target = locate(folder.path, fileName, notWritten);
    if (target.failure)
        return target.failure;
    const auto taken = [&] {
        //: %1 is a user name; %2 the card's file.
        return Failure{Failure::CardNameTaken,
                       Words::tr("A card for \"%1\" is saved already: %2.")
                           .arg(quoted(profile.username, quotedName), shownPath(target.path))};
    };
    if (existing == Existing::Keep && target.exists)
        return taken();
    if (const int error = writeWhole(target.path, *bytes, existing, written)) {
        if (error == EEXIST && existing == Existing::Keep)
            return taken();
        if (auto missing = checkFolder(folder))
            return missing;
        return notWritten(shownPath(target.path), errorText(error));
    }
    return std::nullopt;
}

Result<MemberProfile> load(const Folder& folder, const QString& username, QString* fileName,
                           FileStamp* stamp)
{
    if (auto refused = checkUserName(username))
        return *refused;
    QString read = username + u".txt"_s;
    if (!fileName)
        fileName = &read;
    *fileName = read;
    const Target source = locate(folder.path, *fileName, unreadable);
    if (source.failure || !source.exists) {
        if (auto missing = checkFolder(folder))
            return *missing;
    }
    if (source.failure)
        return *source.failure;
    if (source.exists)
        return readTarget(source, stamp);

    // As on the system the format comes from, where a name's case does not matter.
    const QStringList others = namesDifferingInCase(folder.path, username);
    if (others.size() == 1) {
        *fileName = others.first() + u".txt"_s;
        return loadFile(folder.path, *fileName, stamp);
    }
    if (others.size() > 1) {
        QStringList names;
        for (const QString& name : others)
            names.append(u'"' + quoted(name, quotedName) + u'"');
        //: %1 is the user name typed; %2 the profiles folder; %3 the names there.
        return Failure{
            Failure::ProfileNameAmbiguous,
            Words::tr("There is no profile named exactly \"%1\" in %2, and %n differ "
                      "from it only in case: %3. Type the name as one of them is "
                      "written.",
                      nullptr, int(others.size()))
                .arg(quoted(username, quotedName), shownPath(folder.path), cappedList(names, 10))};
    }
    return Failure{
        Failure::ProfileNotFound,
        Words::tr("There is no profile for this user name: %1").arg(shownPath(source.path))};
}

Result<MemberProfile> loadFile(const QString& folder, const QString& fileName, FileStamp* stamp)
{
    const Target source = locate(folder, fileName, unreadable);
    if (source.failure)
        return *source.failure;
    if (!source.exists) {
        return Failure{Failure::ProfileNotFound,
                       Words::tr("The profile %1 is no longer there.").arg(shownPath(source.path))};
    }
    return readTarget(source, stamp);
}

QStringList savedNames(const QString& folder, qsizetype limit)
{
    QStringList names;
    for (const QString& file : listFiles(folder, limit)) {
        if (file.size() > 4 && file.endsWith(u".txt"_s))
            names.append(file.chopped(4));
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

namespace {

constexpr std::array<const char*, 3> photoKinds{"jpg", "png", "gif"};

QString photoBase(const QString& cardFileName)
{
    return cardFileName.endsWith(u".txt"_s) ? cardFileName.chopped(4) : cardFileName;
}

Failure photoNotUsed(const QString& path, const QString& why)
{
    //: %1 is a picture file; %2 why not.
    return {Failure::PhotoNotUsed,
            Words::tr("The photo %1 cannot be used: %2").arg(shownPath(path), why)};
}

} // namespace

QString photoKind(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return u"jpg"_s;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return u"png"_s;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return u"gif"_s;
    return {};
}

QString photoFileName(const QString& folder, const QString& cardFileName)
{
    for (const char* kind : photoKinds) {
        const QString name = photoBase(cardFileName) + u'.' + QLatin1String(kind);
        struct stat status {};
        if (::lstat(encodeFileName(folder + u'/' + name).constData(), &status) == 0)
            return name;
    }
    return {};
}

Result<QByteArray> loadPhoto(const QString& folder, const QString& cardFileName)
{
    const QString name = photoFileName(folder, cardFileName);
    if (name.isEmpty())
        return QByteArray();
    const Target target = locate(folder, name, photoNotUsed);
    if (target.failure)
        return *target.failure;
    QString error;
    qint64 size = 0;
    const int handle = openRegularHandle(target.realName, error, size);
    if (handle < 0)
        return photoNotUsed(target.path, error);
    const std::optional<QByteArray> bytes = readUpTo(handle, maxPhotoBytes + 1);
    ::close(handle);
    if (!bytes)
        return photoNotUsed(target.path, errorText(errno));
    if (bytes->size() > maxPhotoBytes)
        return photoNotUsed(target.path, Words::tr("it is larger than 1 MiB."));
    if (photoKind(*bytes).isEmpty())
        return photoNotUsed(target.path, Words::tr("it is not a JPEG, PNG or GIF picture."));
    return *bytes;
}

Result<QByteArray> readPhotoFile(const QString& path)
{
    QString error;
    qint64 size = 0;
    // Through a link: a picture chosen may be anywhere.
    const QByteArray real = realPathOf(encodeFileName(path));
    const int handle = openRegularHandle(real.isEmpty() ? encodeFileName(path) : real, error, size);
    if (handle < 0)
        return photoNotUsed(path, error);
    const std::optional<QByteArray> bytes = readUpTo(handle, maxPhotoBytes + 1);
    ::close(handle);
    if (!bytes)
        return photoNotUsed(path, errorText(errno));
    if (bytes->size() > maxPhotoBytes)
        return photoNotUsed(path, Words::tr("it is larger than 1 MiB."));
    if (photoKind(*bytes).isEmpty())
        return photoNotUsed(path, Words::tr("it is not a JPEG, PNG or GIF picture."));
    return *bytes;
}

std::optional<Failure> savePhoto(const Folder& folder, const QString& cardFileName,
                                 const QByteArray& bytes)
{
    const QString kind = photoKind(bytes);
    const QString path = folder.path + u'/' + photoBase(cardFileName) + u'.' + kind;
    if (!bytes.isEmpty() && kind.isEmpty())
        return photoNotUsed(path, Words::tr("it is not a JPEG, PNG or GIF picture."));
    if (bytes.size() > maxPhotoBytes)
        return photoNotUsed(path, Words::tr("it is larger than 1 MiB."));
    if (auto missing = checkFolder(folder))
        return missing;
    if (!bytes.isEmpty()) {
        const Target target =
            locate(folder.path, photoBase(cardFileName) + u'.' + kind, notWritten);
        if (target.failure)
            return target.failure;
        if (const int error = writeWhole(path, bytes, Existing::Replace))
            return notWritten(shownPath(path), errorText(error));
    }
    // Photos of the card's other kinds go: a card has one photo.
    for (const char* other : photoKinds) {
        if (QLatin1String(other) != kind) {
            const QByteArray name = encodeFileName(folder.path + u'/' + photoBase(cardFileName) +
                                                   u'.' + QLatin1String(other));
            struct stat status {};
            if (::lstat(name.constData(), &status) == 0 &&
                (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)))
                ::unlink(name.constData());
        }
    }
    return std::nullopt;
}

namespace {

Failure ranksUnreadable(const QString& path, const QString& why)
{
    //: %1 is a file; %2 why not.
    return {Failure::RanksUnreadable,
            Words::tr("Could not read the clan's ranks from %1: %2").arg(shownPath(path), why)};
}

Failure ranksNotWritten(const QString& path, const QString& why)
{
    //: %1 is a file; %2 why not.
    return {Failure::RanksNotWritten,
            Words::tr("Could not write the clan's ranks to %1: %2").arg(shownPath(path), why)};
}

QString leadsOut()
{
    return Words::tr("it is a link that leads out of the profiles folder or to no file at all.");
}

// A rank as the ladder keeps it: one line of plain text.
QString rankText(QStringView text)
{
    QString rank;
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            rank += c;
    }
    return rank.trimmed().left(maxRankLength).trimmed();
}

} // namespace

QStringList rankLadder(const QStringList& ranks)
{
    QStringList ladder;
    QSet<QString> seen;
    for (const QString& line : ranks) {
        const QString rank = rankText(line);
        if (rank.isEmpty() || seen.contains(rank.toCaseFolded()))
            continue;
        seen.insert(rank.toCaseFolded());
        ladder.append(rank);
        if (ladder.size() == maxRanks)
            break;
    }
    return ladder;
}

Result<QStringList> loadRankLadder(const QString& folder, std::optional<FileStamp>* stamp)
{
    const QString fileName = QString::fromUtf16(rankLadderFileName);
    const Target target = locate(folder, fileName, ranksUnreadable);
    if (target.failure)
        return target.failure->number == Failure::ProfileOutsideFolder
                   ? ranksUnreadable(target.path, leadsOut())
                   : *target.failure;
    if (!target.exists)
        return QStringList();
    QString error;
    qint64 size = 0;
    FileStamp read;
    const int handle = openRegularHandle(target.realName, error, size, &read);
    if (handle < 0)
        return ranksUnreadable(target.path, error);
    if (stamp)
        *stamp = read;
    // Room for the longest ladder saved, with room to spare; past it is no ladder's.
    constexpr qint64 most = 256 * 1024;
    const std::optional<QByteArray> bytes = readUpTo(handle, most);
    ::close(handle);
    if (!bytes)
        return ranksUnreadable(target.path, errorText(errno));
    return rankLadder(QString::fromUtf8(*bytes).split(u'\n'));
}

std::optional<Failure> saveRankLadder(const Folder& folder, const QStringList& ranks,
                                      FileStamp* written)
{
    if (folder.makeWhenNeeded && !folder.path.isEmpty())
        QDir().mkpath(folder.path);
    if (auto missing = checkFolder(folder))
        return missing;
    const Target target =
        locate(folder.path, QString::fromUtf16(rankLadderFileName), ranksNotWritten);
    if (target.failure)
        return target.failure->number == Failure::ProfileOutsideFolder
                   ? ranksNotWritten(target.path, leadsOut())
                   : *target.failure;
    QByteArray bytes;
    for (const QString& rank : rankLadder(ranks))
        bytes += rank.toUtf8() + '\n';
    if (const int error = writeWhole(target.path, bytes, Existing::Replace, written))
        return ranksNotWritten(target.path, errorText(error));
    return std::nullopt;
}

namespace {

// The stamp of the named file in the folder of that handle (AT_FDCWD: a path), through a link;
// a link's own when it leads nowhere.
std::optional<FileStamp> stampAt(int folder, const QByteArray& name)
{
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, 0) != 0 &&
        ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return stampFrom(status);
}

} // namespace

std::optional<FileStamp> stampOf(const QString& path)
{
    return stampAt(AT_FDCWD, encodeFileName(path));
}

OpenFolder::OpenFolder(const QString& path)
    : path_(path)
    , handle_(::open(encodeFileName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{
}

OpenFolder::~OpenFolder()
{
    if (handle_ >= 0)
        ::close(handle_);
}

std::optional<FileStamp> stampOf(const OpenFolder& folder, const QString& fileName)
{
    return folder.handle() >= 0 ? stampAt(folder.handle(), encodeFileName(fileName))
                                : stampOf(folder.path() + u'/' + fileName);
}

Result<MemberProfile> loadCard(const OpenFolder& folder, const QString& fileName, FileStamp* stamp)
{
    // Nearly every card is a small plain file: opened at once, without a look first, and
    // stamped from the handle it is read through.
    const QString path = folder.path() + u'/' + fileName;
    constexpr int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
    const int handle = folder.handle() >= 0
                           ? ::openat(folder.handle(), encodeFileName(fileName).constData(), flags)
                           : ::open(encodeFileName(path).constData(), flags);
    if (handle >= 0) {
        struct stat status {};
        if (::fstat(handle, &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_size <= smallFile) {
            std::optional<QByteArray> bytes = readUpTo(handle, status.st_size + 1);
            ::close(handle);
            if (bytes && bytes->size() <= status.st_size) {
                *stamp = stampFrom(status);
                return read(*bytes, path);
            }
        } else {
            ::close(handle);
        }
    }
    // A link, a large file, one that grew as it was read, or none: the long way, which
    // says what is wrong with it.
    *stamp = stampOf(path).value_or(FileStamp{});
    return loadFile(folder.path(), fileName);
}

bool isTemporaryFileName(const QString& fileName)
{
    return temporaryName.match(fileName).hasMatch();
}

namespace {

// Removes the file when it is a save's that never finished; the bytes read to tell.
qint64 removeIfStale(const QString& path)
{
    if (!isTemporaryFileName(QFileInfo(path).fileName()))
        return 0;
    // Only a file of our own, never through a link, and never one a save is writing now.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-staleAfter.count());
    struct stat status {};
    const QByteArray name = encodeFileName(path);
    if (::lstat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        QDateTime::fromSecsSinceEpoch(status.st_mtime, Qt::UTC) > before ||
        status.st_size > maxCardBytes())
        return 0;
    QString error;
    qint64 size = 0;
    const int handle = openRegularHandle(name, error, size);
    if (handle < 0)
        return 0;
    const std::optional<QByteArray> bytes = readUpTo(handle, maxCardBytes() + 1);
    ::close(handle);
    if (bytes && isStartOfCard(*bytes))
        ::unlink(name.constData());
    return bytes ? bytes->size() : 0;
}

} // namespace

void removeStaleTemporaryFiles(const QString& folder)
{
    // Only the names a save gives are taken from the listing: a folder of many cards costs
    // a look at each name, not a string for each.
    QStringList temporary;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(encodeFileName(folder).constData()),
                                                  ::closedir);
    for (qsizetype looked = 0; dir && looked < maxEntriesLooked; ++looked) {
        const dirent* entry = ::readdir(dir.get());
        if (!entry)
            break;
        const QByteArrayView name(entry->d_name);
        if (name.startsWith('~') && name.endsWith(".tmp"))
            temporary.append(decodeFileName(name));
    }
    removeStaleTemporaryFiles(folder, temporary);
}

void removeStaleTemporaryFiles(const QString& folder, const QStringList& names)
{
    qint64 read = 0;
    qsizetype looked = 0;
    for (const QString& name : names) {
        if (read >= maxCardBytes() || looked >= maxTemporaryFilesLooked)
            return;
        if (isTemporaryFileName(name)) {
            read += removeIfStale(folder + u'/' + name);
            ++looked;
        }
    }
}

} // namespace profile
