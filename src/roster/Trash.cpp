#include "Trash.h"

#include "profile/FileNames.h"
#include "text/ShownText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using profile::encodeFileName;

namespace roster {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Trash)
};

std::optional<dev_t> deviceOf(const QString& path)
{
    struct stat status {};
    if (::stat(encodeFileName(path).constData(), &status) != 0)
        return std::nullopt;
    return status.st_dev;
}

// The disk a path is on, or would be once made: that of the nearest folder above it that is
// there.
std::optional<dev_t> diskOf(QString path)
{
    for (;;) {
        if (const std::optional<dev_t> device = deviceOf(path))
            return device;
        const QString above = QFileInfo(path).path();
        if (above == path)
            return std::nullopt;
        path = above;
    }
}

// A trash folder of our own: a real folder, not a link, with its two folders inside.
bool usable(const QString& trash)
{
    const QByteArray name = encodeFileName(trash);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 &&
        (!QDir().mkpath(QFileInfo(trash).path()) || ::mkdir(name.constData(), 0700) != 0 ||
         ::lstat(name.constData(), &status) != 0))
        return false;
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid())
        return false;
    return QDir().mkpath(trash + u"/files"_s) && QDir().mkpath(trash + u"/info"_s);
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The name an entry keeps in the trash: its own, numbered after the first, and short
// enough that its info file's name, ".trashinfo" more, fits the 255 bytes a name may take.
// A long name is cut, never inside a character; the info file keeps where it came from.
QByteArray keptName(const QString& name, int attempt)
{
    const QByteArray number = attempt == 1 ? QByteArray() : '.' + QByteArray::number(attempt);
    QByteArray kept = encodeFileName(name);
    const qsizetype room = 255 - qsizetype(sizeof ".trashinfo" - 1) - number.size();
    if (kept.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (uchar(kept[cut]) & 0xC0) == 0x80)
            --cut;
        kept.truncate(cut);
    }
    return kept + number;
}

// Puts the entry at its place in the trash, unless something is there already. File systems
// without a rename that refuses to replace (NFS, FUSE) get a look first: the name is ours
// anyway, once its info file is. 0, or the error.
int putInTrash(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    struct stat status {};
    if (::lstat(to.constData(), &status) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Moves one entry into the trash, under its own name or, when that is taken there, a
// numbered one; its info file says where it came from. 0, or the error.
int moveOne(const QString& trash, const QString& top, const QString& path, const QString& name)
{
    // The trash at the top of a disk gives the place relative to that top.
    const QString place = top.isEmpty() ? path : QDir(top).relativeFilePath(path);
    const QByteArray info =
        "[Trash Info]\nPath=" + encodeFileName(place).toPercentEncoding("/") + "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(u"yyyy-MM-ddThh:mm:ss"_s).toLatin1() + "\n";
    const QByteArray folder = encodeFileName(trash);
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QByteArray kept = keptName(name, attempt);
        const QByteArray infoFile = folder + "/info/" + kept + ".trashinfo";
        const int handle =
            ::open(infoFile.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (handle < 0 && errno == EEXIST)
            continue;
        if (handle < 0)
            return errno;
        const bool written = ::write(handle, info.constData(), info.size()) == info.size();
        const int error = errno;
        ::close(handle);
        if (!written) {
            ::unlink(infoFile.constData());
            return error;
        }
        const int failed = putInTrash(encodeFileName(path), folder + "/files/" + kept);
        if (failed == 0)
            return 0;
        ::unlink(infoFile.constData());
        if (failed != EEXIST)
            return failed;
    }
    return EEXIST;
}

} // namespace

QString trashFor(const QString& folder)
{
    const std::optional<dev_t> device = deviceOf(folder);
    if (!device)
        return {};
    // A file on the disk of the user's data folder goes to the user's own trash, or nowhere.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty() && diskOf(data) == device)
        return usable(data + u"/Trash"_s) ? data + u"/Trash"_s : QString();
    const QString top = QStorageInfo(folder).rootPath();
    if (top.isEmpty() || deviceOf(top) != device)
        return {};
    const QString uid = QString::number(::getuid());
    // A shared trash the administrator made: a real folder with the sticky bit.
    struct stat shared {};
    const QByteArray sharedName = encodeFileName(top + u"/.Trash"_s);
    if (::lstat(sharedName.constData(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX) && usable(top + u"/.Trash/"_s + uid))
        return top + u"/.Trash/"_s + uid;
    const QString own = top + u"/.Trash-"_s + uid;
    return usable(own) ? own : QString();
}

std::optional<Failure> moveToTrash(const QString& folder, const QStringList& fileNames,
                                   QStringList* moved)
{
    // Cards are never removed for good: where no trash can be had, nothing goes.
    const QString trash = trashFor(folder);
    if (trash.isEmpty()) {
        return Failure{Failure::CardsNotTrashed,
                       Words::tr("There is no trash on this system for the cards in %1, and cards "
                                 "are never removed for good: nothing was deleted.")
                           .arg(shownPath(folder))};
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString top = trash == data + u"/Trash"_s ? QString() : QStorageInfo(folder).rootPath();
    // Where the entries really are, so that a trash at the top of the disk gives their place
    // below that top, not by way of a link.
    char real[PATH_MAX];
    const QString realFolder = ::realpath(encodeFileName(folder).constData(), real)
                                   ? profile::decodeFileName(real)
                                   : folder;
    for (const QString& name : fileNames) {
        const QString path = realFolder + u'/' + name;
        // Only an entry of the folder: an empty name or ".." would take a folder whole.
        const bool entry =
            !name.isEmpty() && name != u"."_s && name != u".."_s && !name.contains(u'/');
        if (const int error = entry ? moveOne(trash, top, path, name) : EINVAL) {
            QStringList went;
            for (const QString& file : *moved)
                went.append(visible(file));
            QString deleted = Words::tr("Nothing was deleted.");
            if (!moved->isEmpty()) {
                //: %1 lists the files deleted.
                deleted = Words::tr("These were: %1.").arg(cappedList(went, 20));
            }
            //: %1 is a file; %2 the trash folder; %3 the system's reason; %4 a sentence on
            //: what was deleted before it.
            return Failure{Failure::CardsNotTrashed,
                           Words::tr("%1 could not be moved to the trash in %2 (%3). %4")
                               .arg(shownPath(path), shownPath(trash), errorText(error), deleted)};
        }
        moved->append(name);
    }
    return std::nullopt;
}

} // namespace roster
