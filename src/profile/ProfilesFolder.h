#pragma once

#include "ProfileFile.h"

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

// `named` lists the folders the user named, the option's first; empty ones are skipped.
// `programFolder` is the folder of the running program, empty when it cannot be named.
FolderChoice chooseFolder(const QStringList& named, const QString& programFolder,
                          const QString& dataFolder);

// Why a folder the user names cannot hold the cards: it is not there, not a folder, or
// cannot be written to. `absolutePath` is set to the folder as an absolute path.
std::optional<QString> whyUnusable(const QString& folder, QString* absolutePath = nullptr);

} // namespace profile
