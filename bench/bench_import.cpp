// Importing cards, each against its floor from the same run:
// - 10,000 cards from one vCard file into an empty folder, and 1,000 into a folder of 50,000
//   cards, against writing the same card files with QSaveFile;
// - the window's longest stall while Import Cards brings in 10,000 cards, as a timer that
//   should fire every millisecond on the windows' thread sees it (offscreen, roster closed).

#include "app/Program.h"
#include "profile/CardStore.h"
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    QTemporaryDir work(QDir::currentPath() + u"/bench-import-XXXXXX"_s); // a real disk
    const QString sources = work.filePath(u"sources"_s);
    QDir().mkpath(sources);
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
    return emptyOk && fullOk && stallOk ? 0 : 1;
}
