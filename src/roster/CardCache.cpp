#include "CardCache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <unicode/uversion.h>

using namespace Qt::StringLiterals;

namespace roster {
namespace {

constexpr quint32 magic = 0x474B4331; // "GKC1"
// Bounds: a cache larger than this, or of more cards, is not read.
constexpr qint64 maxCacheBytes = qint64(1) << 30;
constexpr quint32 maxCards = 2'000'000;

// What the kept sort keys depend on besides the cards.
QString keysMadeBy()
{
    return QLocale().name() + u" ICU "_s + QString::fromLatin1(U_ICU_VERSION);
}

QDataStream& operator<<(QDataStream& out, const MemberProfile& profile)
{
    for (const CardField& field : allFields)
        out << profile.*field.member;
    out << profile.uid << quint32(profile.kept.size());
    for (const CardItem& item : profile.kept)
        out << item.label << item.value;
    return out;
}

bool readProfile(QDataStream& in, MemberProfile& profile)
{
    for (const CardField& field : allFields)
        in >> profile.*field.member;
    quint32 kept = 0;
    in >> profile.uid >> kept;
    if (kept > 10'000)
        return false;
    for (quint32 i = 0; i < kept && in.status() == QDataStream::Ok; ++i) {
        CardItem item;
        in >> item.label >> item.value;
        profile.kept.append(item);
    }
    return in.status() == QDataStream::Ok;
}

} // namespace

QString cacheFileFor(const QString& cacheFolder, const QString& profilesFolder)
{
    const QByteArray name =
        QCryptographicHash::hash(profilesFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    return cacheFolder + u"/cards/"_s + QString::fromLatin1(name.left(32)) + u".cache"_s;
}

QHash<QString, Card> readCache(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxCacheBytes)
        return {};
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 mark = 0, count = 0;
    QString madeBy;
    in >> mark >> madeBy >> count;
    if (in.status() != QDataStream::Ok || mark != magic || madeBy != keysMadeBy() ||
        count > maxCards)
        return {};
    QHash<QString, Card> cards;
    cards.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        Card card;
        bool readable = false;
        in >> card.fileName >> card.stamp.size >> card.stamp.modified >> card.stamp.inode >>
            readable >> card.problem;
        if (readable) {
            MemberProfile profile;
            if (!readProfile(in, profile))
                return {};
            card.profile = std::make_shared<const MemberProfile>(std::move(profile));
        }
        in >> card.searchText >> card.userNameKey >> card.fileKey;
        if (in.status() != QDataStream::Ok || card.fileName.isEmpty() || card.fileKey.isEmpty())
            return {};
        cards.insert(card.fileName, std::move(card));
    }
    return in.atEnd() ? cards : QHash<QString, Card>();
}

bool writeCache(const QString& path, const QList<Card>& cards)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The cards are the user's: kept from other users as the profiles are.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    out << magic << keysMadeBy() << quint32(cards.size());
    for (const Card& card : cards) {
        out << card.fileName << card.stamp.size << card.stamp.modified << card.stamp.inode
            << bool(card.profile) << card.problem;
        if (card.profile)
            out << *card.profile;
        out << card.searchText << card.userNameKey << card.fileKey;
    }
    return out.status() == QDataStream::Ok && file.commit();
}

} // namespace roster
