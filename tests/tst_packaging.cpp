// Installing, the update archive, and publishing a release to an update site that the
// real update check then reads.

#include "support/HttpServer.h"
#include "text/ShownText.h"
#include "update/UpdateCheck.h"
#include "web/FetchText.h"
#include "web/WebFetch.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Both macros are given at build time. Scripts and sources used here are found under SOURCE_DIR,
// and built outputs such as guildkeep and install_manifest.txt under BUILD_DIR.
const QString sourceDir = QStringLiteral(SOURCE_DIR);
const QString buildDir = QStringLiteral(BUILD_DIR);

// Runs a command to its end; its output goes into the test log when it fails.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    // Both streams are merged so the text comes back in the order it was written, for the failure
    // log and for callers that search it.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Five minutes allows for a cmake build. A command still running after that counts as failed,
    // and its output is not read.
    if (!process.waitForFinished(300'000)) {
        qWarning() << program << "did not finish";
        return false;
    }
    const QByteArray printed = process.readAll();
    // The output is handed back even when the command fails, so callers such as
    // runLeavesARunningCopyAlone can check why it refused.
    if (output)
        *output = printed;
    // A crash and a nonzero exit code both count as failure.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(u' ') << "failed:\n" << printed;
        return false;
    }
    return true;
}

// The width and height a PNG file's header gives.
QSize pngSize(const QByteArray& start)
{
    // With fewer than 24 bytes the width and height cannot be reached. Without the PNG signature
    // the result is an empty QSize, which no real size compares equal to.
    if (start.size() < 24 || !start.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    // Reads the four bytes at `at` as one big-endian unsigned number, as PNG stores them. For
    // example, bytes 00 00 01 00 give 256.
    const auto number = [&](int at) {
        return (uchar(start[at]) << 24) | (uchar(start[at + 1]) << 16) |
               (uchar(start[at + 2]) << 8) | uchar(start[at + 3]);
    };
    // The width is at offset 16 and the height at 20: after the 8-byte signature come the first
    // chunk's 4-byte length and 4-byte type, and then its data.
    return QSize(int(number(16)), int(number(20)));
}

// Every file and folder below `root`, as paths relative to it.
QStringList entriesBelow(const QString& root)
{
    QStringList entries;
    // Hidden and system entries are listed too, so a leftover dotfile or special file shows up in
    // a comparison; NoDotAndDotDot keeps "." and ".." out.
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(root).relativeFilePath(it.next()));
    // Sorted, so two listings of the same tree compare equal whatever order the iterator walked
    // them in.
    entries.sort();
    return entries;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, and the caller's comparison then fails on
    // it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString archiveName()
{
    QFile file(buildDir + u"/update-archive-name.txt"_s);
    // Trimmed because the trailing line break is not part of the name. The result is empty when
    // the build has not written the file.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

class PackagingTest : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void filesNamedAreImported();
    void aLargeRosterBeginsWithALargeHeap();
    void helpListsExactlyTheOptions();
    void programFolderThatCannotBeNamed();
    void programFolderThatCannotBeWritten();
    void demoSiteHoldsItsPortAlone();
    void runLeavesARunningCopyAlone();
    void packageIsBuiltOnlyForARealSite_data();
    void packageIsBuiltOnlyForARealSite();
    void buildSettingsAreChecked_data();
    void buildSettingsAreChecked();
    void installGivesAWorkingProgramFolder();
    void desktopEntryLaunchesThroughGLib_data();
    void desktopEntryLaunchesThroughGLib();
    void uninstallLeavesThePrefixAsItWas_data();
    void uninstallLeavesThePrefixAsItWas();
    void archiveHoldsTheProgramFolder();
    void publishedSiteIsReadByTheUpdateCheck();
    void publishRefuses_data();
    void publishRefuses();
    void updateCheckHonoursTheProxyVariables();
};

// Starts the built program with the arguments, without a display and with a home of its
// own unless `environment` says otherwise; what it printed, both streams together.
struct Run {
    // Stays -1 when the program did not finish in time or did not exit normally, and no expected
    // exit code in the tests is -1.
    int exitCode = -1;
    QString printed;
};
Run runProgram(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment)
{
    // Channels are not merged here: all standard output comes first in `printed`, then all
    // standard error, not interleaved as written.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit)
        return {}; // an abort is a failure too
    // fromLocal8Bit decodes the output with the locale's encoding.
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput() +
                                                       process.readAllStandardError())};
}

QProcessEnvironment withoutDisplay(const QString& home)
{
    // Starts from the caller's environment. The two removals leave no platform or Wayland display
    // for the program to pick up, so it must use DISPLAY. The data and config folders go under
    // `home` so the real user's files are neither read nor written.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"DISPLAY"_s, u":4321"_s); // where no X server listens
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
    return environment;
}

void PackagingTest::commandLine_data()
{
    QTest::addColumn<QString>("platform"); // empty: no display can be reached
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed"); // part of what it prints
    QTest::addColumn<int>("lines");       // how many lines it prints; 0: any number

    // What answers in text needs no display.
    QTest::newRow("--version") << QString() << QStringList{u"--version"_s} << 0
                               << u"guildkeep 2.0.0\n"_s << 1;
    // Lines of --help are not counted, since its length depends on the options and the folder it
    // names.
    QTest::newRow("--help") << QString() << QStringList{u"--help"_s} << 0 << u"-v, --version"_s
                            << 0;
    QTest::newRow("-h") << QString() << QStringList{u"-h"_s} << 0 << u"Usage:"_s << 0;
    // An empty platform keeps QT_QPA_PLATFORM removed, so the program tries the DISPLAY that
    // withoutDisplay set, reports one line and exits 1.
    QTest::newRow("no display") << QString() << QStringList() << 1
                                << u"guildkeep: cannot open a window: no display could be reached"_s
                                << 1;
    // QT_QPA_PLATFORM names a plugin that cannot be loaded; the message quotes the name back.
    QTest::newRow("a window system that is not installed")
        << u"bogus"_s << QStringList() << 1
        << u"guildkeep: cannot open a window: there is no window system plugin \"bogus\""_s << 1;
    // Refused before anything looks for a display: the plugin is never asked for.
    QTest::newRow("unknown option")
        << u"bogus"_s << QStringList{u"--bogus"_s} << 1 << u"Unknown option 'bogus'"_s << 2;
    // Refused with the same two lines and exit code as any other unknown option: the program
    // accepts no Qt-style "-platform" argument.
    QTest::newRow("a toolkit option is not the program's")
        << u"bogus"_s << QStringList{u"-platform"_s, u"xcb"_s} << 1 << u"Unknown options"_s << 2;
    // Exit 1 and two lines, like the other refused options.
    QTest::newRow("--profiles without its folder")
        << u"bogus"_s << QStringList{u"--profiles"_s} << 1 << u"Missing value after"_s << 2;
    // Files are taken for an import, which needs the window.
    QTest::newRow("a file")
        << u"bogus"_s << QStringList{u"contacts.vcf"_s} << 1
        << u"guildkeep: cannot open a window: there is no window system plugin \"bogus\""_s << 1;
    // A sync without a window: it says why it cannot sync, and fails.
    QTest::newRow("--sync without a server") << u"bogus"_s << QStringList{u"--sync"_s} << 1
                                             << u"no address book server is set for"_s << 1;
    // Said as the window says it, with the folder used instead.
    QTest::newRow("--help with a folder that cannot be used")
        << QString() << QStringList{u"--profiles"_s, u"/nonexistent/cards"_s, u"--help"_s} << 0
        << u"The profiles folder /nonexistent/cards cannot be used: it does not exist. Cards "
           "are kept in "_s
        << 0;
}

