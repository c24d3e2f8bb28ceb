#pragma once

#include "profile/MemberProfile.h"
#include "program/Failure.h"

#include <QList>
#include <optional>

namespace roster {

// Writes the cards as vCard 4.0 (a name ending in .vcf or .vcard) or CSV (.csv), whole or
// not at all.
std::optional<Failure> exportCards(const QList<MemberProfile>& cards, const QString& path);

} // namespace roster
