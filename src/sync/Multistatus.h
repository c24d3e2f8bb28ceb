#pragma once

#include "program/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a WebDAV server answers a PROPFIND or a REPORT with (RFC 4918, 6352, 6578): one
// response for each resource, with the properties it has.
namespace carddav {

// The XML namespaces of WebDAV, CardDAV and the calendar server's extensions (getctag).
inline const QString dav = QStringLiteral("DAV:");
inline const QString cardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");
inline const QString calendarServer = QStringLiteral("http://calendarserver.org/ns/");

// Bounds of a reply: larger ones, or ones of more resources, are refused whole.
inline constexpr qint64 maxMultistatusBytes = qint64(64) * 1024 * 1024;
inline constexpr qint64 maxResourceBytes = qint64(8) * 1024 * 1024;
inline constexpr qsizetype maxResources = 100'000;

struct DavResource {
    QString href;        // as the server wrote it: a path, percent-encoded
    int status = 200;    // of the response itself: 404 for a member gone, in a sync report
    QByteArray etag;     // with its quotes, as it goes back in If-Match
    QString displayName; //
    bool isCollection = false;
    bool isAddressBook = false;
    QString principal;      // current-user-principal
    QStringList homeSets;   // addressbook-home-set
    QByteArray ctag;        // getctag, of a collection
    QByteArray syncToken;   // sync-token, as a property of a collection
    QByteArray addressData; // the vCard itself, from a multiget
    bool operator==(const DavResource&) const = default;
};

struct Multistatus {
    QList<DavResource> resources;
    QByteArray syncToken; // of a sync-collection report: where the next one starts
};

// Reads a multistatus body. Only properties found (a propstat of status 200) are taken. A
// body that is not one, that declares a DTD or entities, or that breaks a bound is refused
// with its reason.
Result<Multistatus> readMultistatus(QByteArrayView body);

} // namespace carddav
