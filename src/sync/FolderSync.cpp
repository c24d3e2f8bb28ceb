#include "FolderSync.h"

#include "roster/Trash.h"
#include "roster/VCard.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace carddav {
namespace {

// Cards fetched in one multiget.
constexpr qsizetype batch = 100;

// The card a vCard resource holds.
std::optional<MemberProfile> cardOf(const QByteArray& vcard, QString* refused)
{
    QByteArray bytes = vcard;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    vcard::Reader reader(buffer);
    std::optional<vcard::Contact> contact = reader.next();
    if (!contact || !contact->card) {
        *refused = contact ? contact->refused : reader.failure();
        return std::nullopt;
    }
    return std::move(contact->card);
}

} // namespace

FolderSync::Fetched FolderSync::fetchedOf(const DavResource& resource)
{
    Fetched fetched{resource.etag, {}, {}};
    fetched.card = cardOf(resource.addressData, &fetched.refused);
    return fetched;
}

namespace {

// Two versions of a card hold the same, whether or not one carries its UID.
bool sameCard(MemberProfile a, MemberProfile b)
{
    a.uid = vcard::uidOf(a);
    b.uid = vcard::uidOf(b);
    return a == b;
}

} // namespace

QString summary(const SyncReport& report)
{
    QStringList done;
    const auto count = [&](qsizetype number, const QString& one, const QString& many) {
        if (number == 1)
            done.append(one);
        else if (number > 1)
            done.append(many.arg(number));
    };
    count(report.sent, u"1 card sent"_s, u"%1 cards sent"_s);
    count(report.received, u"1 card received"_s, u"%1 cards received"_s);
    count(report.deletedThere, u"1 deleted on the server"_s, u"%1 deleted on the server"_s);
    count(report.trashedHere, u"1 moved to the trash"_s, u"%1 moved to the trash"_s);
    count(report.conflicts, u"1 changed on both sides (a copy kept beside it)"_s,
          u"%1 changed on both sides (copies kept beside them)"_s);
    count(report.problems.size(), u"1 card not synced"_s, u"%1 cards not synced"_s);
    return done.isEmpty() ? u"nothing changed"_s : done.join(u", "_s);
}

FolderSync::FolderSync(DavClient& client, const QUrl& book, const QString& folder,
                       const QString& stateFile, QObject* parent)
    : QObject(parent)
    , client_(client)
    , book_(book)
    , folder_(folder)
    , stateFile_(stateFile)
{
}

void FolderSync::run(const QList<roster::Card>& cards, std::function<void(Result<SyncReport>)> done)
{
    done_ = std::move(done);
    state_ = readState(stateFile_, book_);
    report_ = {};
    local_.clear();
    listedNow_.clear();
    goneThere_.clear();
    fetched_.clear();
    steps_.clear();
    // Copies kept beside a card (a conflict's, a sync tool's) are not the card: only cards
    // saved under their own user name go to the server.
    for (const roster::Card& card : cards) {
        if (card.profile && card.fileName == card.profile->username + u".txt"_s)
            local_.insert(vcard::uidOf(*card.profile), card);
    }
    list(state_.token.isEmpty());
}

void FolderSync::list(bool full)
{
    // What changed since the token, or the whole book; where the server has no sync report,
    // each card's ETag.
    client_.changesSince(book_, full ? QByteArray() : state_.token,
                         [this, full](Result<Multistatus> found) {
                             if (found)
                                 return listed(*found, full);
                             if (found.error().number != Failure::SyncHttpError)
                                 return finish(found.error());
                             if (!full)
                                 return list(true); // a token the server no longer knows
                             client_.listCards(book_, [this](Result<Multistatus> found) {
                                 if (!found)
                                     return finish(found.error());
                                 Multistatus all = *found;
                                 all.syncToken.clear();
                                 listed(all, true);
                             });
                         });
}

void FolderSync::listed(const Multistatus& found, bool full)
{
    token_ = found.syncToken;
    QHash<QString, QString> uidOfHref;
    for (auto it = state_.cards.cbegin(); it != state_.cards.cend(); ++it)
        uidOfHref.insert(it->href, it.key());
    const QString bookPath = canonical(book_.path(QUrl::FullyEncoded));
    for (const DavResource& resource : found.resources) {
        const QString href = canonical(resource.href);
        if (resource.isCollection || href == bookPath || href + u'/' == bookPath)
            continue;
        if (resource.status == 404) {
            goneThere_.insert(href);
            continue;
        }
        listedNow_.insert(href, resource.etag);
        const auto known = uidOfHref.constFind(href);
        if (known == uidOfHref.cend() || state_.cards.value(*known).etag != resource.etag)
            toFetch_.append(href);
    }
    // A full listing names every card there is: the others went.
    if (full) {
        for (auto it = state_.cards.cbegin(); it != state_.cards.cend(); ++it) {
            if (!listedNow_.contains(it->href))
                goneThere_.insert(it->href);
        }
    }
    fetchNext();
}

