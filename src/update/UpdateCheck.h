#pragma once

#include "program/ProgramVersion.h"
#include "program/Seams.h"

#include <QString>
#include <QUrl>
#include <optional>

// Whether the update site offers a newer version, where its archive is, and the notes.
// The site's update folder holds app.txt (the newest version number), news.txt (the
// notes) and the archives, named "app" + the version's digits + ".zip"; its news folder
// holds the maker's news.
namespace update {

QUrl versionAddress(const QString& siteAddress);
QUrl notesAddress(const QString& siteAddress);
QUrl newsAddress(const QString& siteAddress);

// app.txt with white space and byte-order marks taken off both ends.
QString cleanReply(const QString& reply);

// A version as the site writes it: digits with at most one period, at least one digit,
// at most maxVersionLength characters. Read exactly, as a decimal number, and given back
// in its shortest plain form: "2.10" is "2.1", "007" is "7", ".5" is "0.5".
std::optional<QString> readVersion(const QString& text);
inline constexpr qsizetype maxVersionLength = 32;

// Below zero, zero or above zero as `a` is smaller than, equal to or greater than `b`; both
// as readVersion gives them.
int compareVersions(const QString& a, const QString& b);

// What the first half of a check found.
struct VersionResult {
    QString entry;          // "App v2.1" or "No New Version's!"
    QString downloadTarget; // the archive's address, or "none"
};

inline constexpr char16_t noDownload[] = u"none";

// Fetches app.txt and compares it with the program's version; the failure when the fetch
// fails or the reply is not a version number.
Result<VersionResult> checkVersion(const Fetch& fetch, const QString& siteAddress,
                                   ProgramVersion version);

} // namespace update
