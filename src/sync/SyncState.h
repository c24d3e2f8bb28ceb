#pragma once

#include "profile/CardStore.h"

#include <QHash>
#include <QUrl>

// What is kept between two syncs of a profiles folder with an address book: where each card
// is on the server, in which version, and how its file was when they last agreed.
namespace carddav {

struct SyncedCard {
    QString href;                // on the server
    QByteArray etag;             // the server's version when they last agreed
    QString fileName;            // here
    profile::FileStamp stamp;    // of the file when they last agreed
    bool photoOnlyThere = false; // the server's card has a photo too large or odd to keep here
    bool operator==(const SyncedCard&) const = default;
};

struct SyncState {
    QUrl book;
    QByteArray token;                 // the sync-collection token; empty for a full listing
    QHash<QString, SyncedCard> cards; // by UID
    bool operator==(const SyncState&) const = default;
};

// The state's file for a folder and an address book, in the user's data folder.
QString stateFileFor(const QString& dataFolder, const QString& profilesFolder, const QUrl& book);

// The state kept, or an empty one for the book when there is none, it is of another book, or
// it cannot be read: the next sync then matches cards by UID and loses none.
SyncState readState(const QString& path, const QUrl& book);
// Writes the state whole, or leaves the one before.
bool writeState(const QString& path, const SyncState& state);

} // namespace carddav
