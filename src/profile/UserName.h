#pragma once

#include "program/Failure.h"

#include <QString>
#include <optional>

namespace profile {

// A card's file name with ".txt", and the name of the temporary file a save writes first,
// "~" + that + ".XXXXXX.tmp", must fit the 255 bytes file systems allow a name.
inline constexpr qsizetype maxNameBytes = 255 - 4 - 12;

// Why a user name cannot name a profile file, the same for every action: it is empty or
// blank, holds "/", "\", a control character, an invisible formatting character, a line
// or paragraph separator or half a character, or is too long for its file's name.
std::optional<Failure> checkUserName(const QString& username);

} // namespace profile
