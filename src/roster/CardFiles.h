#pragma once

#include "profile/ProfileFile.h"
#include "program/Message.h"

#include <functional>

// Cards in and out of the profiles folder: imported from card files and vCards, exported
// to vCard or CSV, moved to the desktop's trash.
namespace roster {

// What to do with a card whose user name is saved already.
enum class Clash { Replace, ReplaceAll, Skip, SkipAll };

struct ImportSummary {
    int files = 0;
    QStringList added, replaced, skipped;
    QStringList refused;        // each a card and why the writer would not take it
    QList<Failure> unreadFiles; // files nothing was taken from
};

// Reads each file whole (a card file, or a vCard of 3.0 or 4.0 with one or many cards)
// within the import's bounds, then saves each card under its user name with the profile
// writer. A card whose user name is saved already is never replaced silently: `whenSaved`
// says what to do, until it answers for all.
ImportSummary importCards(const profile::Folder& folder, const QStringList& files,
                          const std::function<Clash(const QString& username)>& whenSaved);

// The box that sums up an import: added, replaced, skipped, refused, with the names.
Message importMessage(const ImportSummary& summary);

// Writes the cards as vCard 4.0 (a name ending in .vcf or .vcard) or CSV (.csv), whole or
// not at all.
std::optional<Failure> exportCards(const QList<MemberProfile>& cards, const QString& path);

// Moves the files of the folder to the desktop's trash, one by one, stopping at the first
// that cannot go; `moved` lists those that went.
std::optional<Failure> moveToTrash(const QString& folder, const QStringList& fileNames,
                                   QStringList* moved);

} // namespace roster
