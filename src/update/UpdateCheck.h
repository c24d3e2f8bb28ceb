#pragma once

#include "io/ProgramVersion.h"
#include "io/Seams.h"

#include <QString>
#include <optional>

// Whether the update site offers a newer version, where its archive is, and the notes.
// The site's folder holds app.txt (the newest version number), news.txt (the notes) and
// the archives, named "app" + the version's digits + ".zip".
namespace update {

// app.txt with white space and byte-order marks taken off both ends.
QString cleanReply(const QString& reply);

// A plain decimal number: digits with at most one period, at least one digit.
std::optional<double> readNumber(const QString& text);

// The shortest plain decimal form, up to 15 significant digits: 2.10 gives "2.1".
QString writeNumber(double number);

// What the first half of a check found.
struct VersionResult {
    QString entry;          // "App v2.1" or "No New Version's!"
    QString downloadTarget; // the archive's address, or "none"
};

inline constexpr char16_t noDownload[] = u"none";

// Fetches app.txt and compares it with the program's version; nothing when the fetch
// fails or the reply is not a version number.
std::optional<VersionResult> checkVersion(const Fetch& fetch, const QString& siteAddress,
                                          ProgramVersion version);

// Fetches news.txt, with LF turned into CR LF; nothing when the fetch fails.
std::optional<QString> fetchNotes(const Fetch& fetch, const QString& siteAddress);

} // namespace update