void FolderSync::fetchNext()
{
    if (toFetch_.isEmpty())
        return decide();
    const QStringList hrefs = toFetch_.mid(0, batch);
    toFetch_.remove(0, hrefs.size());
    client_.fetchCards(book_, hrefs, [this](Result<Multistatus> found) {
        if (!found)
            return finish(found.error());
        for (const DavResource& resource : found->resources) {
            if (resource.status / 100 != 2 || resource.addressData.isEmpty())
                continue;
            fetched_.insert(canonical(resource.href), fetchedOf(resource));
        }
        fetchNext();
    });
}

QString FolderSync::canonical(const QString& href) const
{
    // Servers write the same address in several ways (relative to the book or from its root,
    // a colon as it is or encoded): one form, to compare them by.
    const QString path = book_.resolved(QUrl(href)).path(QUrl::FullyEncoded);
    return QString::fromLatin1(
        QUrl::toPercentEncoding(QUrl::fromPercentEncoding(path.toUtf8()), "/"));
}

QString FolderSync::hrefFor(const QString& uid) const
{
    QString path = book_.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    // Named by its UID where that makes a plain file name; else by a digest of it.
    static const QRegularExpression plain(u"^[A-Za-z0-9._:@+=-]{1,200}$"_s);
    const QString name =
        plain.match(uid).hasMatch()
            ? uid
            : QString::fromLatin1(
                  QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha256).toHex());
    return canonical(path + QString::fromLatin1(QUrl::toPercentEncoding(name)) + u".vcf"_s);
}

void FolderSync::decide()
{
    QSet<QString> handled;
    // The cards known from the last sync.
    for (auto it = state_.cards.cbegin(); it != state_.cards.cend(); ++it) {
        const QString uid = it.key();
        const SyncedCard synced = it.value();
        handled.insert(uid);
        const auto here = local_.constFind(uid);
        const bool gone = goneThere_.contains(synced.href);
        const auto there = fetched_.constFind(synced.href);
        const bool changedThere = there != fetched_.cend();
        if (here == local_.cend()) {
            if (changedThere) // deleted here, changed there: it comes back
                steps_.push_back([=, this] { writeHere(uid, synced.href, *there, {}); });
            else if (gone)
                state_.cards.remove(uid);
            else
                steps_.push_back([=, this] { deleteThere(uid, synced); });
            continue;
        }
        const roster::Card card = *here;
        const bool changedHere = card.stamp != synced.stamp;
        if (changedThere && changedHere)
            steps_.push_back([=, this] {
                keepCopy(card);
                writeHere(uid, synced.href, *there, card.fileName);
            });
        else if (changedThere)
            steps_.push_back([=, this] { writeHere(uid, synced.href, *there, card.fileName); });
        else if (gone && changedHere) // deleted there, changed here: it goes back
            steps_.push_back([=, this] { put(uid, card, synced.href, {}); });
        else if (gone)
            steps_.push_back([=, this] { trashHere(uid, synced); });
        else if (changedHere)
            steps_.push_back([=, this] { put(uid, card, synced.href, synced.etag); });
    }
    // Cards new on the server, or known again after the state was lost: matched by UID.
    QSet<QString> knownHrefs;
    for (const SyncedCard& synced : std::as_const(state_.cards))
        knownHrefs.insert(synced.href);
    for (auto it = fetched_.cbegin(); it != fetched_.cend(); ++it) {
        if (knownHrefs.contains(it.key()))
            continue;
        const QString href = it.key();
        const Fetched fetched = it.value();
        if (!fetched.card) {
            report_.problems.append(u"%1: %2"_s.arg(href, fetched.refused));
            continue;
        }
        const QString uid = vcard::uidOf(*fetched.card);
        handled.insert(uid);
        const auto here = local_.constFind(uid);
        if (here == local_.cend()) {
            steps_.push_back([=, this] { writeHere(uid, href, fetched, {}); });
        } else if (sameCard(*here->profile, *fetched.card)) {
            state_.cards.insert(uid, {href, fetched.etag, here->fileName, here->stamp});
        } else {
            const roster::Card card = *here;
            steps_.push_back([=, this] {
                keepCopy(card);
                writeHere(uid, href, fetched, card.fileName);
            });
        }
    }
    // Cards new here.
    for (auto it = local_.cbegin(); it != local_.cend(); ++it) {
        if (handled.contains(it.key()))
            continue;
        const QString uid = it.key();
        const roster::Card card = it.value();
        steps_.push_back([=, this] { put(uid, card, hrefFor(uid), {}); });
    }
    next();
}

