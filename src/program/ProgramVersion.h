#pragma once

#include "BuildConfig.h"

#include <QString>

// The program's version, set once by the build's project version, and every text made of it.
struct ProgramVersion {
    int major;
    int minor;
    int revision;
};

inline constexpr ProgramVersion programVersion{build::versionMajor, build::versionMinor,
                                               build::versionRevision};

namespace versionText {

QString full(ProgramVersion version);          // "2.0.0"
QString mainCaption(ProgramVersion version);   // "Guildkeep v2.0. Authored by Korrin`Forge"
QString aboutLine(ProgramVersion version);     // "Version 2.0.0 Ember"
QString profileHeader(ProgramVersion version); // "~{Korrin`Forge Present Guildkeep v2.0.}~"
QString updateCaption(ProgramVersion version); // "Live Update 2.0"
// As the update site writes versions: 2.0.0 is "2.00", 2.1.5 is "2.15".
QString onSite(ProgramVersion version);

} // namespace versionText
