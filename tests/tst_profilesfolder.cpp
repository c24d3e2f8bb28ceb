// Which folder the cards are kept in: each rule, each folder that cannot be used, and the
// choice kept in the settings file, under a home of the test's own.

#include "profile/ProfilesFolder.h"
#include "program/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Result<QString>)

class ProfilesFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rules_data();
    void rules();
    void unusableNamedFolderIsReported_data();
    void unusableNamedFolderIsReported();
    void aFolderOthersOwnIsNotWritable();
    void withoutAHomeThereIsNowhere();
    void choiceIsKeptInTheSettingsFile();

private:
    QTemporaryDir place;
    QString program, data, named, other;
};

void ProfilesFolderTest::initTestCase()
{
    program = place.filePath(u"program"_s);
    data = place.filePath(u"home/.local/share/guildkeep"_s);
    named = place.filePath(u"clan share"_s);
    other = place.filePath(u"other"_s);
    for (const QString& folder : {program + u"/Profiles"_s, named, other})
        QVERIFY(QDir().mkpath(folder));
}

void ProfilesFolderTest::rules_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("madeWhenNeeded");

    QTest::newRow("the option first")
        << u"@named"_s << u"@other"_s << u"@program"_s << u"@named"_s << false;
    QTest::newRow("else the folder chosen earlier")
        << QString() << u"@other"_s << u"@program"_s << u"@other"_s << false;
    QTest::newRow("else the program's Profiles folder")
        << QString() << QString() << u"@program"_s << u"@program/Profiles"_s << false;
    QTest::newRow("else the user's data folder")
        << QString() << QString() << u"@other"_s << u"@data/Profiles"_s << true;
    QTest::newRow("a program folder that cannot be named is not used, never /Profiles")
        << QString() << QString() << QString() << u"@data/Profiles"_s << true;
    QTest::newRow("a relative program folder is not used either")
        << QString() << QString() << u"program"_s << u"@data/Profiles"_s << true;
}

void ProfilesFolderTest::rules()
{
    QFETCH(QString, option);
    QFETCH(QString, setting);
    QFETCH(QString, programFolder);
    QFETCH(QString, chosen);
    QFETCH(bool, madeWhenNeeded);
    const auto resolve = [this](QString text) {
        return text.replace(u"@program"_s, program)
            .replace(u"@named"_s, named)
            .replace(u"@other"_s, other)
            .replace(u"@data"_s, data);
    };

    // Run where "program/Profiles" names a folder, so that a relative program folder would
    // lead somewhere.
    const QString before = QDir::currentPath();
    QDir::setCurrent(place.path());
    const profile::FolderChoice choice =
        profile::chooseFolder(resolve(option), resolve(setting), resolve(programFolder), data);
    QDir::setCurrent(before);
    QCOMPARE(choice.folder.path, resolve(chosen));
    QCOMPARE(choice.folder.makeWhenNeeded, madeWhenNeeded);
    QVERIFY(QDir::isAbsolutePath(choice.folder.path));
    QVERIFY(choice.refused.isEmpty());
    QVERIFY(!QFileInfo::exists(data)); // made only when a card is saved there
}

void ProfilesFolderTest::unusableNamedFolderIsReported_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<Result<QString>>("setting");
    QTest::addColumn<QString>("named"); // as the report names it
    QTest::addColumn<QString>("why");
    const QString missing = place.filePath(u"missing"_s);
    const QString file = place.filePath(u"a file"_s);
    QTest::newRow("missing") << missing << Result<QString>(QString()) << missing
                             << u"it does not exist"_s;
    QTest::newRow("a file") << file << Result<QString>(QString()) << file
                            << u"it is not a folder"_s;
    QTest::newRow("missing, in the settings file")
        << QString() << Result<QString>(missing) << missing << u"it does not exist"_s;
    QTest::newRow("relative, in the settings file")
        << QString() << Result<QString>(u"clan share"_s) << u"clan share named in "_s
        << u"it is not a whole path"_s;
    QTest::newRow("a list, in the settings file")
        << QString()
        << Result<QString>(Failure{Failure::ProfilesFolderUnusable,
                                   u"it names several folders, a, b, where one is needed"_s})
        << u"named in "_s << u"several folders"_s;
}

