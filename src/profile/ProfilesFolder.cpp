/*
 * Picks the folder the cards are kept in and words each refusal of a named one. userDataFolder
 * gives the platform's writable application data location, or nothing when it would sit just under
 * the root. whyUnusable resolves a folder against the current folder and tests, in order, that it
 * exists, is a folder and can be written to. chooseFolder tries the command-line option, then the
 * settings value, then the program's Profiles folder and last the data folder, each only while no
 * folder is chosen. Every refused named folder becomes one failure, and all of them end with the
 * same sentence saying where the cards went instead.
 */
#include "ProfilesFolder.h"

#include "program/Settings.h"
#include "text/ShownText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace profile {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ProfilesFolder)
};

} // namespace

QString userDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // With the home folder at the root, a data location such as "/.local/share/..." would land
    // just below "/", so the result is left empty and chooseFolder skips the data folder.
    if (QDir::homePath() == QDir::rootPath() &&
        QDir::cleanPath(data).startsWith(QDir::rootPath() + u".local/"_s))
        return {};
    return data;
}

std::optional<QString> whyUnusable(const QString& folder, QString* absolutePath)
{
    // cleanPath drops "." and "..", so a relative name run from /home/a, such as
    // "cards/../Profiles", becomes /home/a/Profiles.
    const QFileInfo info(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
    // Filled in even when the folder is refused, so the report can name the absolute path.
    if (absolutePath)
        *absolutePath = info.absoluteFilePath();
    if (!info.exists())
        return Words::tr("it does not exist");
    if (!info.isDir())
        return Words::tr("it is not a folder");
    if (!info.isWritable())
        return Words::tr("you cannot write to it");
    return std::nullopt;
}

FolderChoice chooseFolder(const QString& option, const Result<QString>& chosen,
                          const QString& programFolder, const QString& dataFolder)
{
    FolderChoice choice;
    QStringList refusedNames, reasons; // as the reports name them
    // Records a refusal in two parallel lists; on success it sets choice.folder, and its non-empty
    // path is what makes every later step skip. An empty shownName means the resolved path is
    // shown.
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
    //: %1 is the settings file.
    const QString inSettings = Words::tr("named in %1").arg(shownPath(settingsFile()));
    // An unreadable settings value is reported only when the option gave no folder; an empty value
    // is not a refusal, it just passes on to the next choice.
    if (choice.folder.path.isEmpty() && !chosen) {
        refusedNames.append(inSettings);
        reasons.append(chosen.error().description);
    } else if (choice.folder.path.isEmpty() && !chosen->isEmpty()) {
        // A relative path in the settings is refused rather than resolved against the current
        // folder.
        if (QDir::isAbsolutePath(*chosen)) {
            tryNamed(*chosen, {});
        } else {
            //: %1 is a folder; %2 the settings file.
            refusedNames.append(
                Words::tr("%1 named in %2").arg(shownPath(*chosen), shownPath(settingsFile())));
            reasons.append(Words::tr("it is not a whole path, beginning with \"/\""));
        }
    }
    // The program's folder only when it can be named as it is: never "/Profiles".
    if (choice.folder.path.isEmpty() && QDir::isAbsolutePath(programFolder)) {
        const QString profiles = QDir::cleanPath(programFolder + u"/Profiles"_s);
        if (!whyUnusable(profiles))
            choice.folder = {profiles, false};
    }
    // Not tested: makeWhenNeeded lets it be missing until the first save creates it.
    if (choice.folder.path.isEmpty() && QDir::isAbsolutePath(dataFolder))
        choice.folder = {QDir::cleanPath(dataFolder + u"/Profiles"_s), true};

    // Built after the last choice, so every report names the folder finally used.
    const QString instead =
        choice.folder.path.isEmpty()
            ? Words::tr("No other folder could be found for them.")
            : Words::tr("Cards are kept in %1 instead.").arg(shownPath(choice.folder.path));
    // Both lists grow together in tryNamed and the settings branches, so index i pairs a name with
    // its reason.
    for (qsizetype i = 0; i < refusedNames.size(); ++i) {
        //: %1 is a folder; %2 why not; %3 a sentence on where cards are kept instead.
        choice.refused.append({Failure::ProfilesFolderUnusable,
                               Words::tr("The profiles folder %1 cannot be used: %2. %3")
                                   .arg(refusedNames[i], reasons[i], instead)});
    }
    if (choice.folder.path.isEmpty()) {
        choice.refused.append(
            {Failure::ProfilesFolderMissing,
             Words::tr("There is nowhere to keep cards: the program's folder has no Profiles "
                       "folder you can write to, and no home folder of your own was found. Start "
                       "the program with --profiles and a folder.")});
    }
    return choice;
}

} // namespace profile
