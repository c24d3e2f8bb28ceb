// The roster's logic without windows: reading the folder and keeping in step with it, the
// table, its filter and sort, and cards in and out of the folder.

#include "roster/CardCache.h"
#include "roster/CardFolder.h"
#include "roster/CardIndex.h"
#include "roster/Export.h"
#include "roster/LargeHeap.h"
#include "roster/RosterModel.h"
#include "roster/SearchKeys.h"
#include "roster/Trash.h"
#include "support/HeldReads.h"
#include "support/ProgramFolder.h"
#include "text/ShownText.h"

#include <QAbstractItemModelTester>
#include <QDirIterator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <fcntl.h>
#include <future>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

MemberProfile card(const QString& username, const QString& location = u"Lyon"_s,
                   const QString& rank = u"Captain"_s)
{
    return {u"Night Owls"_s, u"NO"_s,  rank,     username,   u"Hoot"_s,  u"Ravel Smith"_s,
            u"19"_s,         location, u"aim"_s, u"m@s.n"_s, u"yahoo"_s, u"r@example.org"_s};
}

// A reader that counts the files it reads, from whichever thread.
struct CountingReader {
    std::shared_ptr<std::atomic<int>> reads = std::make_shared<std::atomic<int>>(0);

    roster::ReadCard reader() const
    {
        return [reads = reads](const profile::OpenFolder& folder, const QString& fileName,
                               profile::FileStamp* stamp) {
            ++*reads;
            return profile::loadCard(folder, fileName, stamp);
        };
    }
};

// Writes the file again in place, as some editors do: the folder itself does not change.
void replaceInPlace(const QString& path, QByteArrayView from, QByteArrayView to)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll().replace(from, to);
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A filter or a sort is worked out away from the thread that asks: done once it is in.
void settle(const roster::RosterModel& model)
{
    QTRY_VERIFY(!model.isArranging());
}

QStringList column(const QAbstractItemModel& model, int column)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, column).data().toString());
    return values;
}

// Root reads every folder whatever its rights: while this lives, the test's thread, and the
// threads it starts, read as anyone else does.
class WithoutRootsReach {
public:
    WithoutRootsReach()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithoutRootsReach()
    {
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
    }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

} // namespace

class RosterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void folding_data();
    void folding();
    void naturalOrder();
    void quickSearchTextIsTheFoldedOne();
    void latinLettersFoldAloneAsAmongOthers();

    void everyFileIsListed();
    void readingGivesWayToTheWindow();
    void followsTheFolder();
    void aFolderPutBackIsFollowedToo();
    void aFolderThatCannotBeListedKeepsItsCards();
    void aCardThatCouldNotBeReadIsReadOnceItCan();
    void aChangeRereadsOneFileOfTenThousand();
    void aRewriteWithinTheSameSecondIsSeen();
    void anIdleFolderIsNotLookedAt();
    void aChangeHeardOfIsLookedAtAlone();
    void whatTheProgramWroteIsLookedAtAlone();
    void aRestartReadsOnlyWhatChanged();
    void aCardGoneSinceTheLastRunStaysGone();
    void aLargeCacheAsksForALargeHeap();

    void tableShowsCardsAndProblems();
    void filterKeepsRowsWithEveryWord_data();
    void filterKeepsRowsWithEveryWord();
    void sortIsNaturalWhateverCaseAndAccent();
    void rowsFollowTheirCardsThroughEveryChange();
    void cardsThatChangeWhileAnOrderIsPreparedGoWhereTheyBelong();
    void rankColumnSortsByTheLadder();
    void ladderFileIsReadWithinBounds();

    void exportChoosesTheFormatByName();
    void deletedCardsGoToTheTrash();
    void linksAndStrangeNamesGoToTheTrashThemselves();
    void withoutATrashNothingIsDeleted();
};

void RosterTest::initTestCase()
{
    // The trash of a data folder of the test's own, wherever the test is run.
    QStandardPaths::setTestModeEnabled(true);
}

void RosterTest::folding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("case") << u"Night OWLS"_s << u"night owls"_s;
    QTest::newRow("accents") << u"Köln Besançon Été"_s << u"koln besancon ete"_s;
    QTest::newRow("compatibility forms") << u"ﬁre ＡＢ"_s << u"fire ab"_s;
    QTest::newRow("other scripts stay") << u"Ζωή 東京"_s << u"ζωη 東京"_s;
    // Letters of their own, not accented ones, as people type them without the key.
    QTest::newRow("ł ø æ ß") << u"Łukasz Søren Æsir Straße"_s << u"lukasz soren aesir strasse"_s;
    QTest::newRow("þ đ œ ı") << u"Þór Đorđe Œuvre Iğdır"_s << u"thor dorde oeuvre igdir"_s;
    QTest::newRow("accented and not, together") << u"Ærøskøbing"_s << u"aeroskobing"_s;
}

void RosterTest::folding()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(roster::foldedForSearch(text), folded);
    // Sorted among the letters they are read as.
    QCOMPARE(roster::naturalSortKey(text), roster::naturalSortKey(folded));
}

void RosterTest::naturalOrder()
{
    QStringList ranks = {u"Rank 10"_s,
                         u"rank 2"_s,
                         u"Rank 1"_s,
                         u"Rank 02b"_s,
                         u"Rank 9"_s,
                         u"Rank"_s,
                         u"Rank 100"_s,
                         u"Ränk 3"_s,
                         u"Rank 90"_s,
                         u"Rank 0"_s,
                         u"Rank 12345678901234567890"_s};
    std::sort(ranks.begin(), ranks.end(), [](const QString& a, const QString& b) {
        return roster::naturalSortKey(a) < roster::naturalSortKey(b);
    });
    QCOMPARE(ranks, QStringList({u"Rank"_s, u"Rank 0"_s, u"Rank 1"_s, u"rank 2"_s, u"Rank 02b"_s,
                                 u"Ränk 3"_s, u"Rank 9"_s, u"Rank 10"_s, u"Rank 90"_s,
                                 u"Rank 100"_s, u"Rank 12345678901234567890"_s}));
    // Letters of their own among the letters they are read as.
    QStringList names = {u"Zoe"_s, u"Łukasz"_s, u"lukas"_s, u"Søren"_s, u"Straße"_s, u"Stras"_s};
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return roster::naturalSortKey(a) < roster::naturalSortKey(b);
    });
    QCOMPARE(names,
             QStringList({u"lukas"_s, u"Łukasz"_s, u"Søren"_s, u"Stras"_s, u"Straße"_s, u"Zoe"_s}));

    // In the user's language: in Lithuanian, y comes between i and j.
    QStringList lithuanian;
    std::thread([&lithuanian] {
        QLocale::setDefault(QLocale(u"lt_LT"_s));
        QStringList words = {u"jonas"_s, u"yra"_s, u"ila"_s};
        std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) {
            return roster::naturalSortKey(a) < roster::naturalSortKey(b);
        });
        lithuanian = words;
        QLocale::setDefault(QLocale::system());
    }).join();
    QCOMPARE(lithuanian, QStringList({u"ila"_s, u"yra"_s, u"jonas"_s}));
}

void RosterTest::latinLettersFoldAloneAsAmongOthers()
{
    // Text in Latin letters is folded a letter at a time from a table: it must come out as the
    // long way folds the whole, whatever stands beside each letter.
    const QStringList neighbours = {u"a"_s, u"A"_s, u" "_s, u"1"_s, u"Æ"_s, u"ß"_s, u"ǅ"_s};
    QString all;
    for (char16_t unit = 0x80; unit < 0x250; ++unit) {
        const QString letter(QChar{unit});
        all += letter;
        QStringList texts = {letter, letter + letter};
        for (const QString& other : neighbours)
            texts << other + letter << letter + other << other + letter + other;
        for (const QString& text : texts) {
            const QString longWay = roster::foldedForSearchTheLongWay(text);
            std::string utf8 = "before ";
            const bool quick = roster::appendFoldedUtf8(text, utf8);
            if (roster::foldedForSearch(text) != longWay ||
                utf8 != (quick ? "before " + longWay.toStdString() : "before "))
                QFAIL(qPrintable(u"U+%1 in \"%2\""_s.arg(unit, 4, 16, QChar(u'0')).arg(text)));
        }
    }
    QCOMPARE(roster::foldedForSearch(all), roster::foldedForSearchTheLongWay(all));
    // Beyond the table, the long way itself.
    QCOMPARE(roster::foldedForSearch(u"Łódź Ѐ"_s), u"lodz е"_s);
}

