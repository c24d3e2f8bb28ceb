// Which folder the cards are kept in: each rule, each folder that cannot be used, and the
// choice kept in the settings file, under a home of the test's own.

#include "profile/ProfilesFolder.h"
#include "program/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class ProfilesFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rules_data();
    void rules();
    void unusableNamedFolderIsReported_data();
    void unusableNamedFolderIsReported();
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
    QTest::addColumn<QStringList>("namedFolders"); // the option's, then the setting's
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("madeWhenNeeded");

    const QString profiles = u"%1/Profiles"_s;
    QTest::newRow("the option first")
        << QStringList{u"@named"_s, u"@other"_s} << u"@program"_s << u"@named"_s << false;
    QTest::newRow("else the folder chosen earlier")
        << QStringList{QString(), u"@other"_s} << u"@program"_s << u"@other"_s << false;
    QTest::newRow("else the program's Profiles folder")
        << QStringList{QString(), QString()} << u"@program"_s << u"@program/Profiles"_s << false;
    QTest::newRow("else the user's data folder")
        << QStringList{QString(), QString()} << u"@other"_s << u"@data/Profiles"_s << true;
    QTest::newRow("a program folder that cannot be named is not used, never /Profiles")
        << QStringList{QString(), QString()} << QString() << u"@data/Profiles"_s << true;
    QTest::newRow("a relative program folder is not used either")
        << QStringList{QString(), QString()} << u"program"_s << u"@data/Profiles"_s << true;
}

void ProfilesFolderTest::rules()
{
    QFETCH(QStringList, namedFolders);
    QFETCH(QString, programFolder);
    QFETCH(QString, chosen);
    QFETCH(bool, madeWhenNeeded);
    const auto resolve = [this](QString text) {
        return text.replace(u"@program"_s, program)
            .replace(u"@named"_s, named)
            .replace(u"@other"_s, other)
            .replace(u"@data"_s, data);
    };
    for (QString& folder : namedFolders)
        folder = resolve(folder);

    // Run where "program/Profiles" names a folder, so that a relative program folder would
    // lead somewhere.
    const QString before = QDir::currentPath();
    QDir::setCurrent(place.path());
    const profile::FolderChoice choice =
        profile::chooseFolder(namedFolders, resolve(programFolder), data);
    QDir::setCurrent(before);
    QCOMPARE(choice.folder.path, resolve(chosen));
    QCOMPARE(choice.folder.makeWhenNeeded, madeWhenNeeded);
    QVERIFY(QDir::isAbsolutePath(choice.folder.path));
    QVERIFY(choice.refused.isEmpty());
    QVERIFY(!QFileInfo::exists(data)); // made only when a card is saved there
}

void ProfilesFolderTest::unusableNamedFolderIsReported_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << u"missing"_s << u"it does not exist"_s;
    QTest::newRow("a file") << u"a file"_s << u"it is not a folder"_s;
}

void ProfilesFolderTest::unusableNamedFolderIsReported()
{
    // Reported with its path and reason; the next choice is taken, and nothing is made.
    QFETCH(QString, folder);
    QFETCH(QString, why);
    const QString path = place.filePath(folder);
    if (folder == u"a file"_s) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto before = QDir(place.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const profile::FolderChoice choice = profile::chooseFolder({path, other}, program, data);
    QCOMPARE(choice.folder.path, other);
    QCOMPARE(choice.refused.size(), 1);
    const Failure& refused = choice.refused.first();
    QCOMPARE(refused.number, Failure::ProfilesFolderUnusable);
    QVERIFY2(refused.description.contains(path), qPrintable(refused.description));
    QVERIFY2(refused.description.contains(why), qPrintable(refused.description));
    QVERIFY2(refused.description.contains(u"kept in "_s + other), qPrintable(refused.description));
    QCOMPARE(QDir(place.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    // A relative name is the folder below the current one, as on any command line.
    QString absolute;
    QVERIFY(profile::whyUnusable(u"nowhere/Profiles"_s, &absolute));
    QCOMPARE(absolute, QDir::current().absoluteFilePath(u"nowhere/Profiles"_s));
}

void ProfilesFolderTest::choiceIsKeptInTheSettingsFile()
{
    // The test's home is its own: the settings file is ~/.config/guildkeep/guildkeep.conf.
    QCoreApplication::setApplicationName(u"guildkeep"_s);
    const QString file = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                         u"/guildkeep/guildkeep.conf"_s;
    QVERIFY2(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")), qPrintable(file));
    QCOMPARE(chosenProfilesFolder(), QString());

    setChosenProfilesFolder(named);
    QCOMPARE(chosenProfilesFolder(), named);
    QSettings written(file, QSettings::IniFormat);
    QCOMPARE(written.value(u"profilesFolder"_s).toString(), named);

    setChosenProfilesFolder({}); // back to the default
    QCOMPARE(chosenProfilesFolder(), QString());
    QVERIFY(!QSettings(file, QSettings::IniFormat).contains(u"profilesFolder"_s));
}

QTEST_GUILESS_MAIN(ProfilesFolderTest)
#include "tst_profilesfolder.moc"
