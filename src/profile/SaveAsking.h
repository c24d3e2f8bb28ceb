#pragma once

#include "CardStore.h"
#include "program/Seams.h"

#include <functional>
#include <optional>

namespace profile {

// The file a window opened a card from, as it was then.
struct Opened {
    QString fileName;
    FileStamp stamp;
};

// A card as it was saved, and the stamp of the file it was written to.
struct Saved {
    MemberProfile card;
    FileStamp stamp;
};

// Saves a card as the windows do. The file the card was opened from, unchanged since, is
// saved over; any other file of the card's name only when the user answers Replace. `card`
// gives what to write, asked again before each try, so that what it keeps from the disk is
// read then. A failure is shown. Gives the card written, or nothing when none was.
std::optional<Saved> saveAsking(const Folder& folder, const std::function<MemberProfile()>& card,
                                const std::optional<Opened>& opened, const Ask& ask,
                                const ShowMessage& showMessage);

// Whether to save a card's changes before `next` ("another card is opened"): Save, Discard
// or Cancel, in that order.
Question saveChangesFirst(const QString& title, const QString& username, const QString& next);

// Whether to replace the clan's ranks, which another program saved since they were read:
// Replace or Cancel, in that order.
Question replaceRanksChangedElsewhere(const QString& title);

} // namespace profile
