#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

// The program's one settings file: ~/.config/guildkeep/guildkeep.conf on Linux.

// The profiles folder the user chose with Roster, Use Another Profiles Folder, as the file
// holds it; empty for the default. When the file holds something else there, such as a list
// of folders, why that is no folder.
Result<QString> chosenProfilesFolder();
void setChosenProfilesFolder(const QString& folder);

// Where the settings file is, for reports.
QString settingsFile();

// The address book a profiles folder is kept in step with; an empty address for none. The
// password is never here: it is in the desktop's keyring.
struct ServerSetting {
    QString address;
    QString userName;
    QString book; // the address book's address
    QString bookName;
    bool operator==(const ServerSetting&) const = default;
};
ServerSetting serverFor(const QString& profilesFolder);
void setServerFor(const QString& profilesFolder, const ServerSetting& server);

// A window's size and place, and the state of its parts, as the user left them; empty when
// not kept yet.
struct WindowLayout {
    QByteArray geometry;
    QByteArray columns;
    QByteArray panel;
};
WindowLayout rosterLayout();
void setRosterLayout(const WindowLayout& layout);

// The key the server's password is kept under in the keyring.
inline QString keyringKey(const ServerSetting& server)
{
    return server.userName + u'@' + server.address;
}