void FolderSync::next()
{
    if (steps_.empty())
        return finish(std::nullopt);
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
}

void FolderSync::finish(std::optional<Failure> failure)
{
    // What was done is kept, a stop or not; the token only when everything was.
    if (!failure && report_.problems.isEmpty())
        state_.token = token_;
    writeState(stateFile_, state_);
    steps_.clear();
    const auto done = std::exchange(done_, {});
    if (failure)
        done(*failure);
    else
        done(report_);
}

void FolderSync::writeHere(const QString& uid, const QString& href, const Fetched& fetched,
                           const QString& fileBefore)
{
    if (!fetched.card) {
        report_.problems.append(u"%1: %2"_s.arg(href, fetched.refused));
        return next();
    }
    const MemberProfile& card = *fetched.card;
    if (const auto failure = profile::save({folder_}, card)) {
        report_.problems.append(failure->description);
        return next();
    }
    const QString fileName = card.username + u".txt"_s;
    // Renamed on the server: the file of the name before goes.
    if (!fileBefore.isEmpty() && fileBefore != fileName) {
        QStringList moved;
        roster::moveToTrash(folder_, {fileBefore}, &moved);
    }
    state_.cards.insert(
        uid, {href, fetched.etag, fileName,
              profile::stampOf(folder_ + u'/' + fileName).value_or(profile::FileStamp{})});
    ++report_.received;
    next();
}

void FolderSync::keepCopy(const roster::Card& card)
{
    const QString name = u"%1 (conflicted copy %2).txt"_s.arg(
        card.profile->username, QDateTime::currentDateTime().toString(u"yyyy-MM-dd hhmmss"_s));
    if (const auto failure =
            profile::saveAs({folder_}, *card.profile, name, profile::Existing::Keep))
        report_.problems.append(failure->description);
    else
        ++report_.conflicts;
}

void FolderSync::put(const QString& uid, const roster::Card& card, const QString& href,
                     const QByteArray& etag)
{
    MemberProfile sent = *card.profile;
    sent.uid = uid;
    const QUrl url = book_.resolved(QUrl(href));
    client_.putCard(url, vcard::write(sent), etag, [=, this](Result<DavReply> reply) {
        if (!reply)
            return finish(reply.error());
        if (reply->status == 412) {
            // Changed there meanwhile: the server's version becomes the
            // card, this one is kept beside it.
            return fetchAgain(href, [=, this](const Fetched& fetched) {
                keepCopy(card);
                writeHere(uid, href, fetched, card.fileName);
            });
        }
        if (reply->status / 100 != 2) {
            report_.problems.append(
                u"%1: the server answered %2."_s.arg(card.fileName).arg(reply->status));
            return next();
        }
        state_.cards.insert(uid, {href, reply->etag, card.fileName, card.stamp});
        ++report_.sent;
        next();
    });
}

void FolderSync::deleteThere(const QString& uid, const SyncedCard& synced)
{
    client_.deleteCard(
        book_.resolved(QUrl(synced.href)), synced.etag, [=, this](Result<DavReply> reply) {
            if (!reply)
                return finish(reply.error());
            if (reply->status == 412) // changed there meanwhile: it comes back
                return fetchAgain(synced.href, [=, this](const Fetched& fetched) {
                    writeHere(uid, synced.href, fetched, {});
                });
            if (reply->status / 100 != 2 && reply->status != 404) {
                report_.problems.append(
                    u"%1: the server answered %2."_s.arg(synced.fileName).arg(reply->status));
                return next();
            }
            state_.cards.remove(uid);
            ++report_.deletedThere;
            next();
        });
}

void FolderSync::trashHere(const QString& uid, const SyncedCard& synced)
{
    QStringList moved;
    if (const auto failure = roster::moveToTrash(folder_, {synced.fileName}, &moved)) {
        report_.problems.append(failure->description);
        return next();
    }
    state_.cards.remove(uid);
    ++report_.trashedHere;
    next();
}

void FolderSync::fetchAgain(const QString& href, std::function<void(const Fetched&)> then)
{
    client_.fetchCards(book_, {href}, [=, this](Result<Multistatus> found) {
        if (!found)
            return finish(found.error());
        for (const DavResource& resource : found->resources) {
            if (resource.status / 100 == 2 && !resource.addressData.isEmpty()) {
                return then(fetchedOf(resource));
            }
        }
        report_.problems.append(u"%1: the server no longer has it."_s.arg(href));
        next();
    });
}

} // namespace carddav
