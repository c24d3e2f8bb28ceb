/*
 * Keeps the state between syncs in one JSON file for each folder and address book. stateFileFor
 * names the file, writeState saves the whole state in one go, and readState loads it back;
 * readState gives an empty state for the book when the file is missing, too large or saved for
 * another book.
 */
#include "SyncState.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace carddav {
namespace {

// A state larger than this is not read: 100,000 cards take about 40 MB.
constexpr qint64 maxStateBytes = qint64(256) * 1024 * 1024;

} // namespace

QString stateFileFor(const QString& dataFolder, const QString& profilesFolder, const QUrl& book)
{
    // The folder and the book are joined by a newline and hashed with SHA-256. The first 32 hex
    // digits, 128 bits, name the file, which sits under the data folder as sync/<32 hex
    // digits>.json.
    const QByteArray key = profilesFolder.toUtf8() + '\n' + book.toString().toUtf8();
    return dataFolder + u"/sync/"_s +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32)) +
           u".json"_s;
}

SyncState readState(const QString& path, const QUrl& book)
{
    SyncState state{book, {}, {}};
    QFile file(path);
    // The size is checked before reading, and the read is bounded too, so an oversized file is
    // never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxStateBytes)
        return state;
    const QJsonObject root = QJsonDocument::fromJson(file.read(maxStateBytes)).object();
    // A body that is not a JSON object reads as an empty object. A state saved for another book is
    // dropped whole, so its hrefs and ETags never apply here.
    if (QUrl(root.value(u"book"_s).toString()) != book)
        return state;
    state.token = root.value(u"token"_s).toString().toUtf8();
    const QJsonObject cards = root.value(u"cards"_s).toObject();
    for (auto it = cards.begin(); it != cards.end(); ++it) {
        const QJsonObject card = it.value().toObject();
        // Written as text: nanoseconds do not fit a JSON number exactly.
        const QStringList stamp = card.value(u"stamp"_s).toString().split(u' ');
        // The stamp reads back as size, modification time and inode, in the order writeState joins
        // them; a missing stamp gives a size of -1 and zeros for the rest.
        state.cards.insert(it.key(), {card.value(u"href"_s).toString(),
                                      card.value(u"etag"_s).toString().toUtf8(),
                                      card.value(u"file"_s).toString(),
                                      {stamp.value(0, u"-1"_s).toLongLong(),
                                       stamp.value(1).toLongLong(), stamp.value(2).toULongLong()},
                                      card.value(u"photoOnlyThere"_s).toBool()});
    }
    return state;
}

bool writeState(const QString& path, const SyncState& state)
{
    QJsonObject cards;
    for (auto it = state.cards.cbegin(); it != state.cards.cend(); ++it) {
        const SyncedCard& card = it.value();
        QJsonObject written{
            {u"href"_s, card.href},
            {u"etag"_s, QString::fromUtf8(card.etag)},
            {u"file"_s, card.fileName},
            {u"stamp"_s,
             u"%1 %2 %3"_s.arg(card.stamp.size).arg(card.stamp.modified).arg(card.stamp.inode)},
        };
        // Written only when true; readState reads a missing key as false.
        if (card.photoOnlyThere)
            written.insert(u"photoOnlyThere"_s, true);
        cards.insert(it.key(), written);
    }
    const QJsonObject root{{u"book"_s, state.book.toString()},
                           {u"token"_s, QString::fromUtf8(state.token)},
                           {u"cards"_s, cards}};
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The state file is readable and writable by its owner only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // A short write returns false before commit, so the file written before is not replaced.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace carddav