void PackagingTest::commandLine()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    QFETCH(int, lines);
    // Each row gets a home of its own, which is removed when the row ends.
    QTemporaryDir home;
    QProcessEnvironment environment = withoutDisplay(home.path());
    // Only a nonempty platform is set; an empty one stays removed by withoutDisplay.
    if (!platform.isEmpty())
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    const Run run = runProgram(buildDir + u"/guildkeep"_s, arguments, environment);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.printed.contains(printed), qPrintable(run.printed));
    // Counts '\n' characters. For example, --version must print exactly "guildkeep 2.0.0\n", which
    // is one line.
    if (lines > 0)
        QVERIFY2(run.printed.count(u'\n') == lines, qPrintable(run.printed));
}

void PackagingTest::filesNamedAreImported()
{
    // Started as a file manager starts it for a vCard, from the file's folder: its cards
    // come into the profiles folder.
    QTemporaryDir work;
    // The profiles folder must exist before the start, because --profiles names it.
    QVERIFY(QDir(work.path()).mkdir(u"cards"_s));
    QFile vcard(work.filePath(u"contacts.vcf"_s));
    QVERIFY(vcard.open(QIODevice::WriteOnly));
    // CRLF line ends as vCard 3.0 uses them. The nickname is written as UTF-8 bytes, and the file
    // expected below carries it as its name.
    vcard.write("BEGIN:VCARD\r\nVERSION:3.0\r\nNICKNAME:Zo\xC3\xAB\r\nFN:Zo\xC3\xAB Adler\r\n"
                "END:VCARD\r\n");
    vcard.close();
    QProcessEnvironment environment = withoutDisplay(work.filePath(u"home"_s));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess program;
    program.setProcessEnvironment(environment);
    // The working directory is the file's folder, so the relative name "contacts.vcf" resolves
    // there.
    program.setWorkingDirectory(work.path());
    program.start(buildDir + u"/guildkeep"_s,
                  {u"--profiles"_s, work.filePath(u"cards"_s), u"contacts.vcf"_s});
    QVERIFY(program.waitForStarted());
    // Waits up to 30 seconds for the imported card. The program is then killed, since the test
    // needs only the import.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(work.filePath(u"cards/Zoë.txt"_s)), 30'000);
    program.kill();
    program.waitForFinished();
}

void PackagingTest::aLargeRosterBeginsWithALargeHeap()
{
    QFile hugePages(u"/sys/kernel/mm/transparent_hugepage/enabled"_s);
    // The bracketed word in that sysfs file is the selected mode; "[never]" means no transparent
    // huge pages, so the test is skipped.
    if (!hugePages.open(QIODevice::ReadOnly) || hugePages.readAll().contains("[never]"))
        QSKIP("this system gives no huge pages");
    // The cache a run with many cards left (its size is what counts): the program begins
    // again asking glibc for its heap in huge pages, as its environment shows, under its own
    // name and with its arguments: the vCard named comes in. Run by naming it to the dynamic
    // loader, it goes on as it is: begun again, the loader would take the vCard for the
    // program to run.
    const QString loader = u"/lib64/ld-linux-x86-64.so.2"_s;
    // Two rounds: the program started directly, then started by naming it to the dynamic loader.
    for (const bool throughLoader : {false, true}) {
        if (throughLoader && !QFileInfo::exists(loader))
            QSKIP("no x86-64 dynamic loader here");
        QTemporaryDir work;
        QVERIFY(QDir().mkpath(work.filePath(u"cache/guildkeep/cards"_s)));
        QVERIFY(QDir().mkpath(work.filePath(u"cards"_s)));
        QFile cache(work.filePath(u"cache/guildkeep/cards/0.cache"_s));
        // resize sets the cache file to 16 MiB, filled with zero bytes; only its size is set here.
        QVERIFY(cache.open(QIODevice::WriteOnly) && cache.resize(16 * 1024 * 1024));
        QFile vcard(work.filePath(u"contacts.vcf"_s));
        QVERIFY(vcard.open(QIODevice::WriteOnly));
        vcard.write("BEGIN:VCARD\r\nVERSION:3.0\r\nNICKNAME:Mira\r\nEND:VCARD\r\n");
        vcard.close();
        QProcessEnvironment environment = withoutDisplay(work.filePath(u"home"_s));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_CACHE_HOME"_s, work.filePath(u"cache"_s));
        // Removed so that any GLIBC_TUNABLES found in the program's environment later must have
        // been set by the program itself.
        environment.remove(u"GLIBC_TUNABLES"_s);
        QProcess program;
        program.setProcessEnvironment(environment);
        const QStringList arguments = {u"--profiles"_s, work.filePath(u"cards"_s),
                                       vcard.fileName()};
        if (throughLoader)
            program.start(loader, QStringList{buildDir + u"/guildkeep"_s} + arguments);
        else
            program.start(buildDir + u"/guildkeep"_s, arguments);
        QVERIFY(program.waitForStarted());
        // The imported card shows the program got past its start, and past a restart if it made
        // one, with its arguments intact.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(work.filePath(u"cards/Mira.txt"_s)), 30'000);
        // /proc/<pid>/environ holds the environment of the process image now running,
        // NUL-separated, so it shows what a re-executed program began with.
        QFile environ(u"/proc/%1/environ"_s.arg(program.processId()));
        QVERIFY(environ.open(QIODevice::ReadOnly));
        const QByteArray begunWith = environ.read(1024 * 1024);
        // Started directly, both variables must be present; started through the loader, neither
        // may be.
        QCOMPARE(begunWith.contains("GLIBC_TUNABLES=glibc.malloc.hugetlb=1"), !throughLoader);
        QCOMPARE(begunWith.contains("GUILDKEEP_BEGUN_AGAIN=1"), !throughLoader);
        if (!throughLoader) {
            // /proc/<pid>/comm holds the process name followed by a line break.
            QFile name(u"/proc/%1/comm"_s.arg(program.processId()));
            QVERIFY(name.open(QIODevice::ReadOnly));
            QCOMPARE(name.readAll(), "guildkeep\n");
        }
        // Killed each round. The round's QTemporaryDir is removed when the loop body ends.
        program.kill();
        program.waitForFinished();
    }
}

