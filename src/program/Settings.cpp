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

Result<QString> chosenProfilesFolder()
{
    const QVariant value = settings().value(profilesFolderKey);
    if (value.typeId() == QMetaType::QStringList) {
        return Failure{Failure::ProfilesFolderUnusable,
                       u"it names several folders, %1, where one is needed"_s.arg(
                           value.toStringList().join(u", "_s))};
    }
    return value.toString();
}

void setChosenProfilesFolder(const QString& folder)
{
    QSettings file = settings();
    if (folder.isEmpty())
        file.remove(profilesFolderKey);
    else
        file.setValue(profilesFolderKey, folder);
}

QString settingsFile()
{
    return settings().fileName();
}
