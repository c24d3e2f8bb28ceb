/*
 * Builds the version texts shown in captions, the about box, the profile header and update checks,
 * all from one ProgramVersion; each either wraps "major.minor" or adds the revision to it.
 */
#include "ProgramVersion.h"

using namespace Qt::StringLiterals;

namespace versionText {
namespace {

QString majorMinor(ProgramVersion version)
{
    return u"%1.%2"_s.arg(version.major).arg(version.minor);
}

} // namespace

QString full(ProgramVersion version)
{
    return majorMinor(version) + u'.' + QString::number(version.revision);
}

QString mainCaption(ProgramVersion version)
{
    return u"Guildkeep v%1. Authored by Korrin`Forge"_s.arg(majorMinor(version));
}

QString aboutLine(ProgramVersion version)
{
    return u"Version %1 Ember"_s.arg(full(version));
}

QString profileHeader(ProgramVersion version)
{
    return u"~{Korrin`Forge Present Guildkeep v%1.}~"_s.arg(majorMinor(version));
}

QString updateCaption(ProgramVersion version)
{
    return u"Live Update "_s + majorMinor(version);
}

QString onSite(ProgramVersion version)
{
    // The revision is appended with no dot: 2.3.0 gives "2.30".
    return majorMinor(version) + QString::number(version.revision);
}

} // namespace versionText
