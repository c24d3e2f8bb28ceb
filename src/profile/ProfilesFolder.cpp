#include "ProfilesFolder.h"

#include "text/ShownText.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace profile {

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

FolderChoice chooseFolder(const QStringList& named, const QString& programFolder,
                          const QString& dataFolder)
{
    FolderChoice choice;
    QStringList refusedPaths, reasons;
    for (const QString& folder : named) {
        if (folder.isEmpty())
            continue;
        QString path;
        if (const std::optional<QString> why = whyUnusable(folder, &path)) {
            refusedPaths.append(path);
            reasons.append(*why);
            continue;
        }
        choice.folder = {path, false};
        break;
    }
    // The program's folder only when it can be named as it is: never "/Profiles".
    if (choice.folder.path.isEmpty() && QDir::isAbsolutePath(programFolder)) {
        const QString profiles = QDir::cleanPath(programFolder + u"/Profiles"_s);
        if (!whyUnusable(profiles))
            choice.folder = {profiles, false};
    }
    if (choice.folder.path.isEmpty() && QDir::isAbsolutePath(dataFolder))
        choice.folder = {QDir::cleanPath(dataFolder + u"/Profiles"_s), true};

    for (qsizetype i = 0; i < refusedPaths.size(); ++i) {
        const QString instead =
            choice.folder.path.isEmpty()
                ? u"No other folder could be found for them."_s
                : u"Cards are kept in %1 instead."_s.arg(shownPath(choice.folder.path));
        choice.refused.append({Failure::ProfilesFolderUnusable,
                               u"The profiles folder %1 cannot be used: %2. %3"_s.arg(
                                   shownPath(refusedPaths[i]), reasons[i], instead)});
    }
    return choice;
}

} // namespace profile
