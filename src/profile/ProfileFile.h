#pragma once

#include "MemberProfile.h"
#include "io/Failure.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

// A profile is kept as <program folder>/Profiles/<user name>.txt: 28 lines, each ended
// by CR LF, read back by position.
namespace profile {

inline constexpr int itemCount = 28;

// The 28 lines of the file, as written.
QByteArray fileBytes(const MemberProfile& profile);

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

} // namespace profile
