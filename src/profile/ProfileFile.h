#pragma once

#include "MemberProfile.h"
#include "io/Failure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

// A profile is kept as <program folder>/Profiles/<user name>.txt: 28 lines, each ended
// by CR LF, read back by position. Only regular files inside the Profiles folder are
// read or written, and only as far as a profile can reach.
namespace profile {

inline constexpr int itemCount = 28;
// What a text box holds, and so the longest value a profile may give one.
inline constexpr qsizetype maxValueLength = 32767;

// The 28 lines of the file as written, or why a value cannot be written so that it loads
// back as typed.
struct FileBytes {
    QByteArray bytes;
    std::optional<Failure> failure;
};
FileBytes fileBytes(const MemberProfile& profile);

// Writes the profile to the file of its user name, replacing it as a whole or not at all.
std::optional<Failure> save(const QString& programFolder, const MemberProfile& profile);

// Reads the profile of a user name: every value, or a failure and nothing.
struct LoadResult {
    MemberProfile profile;
    std::optional<Failure> failure;
};
LoadResult load(const QString& programFolder, const QString& username);

// The values of an open profile file; shownPath names it in a failure.
LoadResult read(QIODevice& file, const QString& shownPath);

// The user names of the saved profiles, sorted without regard to case, from at most `limit`
// entries of the Profiles folder.
QStringList savedNames(const QString& programFolder, qsizetype limit);

} // namespace profile