void RosterTest::quickSearchTextIsTheFoldedOne()
{
    // Cards in Latin letters take a quick way to their search text: it must be the one the
    // long way makes, and a card with other letters still takes the long way.
    MemberProfile capitals = card(u"MiRA_77"_s, u"OSLO, Norway!"_s);
    capitals.email = u"Mira@Example.ORG"_s;
    MemberProfile latin = card(u"Łukasz"_s, u"Ærøskøbing"_s);
    latin.realName = u"Søren Straße"_s;
    MemberProfile quarter = card(u"Mira"_s, u"¼ Oslo"_s); // folds otherwise beside others
    MemberProfile beyond = card(u"Mira"_s, u"Köln Ѐ"_s);
    MemberProfile empty;
    empty.username = u"x"_s;
    const QList<roster::Card> cards = {
        {u"MiRA_77.txt"_s, {}, std::make_shared<const roster::PackedProfile>(capitals), {}},
        {u"Łukasz.txt"_s, {}, std::make_shared<const roster::PackedProfile>(latin), {}},
        {u"Mira ¼.txt"_s, {}, std::make_shared<const roster::PackedProfile>(quarter), {}},
        {u"Mira.txt"_s, {}, std::make_shared<const roster::PackedProfile>(beyond), {}},
        {u"x.txt"_s, {}, std::make_shared<const roster::PackedProfile>(empty), {}},
        {u"Broken Card.txt"_s, {}, nullptr, u"why"_s},
    };
    for (roster::Card card : cards) {
        roster::prepare(card);
        QCOMPARE(card.searchText, roster::foldedSearchText(card));
    }
    roster::Card first = cards.first();
    roster::prepare(first);
    QVERIFY(first.searchText.contains("oslo, norway!"));
    QVERIFY(first.searchText.startsWith("mira_77.txt\nnight owls"));
}

void RosterTest::everyFileIsListed()
{
    // Cards that cannot be read are listed with their reason, never hidden; only .txt
    // files are cards, and a save's temporary file is none.
    ProgramFolder program;
    const QString folder = program.profiles().path;
    QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s)));
    program.writeProfile(u"Mira (conflicted copy)"_s, *profile::fileBytes(card(u"Mira"_s)));
    program.writeProfile(u"Broken"_s, "only a line\r\n");
    QCOMPARE(mkfifo(QFile::encodeName(program.profilePath(u"Pipe"_s)).constData(), 0600), 0);
    QVERIFY(QFile::link(u"/etc/hostname"_s, program.profilePath(u"Outside"_s)));
    QVERIFY(QFile::link(u"/dev/zero"_s, program.profilePath(u"Zero"_s)));
    QVERIFY(QDir().mkdir(program.profilePath(u"A folder"_s)));
    program.writeProfile(u"~Mira.txt.Ab3dE9"_s, "a save under way"); // ~Mira.txt.Ab3dE9.txt
    QFile(folder + u"/~Mira.txt.Zz9zZ9.tmp"_s).open(QIODevice::WriteOnly);
    QFile(folder + u"/notes.md"_s).open(QIODevice::WriteOnly);
    // A name that is not UTF-8, and a link to nowhere.
    const int handle = ::open(QFile::encodeName(folder).append("/Caf\xE9.txt").constData(),
                              O_WRONLY | O_CREAT, 0644);
    QVERIFY(handle >= 0);
    const QByteArray bytes = *profile::fileBytes(card(u"Café"_s));
    QCOMPARE(::write(handle, bytes.constData(), bytes.size()), bytes.size());
    ::close(handle);
    QVERIFY(QFile::link(folder + u"/gone"_s, program.profilePath(u"Dangling"_s)));

    const QList<roster::Card> cards = roster::readAll(folder);
    QStringList listed;
    for (const roster::Card& read : cards)
        listed.append(read.fileName + (read.profile ? u""_s : u" ("_s + read.problem + u')'));
    const auto has = [&](const QString& fileName, const QString& problem) {
        for (const QString& entry : listed)
            if (entry.startsWith(fileName + (problem.isEmpty() ? u""_s : u" ("_s)) &&
                entry.contains(problem))
                return true;
        qWarning() << fileName << problem << "not in" << listed;
        return false;
    };
    QCOMPARE(listed.size(), 9);
    const QString cafe = u"Caf"_s + QChar(0xDCE9) + u".txt"_s;
    QVERIFY(has(cafe, {}));
    QVERIFY(has(u"Dangling.txt"_s, u"Error 108"_s));
    QCOMPARE(visible(cafe), u"Caf\\xE9.txt"_s);
    QVERIFY(has(u"Mira.txt"_s, {}));
    QVERIFY(has(u"Mira (conflicted copy).txt"_s, {}));
    QVERIFY(has(u"Broken.txt"_s, u"Error 105"_s));
    QVERIFY(has(u"Pipe.txt"_s, u"Error 104"_s));
    QVERIFY(has(u"Outside.txt"_s, u"Error 108"_s));
    QVERIFY(has(u"Zero.txt"_s, u"Error 108"_s));
    QVERIFY(has(u"~Mira.txt.Ab3dE9.txt"_s, u"Error 105"_s));
    const auto find = [&](const QString& name) {
        return *std::find_if(cards.cbegin(), cards.cend(),
                             [&](const roster::Card& read) { return read.fileName == name; });
    };
    QVERIFY(roster::RosterModel::nameDiffers(find(u"Mira (conflicted copy).txt"_s)));
    QVERIFY(!roster::RosterModel::nameDiffers(find(u"Mira.txt"_s)));
    // The temporary folder cannot remove a name it cannot name.
    ::unlink(QFile::encodeName(folder).append("/Caf\xE9.txt").constData());
}

