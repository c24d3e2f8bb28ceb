#pragma once

#include "profile/CardStore.h"
#include "program/Message.h"

#include <atomic>
#include <functional>

// Cards into the profiles folder from card files and vCards.
namespace roster {

// What to do with a card whose user name is saved already.
enum class Clash { Replace, ReplaceAll, Skip, SkipAll };

struct ImportSummary {
    int files = 0;       // read, or tried
    qsizetype cards = 0; // that the files read hold
    qsizetype done = 0;  // of them, taken or left out before the import ended
    bool cancelled = false;
    QStringList added, replaced, skipped;
    QStringList refused;        // each a card and why it was not taken
    QList<Failure> unreadFiles; // files nothing was taken from
};

// What an import is told, and asked, as it goes. Each is called on the importing thread.
struct ImportHooks {
    // A card whose user name is saved already: what to do with it. May wait for the user;
    // nothing when the import was stopped meanwhile.
    std::function<std::optional<Clash>(const QString& username)> whenSaved;
    // How far it got: cards done, of all the files hold.
    std::function<void(qsizetype done, qsizetype total)> progress = {};
    // Set to stop after the card in hand.
    const std::atomic<bool>* cancel = nullptr;
};

// The cards of a file the user picked, in file order: a card file, or a vCard of 3.0 or 4.0
// with one or many cards, in UTF-8, Windows-1252 or UTF-16 with a byte-order mark. The file
// may be reached through a link; its kind is told by its first line that is not blank.
Result<QList<MemberProfile>> readCardFile(const QString& path);

// The same for the bytes of such a file, read already; `path` names it in a failure.
Result<QList<MemberProfile>> readCards(const QByteArray& bytes, const QString& path);

// Reads each file within the import's bounds, then saves each card under its user name
// with the profile writer. A card whose user name is saved already, or is taken while the
// import runs, is never replaced unless `hooks.whenSaved` says so.
ImportSummary importCards(const profile::Folder& folder, const QStringList& files,
                          const ImportHooks& hooks);

// The box that sums up an import: what was added, replaced, skipped and refused, by name.
Message importMessage(const ImportSummary& summary);

} // namespace roster
