// The roster at a given number of cards, in the window, each figure against its floor from
// the same run:
// - from the program's start (its card index reading the folder) and View Roster to the
//   first paint of the filled, sorted table (View Roster chosen once the main window is
//   painted, as soon as a user could), against a plain single-threaded reader that
//   lists the folder, reads every file and splits it into its 28 items; once with no cache
//   of the folder, and once as a restart finds the cache (and until the restart has looked
//   at every file's stamp behind the cards it shows); the restart also in a process of its
//   own, as a user makes one ("bench_roster restart <folder> <cache folder> <cards>");
//   the table counts as painted with the first paint that begins once it is filled;
// - how long the window's thread is held by the window's first paint, and at most after it
//   while it fills, while 1,000 cards change at once, on a sort by another column and while
//   a filter is typed: a timer every 4 ms on that thread records how late it fires;
// - a keystroke in the filter until the table shows its result, painted;
// - a card written in place until the table shows it, and how long the window is held then;
// - the CPU the program uses while nothing changes, with the roster open and closed;
// - the peak memory of the program with the cards read and a filter typed, against the
//   program without cards (each in a process of its own: "bench_roster memory <cards>
//   <filled|rest>").
//
//   bench_roster <cards> [idle seconds, 60 by default]
//   bench_roster fill <cards>   (the fill and the restart alone, with their floor)
//   bench_roster sort <cards>   (the table filled once, then sorted by Location and back by
//                                user name ten times each: how long each holds the window)
//   bench_roster check <cards>  (the look at the whole folder that a folder the kernel
//                                cannot watch gets now and then, and what it costs)

#include "app/Program.h"
#include "profile/CardStore.h"
#include "roster/LargeHeap.h"
#include "roster/RosterModel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QStringList places = {u"Lyon"_s, u"Köln"_s, u"Oslo"_s, u"Kyoto"_s, u"São Paulo"_s};

MemberProfile member(int i, const QString& place)
{
    return {u"Night Owls"_s,
            u"NO"_s,
            u"Rank %1"_s.arg(i % 12),
            u"Member %1"_s.arg(i),
            u"Bot %1"_s.arg(i),
            u"Real Name %1"_s.arg(i),
            QString::number(16 + i % 40),
            place,
            u"aim%1"_s.arg(i),
            u"m%1@msn.example"_s.arg(i),
            u"y%1"_s.arg(i),
            u"m%1@example.org"_s.arg(i)};
}

void writeCard(const QString& folder, int i, const QString& place)
{
    QFile file(folder + u"/Member "_s + QString::number(i) + u".txt"_s);
    if (!file.open(QIODevice::WriteOnly) || file.write(*profile::fileBytes(member(i, place))) <= 0)
        qFatal("could not write the cards");
}

void makeCards(const QString& folder, int count)
{
    for (int i = 0; i < count; ++i)
        writeCard(folder, i, places[i % places.size()]);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

qint64 peakKiB()
{
    QFile status(u"/proc/self/status"_s);
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// The CPU time this process has used, user and system, in seconds.
double cpuSeconds()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
           double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
}

Outside outside(const QString& folder, const QString& cacheFolder = {})
{
    return {
        .profiles = {folder},
        .programFolder = {},
        .dataFolder = {},
        .cacheFolder = cacheFolder,
        .siteAddress = u"http://127.0.0.1:9"_s,
        .fetch = [](const QUrl&) { return Result<QByteArray>(QByteArray()); },
        .openUrl = [](const QUrl&, const std::function<void()>&) {},
        .showMessage = [](const Message&) {},
        .ask = [](const Question& question) { return question.escape; },
        .chooseFiles = [](const FileRequest&) { return QStringList(); },
    };
}

// The floor: one thread lists the folder, reads each file whole and splits it into lines.
double floorMilliseconds(const QString& folder, int count)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray path = QFile::encodeName(folder);
    DIR* directory = ::opendir(path.constData());
    long items = 0;
    std::string bytes(64 * 1024, '\0');
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name(entry->d_name);
        if (name.size() < 4 || name.substr(name.size() - 4) != ".txt")
            continue;
        const int handle = ::openat(::dirfd(directory), entry->d_name, O_RDONLY | O_CLOEXEC);
        const ssize_t size = ::read(handle, bytes.data(), bytes.size());
        ::close(handle);
        std::string_view text(bytes.data(), std::size_t(std::max<ssize_t>(size, 0)));
        for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos;) {
            items += end > 0 || true;
            text.remove_prefix(end + 2);
        }
    }
    ::closedir(directory);
    if (items != 28L * count)
        qFatal("the floor read %ld items", items);
    return timer.nsecsElapsed() / 1e6;
}

