#include "Settings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString profilesFolderKey = u"profilesFolder"_s;

QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"guildkeep"_s, u"guildkeep"_s);
}

} // namespace

QString chosenProfilesFolder()
{
    return settings().value(profilesFolderKey).toString();
}

void setChosenProfilesFolder(const QString& folder)
{
    QSettings file = settings();
    if (folder.isEmpty())
        file.remove(profilesFolderKey);
    else
        file.setValue(profilesFolderKey, folder);
}
