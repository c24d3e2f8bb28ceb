/*
 * A CardDAV client over HTTP. Every request goes through sendTo: it refuses an address that is not
 * https or loopback, or that is not on the account's server; adds Basic credentials; bounds the
 * reply by size, total time and inactivity; and follows same-origin redirects up to a count.
 * Results reach the caller through a Then callback holding either the reply or a Failure. propfind
 * and report accept only 207 multistatus answers. Discovery chains them: findAddressBooks tries
 * the account address, then homeOf, homeSetOf and booksOfHome. The card calls each make a single
 * request to the book or card they are given.
 */
#include "DavClient.h"

#include "BuildConfig.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace carddav {
namespace {

// A request body: the root element with the namespaces, and whatever `fill` writes in it.
QByteArray xmlBody(const QString& space, const QString& root,
                   const std::function<void(QXmlStreamWriter&)>& fill)
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    // The namespaces are declared before the root element opens, so they land on the root, and
    // every element `fill` writes uses the D, C and CS prefixes.
    xml.writeNamespace(dav, u"D"_s);
    xml.writeNamespace(cardDav, u"C"_s);
    xml.writeNamespace(calendarServer, u"CS"_s);
    xml.writeStartElement(space, root);
    fill(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    return body;
}

// A DAV:prop element naming these properties.
void writeProperties(QXmlStreamWriter& xml, const QList<std::pair<QString, QString>>& names)
{
    xml.writeStartElement(dav, u"prop"_s);
    for (const auto& [space, name] : names)
        xml.writeEmptyElement(space, name);
    xml.writeEndElement();
}

QByteArray propfindBody(const QList<std::pair<QString, QString>>& names)
{
    // For example, {{dav, "current-user-principal"}} yields a D:propfind root holding a D:prop
    // with one empty D:current-user-principal element.
    return xmlBody(dav, u"propfind"_s, [&](QXmlStreamWriter& xml) { writeProperties(xml, names); });
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == u"https"_s ? 443 : 80) ==
               b.port(b.scheme() == u"https"_s ? 443 : 80);
}

Failure failure(Failure::Number number, const QString& text)
{
    return {number, text};
}

// A status outside 200 to 299, as a failure that names it.
Failure statusFailure(const DavReply& reply)
{
    return failure(Failure::SyncHttpError,
                   //: %1 is an HTTP status code, %2 the address asked for.
                   DavClient::tr("The server answered %1 for %2.")
                       .arg(reply.status)
                       .arg(reply.url.toDisplayString()));
}

QString asFolder(QString path)
{
    // A trailing slash matters for resolving: "uuid/" against /dav/books gives /dav/uuid/, but
    // against /dav/books/ it gives /dav/books/uuid/.
    return path.endsWith(u'/') ? path : path + u'/';
}

} // namespace

bool carriesPasswordSafely(const QUrl& address)
{
    if (address.scheme() == u"https"_s)
        return true;
    if (address.scheme() != u"http"_s)
        return false;
    const QString host = address.host();
    // QHostAddress cannot parse a host name, so localhost needs its own check.
    return host == u"localhost"_s || QHostAddress(host).isLoopback();
}

DavClient::DavClient(Account account, QObject* parent)
    : DavClient(std::move(account), Limits{}, parent)
{
}