// How late a timer every 4 ms fires on the window's thread: how long that thread was held.
class StallProbe : public QObject {
public:
    StallProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(4);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = clock_.nsecsElapsed();
            worst_ = std::max(worst_, (now - last_) / 1e6 - 4);
            last_ = now;
            ++fired_;
        });
        clock_.start();
        timer_.start();
    }
    void stop() { timer_.stop(); }
    void restart()
    {
        if (!timer_.isActive())
            timer_.start();
        worst_ = 0;
        last_ = clock_.nsecsElapsed();
    }
    double worst() const { return std::max(worst_, 0.0); }
    int fired() const { return fired_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    double worst_ = 0;
    int fired_ = 0;
};

QWidget* rosterWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"frmRoster"_s && widget->isVisible())
            return widget;
    return nullptr;
}

QTableView* rosterTable()
{
    return rosterWindow()->findChild<QTableView*>(u"tblCards"_s);
}

roster::RosterModel* rosterModel()
{
    return static_cast<roster::RosterModel*>(rosterTable()->model());
}

// Counts the paints of the roster's table, and of the main window; and notes the first
// paint of the table that begins once what is awaited holds, which is the one to show it.
class Paints : public QObject {
public:
    int count = 0;
    int mainWindow = 0;
    std::function<bool()> awaited;
    bool shown = false;

    void await(std::function<bool()> done)
    {
        awaited = std::move(done);
        shown = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched->objectName() == u"qt_scrollarea_viewport"_s &&
            qobject_cast<QTableView*>(watched->parent())) {
            ++count;
            shown = shown || (awaited && awaited());
        }
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget->window()->objectName() == u"frmMain"_s)
            ++mainWindow;
        return false;
    }
};

// Runs the event loop until what is awaited holds and the table has been painted showing it.
// The paint the change brought counts; where none began after it, one is asked for, which
// joins any already on its way.
void waitUntilShown(Paints& paints)
{
    // The probe's timer wakes the loop every 4 ms to look again.
    while (!paints.awaited())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!paints.shown)
        rosterTable()->viewport()->update();
    while (!paints.shown)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    paints.awaited = nullptr;
}

void waitUntilPainted(Paints& paints, const std::function<bool()>& done)
{
    paints.await(done);
    waitUntilShown(paints);
}

