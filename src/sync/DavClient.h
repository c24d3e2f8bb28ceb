#pragma once

#include "Multistatus.h"
#include "program/Result.h"

#include <QObject>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// A careful client of a CardDAV server (RFC 6352): it finds the user's address books, makes
// one, lists and fetches cards, and writes and deletes them on conditions. Every request is
// asynchronous and bounded in time and size, sends the user's name and password only over
// https or to this machine, follows redirects only within the server's origin, and trusts no
// certificate the system does not.
namespace carddav {

struct Account {
    QUrl address;
    QString userName;
    QString password;
};

// Whether a password may go to this address: https, or http to this machine.
bool carriesPasswordSafely(const QUrl& address);

struct AddressBook {
    QUrl url;
    QString displayName;
    bool operator==(const AddressBook&) const = default;
};

// A server's answer to one request. A status outside 200 to 299 is an answer too: what it
// means depends on the request.
struct DavReply {
    int status = 0;
    QByteArray body;
    QByteArray etag; // the ETag header
    QUrl url;        // the address that answered, after redirects
};

class DavClient : public QObject {
    Q_OBJECT

public:
    struct Limits {
        std::chrono::milliseconds inactivity{10'000};
        std::chrono::milliseconds total{120'000};
        int redirects = 5;
    };

    explicit DavClient(Account account, QObject* parent = nullptr);
    DavClient(Account account, Limits limits, QObject* parent = nullptr);
    ~DavClient() override;

    template <typename T>
    using Then = std::function<void(Result<T>)>;

    // Every address book the account can see: the address itself when it is one, else those
    // of the user's home, found from the address or from /.well-known/carddav.
    void findAddressBooks(Then<QList<AddressBook>> then);
    // Makes an address book of that name in the user's home.
    void makeAddressBook(const QString& displayName, Then<AddressBook> then);

    // Each card's address and ETag, with the book's sync token and ctag where it has them.
    void listCards(const QUrl& book, Then<Multistatus> then);
    // What changed since `token` (all, from an empty one): cards by address and ETag, and
    // those gone with status 404; the new token with them.
    void changesSince(const QUrl& book, const QByteArray& token, Then<Multistatus> then);
    // The cards at these addresses, with their ETags.
    void fetchCards(const QUrl& book, const QStringList& hrefs, Then<Multistatus> then);
    // Writes a card: only where none is when `etag` is empty, else only over that version.
    // Gives the new ETag when the server tells it; a status 412 when the condition failed.
    void putCard(const QUrl& url, const QByteArray& vcard, const QByteArray& etag,
                 Then<DavReply> then);
    // Deletes a card, only that version of it.
    void deleteCard(const QUrl& url, const QByteArray& etag, Then<DavReply> then);

    // One request; `then` runs once, on this thread, unless the client goes first. Fails on
    // anything but an answer within the bounds; statuses are the caller's to read, but 401
    // fails as a refused password.
    void send(const QByteArray& verb, const QUrl& url, const QByteArray& body,
              const QList<std::pair<QByteArray, QByteArray>>& headers, qint64 maxBytes,
              Then<DavReply> then);

    // Requests sent so far, redirects included.
    int requestsSent() const { return requestsSent_; }

private:
    void propfind(const QUrl& url, int depth, const QByteArray& body, Then<Multistatus> then);
    void report(const QUrl& url, int depth, const QByteArray& body, Then<Multistatus> then);
    // A request answered with a multistatus; no Depth header for a depth below 0.
    void askForMultistatus(const QByteArray& verb, const QUrl& url, int depth,
                           const QByteArray& body, Then<Multistatus> then);
    void sendTo(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                const QList<std::pair<QByteArray, QByteArray>>& headers, qint64 maxBytes,
                int redirectsLeft, Then<DavReply> then);
    void homeSetOf(const QUrl& principal, Then<QUrl> then);
    void booksOfHome(const QUrl& principal, Then<QList<AddressBook>> then);
    void homeOf(Then<QUrl> then);

    Account account_;
    Limits limits_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    int requestsSent_ = 0;
};

} // namespace carddav
