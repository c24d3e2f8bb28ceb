// Showing fetched text: the news window opened (fetched, built and painted) with 4 MiB on
// one line, beside the same text in lines of 80 characters, measured in the same run.

#include "app/Program.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// 4 MiB, or 4,194,304 bytes, shared by all three bodies so their times compare like for like.
constexpr qsizetype bodySize = 4 * 1024 * 1024;

QByteArray words()
{
    // The sentence is 66 bytes, so 65,536 copies give 4,325,376 bytes, which left() cuts back to
    // exactly 4 MiB.
    return QByteArray("Night Owls meet on Sunday for the ladder season; bring your card. ")
        .repeated(bodySize / 64)
        .left(bodySize);
}

QByteArray inLines(QByteArray text)
{
    // Overwrites bytes 80, 161, 242 and so on in place, so each line holds 80 characters before
    // its newline and the size stays 4 MiB.
    for (qsizetype i = 80; i < text.size(); i += 81)
        text[i] = '\n';
    return text;
}

// Opens the news window on the body and paints it, then closes it again.
void showNews(benchmark::State& state, const QByteArray& body)
{
    // The folder and its Profiles subfolder are removed when the function returns, after the
    // program is gone.
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(u"Profiles"_s);
    // fetch hands back the body for any URL, so the news window gets its text without the network,
    // and ask always takes the escape answer.
    Program program({
        .profiles = {folder.path() + u"/Profiles"_s},
        .programFolder = {},
        .dataFolder = {},
        .cacheFolder = {},
        .siteAddress = u"http://127.0.0.1:9"_s,
        .fetch = [&](const QUrl&) { return Result<QByteArray>(body); },
        .openUrl = [](const QUrl&, const std::function<void()>&) {},
        .showMessage = [](const Message&) {},
        .ask = [](const Question& question) { return question.escape; },
        .chooseFiles = [](const FileRequest&) { return QStringList(); },
    });
    // Looked up once; each iteration opens a fresh window through the same action.
    QAction* news = program.mainWindow().findChild<QAction*>(u"mnuNews"_s);
    for (auto _ : state) {
        news->trigger();
        QWidget* window = nullptr;
        for (QWidget* shown : QApplication::topLevelWidgets())
            window = shown->objectName() == u"frmNews"_s ? shown : window;
        // grab() paints the window into a pixmap, so painting is part of the timed work.
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        window->close();
        // No event loop runs between iterations, so pending deferred deletions are handled here,
        // outside the timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// Prints as the console reporter does, and also keeps each run's real time per iteration, in
// milliseconds here, by benchmark name.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    benchmark::Initialize(&argc, argv);
    const QByteArray line = words(), lines = inLines(line), solid(bodySize, 'x');
    benchmark::RegisterBenchmark("BM_NewsInLines", showNews, lines)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NewsOneLine", showNews, line)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NewsOneWord", showNews, solid)->Unit(benchmark::kMillisecond);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    bool ok = true;
    std::printf("\nAgainst the same text in lines, measured in this run:\n");
    for (const auto& [name, what] : {std::pair{"BM_NewsOneLine", "4 MiB of words on one line"},
                                     std::pair{"BM_NewsOneWord", "4 MiB without a space"}}) {
        // For example, 120 ms on one line against 50 ms in lines gives 2.4, within the target of
        // 3.
        const double ratio = collector.times[name] / collector.times["BM_NewsInLines"];
        std::printf("  %-28s %8.1f ms, in lines %8.1f ms, ratio %.2f (target <= 3) %s\n", what,
                    collector.times[name], collector.times["BM_NewsInLines"], ratio,
                    ratio <= 3 ? "ok" : "OVER");
        ok = ok && ratio <= 3;
    }
    benchmark::Shutdown();
    // The exit code is 1 when either ratio is over 3.
    return ok ? 0 : 1;
}
