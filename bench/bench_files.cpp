// Saving and loading a profile, loading one with 100 MB after it, and the update check,
// each measured beside its floor in the same run: the same bytes written by QSaveFile
// alone and read by QFile::readAll, and two plain QNetworkAccessManager GETs.

#include "profile/CardStore.h"
#include "update/UpdateCheck.h"
#include "web/FetchText.h"
#include "web/WebFetch.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <httplib.h>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// main builds every input before any case runs: setUpFiles fills a temporary Profiles folder, and
// a local httplib server serves the two update files that siteAddress then names. Google Benchmark
// runs the seven registered cases through Collector, which keeps each case's adjusted real time by
// name, and the comparisons after the run read those times, so a case missing from the map reads
// as 0. Peak memory and the time to fail are measured outside the benchmark loop, memory in forked
// children so that each figure is one load's own. The exit status is 1 when any figure is over its
// target.
QTemporaryDir* programFolder;

profile::Folder profiles()
{
    return {programFolder->path() + u"/Profiles"_s};
}
MemberProfile ravel;
QString siteAddress;

MemberProfile sampleProfile(const QString& username)
{
    return {u"Night Owls"_s, u"NO"_s,
            u"Captain"_s,    username,
            u"Hoot"_s,       u"Ravel Smith"_s,
            u"19"_s,         u"Lyon"_s,
            u"ravaim"_s,     u"rav@msn.example"_s,
            u"ravyahoo"_s,   u"rav@example.org"_s};
}

void setUpFiles()
{
    programFolder = new QTemporaryDir;
    QDir(programFolder->path()).mkdir(u"Profiles"_s);
    ravel = sampleProfile(u"Ravel"_s);
    // A value from profile::save that tests true is taken as a failure, ending the run before any
    // case starts.
    if (profile::save(profiles(), ravel))
        std::abort();

    // A profile followed by 100 MB of lines the reader must never get to.
    const MemberProfile tail = sampleProfile(u"Tail"_s);
    QFile file(programFolder->path() + u"/Profiles/Tail.txt"_s);
    file.open(QIODevice::WriteOnly);
    file.write(*profile::fileBytes(tail));
    // The line is 28 bytes, so one write is 1,835,008 bytes, and the loop stops after 55 writes,
    // 100,925,440 bytes after the profile.
    const QByteArray lines = QByteArray("a further line, never read\r\n").repeated(1 << 16);
    for (qint64 written = 0; written < 100'000'000; written += lines.size())
        file.write(lines);

    // Hostile profiles: an endless device, 2 GiB with no line end, 100 MB on one line.
    const QString profiles = programFolder->path() + u"/Profiles/"_s;
    // A symbolic link to the zero device, so reading Zero.txt never reaches an end of file.
    QFile::link(u"/dev/zero"_s, profiles + u"Zero.txt"_s);
    QFile endless(profiles + u"Endless.txt"_s);
    endless.open(QIODevice::WriteOnly);
    endless.resize(qint64(2) << 30); // sparse: costs no disk
    QFile oneLine(profiles + u"OneLine.txt"_s);
    oneLine.open(QIODevice::WriteOnly);
    // A hundred blocks of 1 MiB of 'x' give 104,857,600 bytes without a line break.
    const QByteArray block(1 << 20, 'x');
    for (int i = 0; i < 100; ++i)
        oneLine.write(block);
}

void BM_Save(benchmark::State& state)
{
    // Each iteration saves the same profile into the same folder again.
    for (auto _ : state)
        benchmark::DoNotOptimize(profile::save(profiles(), ravel));
}

void BM_SaveFloor(benchmark::State& state)
{
    // Floor.txt is its own file, so the floor never replaces Ravel.txt, which the load cases read;
    // the bytes are made once, outside the loop, so only open, write and commit are timed.
    const QString path = programFolder->path() + u"/Profiles/Floor.txt"_s;
    const QByteArray bytes = *profile::fileBytes(ravel);
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        benchmark::DoNotOptimize(file.commit());
    }
}

void BM_Load(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(profile::load(profiles(), u"Ravel"_s));
}

