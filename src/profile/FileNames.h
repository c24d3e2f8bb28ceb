#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names as the file system holds them: bytes, which are mostly UTF-8. A name that is
// not is still a name: each byte that does not decode stands in the text as a lone low
// surrogate, U+DC80 to U+DCFF, so that the name goes back to the same bytes and every file
// of a folder can be listed, read and removed.
namespace profile {

QString decodeFileName(QByteArrayView bytes);
QByteArray encodeFileName(const QString& name);

// Which entries of a folder a listing gives: files and links, or every entry but a
// folder (pipes, devices and sockets too).
enum class Entries { FilesAndLinks, AllButFolders };

// The names of the entries of a folder, at most `limit`, in the order the file system gives
// them; nothing when it cannot be read. `error`, when given, is set to the system's error
// when the folder could not be read to the end, and to 0 when it was.
QStringList listFiles(const QString& folder, qsizetype limit,
                      Entries entries = Entries::FilesAndLinks, int* error = nullptr);

} // namespace profile
