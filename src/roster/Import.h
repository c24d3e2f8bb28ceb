#pragma once

#include "VCard.h"
#include "profile/CardStore.h"
#include "program/Message.h"

#include <atomic>
#include <functional>

// Cards into the profiles folder from card files, vCards and the CSV that Export Cards
// writes.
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
    QStringList made;           // user names made for contacts without one, and from what
    QStringList lost;           // what of a card taken could not be kept
    QList<Failure> unreadFiles; // files not read to their end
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

// The import's bounds: a file, and what it may hold.
inline constexpr qint64 maxFileBytes = vcard::maxFileBytes;

// The cards of a file the user picked, in file order, read as a stream: a card file, a
// vCard of 2.1, 3.0 or 4.0 with one or many cards, or the CSV Export Cards writes; in
// UTF-8, Windows-1252, or (a vCard or card file) UTF-16 with a byte-order mark. The file may
// be reached through a link; its kind is told by its first line that is not blank. `take`
// is given each contact as it is read, and stops the reading by returning false. The
// failure of the file, when it could not be read to its end.
std::optional<Failure> readCardFile(const QString& path,
                                    const std::function<bool(vcard::Contact&& contact)>& take);

// The contacts of such a file's bytes, read already; `path` names it in a failure, which
// comes only when the file gives no contact at all.
Result<QList<vcard::Contact>> readCards(const QByteArray& bytes, const QString& path);

// Saves each card of the files under its user name with the profile writer, and its photo
// beside it. A card whose user name is saved already, or is taken while the import runs, is
// never replaced unless `hooks.whenSaved` says so.
ImportSummary importCards(const profile::Folder& folder, const QStringList& files,
                          const ImportHooks& hooks);

// The box that sums up an import: what was added, replaced, skipped and refused, by name.
Message importMessage(const ImportSummary& summary);

} // namespace roster
