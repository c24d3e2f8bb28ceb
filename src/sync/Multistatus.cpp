/*
 * Parses a WebDAV multistatus body into resources with a streaming XML reader. readMultistatus
 * checks the body's size first. A Parser then walks the tree: read takes the root's children,
 * response fills one DavResource for each response element, and propstat reads each property group
 * aside, merging it only under a 2xx status. The first fault met is kept in failure_ and ends
 * every nested loop, so the caller gets one reason and no partial list.
 */
#include "Multistatus.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <optional>

namespace carddav {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Multistatus)
};

Failure unreadable(const QString& why)
{
    //: %1 says why, such as "it is not a multistatus".
    return {Failure::SyncReplyUnreadable,
            Words::tr("The server's reply could not be read: %1.").arg(why)};
}

// The status code of an "HTTP/1.1 404 Not Found" line; 0 when it has none.
int statusCode(const QString& line)
{
    // simplified collapses runs of whitespace, so "HTTP/1.1  404 Not Found" splits into HTTP/1.1,
    // 404, Not and Found, and the second part gives 404; a second part that is not a number gives
    // 0.
    const QStringList parts = line.simplified().split(u' ');
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

class Parser {
public:
    // fromRawData does not copy the bytes, so the body must outlive the reader; readMultistatus
    // keeps it alive by reading through a temporary parser at once.
    explicit Parser(QByteArrayView body)
        : xml_(QByteArray::fromRawData(body.data(), body.size()))
    {
    }

    Result<Multistatus> read()
    {
        // The root must be DAV:multistatus; nextChild then visits only its direct children.
        if (!nextElement() || !is(dav, u"multistatus"))
            return fail(Words::tr("it is not a multistatus"));
        Multistatus result;
        while (nextChild()) {
            if (is(dav, u"response")) {
                // Reaching the count bound refuses the whole reply, not just the resources past
                // it.
                if (result.resources.size() >= maxResources)
                    return fail(Words::tr("it lists more than %1 resources").arg(maxResources));
                DavResource resource;
                // A false response means a fault is recorded; the loop stops and that fault is
                // returned below.
                if (!response(resource))
                    break;
                result.resources.append(std::move(resource));
            } else if (is(dav, u"sync-token")) {
                result.syncToken = text().toUtf8();
            } else {
                xml_.skipCurrentElement();
            }
        }
        if (failure_)
            return *failure_;
        if (xml_.hasError())
            return fail(xml_.errorString());
        return result;
    }

private:
    QXmlStreamReader xml_;
    std::optional<Failure> failure_;

    // Only the first reason is kept; later calls return it unchanged.
    Failure fail(const QString& why)
    {
        if (!failure_)
            failure_ = unreadable(why);
        return *failure_;
    }

    bool is(const QString& space, QStringView name) const
    {
        return xml_.namespaceUri() == space && xml_.name() == name;
    }

    // Moves to the next start element, or with `within`, to the next child of the current
    // element; false at the end or on any fault. A DTD, and with it every entity it could
    // declare, is refused.
    bool nextElement(bool within = false)
    {
        // Each nested loop calls this, so a recorded failure stops all of them at once.
        while (!xml_.atEnd() && !failure_) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
                fail(Words::tr("it declares a document type"));
                return false;
            }
            if (token == QXmlStreamReader::StartElement)
                return true;
            // This holds because every child seen is consumed up to its own end tag, by text,
            // skipCurrentElement or a nested loop; the next end tag met is then the current
            // element's.
            if (within && token == QXmlStreamReader::EndElement)
                return false;
        }
        return false;
    }
    bool nextChild() { return nextElement(true); }

    // Child elements are skipped and surrounding whitespace is removed, so an indented value such
    // as an ETag reads without its line breaks.
    QString text() { return xml_.readElementText(QXmlStreamReader::SkipChildElements).trimmed(); }

    // The href inside the current element.
    QString href()
    {
        QString found;
        while (nextChild()) {
            if (is(dav, u"href") && found.isEmpty())
                found = text();
            else
                xml_.skipCurrentElement();
        }
        return found;
    }

    bool response(DavResource& resource)
    {
        bool hasHref = false;
        while (nextChild()) {
            if (is(dav, u"href")) {
                resource.href = text();
                hasHref = !resource.href.isEmpty();
            } else if (is(dav, u"status")) {
                // The response's own status, such as 404 for a member removed in a sync report; it
                // is kept apart from the statuses of its propstats.
                resource.status = statusCode(text());
            } else if (is(dav, u"propstat")) {
                propstat(resource);
            } else {
                xml_.skipCurrentElement();
            }
        }
        if (!failure_ && !xml_.hasError() && !hasHref)
            fail(Words::tr("a response names no resource"));
        return !failure_ && !xml_.hasError();
    }

    void propstat(DavResource& resource)
    {
        // The status comes after the properties: they are read aside until it is known.
        DavResource found;
        int status = 0;
        while (nextChild()) {
            if (is(dav, u"status"))
                status = statusCode(text());
            else if (is(dav, u"prop"))
                properties(found);
            else
                xml_.skipCurrentElement();
        }
        // A propstat of "HTTP/1.1 404 Not Found" gives 4, so the properties it lists, those the
        // server lacks, are dropped; one with no status gives 0 and is dropped too.
        if (status / 100 != 2)
            return;
        // A value is moved only when found, so an empty one never clears what an earlier 2xx
        // propstat gave; the flags are ORed for the same reason.
        const auto take = [](auto& to, auto& from) {
            if (!from.isEmpty())
                to = std::move(from);
        };
        take(resource.etag, found.etag);
        take(resource.displayName, found.displayName);
        take(resource.principal, found.principal);
        take(resource.homeSets, found.homeSets);
        take(resource.ctag, found.ctag);
        take(resource.syncToken, found.syncToken);
        take(resource.addressData, found.addressData);
        resource.isCollection |= found.isCollection;
        resource.isAddressBook |= found.isAddressBook;
    }

    void properties(DavResource& resource)
    {
        while (nextChild()) {
            if (is(dav, u"getetag")) {
                resource.etag = text().toUtf8();
            } else if (is(dav, u"displayname")) {
                resource.displayName = text();
            } else if (is(dav, u"resourcetype")) {
                // Each child of resourcetype is only tested by name and then skipped.
                while (nextChild()) {
                    resource.isCollection |= is(dav, u"collection");
                    resource.isAddressBook |= is(cardDav, u"addressbook");
                    xml_.skipCurrentElement();
                }
            } else if (is(dav, u"current-user-principal")) {
                resource.principal = href();
            } else if (is(cardDav, u"addressbook-home-set")) {
                while (nextChild()) {
                    if (is(dav, u"href"))
                        resource.homeSets.append(text());
                    else
                        xml_.skipCurrentElement();
                }
            } else if (is(calendarServer, u"getctag")) {
                resource.ctag = text().toUtf8();
            } else if (is(dav, u"sync-token")) {
                resource.syncToken = text().toUtf8();
            } else if (is(cardDav, u"address-data")) {
                // Read untrimmed, unlike text(), so the vCard keeps its exact lines.
                const QString data = xml_.readElementText(QXmlStreamReader::SkipChildElements);
                // The size is counted in UTF-16 units; 8 MiB shifted right by 20 gives the 8 in
                // the message.
                if (data.size() > maxResourceBytes) {
                    fail(Words::tr("a card is larger than %1 MiB").arg(maxResourceBytes >> 20));
                    // The fault stays in failure_, which ends the loops of propstat and response
                    // and makes read return it.
                    return;
                }
                resource.addressData = data.toUtf8();
            } else {
                xml_.skipCurrentElement();
            }
        }
    }
};

} // namespace

Result<Multistatus> readMultistatus(QByteArrayView body)
{
    // This bound is checked before any parsing; 64 MiB shifted right by 20 gives the 64 shown.
    if (body.size() > maxMultistatusBytes)
        return unreadable(Words::tr("it is larger than %1 MiB").arg(maxMultistatusBytes >> 20));
    return Parser(body).read();
}

} // namespace carddav
