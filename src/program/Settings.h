#pragma once

#include <QString>

// The program's one settings file: ~/.config/guildkeep/guildkeep.conf on Linux.

// The profiles folder the user chose with Roster, Use Another Profiles Folder; empty for
// the default.
QString chosenProfilesFolder();
void setChosenProfilesFolder(const QString& folder);