void RosterTest::readingGivesWayToTheWindow()
{
    // The threads that read a folder stand below the window's, which answers at once however
    // many cores the reading takes.
    ProgramFolder program;
    for (int i = 0; i < 20; ++i)
        QVERIFY(!profile::save(program.profiles(), card(u"Member %1"_s.arg(i))));
    auto niceness = std::make_shared<std::atomic<int>>(INT_MAX);
    roster::CardIndex index([niceness](const profile::OpenFolder& folder, const QString& fileName,
                                       profile::FileStamp* stamp) {
        niceness->store(std::min(niceness->load(), ::getpriority(PRIO_PROCESS, id_t(::gettid()))));
        return profile::loadCard(folder, fileName, stamp);
    });
    QSignalSpy finished(&index, &roster::CardIndex::readingFinished);
    index.setPath(program.profiles().path);
    QVERIFY(finished.wait(10'000));
    QCOMPARE(index.count(), 20);
    const int window = ::getpriority(PRIO_PROCESS, id_t(::gettid()));
    QVERIFY(niceness->load() > window || window == 19);

    // The count of the files comes before any card, so that the window makes room for them
    // all on a turn of its own, not on top of the first cards.
    HeldReads reads;
    roster::CardIndex held(reads.reader());
    // The reader let go however the test ends, before the index waits for it.
    const auto letGoAtTheEnd = qScopeGuard([&] { reads.open(); });
    QSignalSpy heldFinished(&held, &roster::CardIndex::readingFinished);
    held.setPath(program.profiles().path);
    QTRY_COMPARE(held.announcedCount(), 20);
    QCOMPARE(held.count(), 0);
    reads.open();
    QVERIFY(heldFinished.wait(10'000));
    QCOMPARE(held.count(), 20);
}

void RosterTest::followsTheFolder()
{
    // What another program, a sync tool or a hand edit does to the folder reaches the
    // roster by itself.
    ProgramFolder program;
    for (const QString& name : {u"Ravel"_s, u"Mira"_s})
        QVERIFY(!profile::save(program.profiles(), card(name)));
    roster::CardIndex folder;
    roster::RosterModel model(&folder);
    folder.setPath(program.profiles().path);
    QTRY_COMPARE(model.rowCount(), 2);

    QVERIFY(!profile::save(program.profiles(), card(u"Hoot"_s)));            // saved elsewhere
    QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s, u"Köln"_s))); // replaced
    QVERIFY(QFile::remove(program.profilePath(u"Ravel"_s)));
    const auto names = [&] {
        QStringList sorted = column(model, 3);
        sorted.sort();
        return sorted;
    };
    QTRY_COMPARE(names(), QStringList({u"Hoot"_s, u"Mira"_s}));
    QTRY_VERIFY(column(model, 7).contains(u"Köln"_s));

    // Written in place, as some editors do: the folder itself does not change.
    replaceInPlace(program.profilePath(u"Hoot"_s), "Lyon", "Oslo");
    QTRY_VERIFY_WITH_TIMEOUT(column(model, 7).contains(u"Oslo"_s), 6000);

    // Another folder: only its cards.
    ProgramFolder other;
    QVERIFY(!profile::save(other.profiles(), card(u"Tamsin"_s)));
    folder.setPath(other.profiles().path);
    QTRY_COMPARE(column(model, 3), QStringList{u"Tamsin"_s});
    QTest::qWait(300);
    QCOMPARE(column(model, 3), QStringList{u"Tamsin"_s});
}

void RosterTest::aFolderPutBackIsFollowedToo()
{
    // A backup restored, a clone made again, a folder swapped by a sync tool: the folder at
    // the path is followed, not the one that was there before.
    for (const bool movedAway : {true, false}) {
        ProgramFolder program;
        const QString path = program.profiles().path;
        QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s)));
        roster::CardIndex folder;
        folder.setPath(path);
        QTRY_COMPARE(folder.count(), 1);
        if (movedAway)
            QVERIFY(QDir().rename(path, path + u" before"_s));
        else
            QVERIFY(QDir(path).removeRecursively());
        QTRY_COMPARE(folder.count(), 0);
        QVERIFY(QDir().mkdir(path));
        QVERIFY(!profile::save(program.profiles(), card(u"Hoot"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(folder.slotOfFile(u"Hoot.txt"_s) >= 0, true, 10'000);
        QVERIFY(!profile::save(program.profiles(), card(u"Tamsin"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(folder.count(), 2, 10'000);
        // Heard again, not looked for now and then.
        QTRY_VERIFY(!folder.isReading());
        QVERIFY(!folder.isPolling());
    }
}

void RosterTest::aFolderThatCannotBeListedKeepsItsCards()
{
    // A network share's hiccup, or a right taken away for a moment, is no news of cards gone:
    // a sync would pass such news on to every machine.
    ProgramFolder program;
    const QString path = program.profiles().path;
    for (const QString& name : {u"Mira"_s, u"Hoot"_s})
        QVERIFY(!profile::save(program.profiles(), card(name)));
    roster::CardIndex folder;
    QSignalSpy finished(&folder, &roster::CardIndex::readingFinished);
    folder.setPath(path);
    QVERIFY(finished.wait(10'000));
    QCOMPARE(folder.count(), 2);
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner | QFile::ExeOwner));
    {
        const WithoutRootsReach asAnyone;
        folder.rescan();
        QVERIFY(finished.wait(10'000));
    }
    QCOMPARE(folder.count(), 2);
    // Listed again once it can be: what went while it could not, goes then.
    QVERIFY(QFile::remove(program.profilePath(u"Hoot"_s)));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QTRY_COMPARE(folder.count(), 1);
}

void RosterTest::aCardThatCouldNotBeReadIsReadOnceItCan()
{
    // A sync tool or another user wrote a card no one may read, and then put that right: the
    // right given back changes the file's time of change only, now and at the next start.
    ProgramFolder program;
    QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s)));
    const QString mira = program.profilePath(u"Mira"_s);
    for (const bool restart : {false, true}) {
        QTemporaryDir cacheFolder;
        QVERIFY(QFile::setPermissions(mira, {}));
        auto index = std::make_unique<roster::CardIndex>();
        index->setCacheFolder(cacheFolder.path());
        QSignalSpy finished(index.get(), &roster::CardIndex::readingFinished);
        {
            const WithoutRootsReach asAnyone;
            index->setPath(program.profiles().path);
            QVERIFY(finished.wait(10'000));
        }
        QCOMPARE(index->unreadableCount(), 1);
        QVERIFY(QFile::setPermissions(mira, QFile::ReadOwner | QFile::WriteOwner));
        if (restart) {
            index.reset(); // its cache kept, with the card that could not be read
            index = std::make_unique<roster::CardIndex>();
            index->setCacheFolder(cacheFolder.path());
            index->setPath(program.profiles().path);
        }
        QTRY_VERIFY(index->count() == 1 && index->unreadableCount() == 0);
    }
}

void RosterTest::aChangeRereadsOneFileOfTenThousand()
{
    ProgramFolder program;
    const QByteArray bytes = *profile::fileBytes(card(u"x"_s));
    for (int i = 0; i < 10'000; ++i)
        program.writeProfile(u"Member %1"_s.arg(i), bytes);
    CountingReader counter;
    roster::CardIndex folder(counter.reader());
    roster::RosterModel model(&folder);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The cards that come while the table shows the first are shown together: here, in a
    // few large changes rather than one for each of the window's twenty steps.
    model.setGatheringTime(std::chrono::hours(1));
    int tableChanges = 0;
    connect(&model, &QAbstractItemModel::modelReset, this, [&] { ++tableChanges; });
    connect(&model, &QAbstractItemModel::layoutChanged, this, [&] { ++tableChanges; });
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&] { ++tableChanges; });
    QSignalSpy finished(&folder, &roster::CardIndex::readingFinished);
    int countWhenRead = -1;
    connect(&folder, &roster::CardIndex::readingFinished, this,
            [&] { countWhenRead = countWhenRead < 0 ? folder.count() : countWhenRead; });
    folder.setPath(program.profiles().path);
    tableChanges = 0; // the table emptied for the folder
    // The window busy while the folder is read: its pieces wait to be taken together, and
    // the reading ends only once the last of them is in.
    while (counter.reads->load() < 10'000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QVERIFY(finished.wait(30'000));
    QCOMPARE(countWhenRead, 10'000);
    QCOMPARE(model.rowCount(), 10'000);
    QCOMPARE(counter.reads->load(), 10'000);
    QCOMPARE_LE(tableChanges, 3);

    QVERIFY(!profile::save(program.profiles(), card(u"Member 77"_s, u"Oslo"_s)));
    QVERIFY(finished.wait(10'000));
    QCOMPARE(counter.reads->load(), 10'001);
    QCOMPARE(model.rowCount(), 10'000);

    // Ended as soon as it has read, it keeps what it read for the next start all the same.
    QTemporaryDir cacheFolder;
    const auto filesReadAtStart = [&] {
        CountingReader reads;
        roster::CardIndex index(reads.reader());
        index.setCacheFolder(cacheFolder.path());
        QSignalSpy read(&index, &roster::CardIndex::readingFinished);
        index.setPath(program.profiles().path);
        return read.wait(30'000) ? reads.reads->load() : -1;
    };
    QCOMPARE(filesReadAtStart(), 10'000);
    QCOMPARE(filesReadAtStart(), 0);
}

void RosterTest::aRewriteWithinTheSameSecondIsSeen()
{
    // Written in place twice within one second, to the same size: only the fraction of the
    // second tells the two apart.
    ProgramFolder program;
    QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s, u"Lyon"_s)));
    const QByteArray path = QFile::encodeName(program.profilePath(u"Mira"_s));
    const auto stampAt = [&](long nanoseconds) {
        const timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, nanoseconds}};
        QCOMPARE(utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    };
    stampAt(100);
    roster::CardIndex folder;
    roster::RosterModel model(&folder);
    QSignalSpy finished(&folder, &roster::CardIndex::readingFinished);
    folder.setPath(program.profiles().path);
    QVERIFY(finished.wait(10'000));
    QCOMPARE(column(model, 7), QStringList{u"Lyon"_s});

    replaceInPlace(program.profilePath(u"Mira"_s), "Lyon", "Oslo");
    stampAt(200);
    folder.rescan();
    QVERIFY(finished.wait(10'000));
    QCOMPARE(column(model, 7), QStringList{u"Oslo"_s});
}

void RosterTest::anIdleFolderIsNotLookedAt()
{
    // Once read, a local folder that nothing changes is left alone: no look every few
    // seconds. A write in place is heard by itself.
    ProgramFolder program;
    QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s, u"Lyon"_s)));
    roster::CardIndex folder;
    roster::RosterModel model(&folder);
    QSignalSpy finished(&folder, &roster::CardIndex::readingFinished);
    folder.setPath(program.profiles().path);
    QVERIFY(finished.wait(10'000));
    QVERIFY(!folder.isPolling());
    replaceInPlace(program.profilePath(u"Mira"_s), "Lyon", "Oslo");
    QVERIFY(finished.wait(10'000));
    QCOMPARE(column(model, 7), QStringList{u"Oslo"_s});
}

void RosterTest::aChangeHeardOfIsLookedAtAlone()
{
    // The watch names the files that changed: only those are looked at, and one of them
    // that is gone went.
    ProgramFolder program;
    for (const QString& name : {u"Mira"_s, u"Ravel"_s, u"Hoot"_s})
        QVERIFY(!profile::save(program.profiles(), card(name)));
    const QString folder = program.profiles().path;
    roster::Stamps known;
    for (const roster::Card& read : roster::readAll(folder))
        known.insert(read.fileName, read.stamp);
    replaceInPlace(program.profilePath(u"Mira"_s), "Lyon", "Oslo");
    replaceInPlace(program.profilePath(u"Ravel"_s), "Lyon", "Oslo");
    QVERIFY(QFile::remove(program.profilePath(u"Hoot"_s)));
    QVERIFY(!profile::save(program.profiles(), card(u"Zoë"_s)));
    // Folders are no cards, whether they took a card's name or came by a name of their own.
    QVERIFY(QDir().mkdir(program.profilePath(u"Hoot"_s)));
    QVERIFY(QDir().mkdir(program.profilePath(u"Later"_s)));

    const std::atomic<bool> never = false;
    const QSet<QString> heard{u"Mira.txt"_s, u"Hoot.txt"_s, u"Zoë.txt"_s, u"Later.txt"_s,
                              u"~x.tmp"_s};
    QStringList changed, removed;
    roster::scan(
        folder, known, profile::loadCard,
        [&](roster::Changes changes) {
            for (const roster::Card& read : changes.changed)
                changed.append(read.fileName);
            removed.append(changes.removed);
        },
        never, {}, &heard);
    changed.sort();
    QCOMPARE(changed, QStringList({u"Mira.txt"_s, u"Zoë.txt"_s})); // not Ravel, unheard
    QCOMPARE(removed, QStringList{u"Hoot.txt"_s});
}

void RosterTest::whatTheProgramWroteIsLookedAtAlone()
{
    // A card saved or moved away here is looked at by its name alone, at once: a look at the
    // whole folder would look at every file of it again.
    ProgramFolder program;
    for (const QString& name : {u"Mira"_s, u"Ravel"_s})
        QVERIFY(!profile::save(program.profiles(), card(name, u"Lyon"_s)));
    // Mira's file has a second name outside the folder: a write through that one goes
    // unheard, and only a look at the whole folder finds it.
    const QString elsewhere = program.path() + u"/Mira elsewhere.txt"_s;
    QCOMPARE(::link(QFile::encodeName(program.profilePath(u"Mira"_s)).constData(),
                    QFile::encodeName(elsewhere).constData()),
             0);
    roster::CardIndex folder;
    roster::RosterModel model(&folder);
    QSignalSpy finished(&folder, &roster::CardIndex::readingFinished);
    folder.setPath(program.profiles().path);
    QVERIFY(finished.wait(10'000));
    replaceInPlace(elsewhere, "Lyon", "Oslo");

    QVERIFY(!profile::save(program.profiles(), card(u"Hoot"_s, u"Rome"_s)));
    QVERIFY(QFile::remove(program.profilePath(u"Ravel"_s)));
    folder.lookAt({u"Hoot.txt"_s, u"Ravel.txt"_s});
    QVERIFY(folder.isReading());
    QTRY_COMPARE(column(model, 7), QStringList({u"Rome"_s, u"Lyon"_s}));
    QTRY_VERIFY(!folder.isReading());
    QCOMPARE(column(model, 7), QStringList({u"Rome"_s, u"Lyon"_s}));

    folder.rescan();
    QTRY_COMPARE(column(model, 7), QStringList({u"Rome"_s, u"Oslo"_s}));
}

void RosterTest::aRestartReadsOnlyWhatChanged()
{
    // What was read is kept in the cache folder: the next run reads only the files changed
    // since, and a cache that cannot be trusted is passed over.
    ProgramFolder program;
    for (int i = 0; i < 50; ++i)
        QVERIFY(!profile::save(program.profiles(), card(u"Member %1"_s.arg(i))));
    // One card with every field, lines kept from an address book, and text beyond Latin.
    MemberProfile full = card(u"Member 7"_s);
    full.clanName = u"\uFEFFNight Owls"_s; // a mark of its own, kept as saved
    for (const CardField& field : moreFields)
        full.*field.member = u"%1 · ß 🦉"_s.arg(QString::fromUtf16(field.label));
    full.birthday = u"1999-04-23"_s;
    full.notes = u"first line\nsecond line"_s;
    full.uid = u"urn:uuid:0f3b4a52-8f6e-4a7e-9a43-1a2b3c4d5e6f"_s;
    full.kept = {{u"vCard"_s, u"ADR;TYPE=home:;;Rue 1;Lyon;;;FR"_s},
                 {u"vCard"_s, u"\uFEFFX-GUILD-MOTTO:hoot"_s}};
    QVERIFY(!profile::save(program.profiles(), full));
    program.writeProfile(u"Broken"_s, "only a line\r\n");
    QTemporaryDir cacheFolder;
    const QString cache = roster::cacheFileFor(cacheFolder.path(), program.profiles().path);
    // A new run: how many files it read, and Member 7 and its sort key as it has them.
    struct Run {
        int reads = -1;
        MemberProfile member;
        bool sorted = false;
        QString location() const { return member.location; }
    };
    const auto run = [&] {
        CountingReader counter;
        roster::CardIndex index(counter.reader());
        index.setCacheFolder(cacheFolder.path());
        QSignalSpy finished(&index, &roster::CardIndex::readingFinished);
        index.setPath(program.profiles().path);
        if (!finished.wait(10'000) || index.count() != 51 || index.unreadableCount() != 1)
            return Run{};
        const roster::Card& member = index.card(index.slotOfFile(u"Member 7.txt"_s));
        return Run{counter.reads->load(), member.profile->whole(),
                   member.userNameKey == roster::naturalSortKey(u"Member 7"_s)};
    };
    QCOMPARE(run().reads, 51);
    QTRY_VERIFY(QFileInfo::exists(cache));
    QCOMPARE(QFileInfo(cache).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    Run again = run();
    QCOMPARE(again.reads, 0);
    profile::FileStamp stamp;
    QCOMPARE(again.member, *profile::loadCard(profile::OpenFolder(program.profiles().path),
                                              u"Member 7.txt"_s, &stamp));
    QVERIFY(again.sorted);

    // Changed since, however: read again.
    replaceInPlace(program.profilePath(u"Member 7"_s), "Lyon", "Oslo");
    again = run();
    QCOMPARE(again.reads, 1);
    QCOMPARE(again.location(), u"Oslo"_s);
    QTRY_COMPARE(run().reads, 0); // once the cache is written again
    QCOMPARE(run().location(), u"Oslo"_s);

    // A card gone since and one come: the one shown from the cache goes, the new one is read.
    QVERIFY(QFile::remove(program.profilePath(u"Member 3"_s)));
    QVERIFY(!profile::save(program.profiles(), card(u"Member 50"_s)));
    {
        CountingReader counter;
        roster::CardIndex index(counter.reader());
        index.setCacheFolder(cacheFolder.path());
        QSignalSpy finished(&index, &roster::CardIndex::readingFinished);
        index.setPath(program.profiles().path);
        QVERIFY(finished.wait(10'000));
        QCOMPARE(counter.reads->load(), 1);
        QCOMPARE(index.slotOfFile(u"Member 3.txt"_s), -1);
        QVERIFY(index.slotOfFile(u"Member 50.txt"_s) >= 0);
        QCOMPARE(index.count(), 51);
    }

    // Another folder chosen at once after reading, before the cache was written: this
    // folder's is kept all the same.
    QVERIFY(QFile::remove(cache));
    {
        roster::CardIndex index;
        index.setCacheFolder(cacheFolder.path());
        QSignalSpy finished(&index, &roster::CardIndex::readingFinished);
        index.setPath(program.profiles().path);
        QVERIFY(finished.wait(10'000));
        QTemporaryDir other;
        index.setPath(other.path());
        QVERIFY(finished.wait(10'000));
    }
    QCOMPARE(run().reads, 0);

    // Cut short or spoilt: read as if there were none.
    QFile file(cache);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() / 2));
    file.close();
    QCOMPARE(run().reads, 51);
    const std::atomic<bool> never = false;
    QVERIFY(!roster::readCache(
        cacheFolder.filePath(u"none"_s),
        [](QList<roster::Card>&&, qsizetype) { QFAIL("no cards"); }, never));

    // A file copied twice, gone and back while the cards were copied: kept once, as copied
    // last, beside the others. One card larger than the part of the file read at a time,
    // between two small ones.
    QList<roster::Card> copied;
    const QString large(300'000, u'x');
    for (const auto& [name, place] : {std::pair(u"Twice"_s, u"Lyon"_s),
                                      {u"Once"_s, u"Lyon"_s},
                                      {u"Twice"_s, u"Oslo"_s},
                                      {u"Also"_s, u"Lyon"_s}}) {
        MemberProfile member = card(name, place);
        if (name == u"Once"_s)
            member.kept.append({u"X-NOTE"_s, large});
        roster::Card copy{
            name + u".txt"_s, {1, 1, 1}, std::make_shared<const roster::PackedProfile>(member), {}};
        roster::prepare(copy);
        copied.append(copy);
    }
    QVERIFY(roster::writeCache(cache, copied));
    QStringList kept;
    QVERIFY(roster::readCache(
        cache,
        [&](QList<roster::Card>&& cards, qsizetype) {
            for (const roster::Card& card : cards) {
                kept.append(card.fileName + u' ' + card.profile->whole().location);
                if (!card.profile->kept().isEmpty())
                    kept.last() +=
                        u' ' + QString::number(card.profile->kept().first().value.size());
            }
        },
        never));
    kept.sort();
    QCOMPARE(kept,
             QStringList({u"Also.txt Lyon"_s, u"Once.txt Lyon 300000"_s, u"Twice.txt Oslo"_s}));
}

void RosterTest::aCardGoneSinceTheLastRunStaysGone()
{
    // At a start the window is busy making itself while the reader hands over the cards kept
    // from the run before and then finds that one of them has lost its file: both wait for
    // the window together, and the card must still go.
    ProgramFolder program;
    constexpr int count = 2100; // more than the reader's first piece
    for (int i = 0; i < count; ++i) {
        const QString name = u"Member %1"_s.arg(i);
        program.writeProfile(name, *profile::fileBytes(card(name)));
    }
    QTemporaryDir cacheFolder;
    {
        roster::CardIndex index;
        index.setCacheFolder(cacheFolder.path());
        QSignalSpy finished(&index, &roster::CardIndex::readingFinished);
        index.setPath(program.profiles().path);
        QVERIFY(finished.wait(30'000));
    } // the cache is written as the index goes
    // The last in the cache's order goes; every other file is changed, so that all are read
    // again and the reader's second piece shows the first, which says what went, handed over.
    QVERIFY(QFile::remove(program.profilePath(u"Member %1"_s.arg(count - 1))));
    const QDateTime before = QDateTime::currentDateTimeUtc().addDays(-1);
    for (int i = 0; i < count - 1; ++i) {
        QFile file(program.profilePath(u"Member %1"_s.arg(i)));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
    }
    auto reads = std::make_shared<std::atomic<int>>(0);
    auto secondPiece = std::make_shared<std::promise<void>>();
    roster::CardIndex index([reads, secondPiece](const profile::OpenFolder& folder,
                                                 const QString& fileName,
                                                 profile::FileStamp* stamp) {
        if (++*reads == count - 1)
            secondPiece->set_value();
        return profile::loadCard(folder, fileName, stamp);
    });
    index.setCacheFolder(cacheFolder.path());
    QSignalSpy finished(&index, &roster::CardIndex::readingFinished);
    index.setPath(program.profiles().path);
    // The window busy until then.
    QCOMPARE(secondPiece->get_future().wait_for(std::chrono::seconds(30)),
             std::future_status::ready);
    QVERIFY(finished.wait(30'000));
    QCOMPARE(index.slotOfFile(u"Member %1.txt"_s.arg(count - 1)), -1);
    QCOMPARE(index.count(), count - 1);
}

void RosterTest::aLargeCacheAsksForALargeHeap()
{
    // Sizes only: the files are sparse. The cache written last is what counts.
    QTemporaryDir cacheFolder;
    QVERIFY(QDir(cacheFolder.path()).mkdir(u"cards"_s));
    const QDateTime now = QDateTime::currentDateTime();
    const auto cacheOf = [&](const QString& name, qint64 size, int minutesAgo) {
        QFile file(cacheFolder.filePath(u"cards/"_s + name));
        return file.open(QIODevice::WriteOnly) && file.resize(size) &&
               file.setFileTime(now.addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime);
    };
    QVERIFY(!roster::keepsManyCards(cacheFolder.filePath(u"gone"_s)));
    QVERIFY(cacheOf(u"half-written.cache.tmp"_s, 64 * 1024 * 1024, 0));
    QVERIFY(cacheOf(u"small.cache"_s, 16 * 1024 * 1024 - 1, 1));
    QVERIFY(cacheOf(u"old.cache"_s, 64 * 1024 * 1024, 60));
    QVERIFY(!roster::keepsManyCards(cacheFolder.path()));
    QVERIFY(cacheOf(u"large.cache"_s, 16 * 1024 * 1024, 0));
    QVERIFY(roster::keepsManyCards(cacheFolder.path()));

    // The start begun so takes its request out again, so that nothing it starts takes it;
    // what the user asked of glibc stays theirs, and nothing begins again for it.
    char name[] = "tst_roster";
    char* arguments[] = {name, nullptr};
    const auto restore = qScopeGuard([] {
        qunsetenv("GLIBC_TUNABLES");
        qunsetenv("GUILDKEEP_BEGUN_AGAIN");
    });
    qputenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1");
    qputenv("GUILDKEEP_BEGUN_AGAIN", "1");
    roster::beginAgainWithLargeHeap(arguments, cacheFolder.path());
    QVERIFY(!qEnvironmentVariableIsSet("GLIBC_TUNABLES"));
    QVERIFY(!qEnvironmentVariableIsSet("GUILDKEEP_BEGUN_AGAIN"));
    qputenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1");
    roster::beginAgainWithLargeHeap(arguments, cacheFolder.path());
    QCOMPARE(qgetenv("GLIBC_TUNABLES"), "glibc.malloc.hugetlb=1");
}

void RosterTest::tableShowsCardsAndProblems()
{
    ProgramFolder program;
    QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s)));
    program.writeProfile(u"Mira (conflicted copy)"_s, *profile::fileBytes(card(u"Mira"_s)));
    program.writeProfile(u"Broken"_s, "only a line\r\n");
    program.writeProfile(u"A\u202Edmin"_s, *profile::fileBytes(card(u"x"_s)));
    roster::CardIndex index;
    index.apply({roster::readAll(program.profiles().path), {}});
    roster::RosterModel model(&index);
    model.sort(roster::RosterModel::fileColumn);
    settle(model);

    QCOMPARE(model.columnCount(), 13);
    QStringList headers;
    for (int section = 0; section < model.columnCount(); ++section)
        headers.append(model.headerData(section, Qt::Horizontal).toString());
    QCOMPARE(headers, QStringList({u"Clan Name"_s, u"Clan Tag"_s, u"Clan Rank"_s, u"Username"_s,
                                   u"Bots Name"_s, u"Real Name"_s, u"age"_s, u"Location"_s,
                                   u"AIM"_s, u"MSN"_s, u"Yahoo"_s, u"E-Mail"_s, u"File"_s}));
    // By the name before ".txt": a card comes before its copies.
    QCOMPARE(column(model, roster::RosterModel::fileColumn),
             QStringList({u"≠ A<U+202E>dmin.txt"_s, u"Broken.txt"_s, u"Mira.txt"_s,
                          u"≠ Mira (conflicted copy).txt"_s}));
    const QModelIndex broken = model.index(1, 7);
    QCOMPARE(broken.data().toString(), QString());
    QVERIFY(!broken.data(roster::RosterModel::ReadableRole).toBool());
    QVERIFY(broken.data(Qt::ToolTipRole).toString().startsWith(u"Error 105: "_s));
    QCOMPARE(broken.data(Qt::AccessibleDescriptionRole), broken.data(Qt::ToolTipRole));
    const QModelIndex copy = model.index(3, roster::RosterModel::fileColumn);
    QVERIFY(copy.data(Qt::ToolTipRole).toString().contains(u"\"Mira\""_s));
    QCOMPARE(model.index(2, 3).data().toString(), u"Mira"_s);
    QCOMPARE(model.index(2, roster::RosterModel::fileColumn).data(Qt::ToolTipRole), QVariant());

    // Cards that cannot be read are counted as they come, mend and go.
    QCOMPARE(index.unreadableCount(), 1);
    roster::Card mended = model.card(1);
    mended.profile = std::make_shared<const roster::PackedProfile>(card(u"Broken"_s));
    index.apply({{mended}, {}});
    QCOMPARE(index.unreadableCount(), 0);
    roster::Card spoiled = model.card(2);
    spoiled.profile.reset();
    index.apply({{spoiled, {u"New.txt"_s, {}, nullptr, u"why"_s}}, {}});
    QCOMPARE(index.unreadableCount(), 2);
    index.apply({{}, {u"New.txt"_s, u"Mira.txt"_s}});
    QCOMPARE(index.unreadableCount(), 0);
    index.apply({{spoiled}, {}});
    index.clear();
    QCOMPARE(index.unreadableCount(), 0);
}

void RosterTest::filterKeepsRowsWithEveryWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("kept");
    const QStringList all = {u"Hoot"_s, u"Mira"_s, u"Ravel"_s};
    QTest::newRow("nothing typed") << QString() << all;
    QTest::newRow("accents and case ignored") << u"KOLN"_s << QStringList{u"Mira"_s};
    QTest::newRow("every word, in any field") << u"owls  köln"_s << QStringList{u"Mira"_s};
    QTest::newRow("a word no card holds") << u"köln oslo"_s << QStringList();
    QTest::newRow("part of a word") << u"cou"_s << QStringList{u"Hoot"_s};
    QTest::newRow("the file's name") << u"hoot.txt"_s << QStringList{u"Hoot"_s};
}

void RosterTest::filterKeepsRowsWithEveryWord()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, kept);
    ProgramFolder program;
    QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s, u"Köln"_s)));
    QVERIFY(!profile::save(program.profiles(), card(u"Ravel"_s)));
    QVERIFY(!profile::save(program.profiles(), card(u"Hoot"_s, u"Oslo"_s, u"Scout"_s)));
    roster::CardIndex index;
    index.apply({roster::readAll(program.profiles().path), {}});
    roster::RosterModel model(&index);
    model.setWords(typed);
    settle(model);
    QCOMPARE(column(model, 3), kept);
}

void RosterTest::sortIsNaturalWhateverCaseAndAccent()
{
    ProgramFolder program;
    const QList<std::pair<QString, QString>> members = {{u"emma"_s, u"Rank 10"_s},
                                                        {u"Émile"_s, u"Rank 2"_s},
                                                        {u"Eli"_s, u"rank 1"_s},
                                                        {u"zed"_s, u"Rank 2"_s}};
    for (const auto& [name, rank] : members)
        QVERIFY(!profile::save(program.profiles(), card(name, u"Lyon"_s, rank)));
    roster::CardIndex index;
    index.apply({roster::readAll(program.profiles().path), {}});
    roster::RosterModel model(&index);
    QAbstractItemModelTester tester(&model);
    settle(model); // the cards the index held already, sorted away from this thread

    QCOMPARE(column(model, 3), QStringList({u"Eli"_s, u"Émile"_s, u"emma"_s, u"zed"_s}));
    model.sort(2); // the same rank: in the order of their files
    settle(model);
    QCOMPARE(column(model, 3), QStringList({u"Eli"_s, u"Émile"_s, u"zed"_s, u"emma"_s}));
    model.sort(2, Qt::DescendingOrder);
    settle(model);
    QCOMPARE(column(model, 2).first(), u"Rank 10"_s);

    // Changes keep the order.
    QVERIFY(!profile::save(program.profiles(), card(u"Adam"_s, u"Lyon"_s, u"Rank 3"_s)));
    index.apply({{roster::readAll(program.profiles().path).first()}, {}});
    QCOMPARE(column(model, 2),
             QStringList({u"Rank 10"_s, u"Rank 3"_s, u"Rank 2"_s, u"Rank 2"_s, u"rank 1"_s}));
}

void RosterTest::rowsFollowTheirCardsThroughEveryChange()
{
    // Through cards coming, changing and going, one at a time and in batches, and through
    // sorts and filters, the model stays consistent and a row held keeps its card.
    const auto made = [](const QString& name, const QString& location = u"Lyon"_s) {
        return roster::Card{name + u".txt"_s,
                            {1, 1, 1},
                            std::make_shared<const roster::PackedProfile>(card(name, location)),
                            {}};
    };
    roster::CardIndex index;
    roster::RosterModel model(&index);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<roster::Card> members;
    for (int i = 0; i < 300; ++i)
        members.append(made(u"Member %1"_s.arg(i)));
    index.apply({members, {}});
    QCOMPARE(model.rowCount(), 300);
    const QPersistentModelIndex held = model.index(model.rowOfFile(u"Member 150.txt"_s), 3);
    const auto heldStill = [&] {
        return held.isValid() && held.data().toString() == u"Member 150"_s &&
               held.row() == model.rowOfFile(u"Member 150.txt"_s);
    };
    QVERIFY(heldStill());

    index.apply({{made(u"Aaron"_s)}, {}}); // one: a row where it belongs
    QCOMPARE(model.index(0, 3).data().toString(), u"Aaron"_s);
    QVERIFY(heldStill());
    QList<roster::Card> batch; // many: some new, some changed
    for (int i = 0; i < 50; ++i)
        batch.append(made(u"Newcomer %1"_s.arg(i)));
    for (int i = 140; i < 160; ++i)
        batch.append(made(u"Member %1"_s.arg(i), u"Oslo"_s));
    index.apply({batch, {}});
    QCOMPARE(model.rowCount(), 351);
    QVERIFY(heldStill());
    QCOMPARE(model.index(held.row(), 7).data().toString(), u"Oslo"_s);
    QStringList names = column(model, 3);
    QCOMPARE(names.mid(1, 3), QStringList({u"Member 0"_s, u"Member 1"_s, u"Member 2"_s}));
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return roster::naturalSortKey(a) < roster::naturalSortKey(b);
    });
    QCOMPARE(column(model, 3), names);

    // The newest filter wins; the table changes once it is worked out.
    model.setWords(u"nobody"_s);
    model.setWords(u"OSLO"_s);
    settle(model);
    QCOMPARE(model.rowCount(), 20);
    QVERIFY(heldStill());
    // Cards that change while an order is worked out go where they belong in it.
    model.sort(7, Qt::DescendingOrder);
    index.apply({{made(u"Member 141"_s, u"Zagreb"_s), made(u"Newbie"_s, u"Oslo"_s)}, {}});
    settle(model);
    QCOMPARE(model.rowCount(), 20);
    QCOMPARE(model.rowOfFile(u"Member 141.txt"_s), -1);
    QVERIFY(model.rowOfFile(u"Newbie.txt"_s) >= 0);
    QVERIFY(heldStill());
    model.setWords({});
    settle(model);
    QCOMPARE(model.rowCount(), 352);
    QCOMPARE(column(model, 7).first(), u"Zagreb"_s);
    QCOMPARE(column(model, 7).at(1), u"Oslo"_s);
    QVERIFY(heldStill());

    // Cards go, many at once and one by one; a row whose card goes goes with it.
    QStringList gone;
    for (int i = 0; i < 100; ++i)
        gone.append(u"Member %1.txt"_s.arg(i));
    index.apply({{}, gone});
    QCOMPARE(model.rowCount(), 252);
    QVERIFY(heldStill());
    index.apply({{}, {u"Aaron.txt"_s}});
    QCOMPARE(model.rowCount(), 251);
    QVERIFY(heldStill());
    index.apply({{}, {u"Member 150.txt"_s}});
    QVERIFY(!held.isValid());
    QCOMPARE(model.rowOfFile(u"Member 150.txt"_s), -1);

    // Many that all come after the last row, as a restart's cache brings them: rows added at
    // the end, in order.
    QList<roster::Card> last;
    for (int i = 0; i < 20; ++i)
        last.append(made(u"Zz %1"_s.arg(i), u"Aalborg"_s));
    index.apply({last, {}});
    QCOMPARE(model.rowCount(), 270);
    QCOMPARE(column(model, 3).mid(250, 3), QStringList({u"Zz 19"_s, u"Zz 18"_s, u"Zz 17"_s}));
    QCOMPARE(column(model, 3).last(), u"Zz 0"_s);

    // A file twice in one batch, as a cache copied while it went and came back may hold it:
    // one row, as it came last.
    index.apply({{made(u"Twice"_s), made(u"Twice"_s, u"Oslo"_s)}, {}});
    QCOMPARE(model.rowCount(), 271);
    QCOMPARE(model.index(model.rowOfFile(u"Twice.txt"_s), 7).data().toString(), u"Oslo"_s);

    // A card kept from the run before whose file has gone since, with the news that it went,
    // in one batch: no row, and no other card's row lost. One that changed and went, goes.
    for (const int others : {1, 300}) {
        QList<roster::Card> cards{made(u"Ghost"_s)};
        for (int i = 0; i < others; ++i)
            cards.append(made(u"Kept %1 %2"_s.arg(others).arg(i)));
        const int before = model.rowCount();
        index.apply({cards, {u"Ghost.txt"_s}});
        QCOMPARE(model.rowCount(), before + others);
        QCOMPARE(model.rowCount(), index.count());
        QCOMPARE(model.rowOfFile(u"Ghost.txt"_s), -1);
        QVERIFY(!column(model, roster::RosterModel::fileColumn).contains(QString()));
    }
    index.apply({{made(u"Twice"_s, u"Bergen"_s)}, {u"Twice.txt"_s}});
    QCOMPARE(model.rowOfFile(u"Twice.txt"_s), -1);
    QCOMPARE(model.rowCount(), index.count());
    index.apply({{made(u"Newest"_s)}, {}}); // in the slot the ghost had: one row
    QCOMPARE(column(model, 3).count(u"Newest"_s), 1);
    QCOMPARE(model.rowCount(), index.count());

    // The folder changes while an order is worked out: that order, of the cards before, is
    // dropped, and the new folder's cards come in the order asked for.
    model.sort(3, Qt::DescendingOrder);
    QVERIFY(model.isArranging());
    index.clear();
    QCOMPARE(model.rowCount(), 0);
    index.apply({{made(u"Only"_s, u"Oslo"_s), made(u"Other"_s, u"Bergen"_s)}, {}});
    settle(model);
    QCOMPARE(column(model, 3), QStringList({u"Other"_s, u"Only"_s}));
    index.clear();
    QCOMPARE(model.rowCount(), 0);
}

void RosterTest::cardsThatChangeWhileAnOrderIsPreparedGoWhereTheyBelong()
{
    // A large folder's cards are copied for a new order a part at a time, the window answering
    // between parts. Cards that go, come into the slots freed and change meanwhile, in parts
    // copied already and parts not yet, end where they belong.
    const auto made = [](const QString& name, const QString& location) {
        return roster::Card{name + u".txt"_s,
                            {1, 1, 1},
                            std::make_shared<const roster::PackedProfile>(card(name, location)),
                            {}};
    };
    const QStringList places = {u"Lyon"_s, u"Köln"_s, u"Oslo"_s};
    roster::CardIndex index;
    roster::RosterModel model(&index);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<roster::Card> members;
    for (int i = 0; i < 20'000; ++i)
        members.append(made(u"Member %1"_s.arg(i), places[i % 3]));
    index.apply({members, {}});

    model.sort(7, Qt::AscendingOrder);
    QVERIFY(model.isArranging());
    index.apply({{}, {u"Member 5.txt"_s, u"Member 15000.txt"_s, u"Member 19999.txt"_s}});
    index.apply({{made(u"Newcomer A"_s, u"Aalborg"_s), made(u"Newcomer B"_s, u"Zagreb"_s)}, {}});
    index.apply({{made(u"Member 7"_s, u"Zagreb"_s), made(u"Member 16000"_s, u"Aalborg"_s)}, {}});
    settle(model);
    QCOMPARE(model.rowCount(), 19'999);
    QStringList files;
    for (int row = 0; row < model.rowCount(); ++row)
        files.append(model.index(row, 0).data(roster::RosterModel::FileNameRole).toString());
    QStringList expected;
    for (int slot = 0; slot < index.slotCount(); ++slot)
        if (!index.card(slot).fileName.isEmpty())
            expected.append(index.card(slot).fileName);
    std::sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
        const roster::Card& cardA = index.card(index.slotOfFile(a));
        const roster::Card& cardB = index.card(index.slotOfFile(b));
        return std::pair(roster::naturalSortKey(cardA.profile->whole().location), cardA.fileKey) <
               std::pair(roster::naturalSortKey(cardB.profile->whole().location), cardB.fileKey);
    });
    QCOMPARE(files, expected);
    QCOMPARE(files.first(), u"Member 16000.txt"_s);
    QCOMPARE(files.last(), u"Newcomer B.txt"_s);

    // The folder forgotten meanwhile: the order of its cards is dropped, and the new folder's
    // come in the order asked for.
    model.sort(3, Qt::DescendingOrder);
    QVERIFY(model.isArranging());
    index.clear();
    index.apply({{made(u"Only"_s, u"Oslo"_s), made(u"Other"_s, u"Bergen"_s)}, {}});
    for (int turn = 0; turn < 5; ++turn) // where the parts not copied yet would be taken
        QCoreApplication::processEvents();
    settle(model);
    QCOMPARE(column(model, 3), QStringList({u"Other"_s, u"Only"_s}));
}

void RosterTest::rankColumnSortsByTheLadder()
{
    ProgramFolder program;
    const QList<std::pair<QString, QString>> members = {
        {u"a"_s, u"Recruit"_s}, {u"b"_s, u"Rank 10"_s}, {u"c"_s, u"officer"_s},
        {u"d"_s, u"Leader"_s},  {u"e"_s, u""_s},        {u"f"_s, u"Rank 2"_s}};
    for (const auto& [name, rank] : members)
        QVERIFY(!profile::save(program.profiles(), card(name, u"Lyon"_s, rank)));
    roster::CardIndex index;
    roster::RosterModel model(&index);
    QAbstractItemModelTester tester(&model);
    index.apply({roster::readAll(program.profiles().path), {}});
    model.sort(roster::RosterModel::rankColumn);
    settle(model);
    QCOMPARE(column(model, 2), QStringList({u"Leader"_s, u"officer"_s, u"Rank 2"_s, u"Rank 10"_s,
                                            u"Recruit"_s, u""_s}));

    // The ladder first, whatever the case; the ranks not on it after, in natural order; a
    // card without a rank last. A sorted view follows a new ladder by itself.
    model.setRankLadder({u"Leader"_s, u"Officer"_s, u"Recruit"_s, u"Leader"_s});
    settle(model);
    QCOMPARE(column(model, 2), QStringList({u"Leader"_s, u"officer"_s, u"Recruit"_s, u"Rank 2"_s,
                                            u"Rank 10"_s, u""_s}));
    model.setRankLadder({u"Recruit"_s});
    settle(model);
    QCOMPARE(column(model, 2).first(), u"Recruit"_s);
    model.sort(roster::RosterModel::rankColumn, Qt::DescendingOrder);
    settle(model);
    QCOMPARE(column(model, 2).last(), u"Recruit"_s);
}

void RosterTest::ladderFileIsReadWithinBounds()
{
    ProgramFolder program;
    const QString folder = program.profiles().path;
    const QString path = folder + u"/Clan Ranks.list"_s;
    QCOMPARE(*profile::loadRankLadder(folder), QStringList()); // none yet

    // Saved whole and read back as saved; lines that are no rank are left out.
    QVERIFY(!profile::saveRankLadder(program.profiles(),
                                     {u"Leader"_s, u" Officer "_s, u""_s, u"Rank\x01 2"_s}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "Leader\nOfficer\nRank 2\n");
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Leader\r\n\r\nleader\nOff\x7F\x01icer\n");
    for (int i = 0; i < 300; ++i)
        file.write("Rank " + QByteArray::number(i) + '\n');
    file.close();
    const QStringList ranks = *profile::loadRankLadder(folder);
    QCOMPARE(ranks.mid(0, 3), QStringList({u"Leader"_s, u"Officer"_s, u"Rank 0"_s}));
    QCOMPARE(ranks.size(), profile::maxRanks);

    // Ranks as the window hands them over: each one line, named once, not too long.
    QCOMPARE(profile::rankLadder(
                 {u" Leader "_s, u"leader"_s, u""_s, u"Off\nicer"_s, QString(150, u'x')}),
             QStringList({u"Leader"_s, u"Officer"_s, QString(100, u'x')}));

    // Not a card: the folder's cards do not include it.
    QVERIFY(roster::readAll(folder).isEmpty());

    // A link that leads out of the folder is not followed, nor is a pipe opened.
    QTemporaryDir outside;
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(outside.filePath(u"x"_s), path));
    QCOMPARE(profile::loadRankLadder(folder).error().number, Failure::RanksUnreadable);
    QVERIFY(QFile::remove(path));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QCOMPARE(profile::loadRankLadder(folder).error().number, Failure::RanksUnreadable);
}

void RosterTest::exportChoosesTheFormatByName()
{
    ProgramFolder program;
    for (const QString& name : {u"Mira"_s, u"Ravel"_s})
        QVERIFY(!profile::save(program.profiles(), card(name)));
    const QList<roster::Card> cards = roster::readAll(program.profiles().path);
    const QString folder = program.profiles().path;
    QTemporaryDir out;
    QVERIFY(roster::exportCards(folder, cards, out.filePath(u"clan.vcf"_s)));
    QVERIFY(roster::exportCards(folder, cards, out.filePath(u"clan.CSV"_s)));
    QFile vcf(out.filePath(u"clan.vcf"_s)), csv(out.filePath(u"clan.CSV"_s));
    QVERIFY(vcf.open(QIODevice::ReadOnly) && csv.open(QIODevice::ReadOnly));
    QVERIFY(vcf.readAll().startsWith("BEGIN:VCARD\r\n"));
    QVERIFY(csv.readAll().startsWith("Clan Name,"));

    const Result<roster::ExportReport> refused =
        roster::exportCards(folder, cards, out.filePath(u"clan.doc"_s));
    QVERIFY(!refused);
    QCOMPARE(refused.error().number, Failure::ExportNotWritten);
    QVERIFY(!QFileInfo::exists(out.filePath(u"clan.doc"_s)));
    QVERIFY(!roster::exportCards(folder, cards, out.filePath(u"no folder/clan.vcf"_s)));

    // Stopped halfway: the file is as it was.
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(QFile(out.filePath(u"clan.vcf"_s)).resize(10));
    const QByteArray before = bytesOf(out.filePath(u"clan.vcf"_s));
    std::atomic<bool> cancel = false;
    QList<qsizetype> told;
    const roster::ExportHooks hooks{.progress =
                                        [&](qsizetype done, qsizetype total) {
                                            told.append(total);
                                            cancel = done == 1;
                                        },
                                    .cancel = &cancel};
    const Result<roster::ExportReport> stopped =
        roster::exportCards(folder, cards, out.filePath(u"clan.vcf"_s), hooks);
    QVERIFY(stopped && stopped->stopped);
    QCOMPARE(told, QList<qsizetype>({2, 2}));
    QCOMPARE(bytesOf(out.filePath(u"clan.vcf"_s)), before);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 2);
}

void RosterTest::deletedCardsGoToTheTrash()
{
    ProgramFolder program;
    for (const QString& name : {u"Mira"_s, u"Ravel"_s, u"Hoot"_s})
        QVERIFY(!profile::save(program.profiles(), card(name)));
    QStringList moved;
    QVERIFY(!roster::moveToTrash(program.profiles().path, {u"Mira.txt"_s, u"Ravel.txt"_s}, &moved));
    QCOMPARE(moved, QStringList({u"Mira.txt"_s, u"Ravel.txt"_s}));
    QCOMPARE(QDir(program.profiles().path).entryList(QDir::Files), QStringList{u"Hoot.txt"_s});
    const QString trash = roster::trashFor(program.profiles().path);
    QVERIFY(trash.startsWith(QDir::homePath()) || trash.contains(u"/.Trash"_s));
    QVERIFY2(QFileInfo::exists(trash + u"/files/Mira.txt"_s), qPrintable(trash));
    QFile info(trash + u"/info/Mira.txt.trashinfo"_s);
    QVERIFY(info.open(QIODevice::ReadOnly));
    const QByteArray text = info.readAll();
    QVERIFY2(text.startsWith("[Trash Info]\nPath="), text.constData());
    QVERIFY(text.contains("Mira.txt\nDeletionDate=20"));

    // A card of a name already in the trash goes in beside it.
    QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s)));
    moved.clear();
    QVERIFY(!roster::moveToTrash(program.profiles().path, {u"Mira.txt"_s}, &moved));
    QVERIFY(QFileInfo::exists(trash + u"/files/Mira.txt.2"_s));

    // Names as long as a file's name may be go too, twice, under a name cut to fit.
    const QString longest = QString(251, u'x') + u".txt"_s;
    for (int time = 0; time < 2; ++time) {
        QFile(program.profiles().path + u'/' + longest).open(QIODevice::WriteOnly);
        moved.clear();
        const std::optional<Failure> failed =
            roster::moveToTrash(program.profiles().path, {longest}, &moved);
        QVERIFY2(!failed, qPrintable(failed ? failed->description : QString()));
    }
    QVERIFY(!QFileInfo::exists(program.profiles().path + u'/' + longest));
}

void RosterTest::linksAndStrangeNamesGoToTheTrashThemselves()
{
    // A link that leads nowhere, one to another file system and a name that is not UTF-8:
    // each goes to the trash itself, and what a link leads to stays where it is.
    ProgramFolder program;
    const QString folder = program.profiles().path;
    QVERIFY(QFile::link(folder + u"/gone"_s, program.profilePath(u"Dangling"_s)));
    QVERIFY(QFile::link(u"/proc/version"_s, program.profilePath(u"Elsewhere"_s)));
    const QString cafe = u"Caf"_s + QChar(0xDCE9) + u".txt"_s;
    const int handle = ::open(QFile::encodeName(folder).append("/Caf\xE9.txt").constData(),
                              O_WRONLY | O_CREAT, 0644);
    QVERIFY(handle >= 0);
    ::close(handle);

    QStringList moved;
    const std::optional<Failure> failed =
        roster::moveToTrash(folder, {u"Dangling.txt"_s, u"Elsewhere.txt"_s, cafe}, &moved);
    QVERIFY2(!failed, qPrintable(failed ? failed->description : QString()));
    QCOMPARE(moved.size(), 3);
    QVERIFY(QDir(folder).isEmpty());
    QVERIFY(QFileInfo::exists(u"/proc/version"_s));
    const QString trash = roster::trashFor(folder);
    QVERIFY(QFileInfo(trash + u"/files/Dangling.txt"_s).isSymLink());
    QVERIFY(QFileInfo(trash + u"/files/Elsewhere.txt"_s).isSymLink());
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(trash).append("/files/Caf\xE9.txt").constData(), &status),
             0);

    // A name that is no entry of the folder takes nothing, least of all the folder.
    QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s)));
    for (const QString& name : {QString(), u"."_s, u".."_s, u"../Profiles"_s}) {
        moved.clear();
        QVERIFY(roster::moveToTrash(folder, {name}, &moved));
        QVERIFY(moved.isEmpty());
        QVERIFY(QFileInfo::exists(program.profilePath(u"Mira"_s)));
    }
}

void RosterTest::withoutATrashNothingIsDeleted()
{
    // No trash can be made where the data folder should be: nothing is removed outright.
    ProgramFolder program;
    QVERIFY(!profile::save(program.profiles(), card(u"Mira"_s)));
    QTemporaryDir home;
    const QByteArray before = qgetenv("HOME");
    QFile(home.filePath(u".qttest"_s)).open(QIODevice::WriteOnly); // not a folder
    qputenv("HOME", QFile::encodeName(home.path()));
    QStringList moved;
    const std::optional<Failure> failure =
        roster::moveToTrash(program.profiles().path, {u"Mira.txt"_s}, &moved);
    qputenv("HOME", before);
    QVERIFY(failure);
    QCOMPARE(failure->number, Failure::CardsNotTrashed);
    QVERIFY2(failure->description.contains(u"no trash"_s), qPrintable(failure->description));
    QVERIFY(moved.isEmpty());
    QVERIFY(QFileInfo::exists(program.profilePath(u"Mira"_s)));
}

QTEST_GUILESS_MAIN(RosterTest)
#include "tst_roster.moc"