void PackagingTest::helpListsExactlyTheOptions()
{
    // No --help-all and no toolkit options; beside --profiles, the folder in use.
    QTemporaryDir home;
    // The space in the name checks that a folder path with a space is printed as it is.
    const QString shared = home.filePath(u"clan share"_s);
    QVERIFY(QDir().mkpath(shared));
    // Without --profiles the folder shown is buildDir/Profiles, beside the built program; with
    // --profiles it is the folder named.
    for (const auto& [arguments, folder] :
         {std::pair{QStringList{u"--help"_s}, buildDir + u"/Profiles"_s},
          std::pair{QStringList{u"--help"_s, u"--profiles"_s, shared}, shared}}) {
        const Run run =
            runProgram(buildDir + u"/guildkeep"_s, arguments, withoutDisplay(home.path()));
        QCOMPARE(run.exitCode, 0);
        QStringList options;
        for (const QString& line : run.printed.split(u'\n')) {
            // Option lines start with two spaces and a dash. simplified collapses every run of
            // spaces, and the first two words are taken. For example, "  -h, --help   Displays
            // help" gives "-h, --help", while --sync, which takes no value, brings the first word
            // of its description, "Syncs".
            if (line.startsWith(u"  -"_s))
                options.append(line.simplified().section(u"  "_s, 0, 0).section(u' ', 0, 1));
        }
        QCOMPARE(options, QStringList({u"-h, --help"_s, u"-v, --version"_s,
                                       u"--profiles <folder>"_s, u"--sync Syncs"_s}));
        // Compared after simplified, so a path wrapped across lines in the help text still
        // matches.
        QVERIFY2(run.printed.simplified().contains(u"They are kept in "_s + folder),
                 qPrintable(run.printed));
    }
}

void PackagingTest::programFolderThatCannotBeNamed()
{
    // The program in "caf" + the byte E9, not UTF-8, beside a Profiles folder: that folder is
    // never used (before, the cards went to /Profiles); the user's data folder is.
    QTemporaryDir place;
    // Runs in `place`: printf writes the byte as an octal escape to make the folder name, the
    // program is copied in and run with --help, and its status is kept so the folder can be
    // removed before exiting with that status.
    const QString script =
        u"cd \"$1\" && folder=$(printf 'caf\\351') && mkdir -p \"$folder/Profiles\" && "
        "cp \"$2\" \"$folder/guildkeep\" && \"./$folder/guildkeep\" --help; status=$?; "
        "rm -rf \"$folder\"; exit $status"_s; // the temporary folder cannot remove that name
    // In "sh -c" the word after the script becomes $0, so place.path() is $1 and the built program
    // is $2.
    const Run run = runProgram(u"/bin/sh"_s,
                               {u"-c"_s, script, u"sh"_s, place.path(), buildDir + u"/guildkeep"_s},
                               withoutDisplay(place.path()));
    QCOMPARE(run.exitCode, 0);
    // withoutDisplay set XDG_DATA_HOME to place/data, so the user's data folder is
    // place/data/guildkeep/Profiles.
    QVERIFY2(run.printed.simplified().contains(u"They are kept in "_s + place.path() +
                                               u"/data/guildkeep/Profiles."_s),
             qPrintable(run.printed));
}

void PackagingTest::programFolderThatCannotBeWritten()
{
    // Installed for everyone, the program's Profiles folder is not the user's to write:
    // an ordinary user's cards go to their own data folder.
    if (geteuid() != 0 || QStandardPaths::findExecutable(u"setpriv"_s).isEmpty())
        QSKIP("needs root, to start the program as another user");
    QTemporaryDir place;
    // Others may read and enter `place` but not write in it, so the other user can reach the
    // program without being able to write anywhere on the way.
    QVERIFY(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
    const QString program = place.filePath(u"lib/guildkeep"_s);
    QVERIFY(QDir().mkpath(program + u"/Profiles"_s));
    QVERIFY(QFile::copy(buildDir + u"/guildkeep"_s, program + u"/guildkeep"_s));
    for (const QString& folder : {place.filePath(u"lib"_s), program, program + u"/Profiles"_s})
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    // setpriv starts the program with another user and group id and with no supplementary groups,
    // so the folders' owner permissions do not apply to it.
    const Run run = runProgram(u"setpriv"_s,
                               {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s,
                                program + u"/guildkeep"_s, u"--help"_s},
                               withoutDisplay(u"/nonexistent"_s));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.printed.simplified().contains(
                 u"They are kept in /nonexistent/data/guildkeep/Profiles."_s),
             qPrintable(run.printed));
}

