// Importing cards, each against its floor from the same run:
// - 10,000 cards from one vCard file into an empty folder, and 1,000 into a folder of 50,000
//   cards, against writing the same card files with QSaveFile;
// - the window's longest stall while Import Cards brings in 10,000 cards, as a timer that
//   should fire every millisecond on the windows' thread sees it (offscreen, roster closed);
// - hostile files read as Import Cards reads a file, each in a process of its own: time and
//   peak memory against a plain file of the same kind and at least the same size.
//
//   bench_import [hostile]   (hostile: the hostile files alone)

#include "app/Program.h"
#include "profile/CardStore.h"
#include "roster/Csv.h"
#include "roster/Import.h"
#include "roster/VCard.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

MemberProfile card(int i)
{
    return {u"Night Owls"_s,
            u"NO"_s,
            u"Rank %1"_s.arg(i % 12),
            u"Member %1"_s.arg(i),
            u"Bot %1"_s.arg(i),
            u"Real %1"_s.arg(i),
            QString::number(16 + i % 40),
            u"Lyon"_s,
            u"aim%1"_s.arg(i),
            u"m%1@msn.example"_s.arg(i),
            u"y%1"_s.arg(i),
            u"m%1@example.org"_s.arg(i)};
}

// A vCard file of the cards numbered from `first`, `count` of them.
QString vcardOf(const QString& folder, int first, int count)
{
    QList<MemberProfile> cards;
    for (int i = first; i < first + count; ++i)
        cards.append(card(i));
    const QString path = folder + u"/cards-%1.vcf"_s.arg(first);
    QByteArray bytes;
    for (const MemberProfile& card : cards)
        bytes += vcard::write(card);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("could not write the vCard");
    return path;
}

// A folder of `count` cards, written without waiting for the disk: only its size matters.
void fillFolder(const QString& folder, int count)
{
    for (int i = 0; i < count; ++i) {
        QFile file(folder + u"/Held %1.txt"_s.arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(*profile::fileBytes(card(i))) <= 0)
            qFatal("could not fill the folder");
    }
}

double importSeconds(const QString& folder, const QString& vcard, int expected)
{
    QElapsedTimer timer;
    timer.start();
    const roster::ImportSummary summary =
        roster::importCards({folder}, {vcard}, {.whenSaved = [](const QString&) {
                                return roster::Clash::Skip;
                            }});
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (summary.added.size() != expected)
        qFatal("imported %d of %d", int(summary.added.size()), expected);
    return seconds;
}

// The floor: the same card files written one by one with QSaveFile, as a plain program
// would save them, waiting for the disk as a save does.
double floorSeconds(const QString& folder, int first, int count)
{
    QList<std::pair<QString, QByteArray>> files;
    for (int i = first; i < first + count; ++i)
        files.append({folder + u"/Member %1.txt"_s.arg(i), *profile::fileBytes(card(i))});
    QElapsedTimer timer;
    timer.start();
    for (const auto& [path, bytes] : files) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            qFatal("could not write %s", qPrintable(path));
    }
    return timer.nsecsElapsed() / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Stalls {
    double longest = 0;
    double ninetyNinth = 0;
    double seconds = 0;
};

// Import Cards in the running program, watched by a timer of a millisecond's interval.
Stalls windowStalls(const QString& folder, const QString& vcard)
{
    bool ended = false;
    Program program({
        .profiles = {folder},
        .programFolder = {},
        .dataFolder = {},
        .cacheFolder = {},
        .siteAddress = u"http://127.0.0.1:9"_s,
        .fetch = [](const QUrl&) { return Result<QByteArray>(QByteArray()); },
        .openUrl = [](const QUrl&, const std::function<void()>&) {},
        .showMessage = [&](const Message&) { ended = true; },
        .ask = [](const Question& question) { return question.escape; },
        .chooseFiles = [&](const FileRequest&) { return QStringList{vcard}; },
    });
    program.mainWindow().show();
    QCoreApplication::processEvents();

    std::vector<double> gaps;
    QElapsedTimer sinceLast, all;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        gaps.push_back(sinceLast.nsecsElapsed() / 1e6);
        sinceLast.restart();
    });
    tick.start(1);
    sinceLast.start();
    all.start();
    program.mainWindow().findChild<QAction*>(u"mnuImport"_s)->trigger();
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = all.nsecsElapsed() / 1e9;
    std::sort(gaps.begin(), gaps.end());
    return {gaps.back(), gaps[gaps.size() * 99 / 100], seconds};
}

struct Cost {
    double milliseconds;
    double peakMiB;
};

