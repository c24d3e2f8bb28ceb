#include "FolderSync.h"
#include "profile/CardStore.h"
#include "profile/CardText.h"
#include "profile/UserName.h"

#include "roster/Trash.h"
#include "roster/VCard.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace carddav {
namespace {

// Cards fetched in one multiget.
constexpr qsizetype batch = 100;
// Writes under way at once: a server far away answers several in the time of one.
constexpr int stepsAtOnce = 4;

// The photo of a vCard as it stands, its continuation lines with it.
QByteArray photoLinesOf(const QByteArray& vcard)
{
    QByteArray lines;
    bool inPhoto = false;
    for (QByteArray line : vcard.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const bool continued = line.startsWith(' ') || line.startsWith('\t');
        if (!continued) {
            const QByteArray name = line.left(6).toUpper();
            inPhoto = name == "PHOTO:" || name == "PHOTO;";
        }
        if (inPhoto)
            lines += line + "\r\n";
    }
    return lines;
}

} // namespace

FolderSync::Fetched FolderSync::fetchedOf(const DavResource& resource)
{
    Fetched fetched{resource.etag, {}, {}, {}, {}};
    QByteArray bytes = resource.addressData;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    vcard::Reader reader(buffer);
    std::optional<vcard::Contact> contact = reader.next();
    if (!contact || !contact->card) {
        fetched.refused = contact ? contact->refused : reader.failure();
        return fetched;
    }
    // A version that could not be saved here (a user name that names no file, a value no
    // card file can hold) is refused, as one that cannot be read is.
    std::optional<Failure> unsaveable = profile::checkUserName(contact->card->username);
    if (const Result<QByteArray> bytes = profile::fileBytes(*contact->card); !unsaveable && !bytes)
        unsaveable = bytes.error();
    if (unsaveable) {
        fetched.refused = unsaveable->description;
        return fetched;
    }
    fetched.card = std::move(contact->card);
    fetched.photo = contact->photo;
    // A photo this machine cannot keep stays on the server: it is carried into every write.
    if (contact->photoDropped)
        fetched.photoLinesThere = photoLinesOf(resource.addressData);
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
    const auto count = [&](qsizetype number, const QString& said) {
        if (number > 0)
            done.append(said);
    };
    count(report.sent, FolderSync::tr("%n card(s) sent", nullptr, report.sent));
    count(report.received, FolderSync::tr("%n card(s) received", nullptr, report.received));
    count(report.deletedThere,
          FolderSync::tr("%n deleted on the server", nullptr, report.deletedThere));
    count(report.trashedHere, FolderSync::tr("%n moved to the trash", nullptr, report.trashedHere));
    //: Cards changed both here and on the server: the server's version is kept, and this
    //: computer's as a copy beside it.
    count(report.conflicts, FolderSync::tr("%n changed on both sides (copies kept beside them)",
                                           nullptr, report.conflicts));
    const int problems = int(report.problems.size());
    count(problems, FolderSync::tr("%n card(s) not synced", nullptr, problems));
    return done.isEmpty() ? FolderSync::tr("nothing changed") : done.join(u", "_s);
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
    // A folder that is not there (a share not mounted, a folder moved away) lists no card:
    // that is no news of every card deleted, to be passed on to the server.
    if (const auto missing = profile::checkFolder({folder_}))
        return std::exchange(done_, {})(*missing);
    state_ = readState(stateFile_, book_);
    report_ = {};
    local_.clear();
    otherFiles_.clear();
    listedNow_.clear();
    goneThere_.clear();
    fetched_.clear();
    steps_.clear();
    stepsUnderWay_ = 0;
    stopped_.reset();
    // Copies kept beside a card (a conflict's, a sync tool's) are not the card: only cards
    // saved under their own user name go to the server.
    for (const roster::Card& card : cards) {
        if (card.profile && card.fileName == card.profile->username().toString() + u".txt"_s)
            local_.insert(vcard::uidOf(card.profile->whole()), card);
        else
            otherFiles_.insert(card.fileName, card.problem);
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
            // Its file still here, but unreadable (a hand edit gone wrong, a right taken away)
            // or holding another user name: not deleted, so left alone on both sides.
            if (const auto other = otherFiles_.constFind(synced.fileName);
                other != otherFiles_.cend()) {
                if (!other->isEmpty())
                    report_.problems.append(*other);
                continue;
            }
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
        if (changedThere && changedHere && there->card &&
            sameCard(card.profile->whole(), *there->card))
            // The same change on both sides, or a write whose answer was lost: they agree.
            state_.cards.insert(uid, {synced.href, there->etag, card.fileName, card.stamp,
                                      !there->photoLinesThere.isEmpty()});
        else if (changedThere && changedHere && !there->card)
            // The server's version cannot be kept here: this one stays as it is, and no copy
            // of it is made, at every sync, until that version changes.
            report_.problems.append(u"%1: %2"_s.arg(synced.href, there->refused));
        else if (changedThere && changedHere)
            steps_.push_back([=, this] {
                if (!keepCopy(card)) // this version stays until it can be kept
                    return next();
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
        } else if (sameCard(here->profile->whole(), *fetched.card)) {
            state_.cards.insert(uid, {href, fetched.etag, here->fileName, here->stamp});
        } else {
            const roster::Card card = *here;
            steps_.push_back([=, this] {
                if (!keepCopy(card)) // this version stays until it can be kept
                    return next();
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
    runSteps();
}

void FolderSync::runSteps()
{
    if (startingSteps_)
        return; // a step that ended at once: the loop below goes on
    startingSteps_ = true;
    while (!stopped_ && stepsUnderWay_ < stepsAtOnce && !steps_.empty()) {
        const std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        ++stepsUnderWay_;
        step();
    }
    startingSteps_ = false;
    // A stop waits for the steps under way, so that what they did is kept.
    if (stepsUnderWay_ == 0 && (steps_.empty() || stopped_))
        finish(stopped_);
}

void FolderSync::next()
{
    --stepsUnderWay_;
    runSteps();
}

void FolderSync::stop(const Failure& failure)
{
    if (!stopped_)
        stopped_ = failure;
    next();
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
    profile::FileStamp written;
    if (const auto failure = profile::save({folder_}, card, profile::Existing::Replace, &written)) {
        report_.problems.append(failure->description);
        return next();
    }
    const QString fileName = card.username + u".txt"_s;
    // A photo here is replaced, never removed: one added here since is not lost.
    if (!fetched.photo.isEmpty()) {
        if (const auto failure = profile::savePhoto({folder_}, fileName, fetched.photo))
            report_.problems.append(failure->description);
    }
    // Renamed on the server: the file of the name before goes.
    if (!fileBefore.isEmpty() && fileBefore != fileName) {
        QStringList moved;
        roster::moveToTrash(folder_, {fileBefore}, &moved);
    }
    state_.cards.insert(
        uid, {href, fetched.etag, fileName, written, !fetched.photoLinesThere.isEmpty()});
    ++report_.received;
    next();
}

bool FolderSync::keepCopy(const roster::Card& card)
{
    // Numbered after the first: a card may meet two conflicts within a second.
    const QString stem = u"%1 (conflicted copy %2"_s.arg(
        card.profile->username().toString(),
        QDateTime::currentDateTime().toString(u"yyyy-MM-dd hhmmss"_s));
    QString name = stem + u").txt"_s;
    for (int number = 2; QFileInfo::exists(folder_ + u'/' + name) && number < 100; ++number)
        name = u"%1 %2).txt"_s.arg(stem).arg(number);
    if (const auto failure =
            profile::saveAs({folder_}, card.profile->whole(), name, profile::Existing::Keep)) {
        report_.problems.append(failure->description);
        return false;
    }
    ++report_.conflicts;
    const Result<QByteArray> photo = profile::loadPhoto(folder_, card.fileName);
    if (photo && !photo->isEmpty()) {
        if (const auto failure = profile::savePhoto({folder_}, name, *photo))
            report_.problems.append(failure->description);
    }
    return true;
}

void FolderSync::put(const QString& uid, const roster::Card& card, const QString& href,
                     const QByteArray& etag)
{
    MemberProfile sent = card.profile->whole();
    sent.uid = uid;
    const Result<QByteArray> photo = profile::loadPhoto(folder_, card.fileName);
    if (photo && !photo->isEmpty())
        return send(uid, card, href, etag,
                    vcard::write(sent, *photo, nullptr, vcard::PhotoForm::Base64), false);
    // The server's photo that could not be kept here goes back with the card.
    if (!etag.isEmpty() && state_.cards.value(uid).photoOnlyThere) {
        return fetchAgain(href, [=, this](const Fetched& there) {
            QByteArray written = vcard::write(sent);
            written.insert(written.lastIndexOf("END:VCARD"), there.photoLinesThere);
            send(uid, card, href, etag, written, !there.photoLinesThere.isEmpty());
        });
    }
    send(uid, card, href, etag, vcard::write(sent), false);
}

void FolderSync::send(const QString& uid, const roster::Card& card, const QString& href,
                      const QByteArray& etag, QByteArray vcard, bool photoOnlyThere)
{
    const QUrl url = book_.resolved(QUrl(href));
    client_.putCard(url, vcard, etag, [=, this](Result<DavReply> reply) {
        if (!reply)
            return stop(reply.error());
        if (reply->status == 412) {
            // Changed there meanwhile: the server's version becomes the
            // card, this one is kept beside it.
            return fetchAgain(href, [=, this](const Fetched& fetched) {
                if (!keepCopy(card)) // this version stays until it can be kept
                    return next();
                writeHere(uid, href, fetched, card.fileName);
            });
        }
        if (reply->status / 100 != 2) {
            report_.problems.append(
                //: %1 is the card's file name, %2 an HTTP status code.
                tr("%1: the server answered %2.").arg(card.fileName).arg(reply->status));
            return next();
        }
        state_.cards.insert(uid, {href, reply->etag, card.fileName, card.stamp, photoOnlyThere});
        ++report_.sent;
        next();
    });
}

void FolderSync::deleteThere(const QString& uid, const SyncedCard& synced)
{
    client_.deleteCard(
        book_.resolved(QUrl(synced.href)), synced.etag, [=, this](Result<DavReply> reply) {
            if (!reply)
                return stop(reply.error());
            if (reply->status == 412) // changed there meanwhile: it comes back
                return fetchAgain(synced.href, [=, this](const Fetched& fetched) {
                    writeHere(uid, synced.href, fetched, {});
                });
            if (reply->status / 100 != 2 && reply->status != 404) {
                report_.problems.append(
                    //: %1 is the card's file name, %2 an HTTP status code.
                    tr("%1: the server answered %2.").arg(synced.fileName).arg(reply->status));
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
            return stop(found.error());
        for (const DavResource& resource : found->resources) {
            if (resource.status / 100 == 2 && !resource.addressData.isEmpty()) {
                return then(fetchedOf(resource));
            }
        }
        //: %1 is the card's address on the server.
        report_.problems.append(tr("%1: the server no longer has it.").arg(href));
        next();
    });
}

} // namespace carddav