void PackagingTest::demoSiteHoldsItsPortAlone()
{
    const QString server = buildDir + u"/tools/site-server"_s;
    if (!QFileInfo::exists(server))
        QSKIP("the demo site's server is not built (GUILDKEEP_DEMO_SITE)");
    QTemporaryDir site;
    // The port comes from closedPort(); both servers are given the same one.
    const QString port = QString::number(closedPort());
    QProcess first;
    first.start(server, {site.path(), port});
    // The first server must print its "listening" line before the second starts, so the port is
    // already held when the second tries it.
    QVERIFY(first.waitForReadyRead(10'000));
    QVERIFY(first.readAllStandardOutput().startsWith("listening"));

    QProcess second;
    second.start(server, {site.path(), port});
    QVERIFY(second.waitForFinished(10'000));
    // The second server ends on its own with exit code 1 and says why on standard error.
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(second.readAllStandardError().contains("taken by another program"));
    first.kill();
    first.waitForFinished();
}

void PackagingTest::runLeavesARunningCopyAlone()
{
    // Another copy of scripts/run.sh serves the demo site on port 8642: a second one says
    // so before it builds or publishes anything over the first one's files.
    QTcpServer first;
    first.listen(QHostAddress::LocalHost, 8642); // or another program holds it already
    QTemporaryDir checkout;
    QVERIFY(QDir().mkpath(checkout.filePath(u"scripts"_s)));
    // A checkout holding only run.sh; anything the script built would appear as build-demo beside
    // it.
    QVERIFY(QFile::copy(sourceDir + u"/scripts/run.sh"_s, checkout.filePath(u"scripts/run.sh"_s)));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, u":4321"_s);
    QByteArray printed;
    // The script must fail; its output is kept so the message can be checked.
    QVERIFY(!run(u"/bin/sh"_s, {checkout.filePath(u"scripts/run.sh"_s)}, &printed, environment));
    QVERIFY2(printed.contains("port 8642 of 127.0.0.1") && printed.contains("is taken"),
             printed.constData());
    // No build-demo folder: the script stopped before building anything.
    QVERIFY(!QFileInfo::exists(checkout.filePath(u"build-demo"_s)));

    // A copy still building holds no port yet, but its lock.
    first.close();
    QProcess building;
    // flock holds build-demo.lock for 30 seconds while running sleep, as a copy still building
    // would.
    building.start(u"flock"_s, {checkout.filePath(u"build-demo.lock"_s), u"sleep"_s, u"30"_s});
    QVERIFY(building.waitForStarted());
    // Waits until a non-blocking flock fails, which proves the lock is held. Otherwise the script
    // could run before flock has taken it.
    QTRY_VERIFY(!run(u"flock"_s, {u"-n"_s, checkout.filePath(u"build-demo.lock"_s), u"true"_s}));
    QVERIFY(!run(u"/bin/sh"_s, {checkout.filePath(u"scripts/run.sh"_s)}, &printed, environment));
    QVERIFY2(printed.contains("another copy of scripts/run.sh"), printed.constData());
    QVERIFY(!QFileInfo::exists(checkout.filePath(u"build-demo"_s)));
    // Ends the lock holder; the lock is released with it.
    building.kill();
    building.waitForFinished();
}

void PackagingTest::packageIsBuiltOnlyForARealSite_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("why");
    // Every row must end with exit code 2 and print its reason.
    QTest::newRow("no site") << QStringList() << u"name the update site"_s;
    QTest::newRow("the demo site")
        << QStringList{u"--site"_s, u"http://127.0.0.1:8642"_s} << u"is not https://"_s;
    QTest::newRow("plain http") << QStringList{u"--site"_s, u"http://updates.example.org"_s}
                                << u"is not https://"_s;
    // The "--site=" form is checked as well as the form with the value as a separate argument.
    QTest::newRow("loopback over https")
        << QStringList{u"--site=https://127.0.0.1:8642"_s} << u"is this machine"_s;
    QTest::newRow("localhost") << QStringList{u"--site"_s, u"https://LocalHost"_s}
                               << u"is this machine"_s;
    QTest::newRow("IPv6 loopback")
        << QStringList{u"--site"_s, u"https://[::1]:8443"_s} << u"is this machine"_s;
    // Other ways to say this machine, known by where they lead.
    QTest::newRow("IPv6 loopback written long")
        << QStringList{u"--site=https://[0::1]"_s} << u"is this machine"_s;
    QTest::newRow("any address") << QStringList{u"--site=https://[::]"_s} << u"is this machine"_s;
    QTest::newRow("a number") << QStringList{u"--site=https://0x7f000001"_s}
                              << u"is this machine"_s;
    QTest::newRow("ip6-localhost")
        << QStringList{u"--site=https://ip6-localhost"_s} << u"is this machine"_s;
}

void PackagingTest::packageIsBuiltOnlyForARealSite()
{
    // Refused before anything is installed, configured or built.
    QFETCH(QStringList, arguments);
    QFETCH(QString, why);
    QProcess package;
    package.setProcessChannelMode(QProcess::MergedChannels);
    package.start(sourceDir + u"/scripts/package.sh"_s, arguments);
    QVERIFY(package.waitForFinished(30'000));
    const QString printed = QString::fromUtf8(package.readAll());
    QCOMPARE(package.exitCode(), 2);
    QVERIFY2(printed.contains(why), qPrintable(printed));
    // No "Installing" in the output: the refusal came before the install step.
    QVERIFY2(!printed.contains(u"Installing"_s), qPrintable(printed));
}

void PackagingTest::buildSettingsAreChecked_data()
{
    QTest::addColumn<QString>("site");    // empty: the default
    QTest::addColumn<QString>("version"); // project(VERSION); empty: as it is
    QTest::addColumn<QString>("refusal"); // part of the message; empty: configures

    const QString badSite = u"which is not a site address"_s;
    // Rows with an empty refusal must configure; the others must fail with their message.
    QTest::newRow("the defaults") << QString() << QString() << QString();
    QTest::newRow("https, a port and a hyphen")
        << u"https://updates-1.example.org:8443"_s << QString() << QString();
    QTest::newRow("IPv6") << u"http://[::1]:8642"_s << QString() << QString();
    QTest::newRow("a path") << u"http://127.0.0.1:8642/VLKRroster"_s << QString() << badSite;
    QTest::newRow("a trailing slash") << u"https://updates.example.org/"_s << QString() << badSite;
    QTest::newRow("a space") << u"https://updates example.org"_s << QString() << badSite;
    QTest::newRow("another scheme") << u"ftp://updates.example.org"_s << QString() << badSite;
    QTest::newRow("no host") << u"https://"_s << QString() << badSite;
    QTest::newRow("a user") << u"https://clan@updates.example.org"_s << QString() << badSite;
    QTest::newRow("port 65536") << u"http://127.0.0.1:65536"_s << QString() << badSite;
    QTest::newRow("not an IPv4 address") << u"http://127.0.1"_s << QString() << badSite;
    QTest::newRow("an octet over 255") << u"http://256.0.0.1"_s << QString() << badSite;

    const QString badVersion = u"2.10.0 would read as 2.100"_s;
    // Each version part must be a single digit; the other rows expect the badVersion message.
    QTest::newRow("one-digit parts") << QString() << u"2.1.5"_s << QString();
    QTest::newRow("a minor of two digits") << QString() << u"2.10.0"_s << badVersion;
    QTest::newRow("a patch of two digits") << QString() << u"2.1.10"_s << badVersion;
    QTest::newRow("no patch") << QString() << u"2.1"_s << badVersion;
}

void PackagingTest::buildSettingsAreChecked()
{
    QFETCH(QString, site);
    QFETCH(QString, version);
    QFETCH(QString, refusal);
    // A source tree of its own: the real one but for CMakeLists.txt, whose version may differ.
    QTemporaryDir work;
    const QString source = work.filePath(u"source"_s);
    QVERIFY(QDir().mkpath(source));
    // Every top-level entry of the real source is linked in, except CMakeLists.txt and anything
    // starting with "build", so build folders are left out and the real CMakeLists.txt is never
    // changed.
    for (const QFileInfo& entry :
         QDir(sourceDir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.fileName() != u"CMakeLists.txt"_s && !entry.fileName().startsWith(u"build"_s))
            QVERIFY(QFile::link(entry.filePath(), source + u'/' + entry.fileName()));
    }
    QByteArray lists = readAll(sourceDir + u"/CMakeLists.txt"_s);
    const QByteArray projectLine = "project(Guildkeep VERSION 2.0.0 ";
    // Checked first, because otherwise replace would do nothing and the version rows would quietly
    // test 2.0.0.
    QVERIFY(lists.contains(projectLine));
    if (!version.isEmpty())
        lists.replace(projectLine, "project(Guildkeep VERSION " + version.toUtf8() + ' ');
    QFile copy(source + u"/CMakeLists.txt"_s);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(lists);
    copy.close();

    QStringList arguments{u"-S"_s, source, u"-B"_s, work.filePath(u"build"_s),
                          u"-DBUILD_TESTING=OFF"_s};
    if (!site.isEmpty())
        arguments.append(u"-DGUILDKEEP_SITE="_s + site);
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(u"cmake"_s, arguments);
    // Two minutes to configure.
    QVERIFY(cmake.waitForFinished(120'000));
    const QString printed = QString::fromUtf8(cmake.readAll()).simplified();
    // An empty refusal means cmake must succeed; otherwise it must fail and its simplified output
    // must hold the refusal.
    if (refusal.isEmpty()) {
        QVERIFY2(cmake.exitCode() == 0, qPrintable(printed));
    } else {
        QVERIFY2(cmake.exitCode() != 0, qPrintable(printed));
        QVERIFY2(printed.contains(refusal), qPrintable(printed));
    }
}

void PackagingTest::installGivesAWorkingProgramFolder()
{
    QTemporaryDir prefix;
    // Installs the existing build into a temporary prefix.
    QVERIFY(run(u"cmake"_s, {u"--install"_s, buildDir, u"--prefix"_s, prefix.path()}));

    const QString folder = prefix.path() + u"/lib/guildkeep"_s;
    QVERIFY(QFileInfo(folder + u"/guildkeep"_s).isExecutable());
    QVERIFY(QFileInfo(folder + u"/README.md"_s).isFile());
    QVERIFY(QFileInfo(folder + u"/LICENSE"_s).isFile());
    QVERIFY(QFileInfo(folder + u"/Profiles"_s).isDir());
    QVERIFY(QDir(folder + u"/Profiles"_s).isEmpty());
    // canonicalFilePath resolves links, so bin/guildkeep must lead to the program in
    // lib/guildkeep.
    QCOMPARE(QFileInfo(prefix.path() + u"/bin/guildkeep"_s).canonicalFilePath(),
             QFileInfo(folder + u"/guildkeep"_s).canonicalFilePath());

    // Every file the install made is in its manifest, so that it can be removed again.
    QStringList installed, listed;
    // Only files, hidden and system ones included; folders are not compared, since the check is
    // against the manifest's file list.
    QDirIterator it(prefix.path(), QDir::Files | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        installed.append(it.next());
    QFile manifest(buildDir + u"/install_manifest.txt"_s);
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty part after the last line break. The paths the iterator gives
    // start with the absolute prefix path, as the manifest's lines do.
    listed = QString::fromUtf8(manifest.readAll()).split(u'\n', Qt::SkipEmptyParts);
    installed.sort();
    listed.sort();
    QCOMPARE(listed, installed);

    // The installed program carries no symbols.
    QByteArray sections;
    QVERIFY(run(u"readelf"_s, {u"--section-headers"_s, folder + u"/guildkeep"_s}, &sections));
    // With no .symtab and no .debug_info section, the installed program is stripped.
    QVERIFY(!sections.contains(".symtab"));
    QVERIFY(!sections.contains(".debug_info"));

    const QString desktopEntry =
        prefix.path() + u"/share/applications/org.guildkeep.Guildkeep.desktop"_s;
    QVERIFY(run(u"desktop-file-validate"_s, {desktopEntry}));
    QFile entry(desktopEntry);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray entryText = entry.readAll();
    // The leading and trailing "\n" make each match a whole line. %F lets the launcher pass the
    // files chosen.
    QVERIFY(entryText.contains("\nExec=" + folder.toUtf8() + "/guildkeep %F\n"));
    QVERIFY(entryText.contains("\nTryExec=" + folder.toUtf8() + "/guildkeep\n"));
    QVERIFY(entryText.contains("\nStartupWMClass=guildkeep\n"));
    QVERIFY(run(u"appstreamcli"_s,
                {u"validate"_s, u"--no-net"_s,
                 prefix.path() + u"/share/metainfo/org.guildkeep.Guildkeep.metainfo.xml"_s}));

    // The manual page renders without a warning and names the options.
    QProcess man;
    QProcessEnvironment manEnvironment = QProcessEnvironment::systemEnvironment();
    // A fixed width of 80 makes the rendering independent of any terminal.
    manEnvironment.insert(u"MANWIDTH"_s, u"80"_s);
    man.setProcessEnvironment(manEnvironment);
    man.start(u"man"_s,
              {u"--warnings"_s, u"-l"_s, prefix.path() + u"/share/man/man1/guildkeep.1"_s});
    QVERIFY(man.waitForFinished(30'000));
    QCOMPARE(man.exitCode(), 0);
    // An empty standard error means man reported no warnings.
    QCOMPARE(man.readAllStandardError(), QByteArray());
    const QByteArray page = man.readAllStandardOutput();
    QVERIFY(page.contains("--version"));
    QVERIFY(page.contains("--help"));
    QVERIFY(page.contains("--profiles"));

    // Each icon's PNG header must give the size its folder names; for example, the 48x48 folder
    // must hold a 48 by 48 image.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QFile icon(
            u"%1/share/icons/hicolor/%2x%2/apps/guildkeep.png"_s.arg(prefix.path()).arg(size));
        QVERIFY(icon.open(QIODevice::ReadOnly));
        QCOMPARE(pngSize(icon.read(24)), QSize(size, size));
    }

    // The installed program starts and stays up.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(environment);
    program.start(prefix.path() + u"/bin/guildkeep"_s);
    QVERIFY(program.waitForStarted());
    // Still running after 1.5 seconds counts as started and staying up; an earlier exit fails the
    // test.
    QVERIFY(!program.waitForFinished(1500));
    program.kill();
    program.waitForFinished();
}

void PackagingTest::desktopEntryLaunchesThroughGLib_data()
{
    QTest::addColumn<QString>("prefix");  // below a temporary folder; /usr through DESTDIR
    QTest::addColumn<QByteArray>("exec"); // empty: the full path, quoted as it must be

    // /usr goes through DESTDIR, so the files land below `work` while the entry names /usr paths;
    // the entry's Exec is then just the name, found through PATH.
    QTest::newRow("/usr: the name on the path") << u"/usr"_s << QByteArray("guildkeep");
    QTest::newRow("a prefix of one's own") << u"prefix"_s << QByteArray();
    QTest::newRow("spaces, quotes and $") << u"clan $HOME \"cards\" 'old' (2)"_s << QByteArray();
}

void PackagingTest::desktopEntryLaunchesThroughGLib()
{
    QFETCH(QString, prefix);
    QFETCH(QByteArray, exec);
    QTemporaryDir work;
    QProcessEnvironment environment = withoutDisplay(work.filePath(u"home"_s));
    QStringList install{u"--install"_s, buildDir, u"--prefix"_s};
    QString root;
    // With an absolute prefix, DESTDIR places the install below work.path(), and root is where the
    // files actually land.
    if (prefix.startsWith(u'/')) {
        environment.insert(u"DESTDIR"_s, work.path());
        root = work.path() + prefix;
        // root/bin is put first on PATH so gio finds guildkeep by its bare name.
        environment.insert(u"PATH"_s, root + u"/bin:"_s + environment.value(u"PATH"_s));
        install.append(prefix);
    } else {
        root = work.filePath(prefix);
        install.append(root);
    }
    QVERIFY(run(u"cmake"_s, install, nullptr, environment));
    const QString entry = root + u"/share/applications/org.guildkeep.Guildkeep.desktop"_s;
    QVERIFY(run(u"desktop-file-validate"_s, {entry}));
    const QByteArray text = readAll(entry);
    // GLib takes TryExec as a plain path: quoted, the entry cannot be loaded.
    const QByteArray tryExec =
        exec.isEmpty() ? (root + u"/lib/guildkeep/guildkeep"_s).toUtf8() : exec;
    QVERIFY2(text.contains("\nTryExec=" + tryExec + '\n'), text.constData());
    if (!exec.isEmpty())
        QVERIFY2(text.contains("\nExec=" + exec + " %F\n"), text.constData());
    QVERIFY2(text.contains("\nMimeType=text/vcard;text/x-vcard;\n"), text.constData());
    // Once the folder's cache is refreshed, as a package's trigger or scripts/install.sh
    // does, GLib finds it among the programs that open vCards.
    QVERIFY(run(u"update-desktop-database"_s, {root + u"/share/applications"_s}));
    QProcessEnvironment desktop = environment;
    desktop.insert(u"XDG_DATA_DIRS"_s, root + u"/share"_s);
    // A user data folder that does not exist, so no user-level handlers take part in gio's answer.
    desktop.insert(u"XDG_DATA_HOME"_s, work.filePath(u"no data"_s));
    QByteArray handlers;
    QVERIFY(run(u"gio"_s, {u"mime"_s, u"text/vcard"_s}, &handlers, desktop));
    QVERIFY2(handlers.contains("org.guildkeep.Guildkeep.desktop"), handlers.constData());

    // Without a display the program says so in one line and ends: that line shows that
    // gio started it. The pipe closes only once both have ended.
    QByteArray printed;
    // $1 is the entry. Both streams of the braced group go through the pipe, so the program's
    // error line and gio's exit status are caught together.
    QVERIFY(run(u"/bin/sh"_s,
                {u"-c"_s, u"{ gio launch \"$1\"; echo \"gio: $?\"; } 2>&1 | cat"_s, u"sh"_s, entry},
                &printed, environment));
    QVERIFY2(printed.contains("gio: 0\n"), printed.constData());
    QVERIFY2(printed.contains("guildkeep: cannot open a window: no display could be reached"),
             printed.constData());
}

void PackagingTest::uninstallLeavesThePrefixAsItWas_data()
{
    QTest::addColumn<bool>("otherProgram"); // the prefix is there, with another's files
    QTest::addColumn<bool>("twice");        // installed over an earlier install
    QTest::addColumn<bool>("card");         // a card saved in the program folder
    QTest::addColumn<bool>("dataFolder");   // the user's own profiles folder is there

    // The third row saves a card and also creates the user's profiles folder, so both paths must
    // be reported.
    QTest::newRow("beside another program") << true << false << false << false;
    QTest::newRow("a new prefix, installed twice") << false << true << false << false;
    QTest::newRow("cards saved") << true << false << true << true;
}

void PackagingTest::uninstallLeavesThePrefixAsItWas()
{
    QFETCH(bool, otherProgram);
    QFETCH(bool, twice);
    QFETCH(bool, card);
    QFETCH(bool, dataFolder);
    QTemporaryDir work;
    // The space in the prefix name checks that the uninstall script copes with it.
    const QString prefix = work.filePath(u"my prefix"_s);
    if (otherProgram) {
        QVERIFY(QDir().mkpath(prefix + u"/share/applications"_s));
        // Opening for writing creates an empty file of another program, which the uninstall must
        // leave.
        QFile other(prefix + u"/share/applications/other.desktop"_s);
        QVERIFY(other.open(QIODevice::WriteOnly));
    }
    const QString home = work.filePath(u"home"_s);
    const QString userProfiles = home + u"/data/guildkeep/Profiles"_s;
    if (dataFolder)
        QVERIFY(QDir().mkpath(userProfiles));
    // The tree before the install. After uninstalling it must look exactly like this, apart from a
    // saved card.
    QStringList expected = entriesBelow(work.path());

    // Installed once, or twice when the row says so; the second install goes over the first.
    for (int i = 0; i < (twice ? 2 : 1); ++i)
        QVERIFY(run(u"cmake"_s, {u"--install"_s, buildDir, u"--prefix"_s, prefix}));
    const QString profiles = prefix + u"/lib/guildkeep/Profiles"_s;
    if (card) {
        QFile saved(profiles + u"/Ravel.txt"_s);
        QVERIFY(saved.open(QIODevice::WriteOnly));
        // A saved card keeps itself and the folders above it, up to lib, so these are added to
        // what must remain.
        expected << u"my prefix/lib"_s << u"my prefix/lib/guildkeep"_s
                 << u"my prefix/lib/guildkeep/Profiles"_s
                 << u"my prefix/lib/guildkeep/Profiles/Ravel.txt"_s;
        // Sorted again so it compares with entriesBelow's sorted listing.
        expected.sort();
    }

    QByteArray printed;
    // withoutDisplay(home) sets XDG_DATA_HOME to home/data, which is where userProfiles points.
    QVERIFY(run(sourceDir + u"/scripts/uninstall.sh"_s, {prefix}, &printed, withoutDisplay(home)));
    QCOMPARE(entriesBelow(work.path()), expected);
    // The script's output names each profiles folder exactly when that folder holds something to
    // keep.
    QCOMPARE(printed.contains(profiles.toUtf8()), card);
    QCOMPARE(printed.contains(userProfiles.toUtf8()), dataFolder);
}

void PackagingTest::archiveHoldsTheProgramFolder()
{
    QCOMPARE(archiveName(), u"app200.zip"_s); // version 2.0.0
    // Builds the update-archive target, then lists the archive with cmake's tar.
    QVERIFY(run(u"cmake"_s, {u"--build"_s, buildDir, u"--target"_s, u"update-archive"_s}));
    QByteArray listing;
    QVERIFY(
        run(u"cmake"_s, {u"-E"_s, u"tar"_s, u"tf"_s, buildDir + u'/' + archiveName()}, &listing));
    // Sorted, with empty parts dropped, so the order the archive stores entries in does not
    // matter.
    QStringList entries = QString::fromUtf8(listing).split(u'\n', Qt::SkipEmptyParts);
    entries.sort();
    QCOMPARE(entries,
             QStringList({u"Guildkeep/"_s, u"Guildkeep/LICENSE"_s, u"Guildkeep/Profiles/"_s,
                          u"Guildkeep/README.md"_s, u"Guildkeep/guildkeep"_s}));
}

// An archive's stand-in and release notes, in `work`.
struct Release {
    QString archive;
    QString notes;
};
Release writeRelease(const QTemporaryDir& work)
{
    // The notes file name has a space in it, so publish.sh must handle such paths.
    Release release{work.filePath(u"app200.zip"_s), work.filePath(u"notes 2.1.txt"_s)};
    for (const auto& [path, text] :
         {std::pair{release.archive, QByteArray("PK\x05\x06 an archive's bytes")},
          std::pair{release.notes, QByteArray("Guildkeep 2.1 is out.\n")}}) {
        QFile file(path);
        // A file that cannot be opened is left missing; the publish that follows then fails on it.
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
    return release;
}

void PackagingTest::publishedSiteIsReadByTheUpdateCheck()
{
    QTemporaryDir work;
    const Release release = writeRelease(work);
    const QString site = work.filePath(u"site"_s);
    // publish.sh takes the notes, the version, the archive and the site folder, and writes the
    // site below `site`.
    QVERIFY(run(sourceDir + u"/scripts/publish.sh"_s,
                {u"--notes"_s, release.notes, u"2.1"_s, release.archive, site}));

    HttpServer server;
    // The published folder is served over HTTP, so the real update check reads it as it would a
    // remote site.
    QVERIFY(server.serveFolder(site.toStdString()));
    WebFetch webFetch({.inactivity = 2s});
    const Fetch fetch = [&](const QUrl& url) {
        return webFetch.get(url);
    };

    // The program's own version is 2.0.0; 2.1 on the site is newer, so a result must be found.
    const auto found = update::checkVersion(fetch, server.address(), {2, 0, 0});
    QVERIFY(found);
    QCOMPARE(found->entry, u"App v2.1"_s);
    const QString published = server.address() + u"/VLKRroster/app21.zip"_s;
    // The archive is published under a name built from the version, not under the name it was
    // given.
    QCOMPARE(found->downloadTarget, published);
    QCOMPARE(*webFetch.get(QUrl(published)), QByteArray("PK\x05\x06 an archive's bytes"));
    // The notes are compared after textForTextBox, in the form the program shows them.
    QCOMPARE(*fetchText(fetch, update::notesAddress(server.address())),
             textForTextBox(u"Guildkeep 2.1 is out.\n"_s));
    // The news file is not among this release's files; the published site must hold it anyway.
    const Result<QByteArray> news = webFetch.get(update::newsAddress(server.address()));
    QVERIFY(news);
    QVERIFY(news->startsWith("December 2026"));

    // The screenshots the AppStream metadata shows are on the site.
    QFile metainfo(sourceDir + u"/packaging/org.guildkeep.Guildkeep.metainfo.xml.in"_s);
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QString listed = QString::fromUtf8(metainfo.readAll());
    // Each capture is the path following the @GUILDKEEP_SITE@ placeholder. Every path is fetched
    // from the local server and must start with the PNG signature.
    QRegularExpressionMatchIterator shots =
        QRegularExpression(u"<image>@GUILDKEEP_SITE@(/screenshots/[^<]+)</image>"_s)
            .globalMatch(listed);
    int count = 0;
    for (; shots.hasNext(); ++count) {
        const QString path = shots.next().captured(1);
        const Result<QByteArray> shot = webFetch.get(QUrl(server.address() + path));
        QVERIFY2(shot && shot->startsWith("\x89PNG"), qPrintable(path));
    }
    // At least three screenshots must be listed, so an empty match cannot pass.
    QVERIFY(count >= 3);
}

void PackagingTest::publishRefuses_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("offered"); // the site's app.txt; empty: none yet
    QTest::addColumn<QString>("refusal");    // part of the message; empty: published

    // Every row uses the same notes and archive; only the version and the site's app.txt vary.
    QTest::newRow("not a version") << u"2.1.1"_s << QByteArray() << u"is not a version"_s;
    QTest::newRow("a trailing zero")
        << u"2.10"_s << QByteArray() << u"would be listed as \"App v2.1\": write 2.1"_s;
    QTest::newRow("a leading zero") << u"02.1"_s << QByteArray() << u"write 2.1"_s;
    QTest::newRow("a trailing period") << u"2."_s << QByteArray() << u"write 2"_s;
    QTest::newRow("older than the program")
        << u"1.99"_s << QByteArray()
        << u"older than this program's own version, which reads as 2;"_s;
    QTest::newRow("offered already")
        << u"2.1"_s << QByteArray("2.1\r\n") << u"not newer than 2.1"_s;
    // The offered text has bytes and a space before the version and is still read as 2.1.
    QTest::newRow("older than offered")
        << u"2.05"_s << QByteArray("\xEF\xBB\xBF 2.1") << u"not newer than 2.1"_s;
    QTest::newRow("a shorter whole part")
        << u"9.9"_s << QByteArray("10\n") << u"not newer than 10"_s;
    QTest::newRow("offered is unreadable")
        << u"3"_s << QByteArray("2. 3\n") << u"holds \"2. 3\", not a version"_s;
    // Decimal fractions: 2.2 is newer than 2.15, 10 than 9.9.
    QTest::newRow("2.2 after 2.15") << u"2.2"_s << QByteArray("2.15\n") << QString();
    QTest::newRow("10 after 9.9") << u"10"_s << QByteArray("9.9\n") << QString();
}

void PackagingTest::publishRefuses()
{
    QFETCH(QString, version);
    QFETCH(QByteArray, offered);
    QFETCH(QString, refusal);
    QTemporaryDir work;
    const Release release = writeRelease(work);
    const QString site = work.filePath(u"site"_s);
    const QString appTxt = site + u"/VLKRroster/app.txt"_s;
    // app.txt is written only when the row offers something, so an empty row starts from a site
    // that does not exist yet.
    if (!offered.isEmpty()) {
        QVERIFY(QDir().mkpath(site + u"/VLKRroster"_s));
        QFile file(appTxt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(offered);
    }
    // A listing of the whole work folder, which a refusal must leave unchanged.
    const QStringList before = entriesBelow(work.path());

    QProcess publish;
    publish.setProcessChannelMode(QProcess::MergedChannels);
    publish.start(sourceDir + u"/scripts/publish.sh"_s,
                  {u"--notes"_s, release.notes, version, release.archive, site});
    QVERIFY(publish.waitForFinished(30'000));
    const QString printed = QString::fromUtf8(publish.readAll());
    if (refusal.isEmpty()) {
        QVERIFY2(publish.exitCode() == 0, qPrintable(printed));
        // On success, app.txt holds exactly the version and one line break.
        QCOMPARE(readAll(appTxt), version.toUtf8() + '\n');
        return;
    }
    // A refusal exits with 1 and leaves the site and the release files untouched.
    QCOMPARE(publish.exitCode(), 1);
    QVERIFY2(printed.contains(refusal), qPrintable(printed));
    QCOMPARE(entriesBelow(work.path()), before); // nothing written
}

void PackagingTest::updateCheckHonoursTheProxyVariables()
{
    HttpServer local; // on this machine: never through the proxy
    local.serve("/VLKRroster/app.txt", "2.2\n");
    // A host that does not exist answers only through the proxy, which answers everything.
    RawServer proxy("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\n2.1\n");
    // Both variables are set before the three checks run and are cleared again right after them.
    qputenv("http_proxy", proxy.address().toUtf8());
    qputenv("no_proxy", "direct.invalid");
    WebFetch webFetch({.inactivity = 5s});
    const Fetch fetch = [&](const QUrl& url) {
        return webFetch.get(url);
    };
    const auto proxied = update::checkVersion(fetch, u"http://updates.invalid"_s, {2, 0, 0});
    // direct.invalid is excluded from the proxy, so it is asked directly, and names under .invalid
    // never resolve, so this check must fail.
    const auto direct = update::checkVersion(fetch, u"http://direct.invalid"_s, {2, 0, 0});
    const auto onThisMachine = update::checkVersion(fetch, local.address(), {2, 0, 0});
    // Cleared before the checks below, because a failing QVERIFY returns at once and would
    // otherwise leave the variables set for later tests.
    qunsetenv("http_proxy");
    qunsetenv("no_proxy");
    // On failure the error's description is printed, showing why the proxied check did not
    // succeed.
    QVERIFY2(proxied, qPrintable(proxied ? QString() : proxied.error().description));
    QCOMPARE(proxied->entry, u"App v2.1"_s);
    QVERIFY(!direct);
    QVERIFY(onThisMachine);
    QCOMPARE(onThisMachine->entry, u"App v2.2"_s);
}

QTEST_GUILESS_MAIN(PackagingTest)
#include "tst_packaging.moc"