void spin(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// What a measurement of the window holds: its probe, the paints counted, and the program.
struct Session {
    StallProbe probe;
    Paints paints;
    std::unique_ptr<Program> program;

    Session() { qApp->installEventFilter(&paints); }
};

struct Fill {
    double milliseconds; // program start to the table filled and painted
    double fromClick;    // View Roster to the table filled and painted
    double opening;      // View Roster making and showing the window
    double firstPaint;   // the window held by its first paint
    double stall;        // the window held longest while the table filled, after that
    double checked;      // program start to every file looked at: the index done reading
};

Fill fill(const QString& folder, const QString& cacheFolder, int count, Session& session)
{
    auto& [probe, paints, program] = session;
    // From the program's start, where its index begins to read, before the main window is made.
    // View Roster as soon as a user could choose it: once the main window is shown and painted.
    QElapsedTimer timer;
    timer.start();
    program = std::make_unique<Program>(outside(folder, cacheFolder));
    program->mainWindow().show();
    paints.mainWindow = 0;
    while (paints.mainWindow == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QElapsedTimer opening;
    opening.start();
    program->mainWindow().findChild<QAction*>(u"mnuViewRoster"_s)->trigger();
    const double opened = opening.nsecsElapsed() / 1e6;
    // Filled: from the files, once they are read; from the cache, once the cards kept are
    // shown, while each file's stamp is still being looked at.
    paints.await(
        [&] { return rosterModel()->rowCount() == count && !rosterModel()->isArranging(); });
    // The window's first paint, new memory for all of it, apart from the stalls after.
    probe.restart();
    for (const int before = paints.count; paints.count == before;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (const int before = probe.fired(); probe.fired() == before;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double firstPaint = probe.worst();
    probe.restart();
    waitUntilShown(paints);
    const double filled = timer.nsecsElapsed() / 1e6, fromClick = opening.nsecsElapsed() / 1e6;
    while (program->cardIndex().isReading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return {filled, fromClick, opened, firstPaint, probe.worst(), timer.nsecsElapsed() / 1e6};
}

// A restart as the user makes one: a new process, whose memory is all new to it, finding the
// cache the run before left. Prints the fill from the start and from View Roster.
int restart(const QString& folder, const QString& cacheFolder, int count)
{
    Session session;
    const Fill filled = fill(folder, cacheFolder, count, session);
    std::printf("%f %f\n", filled.milliseconds, filled.fromClick);
    return 0;
}

// Sorts the filled table by Location and back by user name, again and again: how long each
// sort held the window, and how long it took to show.
int sorts(int count)
{
    QTemporaryDir cards;
    makeCards(cards.path(), count);
    Session session;
    auto& [probe, paints, program] = session;
    fill(cards.path(), {}, count, session);
    spin(1s);
    std::vector<double> stalls[2], shown[2];
    for (int run = 0; run < 10; ++run) {
        for (const int column : {7, 3}) {
            probe.restart();
            QElapsedTimer timer;
            timer.start();
            rosterTable()->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
            waitUntilPainted(paints, [] { return !rosterModel()->isArranging(); });
            shown[column == 3].push_back(timer.nsecsElapsed() / 1e6);
            spin(100ms);
            stalls[column == 3].push_back(probe.worst());
        }
    }
    for (const int back : {0, 1})
        std::printf("sort by %s of %d cards: shown after median %.0f ms; longest stall median "
                    "%.1f ms, worst %.1f ms\n",
                    back ? "user name" : "Location", count, median(shown[back]),
                    median(stalls[back]), worst(stalls[back]));
    return 0;
}

// Where the kernel cannot watch the folder (a network share), the whole folder is looked at
// again now and then: how long one look takes with nothing changed, the processor time it
// uses, and what that comes to at the pause the folder then takes between two looks.
int checks(int count)
{
    QTemporaryDir cards;
    makeCards(cards.path(), count);
    roster::CardIndex index;
    QEventLoop read;
    QObject::connect(&index, &roster::CardIndex::readingFinished, &read, &QEventLoop::quit);
    index.setPath(cards.path());
    read.exec();
    std::vector<double> looks, processor;
    for (int run = 0; run < 10; ++run) {
        const double before = cpuSeconds();
        QElapsedTimer timer;
        timer.start();
        index.rescan();
        read.exec();
        looks.push_back(timer.nsecsElapsed() / 1e6);
        processor.push_back((cpuSeconds() - before) * 1e3);
    }
    // As the folder chooses it: twenty times a look's time or its processor time, whichever
    // is longer, within 2 s and a minute.
    const double pause =
        std::clamp(20 * std::max(median(looks), median(processor)), 2'000.0, 60'000.0);
    std::printf("a look at a folder of %d cards, none changed: median %.1f ms, %.1f ms of "
                "processor time; every %.1f s where it cannot be watched: %.2f %% of a core\n",
                count, median(looks), median(processor), pause / 1e3,
                100 * median(processor) / (pause + median(looks)));
    return 0;
}

int memory(int count, const QString& which)
{
    QTemporaryDir cards;
    if (which == u"filled"_s)
        makeCards(cards.path(), count);
    Session session;
    auto& [probe, paints, program] = session;
    if (which == u"filled"_s) {
        fill(cards.path(), {}, count, session);
        auto* filter = rosterWindow()->findChild<QLineEdit*>(u"txtFilter"_s);
        filter->setText(u"oslo"_s);
        waitUntilPainted(paints, [] { return !rosterModel()->isArranging(); });
        filter->clear();
        waitUntilPainted(paints, [] { return !rosterModel()->isArranging(); });
    } else {
        program = std::make_unique<Program>(outside(cards.path()));
        program->mainWindow().show();
        spin(500ms);
    }
    std::printf("%lld\n", peakKiB());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A restart as the program begins one.
    if (argc == 5 && argv[1] == QByteArray("restart"))
        roster::beginAgainWithLargeHeap(argv, QString::fromLocal8Bit(argv[3]));
    QApplication app(argc, argv);
    setUpApplication();
    if (argc == 5 && argv[1] == QByteArray("restart"))
        return restart(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QByteArray(argv[4]).toInt());
    if (argc == 4 && argv[1] == QByteArray("memory"))
        return memory(QByteArray(argv[2]).toInt(), QString::fromLatin1(argv[3]));
    if (argc == 3 && argv[1] == QByteArray("check"))
        return checks(QByteArray(argv[2]).toInt());
    if (argc == 3 && argv[1] == QByteArray("sort"))
        return sorts(QByteArray(argv[2]).toInt());
    const bool fillOnly = argc == 3 && argv[1] == QByteArray("fill");
    const int count = argc > 1 ? QByteArray(argv[fillOnly ? 2 : 1]).toInt() : 10'000;
    const int idleSeconds = argc > 2 && !fillOnly ? QByteArray(argv[2]).toInt() : 60;
    if (count < 1000)
        qFatal("usage: bench_roster [fill] <cards, at least 1000> [idle seconds]");

    QTemporaryDir cards;
    makeCards(cards.path(), count);
    Session session;
    auto& [probe, paints, program] = session;

    // Filled: each run a new program, whose index reads the folder afresh, without a cache
    // and then with the one the run before left.
    QTemporaryDir cacheFolder;
    std::vector<double> floors, fills, restarts, restartChecks, fillClicks, restartClicks, openings,
        firstPaints, fillStalls;
    const int runs = count >= 100'000 ? 3 : 7;
    for (int run = 0; run < runs; ++run) {
        for (const bool cached : {false, true}) {
            program.reset(); // waits for the cache to be written
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!cached)
                QDir(cacheFolder.path()).removeRecursively();
            floors.push_back(floorMilliseconds(cards.path(), count));
            const Fill filled = fill(cards.path(), cacheFolder.path(), count, session);
            (cached ? restarts : fills).push_back(filled.milliseconds);
            (cached ? restartClicks : fillClicks).push_back(filled.fromClick);
            if (cached)
                restartChecks.push_back(filled.checked);
            openings.push_back(filled.opening);
            firstPaints.push_back(filled.firstPaint);
            fillStalls.push_back(filled.stall);
        }
    }
    // Restarts in processes of their own, from the cache the last run left.
    std::vector<double> newRestarts, newRestartClicks;
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {u"restart"_s, cards.path(), cacheFolder.path(), QString::number(count)});
        process.waitForFinished(600'000);
        const QList<QByteArray> times = process.readAllStandardOutput().trimmed().split(' ');
        if (times.size() != 2)
            qFatal("a restart in a process of its own failed");
        newRestarts.push_back(times[0].toDouble());
        newRestartClicks.push_back(times[1].toDouble());
    }
    const double floor = median(floors), fillTime = median(fills);
    const auto printFill = [&] {
        std::printf("roster of %d cards (%d runs of the fill):\n", count, runs);
        std::printf("  start and View Roster to the filled table painted: median %.1f ms, floor "
                    "(plain reader) %.1f ms, ratio %.2f (target <= 1.5)\n",
                    fillTime, floor, fillTime / floor);
        std::printf("  a restart with the cache: median %.1f ms, ratio %.2f (target <= 0.3); "
                    "every file looked at after %.1f ms, ratio %.2f\n",
                    median(restarts), median(restarts) / floor, median(restartChecks),
                    median(restartChecks) / floor);
        std::printf("  from View Roster, chosen once the main window is painted, to the filled "
                    "table painted: median %.1f ms, ratio %.2f; from the cache %.1f ms, ratio "
                    "%.2f\n",
                    median(fillClicks), median(fillClicks) / floor, median(restartClicks),
                    median(restartClicks) / floor);
        std::printf("  a restart in a process of its own, its memory all new: median %.1f ms, "
                    "ratio %.2f; from View Roster %.1f ms, ratio %.2f\n",
                    median(newRestarts), median(newRestarts) / floor, median(newRestartClicks),
                    median(newRestartClicks) / floor);
        std::printf("  View Roster making and showing the window: median %.1f ms\n",
                    median(openings));
        std::printf("  the window's first paint held it: median %.1f ms, worst %.1f ms; after it, "
                    "the longest stall while filling: median %.1f ms, worst %.1f ms\n",
                    median(firstPaints), worst(firstPaints), median(fillStalls), worst(fillStalls));
    };
    if (fillOnly) {
        printFill();
        return 0;
    }
    QTableView* table = rosterTable();
    roster::RosterModel* model = rosterModel();
    const roster::CardIndex& index = program->cardIndex();
    spin(1s);

    // A card written in place, until its row shows it.
    std::vector<double> inPlace;
    double inPlaceStall = 0;
    for (int run = 0; run < 5; ++run) {
        const int card = count / 2 + run;
        const QString place = u"Place %1"_s.arg(run);
        probe.restart();
        QElapsedTimer timer;
        timer.start();
        writeCard(cards.path(), card, place);
        const QString file = u"Member %1.txt"_s.arg(card);
        while (model->index(model->rowOfFile(file), 7).data().toString() != place)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        inPlace.push_back(timer.nsecsElapsed() / 1e6);
        spin(300ms);
        inPlaceStall = std::max(inPlaceStall, probe.worst());
    }

    // 1,000 cards written again at once, by another program.
    probe.restart();
    QElapsedTimer burstTimer;
    burstTimer.start();
    std::thread writer([&] {
        for (int i = 0; i < 1000; ++i)
            writeCard(cards.path(), i * (count / 1000), u"Reykjavík"_s);
    });
    const auto burstSeen = [&] {
        for (int i = 0; i < 1000; i += 111) {
            const int slot = index.slotOfFile(u"Member %1.txt"_s.arg(i * (count / 1000)));
            if (index.card(slot).profile->whole().location != u"Reykjavík"_s)
                return false;
        }
        return !index.isReading();
    };
    waitUntilPainted(paints, burstSeen);
    writer.join();
    const double burst = burstTimer.nsecsElapsed() / 1e6, burstStall = probe.worst();
    spin(500ms);

    // A sort by another column: Location.
    probe.restart();
    QElapsedTimer sortTimer;
    sortTimer.start();
    table->horizontalHeader()->setSortIndicator(7, Qt::AscendingOrder);
    waitUntilPainted(paints, [&] { return !model->isArranging(); });
    const double sorted = sortTimer.nsecsElapsed() / 1e6, sortStall = probe.worst();
    table->horizontalHeader()->setSortIndicator(3, Qt::AscendingOrder);
    waitUntilPainted(paints, [&] { return !model->isArranging(); });

    // Typing in the filter: each key as a person types it, until the table shows the result.
    auto* filter = rosterWindow()->findChild<QLineEdit*>(u"txtFilter"_s);
    filter->setFocus();
    std::vector<double> keys;
    double typingStall = 0;
    const QString typed = u"oslo member 7"_s;
    QList<std::pair<Qt::Key, QString>> presses;
    for (const QChar c : typed)
        presses.append({Qt::Key(c.toUpper().unicode()), QString(c)});
    for (int i = 0; i < 7; ++i)
        presses.append({Qt::Key_Backspace, QString()});
    for (const auto& [key, text] : presses) {
        probe.restart();
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(filter, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(filter, &release);
        waitUntilPainted(paints, [&] { return !model->isArranging(); });
        keys.push_back(timer.nsecsElapsed() / 1e6);
        spin(100ms);
        typingStall = std::max(typingStall, probe.worst());
    }
    // Nothing typed is lost: the box holds what was typed, and the table its rows.
    int expected = 0;
    for (int i = 0; i < count; ++i)
        expected += index.card(index.slotOfFile(u"Member %1.txt"_s.arg(i)))
                        .profile->whole()
                        .location.contains(u"Oslo"_s);
    if (filter->text() != u"oslo m"_s || model->rowCount() != expected)
        qFatal("the filter lost keys: \"%s\", %d rows of %d", qPrintable(filter->text()),
               model->rowCount(), expected);
    filter->clear();
    waitUntilPainted(paints, [&] { return !model->isArranging(); });

    // Idle, with the roster open and closed; the probe's timer stopped.
    probe.stop();
    double before = cpuSeconds();
    spin(std::chrono::seconds(idleSeconds));
    const double idleOpen = cpuSeconds() - before;
    rosterWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    before = cpuSeconds();
    spin(std::chrono::seconds(idleSeconds));
    const double idleClosed = cpuSeconds() - before;

    // Peak memory, each in a process of its own.
    const auto peak = [&](const QString& which) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {u"memory"_s, QString::number(count), which});
        process.waitForFinished(600'000);
        return process.readAllStandardOutput().trimmed().toDouble() / 1024.0;
    };
    const double filled = peak(u"filled"_s), rest = peak(u"rest"_s);

    printFill();
    std::printf("  a card written in place, shown: median %.0f ms, slowest %.0f ms (target <= "
                "500); longest stall %.1f ms\n",
                median(inPlace), worst(inPlace), inPlaceStall);
    std::printf("  1,000 cards written at once: all shown after %.0f ms, longest stall %.1f ms\n",
                burst, burstStall);
    std::printf("  sort by Location: shown after %.0f ms, longest stall %.1f ms\n", sorted,
                sortStall);
    std::printf("  a keystroke in the filter to the table painted: median %.1f ms, slowest %.1f "
                "ms of %zu (target <= 50); longest stall while typing %.1f ms\n",
                median(keys), worst(keys), keys.size(), typingStall);
    std::printf("  idle for %d s: %.2f s of CPU with the roster open, %.2f s closed\n", idleSeconds,
                idleOpen, idleClosed);
    std::printf("  peak memory: %.1f MiB with the cards and a filter, %.1f MiB without cards, "
                "+%.1f MiB (target <= +150 at 100,000)\n",
                filled, rest, filled - rest);
    return 0;
}
