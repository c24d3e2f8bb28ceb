#pragma once

#include "CardFolder.h"

// What was read of a profiles folder, kept between runs: each file's stamp with its card,
// search text and sort keys, so that a restart shows the cards at once and reads again only
// the files that changed.
namespace roster {

// The cache of a folder's cards, in the cache folder; a name of its own for each folder.
QString cacheFileFor(const QString& cacheFolder, const QString& profilesFolder);

// Hands the cards kept to `take` a part at a time as they are read, in the order of their user
// names, with how many it keeps in all. False when there is no cache, when it was made in another
// language or by another collation, or when a part cannot be read; the parts handed on before are
// sound. A cache never makes the cards wrong for long: each file's stamp is looked at after, and a
// file whose stamp differs is read again.
bool readCache(const QString& path, const std::function<void(QList<Card>&&, qsizetype)>& take,
               const std::atomic<bool>& stop);

// Writes the cards whole, or leaves the cache as it was.
bool writeCache(const QString& path, QList<Card> cards);

} // namespace roster
