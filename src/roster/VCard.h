#pragma once

#include "profile/CardStore.h"
#include "profile/MemberProfile.h"
#include "program/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Cards as vCard files, the address-book format other programs exchange contacts in.
namespace vcard {

// The largest file read, and the most cards it may hold.
inline constexpr qsizetype maxFileBytes = 4 * 1024 * 1024;
inline constexpr qsizetype maxCards = 10'000;
// The longest content line, once unfolded: the longest that write() makes of a value a box
// holds, a messenger address of three-byte characters, each percent-encoded in 9 bytes.
inline constexpr qsizetype maxLineBytes = 9 * profile::maxValueLength + 32;

// vCard 4.0, UTF-8 with CR LF line ends, lines folded at 75 octets. The fields vCard has
// no property for go in X-GUILDKEEP-* properties, so that reading the file back gives
// every field as it was. A CR in a value, the one line break a card can hold, is written
// as vCard's line break.
QByteArray write(const QList<MemberProfile>& cards);

// The cards of a vCard 3.0 or 4.0 file (2.1 is read as 3.0), in file order. A card without
// a NICKNAME comes back with an empty user name; a line break in a value comes back as a
// CR. Any fault fails the whole file, with a description that names the file and the line.
Result<QList<MemberProfile>> read(const QByteArray& bytes, const QString& fileName);

} // namespace vcard
