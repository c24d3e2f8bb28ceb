#pragma once

#include "MemberProfile.h"
#include "program/Result.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// A card as text: 28 lines, each ended by CR LF, read back item by item, by position.
namespace profile {

inline constexpr int itemCount = 28;
// What a text box holds, and so the longest value a profile may give one.
inline constexpr qsizetype maxValueLength = 32767;

// The 28 lines of the file as written, or why a value cannot be written so that it loads
// back as typed.
Result<QByteArray> fileBytes(const MemberProfile& profile);

// The values of an open profile file, read only as far as item 28; `path` names it in a
// failure.
Result<MemberProfile> read(QIODevice& file, const QString& path);

// Whether the bytes are the start of a card as fileBytes writes one, and not all of it:
// what a save that never finished leaves behind. Every whole line is a line of a card, a
// fixed line as it is written and a value one item, and there are fewer than 28.
bool isStartOfCard(QByteArrayView bytes);

// The most bytes a card's file can take as written.
qsizetype maxCardBytes();

} // namespace profile
