// Syncing with a CardDAV server, against vdirsyncer on the same server in the same run, on
// Radicale and on Xandikos (behind the test gate that asks for the password):
// - the first sync of a folder of cards into an empty address book, and of the full address
//   book into an empty folder;
// - one card changed among them: the requests sent, and the sync's time against one PUT's;
// - the highest memory of each sync over the program at rest before it.
// Usage: bench_sync [cards, 10,000 by default] [seeded]
//
// "seeded" fills both address books of a Radicale on its disk, as an import on the server
// would, rather than through the first sync up, which on Radicale costs the server a look at
// every card it holds for each card sent: the sync down, one change and memory at a size
// where the first sync up would take hours.

#include "../tests/support/DavServer.h"
#include "profile/CardStore.h"
#include "roster/CardFolder.h"
#include "roster/VCard.h"
#include "sync/FolderSync.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using carddav::DavClient;

namespace {

const QString user = u"mira"_s;
const QString password = u"owl-bench-password"_s;

MemberProfile card(int i, const QString& rank = {})
{
    return {u"Night Owls"_s,
            u"NO"_s,
            rank.isEmpty() ? u"Rank %1"_s.arg(i % 12) : rank,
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

// Waits for an asynchronous answer.
template <typename T, typename Ask>
Result<T> answer(Ask ask)
{
    std::optional<Result<T>> got;
    QEventLoop loop;
    ask([&](Result<T> result) {
        got = std::move(result);
        loop.quit();
    });
    if (!got)
        loop.exec();
    return std::move(*got);
}

qint64 statusKiB(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The program's memory now, and the highest it reaches from here on.
qint64 restingKiB()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5"); // resets the highest mark
    return statusKiB("VmRSS:");
}

// Processor time used so far by this program, or by the programs it ran that ended.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Timed {
    double seconds = 0;
    double cpu = 0;
    double peakMiB = 0;
    int requests = 0;
    QString report;
};

Timed guildkeepSync(DavClient& client, const QUrl& book, const QString& folder,
                    const QString& state)
{
    const qint64 rest = restingKiB();
    const int requestsBefore = client.requestsSent();
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer timer;
    timer.start();
    carddav::FolderSync sync(client, book, folder, state);
    const Result<carddav::SyncReport> report =
        answer<carddav::SyncReport>([&](auto then) { sync.run(roster::readAll(folder), then); });
    Timed timed{timer.nsecsElapsed() / 1e9, cpuSeconds(RUSAGE_SELF) - cpuBefore,
                (statusKiB("VmHWM:") - rest) / 1024.0, client.requestsSent() - requestsBefore,
                report ? carddav::summary(*report) : report.error().description};
    if (report && !report->problems.isEmpty())
        timed.report += u": "_s + report->problems.first();
    return timed;
}

// vdirsyncer keeping `vcards` in step with `book`; `discover` first, untimed.
struct Vdirsyncer {
    Vdirsyncer(const QString& home, const QUrl& book)
        : home_(home)
    {
        QDir().mkpath(vcards());
        QFile config(home + u"/config"_s);
        if (!config.open(QIODevice::WriteOnly))
            qFatal("could not write vdirsyncer's configuration");
        config.write(u"[general]\nstatus_path = \"%1/status/\"\n"
                     u"[pair clan]\na = \"clan_here\"\nb = \"clan_server\"\ncollections = null\n"
                     u"[storage clan_here]\ntype = \"filesystem\"\npath = \"%2/\"\n"
                     u"fileext = \".vcf\"\n"
                     u"[storage clan_server]\ntype = \"carddav\"\nurl = \"%3\"\n"
                     u"username = \"%4\"\npassword = \"%5\"\n"_s
                         .arg(home, vcards(), book.toString(), user, password)
                         .toUtf8());
    }
    QString vcards() const { return home_ + u"/vcards"_s; }

    // The time it took, and the processor time it used.
    std::pair<double, double> run(const QString& command) const
    {
        const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, home_);
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(u"/usr/bin/vdirsyncer"_s, {u"-c"_s, home_ + u"/config"_s, command});
        if (!process.waitForFinished(3'600'000) || process.exitCode() != 0)
            qFatal("vdirsyncer %s failed: %s", qPrintable(command),
                   process.readAllStandardError().constData());
        return {timer.nsecsElapsed() / 1e9, cpuSeconds(RUSAGE_CHILDREN) - cpuBefore};
    }

private:
    QString home_;
};

QUrl makeBook(DavClient& client, const QString& name)
{
    const Result<carddav::AddressBook> made =
        answer<carddav::AddressBook>([&](auto then) { client.makeAddressBook(name, then); });
    if (!made)
        qFatal("could not make an address book: %s", qPrintable(made.error().description));
    return made->url;
}

// Time and processor time against vdirsyncer's.
void line(const char* what, const Timed& guildkeep, std::pair<double, double> vdirsyncer)
{
    std::printf("  %-38s %8.2f s (cpu %6.2f)  vdirsyncer %8.2f s (cpu %6.2f)  ratio %5.2f "
                "(cpu %5.2f)  %s\n",
                what, guildkeep.seconds, guildkeep.cpu, vdirsyncer.first, vdirsyncer.second,
                guildkeep.seconds / vdirsyncer.first, guildkeep.cpu / vdirsyncer.second,
                qPrintable(guildkeep.report));
    std::fflush(stdout);
}

// The server's own reading of a book, untimed: Radicale reads a card the first time it is
// asked for and keeps it, and goes on reading after a request that waited too long gave up.
void warmUp(DavClient& client, const QUrl& book)
{
    for (int attempt = 0;; ++attempt) {
        if (answer<carddav::Multistatus>([&](auto then) { client.changesSince(book, {}, then); }))
            return;
        if (attempt == 60)
            qFatal("could not read %s", qPrintable(book.toString()));
    }
}

// One PUT of a new card, the median of five.
double onePutSeconds(DavClient& client, const QUrl& book, int count)
{
    std::vector<double> puts;
    for (int i = 0; i < 5; ++i) {
        QUrl url = book;
        url.setPath(book.path() + u"single-%1.vcf"_s.arg(i));
        QElapsedTimer timer;
        timer.start();
        const Result<carddav::DavReply> put = answer<carddav::DavReply>(
            [&](auto then) { client.putCard(url, vcard::write(card(count + i)), {}, then); });
        puts.push_back(timer.nsecsElapsed() / 1e9);
        if (!put || put->status / 100 != 2)
            qFatal("one PUT failed");
    }
    std::sort(puts.begin(), puts.end());
    return puts[puts.size() / 2];
}

void oneChange(DavClient& client, const QUrl& book, const QString& folder, const QString& state,
               int count, double onePut)
{
    // The five cards the PUTs made arrive first, so that the changed card's sync is one
    // change only.
    guildkeepSync(client, book, folder, state);
    if (profile::save({folder}, card(count / 2, u"Captain"_s)))
        qFatal("could not change a card");
    const Timed changed = guildkeepSync(client, book, folder, state);
    std::printf("  %-34s %8.4f s  one PUT %8.4f s  ratio %5.2f  requests %d  (%s)\n",
                "one card changed", changed.seconds, onePut, changed.seconds / onePut,
                changed.requests, qPrintable(changed.report));
}

// The full book into an empty folder, beside vdirsyncer's into another.
Timed firstSyncDown(DavClient& client, const QUrl& ours, const QUrl& theirs,
                    const QTemporaryDir& work)
{
    const QString there = work.filePath(u"there"_s);
    QDir().mkpath(there);
    Vdirsyncer down(work.filePath(u"vdirsyncer-down"_s), theirs);
    const Timed received = guildkeepSync(client, ours, there, work.filePath(u"there.json"_s));
    down.run(u"discover"_s);
    line("first sync, full book to empty folder", received, down.run(u"sync"_s));
    return received;
}

void writeVCard(const QString& path, const MemberProfile& member)
{
    QFile vcard(path);
    if (!vcard.open(QIODevice::WriteOnly) || vcard.write(vcard::write(member)) <= 0)
        qFatal("could not write a vCard");
}

void seeded(int count)
{
    DavServer server(user, password, DavServer::Kind::Radicale);
    if (!server.isRunning())
        qFatal("%s", qPrintable(server.failure()));
    DavClient client({QUrl(server.address()), user, password});
    const QUrl ours = makeBook(client, u"Owls"_s);
    const QUrl theirs = makeBook(client, u"Owls by vdirsyncer"_s);
    for (const QUrl& book : {ours, theirs}) {
        const QString folder = server.storage() + u"/collection-root"_s + book.path();
        for (int i = 0; i < count; ++i) {
            const MemberProfile member = card(i);
            writeVCard(folder + u'/' + vcard::uidOf(member).mid(9) + u".vcf"_s, member);
        }
        warmUp(client, book);
    }
    QTemporaryDir work;
    std::printf("Radicale, %d cards written on its disk\n", count);
    const Timed received = firstSyncDown(client, ours, theirs, work);
    oneChange(client, ours, work.filePath(u"there"_s), work.filePath(u"there.json"_s), count,
              onePutSeconds(client, ours, count));
    std::printf("  %-34s receiving +%.1f MiB over the program at rest\n", "highest memory",
                received.peakMiB);
}

void benchmark(DavServer::Kind kind, const char* name, int count)
{
    DavServer server(user, password, kind);
    if (!server.isRunning())
        qFatal("%s", qPrintable(server.failure()));
    DavClient client({QUrl(server.address()), user, password});
    const QUrl ours = makeBook(client, u"Owls"_s);
    const QUrl theirs = makeBook(client, u"Owls by vdirsyncer"_s);
    QTemporaryDir work;
    const QString here = work.filePath(u"here"_s);
    QDir().mkpath(here);
    Vdirsyncer up(work.filePath(u"vdirsyncer-up"_s), theirs);
    for (int i = 0; i < count; ++i) {
        const MemberProfile member = card(i);
        if (profile::save({here}, member))
            qFatal("could not save a card");
        writeVCard(up.vcards() + u'/' + vcard::uidOf(member) + u".vcf"_s, member);
    }

    std::printf("%s, %d cards\n", name, count);
    const Timed sent = guildkeepSync(client, ours, here, work.filePath(u"here.json"_s));
    up.run(u"discover"_s);
    line("first sync, folder to empty book", sent, up.run(u"sync"_s));

    const Timed received = firstSyncDown(client, ours, theirs, work);

    oneChange(client, ours, here, work.filePath(u"here.json"_s), count,
              onePutSeconds(client, ours, count));
    std::printf("  %-34s sending +%.1f MiB, receiving +%.1f MiB over the program at rest\n",
                "highest memory", sent.peakMiB, received.peakMiB);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10'000;
    if (argc > 2 && argv[2] == QByteArray("seeded")) {
        seeded(count);
        return 0;
    }
    benchmark(DavServer::Kind::Radicale, "Radicale", count);
    benchmark(DavServer::Kind::Xandikos, "Xandikos", count);
    return 0;
}