void BM_LoadFloor(benchmark::State& state)
{
    // Reads the same file BM_Load reads, whole and without parsing, as the load's floor.
    const QString path = programFolder->path() + u"/Profiles/Ravel.txt"_s;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

void BM_LoadWith100MBAfter(benchmark::State& state)
{
    // Tail.txt holds a full profile followed by the 100 MB of lines; main expects this load to
    // take at most twice BM_Load's time.
    for (auto _ : state)
        benchmark::DoNotOptimize(profile::load(profiles(), u"Tail"_s));
}

void BM_UpdateCheck(benchmark::State& state)
{
    WebFetch webFetch;
    const Fetch fetch = [&](const QUrl& url) {
        return webFetch.get(url);
    };
    // One iteration counts both calls, which main sets against the floor's two plain GETs with a
    // ratio of at most 1.2.
    for (auto _ : state) {
        benchmark::DoNotOptimize(update::checkVersion(fetch, siteAddress, {2, 0, 0}));
        benchmark::DoNotOptimize(fetchText(fetch, update::notesAddress(siteAddress)));
    }
}

void BM_UpdateCheckFloor(benchmark::State& state)
{
    QNetworkAccessManager manager;
    const auto get = [&](const QString& url) {
        // Blocks in a nested event loop until the reply finishes, then takes the whole body and
        // deletes the reply before the next request.
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray body = reply->readAll();
        delete reply;
        return body;
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(get(siteAddress + u"/VLKRroster/app.txt"_s));
        benchmark::DoNotOptimize(get(siteAddress + u"/VLKRroster/news.txt"_s));
    }
}

BENCHMARK(BM_Save);
BENCHMARK(BM_SaveFloor);
BENCHMARK(BM_Load);
BENCHMARK(BM_LoadFloor);
BENCHMARK(BM_LoadWith100MBAfter);
BENCHMARK(BM_UpdateCheck);
BENCHMARK(BM_UpdateCheckFloor);

// Keeps every result for the comparison after the run.
class Collector : public benchmark::ConsoleReporter {
public:
    Collector()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The console still prints every run; the map keeps one time per name, the last one
        // reported.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

// Peak memory of a child process that loads one profile.
double loadPeakMegabytes(const QString& username)
{
    // The child loads and leaves by _exit, skipping Qt's teardown; wait4 then hands the parent the
    // child's ru_maxrss, which Linux gives in KiB, hence the division to MiB.
    const pid_t child = fork();
    if (child == 0) {
        const auto loaded = profile::load(profiles(), username);
        _exit(loaded ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss / 1024.0;
}

// How long a load takes to fail, at most, over a few tries.
double loadMilliseconds(const QString& username)
{
    // The slowest of five tries, not their mean, so one slow try is enough to go over the 100 ms
    // target.
    double slowest = 0;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto loaded = profile::load(profiles(), username);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (loaded)
            std::abort(); // a hostile profile must fail
        slowest = std::max(slowest, took.count());
    }
    return slowest;
}

bool atMost(const char* what, double value, double target, const char* unit)
{
    std::printf("  %-36s %10.1f %s (target <= %g) %s\n", what, value, unit, target,
                value <= target ? "ok" : "OVER");
    return value <= target;
}

bool compare(const char* what, double value, double baseline, double target, const char* unit)
{
    // With a baseline of 0, as for a name missing from the map, the ratio is not finite, so the
    // comparison prints OVER and fails.
    const double ratio = value / baseline;
    std::printf("  %-36s %10.1f %s, baseline %10.1f %s, ratio %.2f (target <= %.2g) %s\n", what,
                value, unit, baseline, unit, ratio, target, ratio <= target ? "ok" : "OVER");
    return ratio <= target;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    setUpFiles();

    QTemporaryDir site;
    QDir(site.path()).mkpath(u"VLKRroster"_s);
    for (const auto& [name, body] :
         {std::pair{"app.txt", QByteArray("2.10\n")},
          std::pair{"news.txt", QByteArray("Faster saving.\nNew icon.\n").repeated(20)}}) {
        QFile file(site.path() + u"/VLKRroster/"_s + QString::fromLatin1(name));
        file.open(QIODevice::WriteOnly);
        file.write(body);
    }
    httplib::Server server;
    server.set_mount_point("/", site.path().toStdString());
    // served as bytes, so that the server compresses nothing for either side
    server.set_file_extension_and_mimetype_mapping("txt", "application/octet-stream");
    // bind_to_any_port picks a free port; the wait below holds the run until listen_after_bind is
    // serving, so no request meets a server that has not started.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    siteAddress = u"http://127.0.0.1:%1"_s.arg(port);

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    server.stop();
    serving.join();

    auto& t = collector.times;
    std::printf("\nAgainst the baselines measured in this run:\n");
    // Each comparison runs before && ok, so every line is printed even after a failure.
    bool ok = compare("save a profile", t["BM_Save"], t["BM_SaveFloor"], 1.5, "ns");
    ok = compare("load a profile", t["BM_Load"], t["BM_LoadFloor"], 1.5, "ns") && ok;
    ok = compare("load with 100 MB after: time", t["BM_LoadWith100MBAfter"], t["BM_Load"], 2,
                 "ns") &&
         ok;
    // Tail's peak and Ravel's come from two fresh children, each measured alone.
    ok = compare("load with 100 MB after: peak memory", loadPeakMegabytes(u"Tail"_s),
                 loadPeakMegabytes(u"Ravel"_s), 2, "MiB") &&
         ok;
    // One more child gives the plain peak that is subtracted from each hostile one; the hostile
    // budget is an absolute 16 MiB above it, not a ratio.
    const double plainPeak = loadPeakMegabytes(u"Ravel"_s);
    for (const auto& [name, what] :
         {std::pair{u"Zero"_s, "link to /dev/zero"}, std::pair{u"Endless"_s, "2 GiB, no line end"},
          std::pair{u"OneLine"_s, "100 MB on one line"}}) {
        std::printf("  hostile profile: %s\n", what);
        ok = atMost("    peak memory over a plain profile's", loadPeakMegabytes(name) - plainPeak,
                    16, "MiB") &&
             ok;
        ok = atMost("    time to fail, slowest of 5", loadMilliseconds(name), 100, "ms") && ok;
    }
    ok = compare("update check, both fetches", t["BM_UpdateCheck"], t["BM_UpdateCheckFloor"], 1.2,
                 "ns") &&
         ok;
    benchmark::Shutdown();
    // Deleting the QTemporaryDir removes the folder with every profile made in it.
    delete programFolder;
    return ok ? 0 : 1;
}
