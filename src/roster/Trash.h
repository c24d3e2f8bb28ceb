#pragma once

#include "program/Failure.h"

#include <QStringList>
#include <optional>

// The desktop's trash, by the freedesktop.org rules that file managers follow.
namespace roster {

// The trash that entries of `folder` go to: the user's own when the folder is on the disk
// of the user's data folder, else one at the top of the folder's disk; made if it is not
// there yet. Empty when there is none to be had.
QString trashFor(const QString& folder);

// Moves entries of the folder to its trash one by one, each as it is: a link goes itself,
// never what it leads to. Stops at the first that cannot go; `moved` lists those that went.
std::optional<Failure> moveToTrash(const QString& folder, const QStringList& fileNames,
                                   QStringList* moved);

} // namespace roster
