// Installing, the update archive, and publishing a release to an update site that the
// real update check then reads.

#include "support/HttpServer.h"
#include "update/UpdateCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString sourceDir = QStringLiteral(SOURCE_DIR);
const QString buildDir = QStringLiteral(BUILD_DIR);

// Runs a command to its end; its output goes into the test log when it fails.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(300'000)) {
        qWarning() << program << "did not finish";
        return false;
    }
    const QByteArray printed = process.readAll();
    if (output)
        *output = printed;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(u' ') << "failed:\n" << printed;
        return false;
    }
    return true;
}

QString archiveName()
{
    QFile file(buildDir + u"/update-archive-name.txt"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

class PackagingTest : public QObject {
    Q_OBJECT

private slots:
    void installGivesAWorkingProgramFolder();
    void archiveHoldsTheProgramFolder();
    void publishedSiteIsReadByTheUpdateCheck();
};

void PackagingTest::installGivesAWorkingProgramFolder()
{
    QTemporaryDir prefix;
    QVERIFY(run(u"cmake"_s, {u"--install"_s, buildDir, u"--prefix"_s, prefix.path()}));

    const QString folder = prefix.path() + u"/lib/guildkeep"_s;
    QVERIFY(QFileInfo(folder + u"/guildkeep"_s).isExecutable());
    QVERIFY(QFileInfo(folder + u"/README.md"_s).isFile());
    QVERIFY(QFileInfo(folder + u"/LICENSE"_s).isFile());
    QVERIFY(QFileInfo(folder + u"/Profiles"_s).isDir());
    QVERIFY(QDir(folder + u"/Profiles"_s).isEmpty());
    QCOMPARE(QFileInfo(prefix.path() + u"/bin/guildkeep"_s).canonicalFilePath(),
             QFileInfo(folder + u"/guildkeep"_s).canonicalFilePath());

    const QString desktopEntry = prefix.path() + u"/share/applications/guildkeep.desktop"_s;
    QVERIFY(run(u"desktop-file-validate"_s, {desktopEntry}));
    QFile entry(desktopEntry);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QVERIFY(entry.readAll().contains("\nExec=" + folder.toUtf8() + "/guildkeep\n"));

    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QImageReader icon(
            u"%1/share/icons/hicolor/%2x%2/apps/guildkeep.png"_s.arg(prefix.path()).arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
    }

    // The installed program starts and stays up.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(environment);
    program.start(prefix.path() + u"/bin/guildkeep"_s);
    QVERIFY(program.waitForStarted());
    QVERIFY(!program.waitForFinished(1500));
    program.kill();
    program.waitForFinished();
}

void PackagingTest::archiveHoldsTheProgramFolder()
{
    QCOMPARE(archiveName(), u"app200.zip"_s); // version 2.0.0
    QVERIFY(run(u"cmake"_s, {u"--build"_s, buildDir, u"--target"_s, u"update-archive"_s}));
    QByteArray listing;
    QVERIFY(
        run(u"cmake"_s, {u"-E"_s, u"tar"_s, u"tf"_s, buildDir + u'/' + archiveName()}, &listing));
    QStringList entries = QString::fromUtf8(listing).split(u'\n', Qt::SkipEmptyParts);
    entries.sort();
    QCOMPARE(entries,
             QStringList({u"Guildkeep/"_s, u"Guildkeep/LICENSE"_s, u"Guildkeep/Profiles/"_s,
                          u"Guildkeep/README.md"_s, u"Guildkeep/guildkeep"_s}));
}

void PackagingTest::publishedSiteIsReadByTheUpdateCheck()
{
    QTemporaryDir work;
    const QString archive = work.filePath(u"app200.zip"_s);
    QFile archiveFile(archive);
    QVERIFY(archiveFile.open(QIODevice::WriteOnly));
    archiveFile.write("PK\x05\x06 an archive's bytes");
    archiveFile.close();
    const QString site = work.filePath(u"site"_s);

    QVERIFY(run(sourceDir + u"/scripts/publish.sh"_s, {u"2.10"_s, archive, site}));
    QVERIFY(!run(sourceDir + u"/scripts/publish.sh"_s, {u"2.1.1"_s, archive, site}));

    HttpServer server;
    QVERIFY(server.serveFolder(site.toStdString()));
    WebFetch webFetch(2s);
    const Fetch fetch = [&](const QUrl& url) {
        return webFetch.get(url);
    };

    const auto found = update::checkVersion(fetch, server.address(), {2, 0, 0});
    QVERIFY(found);
    QCOMPARE(found->entry, u"App v2.1"_s);
    const QString published = server.address() + u"/VLKRroster/app210.zip"_s;
    QCOMPARE(found->downloadTarget, published);
    QCOMPARE(webFetch.get(QUrl(published)).body, QByteArray("PK\x05\x06 an archive's bytes"));

    QFile notes(sourceDir + u"/site/release-notes.txt"_s);
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(update::fetchNotes(fetch, server.address()),
             QString::fromUtf8(notes.readAll()).replace(u"\n"_s, u"\r\n"_s));
    const FetchResult news = webFetch.get(QUrl(server.address() + u"/KF-NEWS/KFNews1.txt"_s));
    QVERIFY(!news.failure);
    QVERIFY(news.body.startsWith("December 2026"));
}

QTEST_GUILESS_MAIN(PackagingTest)
#include "tst_packaging.moc"
