#pragma once

#include "CardFolder.h"
#include "program/Result.h"

#include <QList>
#include <atomic>
#include <functional>

namespace roster {

// What an export did besides writing every card: the cards that lost characters vCard
// cannot carry, each with the fields that lost them.
struct ExportReport {
    QStringList lost;
    bool stopped = false; // cancelled: nothing was written
};

// How an export tells how far it got, and hears that it is to stop.
struct ExportHooks {
    std::function<void(qsizetype done, qsizetype total)> progress;
    const std::atomic<bool>* cancel = nullptr;
};

// Writes the readable cards of the folder as vCard 4.0 (a name ending in .vcf or .vcard),
// each with its photo, or as CSV (.csv), one card at a time, whole or not at all.
Result<ExportReport> exportCards(const QString& folder, const QList<Card>& cards,
                                 const QString& path, const ExportHooks& hooks = {});

} // namespace roster
