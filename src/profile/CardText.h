#pragma once

#include "MemberProfile.h"
#include "program/Result.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// A card as text: the 28 lines of the classic card, each ended by CR LF, read back item
// by item, by position; then, only when the card holds more, a label and a value for each
// further field and each line kept from an address book, which readers of earlier
// versions never reach.
namespace profile {

inline constexpr int itemCount = 28;
// What a text box holds, and so the longest value a profile may give one.
inline constexpr qsizetype maxValueLength = 32767;
// The lines an address book gave that no field holds: how many a card keeps, and how long
// each may be.
inline constexpr qsizetype maxKeptItems = 1000;
inline constexpr qsizetype maxKeptBytes = 1024 * 1024;

// The card's file as written, or why a value cannot be written so that it loads back as
// typed: a control character no address book keeps, a birthday that is not a date.
Result<QByteArray> fileBytes(const MemberProfile& profile);

// The values of an open profile file: the classic card, then what follows it; `path`
// names it in a failure.
Result<MemberProfile> read(QIODevice& file, const QString& path);
// The same of a file read whole.
Result<MemberProfile> read(QByteArrayView bytes, const QString& path);

// Whether the text is a date as a birthday is kept: 1999-04-23, or --04-23 without the year.
bool isDate(const QString& text);

// Whether the bytes are the start of a card as fileBytes writes one, and not all of it:
// what a save that never finished leaves behind. Every whole line is a line of a card, a
// fixed line as it is written and a value one item, and there are fewer than 28.
bool isStartOfCard(QByteArrayView bytes);

// The most bytes a card's file can take as written.
qsizetype maxCardBytes();

} // namespace profile
