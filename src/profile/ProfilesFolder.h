#pragma once

#include "CardStore.h"

#include <QList>

// Which folder the cards are kept in, chosen once at start-up, in this order:
// 1. a folder the user named: with the --profiles option, or else earlier in the program;
// 2. the Profiles folder in the program's folder, when it is there and this user can write
//    to it (a portable copy, the update archive, a prefix of one's own);
// 3. the user's own data folder, made when first needed.
// A named folder that cannot be used is reported, and the next choice is taken.
namespace profile {

struct FolderChoice {
    Folder folder;
    QList<Failure> refused; // the named folders that could not be used, and why
};

// `option` is the folder named on the command line, relative to the current folder or
// empty; `chosen` the one kept in the settings file, which must be absolute, or why what
// the file holds is none. `programFolder` is the folder of the running program and
// `dataFolder` the user's own, each empty when it cannot be named.
FolderChoice chooseFolder(const QString& option, const Result<QString>& chosen,
                          const QString& programFolder, const QString& dataFolder);

// The user's own data folder for the program; empty without a home folder, where it would
// be one below the top of the file system.
QString userDataFolder();

// Why a folder the user names cannot hold the cards: it is not there, not a folder, or
// cannot be written to. `absolutePath` is set to the folder as an absolute path.
std::optional<QString> whyUnusable(const QString& folder, QString* absolutePath = nullptr);

} // namespace profile
