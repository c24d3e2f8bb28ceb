#pragma once

#include "profile/MemberProfile.h"

#include <QByteArray>
#include <QList>

// Cards as a CSV table for spreadsheets.
namespace csv {

// RFC 4180: UTF-8 without a byte-order mark, CR LF line ends, a header row of the field
// labels, then one row per card in card order. A value a spreadsheet would take for a
// formula (beginning with "=", "+", "-", "@", a tab or a CR) is written after an apostrophe.
QByteArray write(const QList<MemberProfile>& cards);

} // namespace csv
