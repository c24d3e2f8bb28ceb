#pragma once

#include "MemberProfile.h"
#include "program/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

// A profile is kept as <profiles folder>/<user name>.txt: 28 lines, each ended by CR LF,
// read back by position. Only regular files inside the profiles folder are read or
// written, and only as far as a profile can reach.
namespace profile {

inline constexpr int itemCount = 28;
// What a text box holds, and so the longest value a profile may give one.
inline constexpr qsizetype maxValueLength = 32767;

// The folder the cards are kept in: an absolute path. The user's own data folder is made
// at the first save; a folder the user named, or the program's, must be there already.
struct Folder {
    QString path;
    bool makeWhenNeeded = false;
};

// Why a user name cannot name a profile file, the same for every action: it is empty or
// blank, holds "/", "\", a control character, an invisible formatting character, a line
// or paragraph separator or half a character, or is too long for its file's name.
std::optional<Failure> checkUserName(const QString& username);

// The 28 lines of the file as written, or why a value cannot be written so that it loads
// back as typed.
Result<QByteArray> fileBytes(const MemberProfile& profile);

// Writes the profile to the file of its user name, replacing it as a whole or not at all.
std::optional<Failure> save(const Folder& folder, const MemberProfile& profile);

// Reads the profile of a user name: every value, or a failure and nothing. When no file
// has exactly that name, the one card whose name differs from it only in case is read.
Result<MemberProfile> load(const Folder& folder, const QString& username);

// Reads one file of the folder, by its file name, as load does.
Result<MemberProfile> loadFile(const QString& folder, const QString& fileName);

// The bytes of a file the user picked, when it is a regular file of at most `limit` bytes;
// never waits on a pipe or device.
Result<QByteArray> readSmallFile(const QString& path, qint64 limit);

// The values of an open profile file; `path` names it in a failure.
Result<MemberProfile> read(QIODevice& file, const QString& path);

// The user names of the saved profiles, sorted without regard to case, from at most `limit`
// entries of the folder.
QStringList savedNames(const QString& folder, qsizetype limit);

// Whether a file name is that of a save's temporary file: "~<file>.XXXXXX.tmp".
bool isTemporaryFileName(const QString& fileName);

// Removes the temporary files that saves left behind when they never finished: those of
// the card `fileName`, or of every card when it is empty, only when they are older than a
// minute and hold nothing but the start of a profile.
void removeStaleTemporaryFiles(const QString& folder, const QString& fileName = {});

// The same for one file, by its path: removed only when it is such a file.
void removeIfStale(const QString& path);

} // namespace profile
