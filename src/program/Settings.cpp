/*
 * Keeps the program's settings in one user-scope file through QSettings, opened anew by each call
 * and written back as it goes out of scope: the chosen profiles folder, each profiles folder's
 * server under a group of its own, and the roster window's layout. Nothing is held between calls,
 * so a read sees what the last write left.
 */
#include "Settings.h"

#include <QCoreApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

const QString profilesFolderKey = u"profilesFolder"_s;

QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"guildkeep"_s, u"guildkeep"_s);
}

} // namespace

Result<QString> chosenProfilesFolder()
{
    const QVariant value = settings().value(profilesFolderKey);
    // A value the file holds as a list is refused rather than joined into one path that names no
    // folder.
    if (value.typeId() == QMetaType::QStringList) {
        return Failure{Failure::ProfilesFolderUnusable,
                       //: Why the settings' profiles folder is no folder; %1 lists the folders.
                       Words::tr("it names several folders, %1, where one is needed")
                           .arg(value.toStringList().join(u", "_s))};
    }
    // A missing key reads as an empty text, which stands for the default folder.
    return value.toString();
}

void setChosenProfilesFolder(const QString& folder)
{
    QSettings file = settings();
    // Empty removes the key, so the next read gives the default again rather than an empty value
    // kept.
    if (folder.isEmpty())
        file.remove(profilesFolderKey);
    else
        file.setValue(profilesFolderKey, folder);
}

namespace {

// Each folder's server under a group of its own, named by the folder's path.
QString serverGroup(const QString& profilesFolder)
{
    // Base64url without padding turns any path into one group name of letters, digits, '-' and
    // '_', with no slash to split it into nested groups: "/" becomes "servers/Lw".
    return u"servers/"_s + QString::fromLatin1(profilesFolder.toUtf8().toBase64(
                               QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

ServerSetting serverFor(const QString& profilesFolder)
{
    QSettings file = settings();
    file.beginGroup(serverGroup(profilesFolder));
    return {file.value(u"address"_s).toString(), file.value(u"userName"_s).toString(),
            file.value(u"book"_s).toString(), file.value(u"bookName"_s).toString()};
}

void setServerFor(const QString& profilesFolder, const ServerSetting& server)
{
    QSettings file = settings();
    // No address removes the folder's whole group, so serverFor then gives every field empty.
    if (server.address.isEmpty()) {
        file.remove(serverGroup(profilesFolder));
        return;
    }
    file.beginGroup(serverGroup(profilesFolder));
    file.setValue(u"address"_s, server.address);
    file.setValue(u"userName"_s, server.userName);
    file.setValue(u"book"_s, server.book);
    file.setValue(u"bookName"_s, server.bookName);
}

QString settingsFile()
{
    return settings().fileName();
}

WindowLayout rosterLayout()
{
    QSettings file = settings();
    file.beginGroup(u"roster"_s);
    return {file.value(u"geometry"_s).toByteArray(), file.value(u"columns"_s).toByteArray(),
            file.value(u"panel"_s).toByteArray()};
}

void setRosterLayout(const WindowLayout& layout)
{
    QSettings file = settings();
    file.beginGroup(u"roster"_s);
    file.setValue(u"geometry"_s, layout.geometry);
    file.setValue(u"columns"_s, layout.columns);
    file.setValue(u"panel"_s, layout.panel);
}