DavClient::DavClient(Account account, Limits limits, QObject* parent)
    : QObject(parent)
    , account_(std::move(account))
    , limits_(limits)
    , manager_(std::make_unique<QNetworkAccessManager>())
{
    // Redirects are handled by hand, so each hop can be checked in sendTo for origin and count
    // before the credentials go out again.
    manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

DavClient::~DavClient() = default;

void DavClient::send(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                     const QList<std::pair<QByteArray, QByteArray>>& headers, qint64 maxBytes,
                     Then<DavReply> then)
{
    // The first hop starts with the whole redirect allowance from the limits.
    sendTo(verb, url, body, headers, maxBytes, limits_.redirects, std::move(then));
}

void DavClient::sendTo(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                       const QList<std::pair<QByteArray, QByteArray>>& headers, qint64 maxBytes,
                       int redirectsLeft, Then<DavReply> then)
{
    // sendTo calls itself for each redirect, so this check and the origin check below run on every
    // hop, not just the first.
    if (!carriesPasswordSafely(url)) {
        then(failure(Failure::SyncNotSecure,
                     tr("The address %1 is not secure: the password goes only over https, or to "
                        "this computer.")
                         .arg(url.toDisplayString())));
        return;
    }
    // The password goes to the server the user named alone: an address it gives for a
    // principal or a book on another is not followed, as a redirect there is not.
    if (!sameOrigin(account_.address, url)) {
        then(failure(Failure::SyncRedirectRefused,
                     tr("The server sent the request on to %1, another server.")
                         .arg(url.toDisplayString())));
        return;
    }
    QNetworkRequest request(url);
    // This aborts a transfer that stalls for the inactivity period. The single-shot timer below
    // caps the request as a whole.
    request.setTransferTimeout(int(limits_.inactivity.count()));
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(build::userAgent));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // The credentials go with every request, unasked, as base64 of "user:password" in UTF-8.
    const QByteArray credentials = (account_.userName + u':' + account_.password).toUtf8();
    request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    // A PUT body is a vCard; every other body these methods send is XML.
    if (!body.isEmpty())
        request.setRawHeader("Content-Type", verb == "PUT" ? "text/vcard; charset=utf-8"
                                                           : "application/xml; charset=utf-8");
    // These are set last, so a caller's header replaces one of the same name set above.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);

    // Every hop counts, so a request that is redirected twice adds three.
    ++requestsSent_;
    QNetworkReply* reply = manager_->sendCustomRequest(request, verb, body);
    // The three handlers below share the body and the outcome. These outlive this call, so they
    // are held by shared pointers.
    auto received = std::make_shared<QByteArray>();
    auto outcome = std::make_shared<std::optional<Failure>>();
    // The timer is parented to the reply, so it is deleted with it and cannot fire for a reply
    // already gone.
    auto* total = new QTimer(reply);
    total->setSingleShot(true);
    // The failure is recorded before the abort, so the finished handler reports a timeout rather
    // than a cancelled transfer.
    connect(total, &QTimer::timeout, reply, [reply, outcome, url] {
        *outcome = failure(Failure::SyncTimedOut,
                           tr("The server at %1 did not answer in time.").arg(url.host()));
        reply->abort();
    });
    total->start(limits_.total);
    connect(reply, &QNetworkReply::readyRead, reply, [reply, received, outcome, maxBytes] {
        // The size is checked before reading, so an oversized body is never held. For example,
        // maxBytes of 8 MiB is shown as "8 MiB" through the shift by 20.
        if (received->size() + reply->bytesAvailable() > maxBytes) {
            *outcome = failure(Failure::SyncTooLarge,
                               tr("The server's reply is larger than %1 MiB.").arg(maxBytes >> 20));
            reply->abort();
            return;
        }
        received->append(reply->readAll());
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, received, outcome, verb, url, body, headers, maxBytes, redirectsLeft,
             then = std::move(then)] {
                // The reply is deleted only later, because this runs inside the reply's own
                // signal.
                reply->deleteLater();
                // A failure already set by the timer or the size check comes before anything the
                // reply says.
                if (*outcome)
                    return then(**outcome);
                // Bytes can arrive after the last readyRead, so the bound is checked again before
                // they are taken.
                if (received->size() + reply->bytesAvailable() > maxBytes)
                    return then(failure(
                        Failure::SyncTooLarge,
                        tr("The server's reply is larger than %1 MiB.").arg(maxBytes >> 20)));
                received->append(reply->readAll());
                const int status =
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                // Status 0 means no HTTP answer came. A cancelled or timed-out transfer, including
                // the inactivity timeout, counts as timed out; anything else counts as
                // unreachable.
                if (status == 0) {
                    const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError ||
                                          reply->error() == QNetworkReply::TimeoutError;
                    return then(failure(timedOut ? Failure::SyncTimedOut : Failure::SyncFailed,
                                        //: %2 says why, as the network library puts it.
                                        tr("The server at %1 could not be reached: %2.")
                                            .arg(url.host(), reply->errorString())));
                }
                // A refused login gets its own number, so discovery stops on it instead of trying
                // other addresses.
                if (status == 401)
                    return then(failure(Failure::SyncRefused,
                                        tr("The server refused the user name or password.")));
                // A 3xx without a Location header is not followed; it goes to the caller as an
                // ordinary reply.
                if (status >= 300 && status < 400 && reply->hasRawHeader("Location")) {
                    const QUrl next = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
                    // The new address is resolved against the one just asked, so a relative
                    // Location works. It must stay on the same origin as that address.
                    if (!sameOrigin(url, next) || !next.isValid())
                        return then(failure(Failure::SyncRedirectRefused,
                                            tr("The server sent the request on to %1, another "
                                               "server.")
                                                .arg(next.toDisplayString())));
                    // With a limit of 3, three redirects are followed and a fourth is refused.
                    if (redirectsLeft <= 0)
                        return then(failure(Failure::SyncRedirectRefused,
                                            tr("The server sent the request on too many times.")));
                    // The same verb, body and headers go to the new address, and so does the
                    // If-Match of a PUT or DELETE.
                    return sendTo(verb, next, body, headers, maxBytes, redirectsLeft - 1,
                                  std::move(then));
                }
                // Any other status, including 4xx and 5xx other than 401, reaches the caller as a
                // reply for it to judge.
                then(DavReply{status, std::move(*received), reply->rawHeader("ETag"), url});
            });
}

