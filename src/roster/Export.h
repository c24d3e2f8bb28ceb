#pragma once

#include "CardFolder.h"
#include "program/Result.h"

#include <QList>

namespace roster {

// What an export did besides writing every card: the cards that lost characters vCard
// cannot carry, each with the fields that lost them.
struct ExportReport {
    QStringList lost;
};

// Writes the readable cards of the folder as vCard 4.0 (a name ending in .vcf or .vcard),
// each with its photo, or as CSV (.csv), one card at a time, whole or not at all.
Result<ExportReport> exportCards(const QString& folder, const QList<Card>& cards,
                                 const QString& path);

} // namespace roster