void ProfilesFolderTest::unusableNamedFolderIsReported()
{
    // Reported with its path and reason; the next choice is taken, and nothing is made.
    QFETCH(QString, option);
    QFETCH(Result<QString>, setting);
    QFETCH(QString, named);
    QFETCH(QString, why);
    QFile(place.filePath(u"a file"_s)).open(QIODevice::WriteOnly);
    const auto before = QDir(place.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // Run where a relative folder in the settings file would name one.
    const QString current = QDir::currentPath();
    QDir::setCurrent(place.path());
    const profile::FolderChoice choice = profile::chooseFolder(option, setting, program, data);
    QDir::setCurrent(current);
    QCOMPARE(choice.folder.path, program + u"/Profiles"_s);
    QCOMPARE(choice.refused.size(), 1);
    const Failure& refused = choice.refused.first();
    QCOMPARE(refused.number, Failure::ProfilesFolderUnusable);
    QVERIFY2(refused.description.contains(named), qPrintable(refused.description));
    QVERIFY2(refused.description.contains(why), qPrintable(refused.description));
    QVERIFY2(refused.description.contains(u"kept in "_s + program + u"/Profiles"_s),
             qPrintable(refused.description));
    QCOMPARE(QDir(place.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    // A relative name on the command line is the folder below the current one.
    QString absolute;
    QVERIFY(profile::whyUnusable(u"nowhere/Profiles"_s, &absolute));
    QCOMPARE(absolute, QDir::current().absoluteFilePath(u"nowhere/Profiles"_s));
}

void ProfilesFolderTest::aFolderOthersOwnIsNotWritable()
{
    // A folder of root's that others may only read. Permission bits do not stop root, so
    // as root the question is asked by an ordinary user, in a process of its own.
    QTemporaryDir open;
    QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadOther |
                                                   QFile::ExeOther));
    const QString folder = open.filePath(u"read only"_s);
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther));
    const auto refusedAsUnwritable = [&] {
        const std::optional<QString> why = profile::whyUnusable(folder);
        return why && *why == u"you cannot write to it"_s;
    };
    if (geteuid() != 0) {
        QVERIFY(refusedAsUnwritable());
        return;
    }
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const bool asOther = setgid(65534) == 0 && setuid(65534) == 0;
        _exit(asOther && refusedAsUnwritable() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void ProfilesFolderTest::withoutAHomeThereIsNowhere()
{
    // No folder named, no program folder to write to, no data folder: the program says so
    // rather than keeping cards at the top of the file system.
    const profile::FolderChoice choice = profile::chooseFolder({}, QString(), QString(), QString());
    QVERIFY(choice.folder.path.isEmpty());
    QCOMPARE(choice.refused.size(), 1);
    QCOMPARE(choice.refused.first().number, Failure::ProfilesFolderMissing);
    QVERIFY(choice.refused.first().description.contains(u"nowhere to keep cards"_s));

    const QByteArray home = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString unset = profile::userDataFolder();
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", data);
    QCOMPARE(unset, QString());
    QVERIFY(profile::userDataFolder().startsWith(QString::fromLocal8Bit(data)));
}

void ProfilesFolderTest::choiceIsKeptInTheSettingsFile()
{
    // The test's home is its own: the settings file is ~/.config/guildkeep/guildkeep.conf.
    QCoreApplication::setApplicationName(u"guildkeep"_s);
    const QString file = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                         u"/guildkeep/guildkeep.conf"_s;
    QVERIFY2(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")), qPrintable(file));
    QCOMPARE(*chosenProfilesFolder(), QString());

    setChosenProfilesFolder(named);
    QCOMPARE(*chosenProfilesFolder(), named);
    QSettings written(file, QSettings::IniFormat);
    QCOMPARE(written.value(u"profilesFolder"_s).toString(), named);

    setChosenProfilesFolder({}); // back to the default
    QCOMPARE(*chosenProfilesFolder(), QString());
    QVERIFY(!QSettings(file, QSettings::IniFormat).contains(u"profilesFolder"_s));

    // Edited by hand into a list: no folder, and why.
    QSettings(file, QSettings::IniFormat).setValue(u"profilesFolder"_s, QStringList{named, other});
    const Result<QString> list = chosenProfilesFolder();
    QVERIFY(!list);
    QVERIFY(list.error().description.contains(u"several folders"_s));
    setChosenProfilesFolder({});
}

QTEST_GUILESS_MAIN(ProfilesFolderTest)
#include "tst_profilesfolder.moc"