void DavClient::propfind(const QUrl& url, int depth, const QByteArray& body, Then<Multistatus> then)
{
    askForMultistatus("PROPFIND", url, depth, body, std::move(then));
}

void DavClient::report(const QUrl& url, int depth, const QByteArray& body, Then<Multistatus> then)
{
    askForMultistatus("REPORT", url, depth, body, std::move(then));
}

void DavClient::askForMultistatus(const QByteArray& verb, const QUrl& url, int depth,
                                  const QByteArray& body, Then<Multistatus> then)
{
    QList<std::pair<QByteArray, QByteArray>> headers;
    // A depth of -1 sends no Depth header at all, as changesSince does.
    if (depth >= 0)
        headers.append({"Depth", QByteArray::number(depth)});
    send(verb, url, body, headers, maxMultistatusBytes,
         [then = std::move(then)](Result<DavReply> reply) {
             if (!reply)
                 return then(reply.error());
             // Only a 207 is parsed as a multistatus; even a 200 is reported as a failure.
             if (reply->status != 207)
                 return then(statusFailure(*reply));
             then(readMultistatus(reply->body));
         });
}

void DavClient::homeOf(Then<QUrl> then)
{
    // The user's principal: named by the address, or by the server's well-known address.
    const QByteArray body = propfindBody({{dav, u"current-user-principal"_s}});
    const auto principalOf = [](const QUrl& asked,
                                const Multistatus& found) -> std::optional<QUrl> {
        for (const DavResource& resource : found.resources) {
            // The first resource naming a principal wins. Its href is resolved against the address
            // asked, since servers may give it as a relative path.
            if (!resource.principal.isEmpty())
                return asked.resolved(QUrl(resource.principal));
        }
        return std::nullopt;
    };
    const QUrl address = account_.address;
    propfind(address, 0, body, [this, address, body, principalOf, then](Result<Multistatus> found) {
        // Only a refused password ends the search here. Any other failure, or an answer without a
        // principal, falls back to the well-known address.
        if (!found && found.error().number == Failure::SyncRefused)
            return then(found.error());
        if (found) {
            if (const auto principal = principalOf(address, *found))
                return then(*principal);
        }
        const QUrl wellKnown = address.resolved(QUrl(u"/.well-known/carddav"_s));
        propfind(wellKnown, 0, body, [wellKnown, principalOf, then](Result<Multistatus> found) {
            if (!found)
                return then(found.error());
            if (const auto principal = principalOf(wellKnown, *found))
                return then(*principal);
            then(failure(Failure::SyncNoAddressBook,
                         tr("The server does not say where the user's address books are.")));
        });
    });
}

void DavClient::homeSetOf(const QUrl& principal, Then<QUrl> then)
{
    // Where the user's address books are: the principal's home set, else the principal.
    propfind(principal, 0, propfindBody({{cardDav, u"addressbook-home-set"_s}}),
             [principal, then](Result<Multistatus> found) {
                 if (!found)
                     return then(found.error());
                 // The principal itself is used when no home set is named. If several resources
                 // name one, the last one in the answer wins.
                 QUrl home = principal;
                 for (const DavResource& resource : found->resources) {
                     if (!resource.homeSets.isEmpty())
                         home = principal.resolved(QUrl(resource.homeSets.first()));
                 }
                 then(home);
             });
}

void DavClient::booksOfHome(const QUrl& principal, Then<QList<AddressBook>> then)
{
    homeSetOf(principal, [this, then](Result<QUrl> home) {
        if (!home)
            return then(home.error());
        // Depth 1 returns the home and its direct members; only members whose resourcetype marks
        // an address book are kept.
        propfind(
            *home, 1, propfindBody({{dav, u"resourcetype"_s}, {dav, u"displayname"_s}}),
            [home = *home, then](Result<Multistatus> found) {
                if (!found)
                    return then(found.error());
                QList<AddressBook> books;
                for (const DavResource& resource : found->resources) {
                    if (resource.isAddressBook)
                        books.append({home.resolved(QUrl(resource.href)), resource.displayName});
                }
                then(books);
            });
    });
}

