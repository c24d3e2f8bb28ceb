#pragma once

#include "DavClient.h"
#include "SyncState.h"
#include "roster/CardFolder.h"

#include <QObject>
#include <deque>

// A profiles folder kept in step with one address book on a CardDAV server, both ways,
// losing nothing: a card changed on both sides keeps the server's version and this
// machine's as a copy beside it; a card deleted on one side and changed on the other comes
// back; a card deleted on the server goes to this machine's trash.
namespace carddav {

struct SyncReport {
    int sent = 0;         // cards written to the server
    int received = 0;     // cards written here from the server
    int deletedThere = 0; // cards deleted on the server, as they went to the trash here
    int trashedHere = 0;  // cards moved to the trash here, as they went on the server
    int conflicts = 0;    // copies made of cards changed on both sides
    QStringList problems; // cards that could not be synced, and why
};

// What a sync did, in words: "2 cards sent, 1 card received"; "nothing changed" for nothing.
QString summary(const SyncReport& report);

class FolderSync : public QObject {
    Q_OBJECT

public:
    FolderSync(DavClient& client, const QUrl& book, const QString& folder, const QString& stateFile,
               QObject* parent = nullptr);

    // Syncs the folder's cards as they are now. `done` gets what changed, or why the sync
    // stopped; what was done before a stop is kept, and each card is either as it was or
    // as the server has it.
    void run(const QList<roster::Card>& cards, std::function<void(Result<SyncReport>)> done);

private:
    struct Fetched {
        QByteArray etag;
        std::optional<MemberProfile> card;
        QString refused;
        QByteArray photo;           // to keep beside the card
        QByteArray photoLinesThere; // a photo too large or odd to keep here, as the server has it
    };

    static Fetched fetchedOf(const DavResource& resource);
    void list(bool full);
    void listed(const Multistatus& found, bool full);
    void fetchNext();
    void decide();
    // Starts the steps decided, a few at once; a step calls next() when it ends, or stop()
    // when the sync cannot go on.
    void runSteps();
    void next();
    void stop(const Failure& failure);
    void finish(std::optional<Failure> failure);

    void writeHere(const QString& uid, const QString& href, const Fetched& fetched,
                   const QString& fileBefore);
    // Keeps this machine's version of a card beside it; false when it could not.
    bool keepCopy(const roster::Card& card);
    void put(const QString& uid, const roster::Card& card, const QString& href,
             const QByteArray& etag);
    void send(const QString& uid, const roster::Card& card, const QString& href,
              const QByteArray& etag, QByteArray vcard, bool photoOnlyThere);
    void deleteThere(const QString& uid, const SyncedCard& synced);
    void trashHere(const QString& uid, const SyncedCard& synced);
    // Fetches one card again, after the server refused a write over the version known.
    void fetchAgain(const QString& href, std::function<void(const Fetched&)> then);
    QString hrefFor(const QString& uid) const;
    QString canonical(const QString& href) const;

    DavClient& client_;
    const QUrl book_;
    const QString folder_;
    const QString stateFile_;
    std::function<void(Result<SyncReport>)> done_;

    SyncState state_;
    SyncReport report_;
    QHash<QString, roster::Card> local_;   // by UID: the cards saved under their user name
    QHash<QString, QString> otherFiles_;   // files that are none of those, and why not
    QHash<QString, QByteArray> listedNow_; // by href: each card on the server, its ETag
    QSet<QString> goneThere_;              // hrefs of cards the server no longer has
    QByteArray token_;
    QStringList toFetch_;
    QHash<QString, Fetched> fetched_; // by href
    std::deque<std::function<void()>> steps_;
    int stepsUnderWay_ = 0;
    bool startingSteps_ = false;
    std::optional<Failure> stopped_;
};

} // namespace carddav
