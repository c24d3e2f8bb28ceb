// The roster at 10,000 cards, measured in the window, each against its floor from the same
// run:
// - from choosing View Roster to the first paint of the filled table, against listing the
//   folder and reading every file with QFile::readAll in the same process;
// - the peak memory of the program with the roster filled, against the program without it
//   (each measured in a process of its own: "bench_roster memory <with|without>");
// - one keystroke in the filter, until the table is painted again: the median of many.

#include "app/Program.h"
#include "profile/CardStore.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int cardCount = 10'000;

void makeCards(const QString& folder)
{
    const QStringList places = {u"Lyon"_s, u"Köln"_s, u"Oslo"_s, u"Kyoto"_s, u"São Paulo"_s};
    for (int i = 0; i < cardCount; ++i) {
        const QString name = u"Member %1"_s.arg(i);
        const MemberProfile card{u"Night Owls"_s,
                                 u"NO"_s,
                                 u"Rank %1"_s.arg(i % 12),
                                 name,
                                 u"Bot %1"_s.arg(i),
                                 u"Real Name %1"_s.arg(i),
                                 QString::number(16 + i % 40),
                                 places[i % places.size()],
                                 u"aim%1"_s.arg(i),
                                 u"m%1@msn.example"_s.arg(i),
                                 u"y%1"_s.arg(i),
                                 u"m%1@example.org"_s.arg(i)};
        QFile file(folder + u'/' + name + u".txt"_s);
        if (!file.open(QIODevice::WriteOnly) || file.write(*profile::fileBytes(card)) <= 0)
            qFatal("could not write the cards");
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

Outside outside(const QString& folder)
{
    return {
        .profiles = {folder},
        .programFolder = {},
        .dataFolder = {},
        .siteAddress = u"http://127.0.0.1:9"_s,
        .fetch = [](const QUrl&) { return Result<QByteArray>(QByteArray()); },
        .openUrl = [](const QUrl&, const std::function<void()>&) {},
        .showMessage = [](const Message&) {},
        .ask = [](const Question& question) { return question.escape; },
        .chooseFiles = [](const FileRequest&) { return QStringList(); },
    };
}

double floorMilliseconds(const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    if (bytes == 0)
        qFatal("no cards read");
    return timer.nsecsElapsed() / 1e6;
}

QWidget* rosterWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"frmRoster"_s && widget->isVisible())
            return widget;
    return nullptr;
}

// Paints of the table's rows once it holds every card.
class FilledPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* view = qobject_cast<QAbstractItemView*>(watched->parent());
            if (view && view->model()->rowCount() == cardCount &&
                rosterWindow()->findChild<QLabel*>(u"lblStatus"_s)->text().endsWith(u'.'))
                painted = true;
        }
        return false;
    }
};

double rosterMilliseconds(Program& program)
{
    FilledPaint filled;
    qApp->installEventFilter(&filled);
    QElapsedTimer timer;
    timer.start();
    program.mainWindow().findChild<QAction*>(u"mnuViewRoster"_s)->trigger();
    while (!filled.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&filled);
    return elapsed;
}

int memory(const QString& which)
{
    QTemporaryDir cards;
    makeCards(cards.path());
    Program program(outside(cards.path()));
    program.mainWindow().show();
    QCoreApplication::processEvents();
    if (which == u"with"_s)
        rosterMilliseconds(program);
    std::printf("%lld\n", peakKiB());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    if (argc == 3 && argv[1] == QByteArray("memory"))
        return memory(QString::fromLatin1(argv[2]));

    QTemporaryDir cards;
    makeCards(cards.path());
    Program program(outside(cards.path()));
    program.mainWindow().show();
    QCoreApplication::processEvents();

    std::vector<double> floors, fills;
    for (int run = 0; run < 7; ++run) {
        floors.push_back(floorMilliseconds(cards.path()));
        fills.push_back(rosterMilliseconds(program));
        QWidget* window = rosterWindow();
        if (run < 6) {
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Keystrokes: words typed letter by letter, then taken back.
    QWidget* window = rosterWindow();
    auto* filter = window->findChild<QLineEdit*>(u"txtFilter"_s);
    auto* table = window->findChild<QTableView*>(u"tblCards"_s);
    filter->setFocus();
    std::vector<double> keys;
    for (const QString& word : {u"koln"_s, u"rank 1"_s, u"member 99"_s, u"oslo 7"_s}) {
        QList<std::pair<Qt::Key, QString>> presses;
        for (const QChar c : word)
            presses.append({Qt::Key(c.toUpper().unicode()), QString(c)});
        for (int i = 0; i < word.size(); ++i)
            presses.append({Qt::Key_Backspace, QString()});
        for (const auto& [key, text] : presses) {
            QElapsedTimer timer;
            timer.start();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(filter, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QApplication::sendEvent(filter, &release);
            table->viewport()->repaint();
            keys.push_back(timer.nsecsElapsed() / 1e6);
        }
    }

    // Peak memory, each in a process of its own.
    const auto peak = [&](const QString& which) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {u"memory"_s, which});
        process.waitForFinished(120'000);
        return process.readAllStandardOutput().trimmed().toDouble() / 1024.0;
    };
    const double with = peak(u"with"_s), without = peak(u"without"_s);

    const double floor = median(floors), fill = median(fills), key = median(keys);
    const bool fillOk = fill <= 1.5 * floor, memoryOk = with - without <= 30, keyOk = key <= 16;
    std::printf("roster of %d cards, medians of %zu runs:\n", cardCount, fills.size());
    std::printf(
        "  View Roster to the filled table painted %8.1f ms, floor (list + readAll) %8.1f ms,"
        " ratio %.2f (target <= 1.5) %s\n",
        fill, floor, fill / floor, fillOk ? "ok" : "OVER");
    std::printf("  peak memory with the roster %6.1f MiB, without %6.1f MiB, +%.1f MiB"
                " (target <= +30) %s\n",
                with, without, with - without, memoryOk ? "ok" : "OVER");
    std::printf("  one keystroke in the filter, to the table painted: median %.2f ms of %zu,"
                " slowest %.2f ms (target median <= 16) %s\n",
                key, keys.size(), *std::max_element(keys.begin(), keys.end()),
                keyOk ? "ok" : "OVER");
    return fillOk && memoryOk && keyOk ? 0 : 1;
}
