#include "ProfilesFolder.h"

#include "program/Settings.h"
#include "text/ShownText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace profile {

QString userDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (QDir::homePath() == QDir::rootPath() &&
        QDir::cleanPath(data).startsWith(QDir::rootPath() + u".local/"_s))
        return {};
    return data;
}

std::optional<QString> whyUnusable(const QString& folder, QString* absolutePath)
{
    const QFileInfo info(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
    if (absolutePath)
        *absolutePath = info.absoluteFilePath();
    if (!info.exists())
        return u"it does not exist"_s;
    if (!info.isDir())
        return u"it is not a folder"_s;
    if (!info.isWritable())
        return u"you cannot write to it"_s;
    return std::nullopt;
}

FolderChoice chooseFolder(const QString& option, const Result<QString>& chosen,
                          const QString& programFolder, const QString& dataFolder)
{
    FolderChoice choice;
    QStringList refusedNames, reasons; // as the reports name them
    const auto tryNamed = [&](const QString& folder, const QString& shownName) {
        QString path;
        if (const std::optional<QString> why = whyUnusable(folder, &path)) {
            refusedNames.append(shownName.isEmpty() ? shownPath(path) : shownName);
            reasons.append(*why);
            return;
        }
        choice.folder = {path, false};
    };
    if (!option.isEmpty())
        tryNamed(option, {});
    // The settings file is read wherever the program was started: a folder it names must
    // not depend on that.
    const QString inSettings = u"named in %1"_s.arg(shownPath(settingsFile()));
    if (choice.folder.path.isEmpty() && !chosen) {
        refusedNames.append(inSettings);
        reasons.append(chosen.error().description);
    } else if (choice.folder.path.isEmpty() && !chosen->isEmpty()) {
        if (QDir::isAbsolutePath(*chosen)) {
            tryNamed(*chosen, {});
        } else {
            refusedNames.append(u"%1 %2"_s.arg(shownPath(*chosen), inSettings));
            reasons.append(u"it is not a whole path, beginning with \"/\""_s);
        }
    }
    // The program's folder only when it can be named as it is: never "/Profiles".
    if (choice.folder.path.isEmpty() && QDir::isAbsolutePath(programFolder)) {
        const QString profiles = QDir::cleanPath(programFolder + u"/Profiles"_s);
        if (!whyUnusable(profiles))
            choice.folder = {profiles, false};
    }
    if (choice.folder.path.isEmpty() && QDir::isAbsolutePath(dataFolder))
        choice.folder = {QDir::cleanPath(dataFolder + u"/Profiles"_s), true};

    const QString instead =
        choice.folder.path.isEmpty()
            ? u"No other folder could be found for them."_s
            : u"Cards are kept in %1 instead."_s.arg(shownPath(choice.folder.path));
    for (qsizetype i = 0; i < refusedNames.size(); ++i) {
        choice.refused.append({Failure::ProfilesFolderUnusable,
                               u"The profiles folder %1 cannot be used: %2. %3"_s.arg(
                                   refusedNames[i], reasons[i], instead)});
    }
    if (choice.folder.path.isEmpty()) {
        choice.refused.append({Failure::ProfilesFolderMissing,
                               u"There is nowhere to keep cards: the program's folder has no "
                               "Profiles folder you can write to, and no home folder of your own "
                               "was found. Start the program with --profiles and a folder."_s});
    }
    return choice;
}

} // namespace profile
