#pragma once

#include "CardFolder.h"

#include <QHash>

// What was read of a profiles folder, kept between runs: each file's stamp with its card,
// search text and sort keys, so that a restart reads again only the files that changed.
namespace roster {

// The cache of a folder's cards, in the cache folder; a name of its own for each folder.
QString cacheFileFor(const QString& cacheFolder, const QString& profilesFolder);

// The cards kept, by file name; nothing when there is no cache, when it was made in another
// language or by another collation, or when it cannot be read whole. A cache never makes the
// cards wrong: a file whose stamp differs is read again.
QHash<QString, Card> readCache(const QString& path);

// Writes the cards whole, or leaves the cache as it was.
bool writeCache(const QString& path, const QList<Card>& cards);

} // namespace roster