void DavClient::findAddressBooks(Then<QList<AddressBook>> then)
{
    const QUrl address = account_.address;
    // The account address may itself be an address book, so it is asked first, at depth 0.
    propfind(address, 0, propfindBody({{dav, u"resourcetype"_s}, {dav, u"displayname"_s}}),
             [this, address, then](Result<Multistatus> found) {
                 if (!found && found.error().number == Failure::SyncRefused)
                     return then(found.error());
                 if (found) {
                     for (const DavResource& resource : found->resources) {
                         if (resource.isAddressBook)
                             return then(QList<AddressBook>{{address, resource.displayName}});
                     }
                 }
                 homeOf([this, then](Result<QUrl> principal) {
                     if (!principal)
                         return then(principal.error());
                     booksOfHome(*principal, then);
                 });
             });
}

void DavClient::makeAddressBook(const QString& displayName, Then<AddressBook> then)
{
    homeOf([this, displayName, then](Result<QUrl> principal) {
        if (!principal)
            return then(principal.error());
        homeSetOf(*principal, [this, displayName, then](Result<QUrl> found) {
            if (!found)
                return then(found.error());
            QUrl home = *found;
            // This makes sure the new book is created inside the home rather than beside it.
            home.setPath(asFolder(home.path()));
            const QUrl book =
                home.resolved(QUrl(QUuid::createUuid().toString(QUuid::WithoutBraces) + u'/'));
            const QByteArray body = xmlBody(dav, u"mkcol"_s, [&](QXmlStreamWriter& xml) {
                xml.writeStartElement(dav, u"set"_s);
                xml.writeStartElement(dav, u"prop"_s);
                xml.writeStartElement(dav, u"resourcetype"_s);
                xml.writeEmptyElement(dav, u"collection"_s);
                xml.writeEmptyElement(cardDav, u"addressbook"_s);
                xml.writeEndElement();
                xml.writeTextElement(dav, u"displayname"_s, displayName);
                xml.writeEndElement();
                xml.writeEndElement();
            });
            send("MKCOL", book, body, {}, maxResourceBytes,
                 [book, displayName, then](Result<DavReply> reply) {
                     if (!reply)
                         return then(reply.error());
                     // Only 201 Created counts; any other status, 200 included, is reported as a
                     // failure.
                     if (reply->status != 201)
                         return then(statusFailure(*reply));
                     then(AddressBook{book, displayName});
                 });
        });
    });
}

void DavClient::listCards(const QUrl& book, Then<Multistatus> then)
{
    // Etags, the sync-token and the ctag let the caller tell which cards changed without fetching
    // them.
    propfind(book, 1,
             propfindBody({{dav, u"getetag"_s},
                           {dav, u"resourcetype"_s},
                           {dav, u"sync-token"_s},
                           {calendarServer, u"getctag"_s}}),
             std::move(then));
}

void DavClient::changesSince(const QUrl& book, const QByteArray& token, Then<Multistatus> then)
{
    // sync-level 1 asks only for the book's direct members.
    report(book, -1,
           xmlBody(dav, u"sync-collection"_s,
                   [&](QXmlStreamWriter& xml) {
                       xml.writeTextElement(dav, u"sync-token"_s, QString::fromUtf8(token));
                       xml.writeTextElement(dav, u"sync-level"_s, u"1"_s);
                       writeProperties(xml, {{dav, u"getetag"_s}});
                   }),
           std::move(then));
}

void DavClient::fetchCards(const QUrl& book, const QStringList& hrefs, Then<Multistatus> then)
{
    report(book, 1,
           xmlBody(cardDav, u"addressbook-multiget"_s,
                   [&](QXmlStreamWriter& xml) {
                       // Each href is sent as the full encoded path, resolved against the book.
                       writeProperties(xml, {{dav, u"getetag"_s}, {cardDav, u"address-data"_s}});
                       // A server may name its cards relative to the book (Xandikos
                       // does): each goes back as the path it stands for.
                       for (const QString& href : hrefs)
                           xml.writeTextElement(dav, u"href"_s,
                                                book.resolved(QUrl(href)).path(QUrl::FullyEncoded));
                   }),
           std::move(then));
}

void DavClient::putCard(const QUrl& url, const QByteArray& vcard, const QByteArray& etag,
                        Then<DavReply> then)
{
    // With no etag, If-None-Match: * lets the PUT only create a card and never overwrite one. With
    // an etag, If-Match lets it replace only the version the caller last saw.
    send("PUT", url, vcard,
         {etag.isEmpty() ? std::pair<QByteArray, QByteArray>("If-None-Match", "*")
                         : std::pair<QByteArray, QByteArray>("If-Match", etag)},
         maxResourceBytes, std::move(then));
}

void DavClient::deleteCard(const QUrl& url, const QByteArray& etag, Then<DavReply> then)
{
    // If-Match makes the server delete the card only while its etag is still the one given.
    send("DELETE", url, {}, {{"If-Match", etag}}, maxResourceBytes, std::move(then));
}

} // namespace carddav