// A file read as Import Cards reads it, in a process of its own: its peak memory is the file's.
Cost readingCost(const QString& path)
{
    int channel[2];
    if (::pipe(channel) != 0)
        qFatal("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            _exit(1);
        const QByteArray bytes = file.readAll();
        QElapsedTimer timer;
        timer.start();
        const auto cards = roster::readCards(bytes, path);
        const double milliseconds = timer.nsecsElapsed() / 1e6;
        _exit(::write(channel[1], &milliseconds, sizeof milliseconds) == sizeof milliseconds ? 0
                                                                                             : 1);
    }
    ::close(channel[1]);
    double milliseconds = -1;
    if (::read(channel[0], &milliseconds, sizeof milliseconds) != sizeof milliseconds)
        qFatal("the reading process failed");
    ::close(channel[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return {milliseconds, usage.ru_maxrss / 1024.0};
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("could not write %s", qPrintable(path));
    return path;
}

// Each hostile file against a plain one of its kind at least as large; true when all are
// within their bounds.
bool hostileFiles(const QString& folder)
{
    // One note of 100,000 lines joined by quoted-printable's soft breaks.
    const QByteArray softBreaks = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Owl;Hoot\r\nNICKNAME:Hoot\r\n"
                                  "NOTE;ENCODING=QUOTED-PRINTABLE:a=\r\n" +
                                  QByteArray("aaaaaaaaaa=\r\n").repeated(100'000) + "a\r\nEND:VCARD\r\n";
    // A row of 8 million commas after a header that names cards.
    const QByteArray commas = "Clan Name,Username\r\n" + QByteArray(8'000'000, ',') + "\r\n";
    QByteArray plainVCard, plainCsv = csv::header();
    for (int i = 0; plainVCard.size() < softBreaks.size(); ++i)
        plainVCard += vcard::write(card(i));
    for (int i = 0; plainCsv.size() < commas.size(); ++i)
        plainCsv += csv::row(card(i));

    std::printf("hostile files, read as Import Cards reads a file, against a plain file of the "
                "same kind:\n");
    bool ok = true;
    for (const auto& [what, hostile, plain, name] :
         {std::tuple{"vCard, a note in 100,000 soft-broken lines", softBreaks, plainVCard, "vcf"},
          std::tuple{"CSV, a row of 8 million commas", commas, plainCsv, "csv"}}) {
        const Cost bad =
            readingCost(writeFile(folder + u"/hostile."_s + QString::fromLatin1(name), hostile));
        const Cost usual =
            readingCost(writeFile(folder + u"/plain."_s + QString::fromLatin1(name), plain));
        const bool timeOk = bad.milliseconds <= 2 * usual.milliseconds;
        const bool memoryOk = bad.peakMiB <= 1.5 * usual.peakMiB;
        std::printf("  %s (%.1f MB; plain %.1f MB):\n    time %.1f ms, plain %.1f ms, ratio %.2f "
                    "(target <= 2) %s\n    peak memory %.1f MiB, plain %.1f MiB, ratio %.2f "
                    "(target <= 1.5) %s\n",
                    what, hostile.size() / 1e6, plain.size() / 1e6, bad.milliseconds,
                    usual.milliseconds, bad.milliseconds / usual.milliseconds,
                    timeOk ? "ok" : "OVER", bad.peakMiB, usual.peakMiB, bad.peakMiB / usual.peakMiB,
                    memoryOk ? "ok" : "OVER");
        ok = ok && timeOk && memoryOk;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    if (argc == 2 && argv[1] == QByteArray("hostile")) {
        QTemporaryDir files;
        return hostileFiles(files.path()) ? 0 : 1;
    }
    QTemporaryDir work(QDir::currentPath() + u"/bench-import-XXXXXX"_s); // a real disk
    const QString sources = work.filePath(u"sources"_s);
    QDir().mkpath(sources);
    const bool hostileOk = hostileFiles(sources);
    const QString tenThousand = vcardOf(sources, 0, 10'000);
    const QString thousand = vcardOf(sources, 50'000, 1'000);

    // A fresh folder for each run.
    int made = 0;
    const auto folder = [&](int held) {
        const QString path = work.filePath(u"folder %1"_s.arg(++made));
        QDir().mkpath(path);
        fillFolder(path, held);
        return path;
    };
    // The disk's pace drifts: program and floor take turns, and each gives its median.
    constexpr int runs = 3;
    std::vector<double> empties, emptyFloors, fulls, fullFloors;
    for (int run = 0; run < runs; ++run) {
        empties.push_back(importSeconds(folder(0), tenThousand, 10'000));
        emptyFloors.push_back(floorSeconds(folder(0), 0, 10'000));
        fulls.push_back(importSeconds(folder(50'000), thousand, 1'000));
        fullFloors.push_back(floorSeconds(folder(50'000), 50'000, 1'000));
    }
    const double empty = median(empties), emptyFloor = median(emptyFloors);
    const double full = median(fulls), fullFloor = median(fullFloors);
    const Stalls stalls = windowStalls(folder(0), tenThousand);

    const bool emptyOk = empty <= 1.5 * emptyFloor, fullOk = full <= 1.5 * fullFloor;
    const bool stallOk = stalls.longest <= 16;
    std::printf("importing cards, against writing the same files with QSaveFile (medians of"
                " %d):\n",
                runs);
    std::printf("  10,000 cards into an empty folder   %7.2f s, floor %7.2f s, ratio %.2f"
                " (target <= 1.5) %s\n",
                empty, emptyFloor, empty / emptyFloor, emptyOk ? "ok" : "OVER");
    std::printf("  1,000 cards into a folder of 50,000 %7.2f s, floor %7.2f s, ratio %.2f"
                " (target <= 1.5) %s\n",
                full, fullFloor, full / fullFloor, fullOk ? "ok" : "OVER");
    std::printf("  Import Cards of 10,000 in the window: %.2f s; the windows' thread held at"
                " most %.1f ms (99th percentile %.1f ms; target <= 16) %s\n",
                stalls.seconds, stalls.longest, stalls.ninetyNinth, stallOk ? "ok" : "OVER");
    return emptyOk && fullOk && stallOk && hostileOk ? 0 : 1;
}
