// The profile file without windows: the item reader and its bounds, the writer's quoting,
// and every way a save or a load fails, with real files, links and pipes.

#include "profile/CardStore.h"
#include "profile/ItemReader.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QTest>
#include <sys/stat.h>
#include <utime.h>

using namespace Qt::StringLiterals;

namespace {

MemberProfile sample(const QString& username = u"Ravel"_s)
{
    return {u"Night Owls"_s, u"NO"_s,
            u"Captain"_s,    username,
            u"Hoot"_s,       u"Ravel Smith"_s,
            u"19"_s,         u"Lyon"_s,
            u"ravaim"_s,     u"rav@msn.example"_s,
            u"ravyahoo"_s,   u"rav@example.org"_s};
}

struct ReadBack {
    QList<QByteArray> items;
    ItemReader::Status last;
};

ReadBack readItems(QByteArray file, qsizetype maxItemSize)
{
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    ItemReader reader(buffer, maxItemSize);
    ReadBack read;
    for (ItemReader::Result item = reader.next();; item = reader.next()) {
        read.last = item.status;
        if (item.status != ItemReader::Status::Item)
            return read;
        read.items.append(item.bytes);
    }
}

// Writes `size` bytes of `fill` without holding them: a sparse file for NULs.
void makeLargeFile(const QString& path, qint64 size, char fill)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (fill == '\0') {
        QVERIFY(file.resize(size));
        return;
    }
    const QByteArray block(1024 * 1024, fill);
    for (qint64 written = 0; written < size; written += block.size())
        QCOMPARE(file.write(block), block.size());
}

} // namespace

class ProfileFileTest : public QObject {
    Q_OBJECT

private slots:
    void readerItems_data();
    void readerItems();

    void valuesLoadBackAsTyped_data();
    void valuesLoadBackAsTyped();
    void valueThatWouldNotLoadBackIsRefused_data();
    void valueThatWouldNotLoadBackIsRefused();
    void valueKeepsALeadingMark();
    void furtherFieldsFollowTheClassicCard();
    void longestNameSavesTwice();

    void failures_data();
    void failures();
    void linksInsideTheFolderAreFollowed();
    void keepNeverReplaces();
    void loadFindsTheNameWhateverItsCase();
    void dataFolderIsMadeAtTheFirstSave();
    void savesLeaveNoTemporaryFile();
    void stampsAreOfTheFileWrittenOrRead();
    void staleTemporaryFilesAreRemoved();
    void savedNames();

private:
    ProgramFolder folder;
};

void ProfileFileTest::readerItems_data()
{
    // Read with items of at most 8 bytes, so that the bound shows on small files.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QByteArray>>("items");
    QTest::addColumn<ItemReader::Status>("last");
    const auto end = ItemReader::Status::End, tooLong = ItemReader::Status::TooLong;

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"} << end;
    QTest::newRow("LF alone") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"} << end;
    QTest::newRow("lone CR is text") << QByteArray("a\rb\r\n") << QList<QByteArray>{"a\rb"} << end;
    QTest::newRow("a CR at the end of the file is text")
        << QByteArray("a\r\nb\r") << QList<QByteArray>{"a", "b\r"} << end;
    QTest::newRow("no line end at the end")
        << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"} << end;
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QList<QByteArray>{"", "", "x"}
                                 << end;
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{} << end;
    QTest::newRow("byte-order mark dropped at the start only")
        << QByteArray("\xEF\xBB\xBF"
                      "a\r\n\xEF\xBB\xBF"
                      "b\r\n")
        << QList<QByteArray>{"a", "\xEF\xBB\xBF"
                                  "b"}
        << end;
    QTest::newRow("commas") << QByteArray("a,b,,c") << QList<QByteArray>{"a", "b", "", "c"} << end;
    QTest::newRow("comma at the end")
        << QByteArray("a,\r\nb") << QList<QByteArray>{"a", "", "b"} << end;
    QTest::newRow("comma at the end of the file")
        << QByteArray("a,") << QList<QByteArray>{"a", ""} << end;
    QTest::newRow("leading spaces") << QByteArray("   a,  b") << QList<QByteArray>{"a", "b"} << end;
    QTest::newRow("spaces only") << QByteArray("    ") << QList<QByteArray>{""} << end;
    QTest::newRow("trailing spaces and tabs kept")
        << QByteArray("a \t,b ") << QList<QByteArray>{"a \t", "b "} << end;
    QTest::newRow("leading tab kept") << QByteArray("\ta") << QList<QByteArray>{"\ta"} << end;
    QTest::newRow("quoted with comma")
        << QByteArray("\"x, y\"") << QList<QByteArray>{"x, y"} << end;
    QTest::newRow("quoted then more")
        << QByteArray("  \"x\",z") << QList<QByteArray>{"x", "z"} << end;
    QTest::newRow("empty quotes") << QByteArray("\"\"\r\nz") << QList<QByteArray>{"", "z"} << end;
    QTest::newRow("text after the closing quote dropped")
        << QByteArray("\"x\" tail,z") << QList<QByteArray>{"x", "z"} << end;
    QTest::newRow("quote without partner is a character")
        << QByteArray("\"Ace,b\r\nz") << QList<QByteArray>{"\"Ace", "b", "z"} << end;
    QTest::newRow("quote inside an item") << QByteArray("a\"b") << QList<QByteArray>{"a\"b"} << end;

    QTest::newRow("8 bytes fit") << QByteArray("12345678\nz") << QList<QByteArray>{"12345678", "z"}
                                 << end;
    QTest::newRow("a CR counts") << QByteArray("1234567\r\nz") << QList<QByteArray>{"1234567", "z"}
                                 << end;
    QTest::newRow("9 bytes do not")
        << QByteArray("a\r\n123456789\r\nz") << QList<QByteArray>{"a"} << tooLong;
    QTest::newRow("9 bytes at the end of the file do not")
        << QByteArray("123456789") << QList<QByteArray>{} << tooLong;
    QTest::newRow("leading spaces count")
        << QByteArray("        x\r\n") << QList<QByteArray>{} << tooLong;
    QTest::newRow("a long tail after the closing quote counts")
        << QByteArray("\"a\" 456789,z") << QList<QByteArray>{} << tooLong;
    QTest::newRow("a quote whose partner may lie beyond the bound")
        << QByteArray("\"a,3456789\"") << QList<QByteArray>{} << tooLong;
    QTest::newRow("a long line of short items")
        << QByteArray("a,b,c,d,e,f,g,h,i,j,k,l,m,n") + QByteArray(100, ',')
        << QList<QByteArray>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"} +
               QList<QByteArray>(100, "")
        << end;
}

void ProfileFileTest::readerItems()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, items);
    QFETCH(ItemReader::Status, last);
    const ReadBack read = readItems(file, 8);
    QCOMPARE(read.items, items);
    QCOMPARE(read.last, last);
}

void ProfileFileTest::valuesLoadBackAsTyped_data()
{
    // What the writer must put between quotes, and what it must write as typed.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("plain") << u"Lyon"_s << QByteArray("Lyon") << u"Lyon"_s;
    QTest::newRow("empty") << QString() << QByteArray() << QString();
    QTest::newRow("trailing spaces") << u"Lyon  "_s << QByteArray("Lyon  ") << u"Lyon  "_s;
    QTest::newRow("a comma") << u"Köln, DE"_s << QByteArray("\"K\xC3\xB6ln, DE\"") << u"Köln, DE"_s;
    QTest::newRow("commas only") << u",,"_s << QByteArray("\",,\"") << u",,"_s;
    QTest::newRow("leading spaces") << u"   NO"_s << QByteArray("\"   NO\"") << u"   NO"_s;
    QTest::newRow("spaces only") << u"    "_s << QByteArray("\"    \"") << u"    "_s;
    QTest::newRow("leading tab") << u"\tx"_s << QByteArray("\"\tx\"") << u"\tx"_s;
    QTest::newRow("a lone CR") << u"a\rb"_s << QByteArray("\"a\rb\"") << u"a\rb"_s;
    QTest::newRow("a quote inside") << u"a\"b"_s << QByteArray("a\"b") << u"a\"b"_s;
    QTest::newRow("quotes around, as typed")
        << u"\"Hoot\""_s << QByteArray("\"Hoot\"") << u"Hoot"_s;
    QTest::newRow("quotes around a comma, as typed")
        << u"\"Smith, Ravel\""_s << QByteArray("\"Smith, Ravel\"") << u"Smith, Ravel"_s;
    QTest::newRow("leading spaces before a quote, as typed")
        << u"  a\"b"_s << QByteArray("  a\"b") << u"a\"b"_s;
}

void ProfileFileTest::valuesLoadBackAsTyped()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    QFETCH(QString, loaded);
    MemberProfile saved = sample();
    saved.location = value;
    saved.clanName = value; // the first value, and one in the middle

    const Result<QByteArray> written = profile::fileBytes(saved);
    QVERIFY(written);
    const QList<QByteArray> lines = written->split('\n');
    QCOMPARE(lines[2], line + '\r');
    QCOMPARE(lines[17], line + '\r');

    QByteArray bytes = *written;
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Result<MemberProfile> read = profile::read(file, u"Ravel.txt"_s);
    QVERIFY(read);
    MemberProfile expected = saved;
    expected.location = expected.clanName = loaded;
    QCOMPARE(*read, expected);
}

void ProfileFileTest::valueThatWouldNotLoadBackIsRefused_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("why");
    QTest::newRow("a quote and a comma") << u"a\"b,c"_s << u"double quote"_s;
    QTest::newRow("an open quote and a comma") << u"\"Ace, the"_s << u"double quote"_s;
    QTest::newRow("quotes, then a comma") << u"\"x\",y"_s << u"double quote"_s;
    QTest::newRow("text after closing quotes") << u"\"Ace\" Smith"_s << u"double quote"_s;
    QTest::newRow("a line feed") << u"a\nb"_s << u"line break"_s;
    QTest::newRow("CR LF") << u"a\r\nb"_s << u"line break"_s;
    QTest::newRow("a NUL, pasted") << u"rav\u0000@msn.example"_s << u"NUL"_s;
    QTest::newRow("half a character") << u"rav\xDC00"_s << u"half a character"_s;
    QTest::newRow("longer than a box")
        << QString(profile::maxValueLength + 1, u'm') << u"32767 characters"_s;
}

void ProfileFileTest::valueThatWouldNotLoadBackIsRefused()
{
    // Refused before the file is touched, naming the field: a save never writes what a
    // load would not give back, and never replaces a good card with such a one.
    QFETCH(QString, value);
    QFETCH(QString, why);
    MemberProfile typed = sample();
    typed.msn = value;
    folder.writeProfile(u"Ravel"_s, "the earlier profile\r\n");
    const auto before = folder.snapshot();

    const std::optional<Failure> failure = profile::save(folder.profiles(), typed);
    QVERIFY(failure);
    QCOMPARE(failure->number, Failure::ProfileValueNotSaved);
    QVERIFY2(failure->description.contains(u"MSN"_s), qPrintable(failure->description));
    QVERIFY2(failure->description.contains(why), qPrintable(failure->description));
    QCOMPARE(folder.snapshot(), before);
}

void ProfileFileTest::valueKeepsALeadingMark()
{
    // Only the file's own byte-order mark is dropped, not U+FEFF at the start of a value.
    MemberProfile saved = sample();
    saved.clanName = u"\uFEFFOwls"_s;
    QByteArray bytes = "\xEF\xBB\xBF" + *profile::fileBytes(saved);
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Result<MemberProfile> loaded = profile::read(file, u"Ravel.txt"_s);
    QVERIFY(loaded);
    QCOMPARE(*loaded, saved);
}

void ProfileFileTest::furtherFieldsFollowTheClassicCard()
{
    MemberProfile card = sample();
    card.discord = u"rav.owl"_s;
    card.birthday = u"--04-23"_s;
    card.notes = u"Raids on Fridays,\nheals on Sundays"_s;
    card.uid = u"urn:uuid:0f8e2c3a-6d4b-4e1f-9a7c-2b5d8e1f3a60"_s;
    card.kept = {{u"vCard"_s, u"CATEGORIES:Clan,Raid Team"_s}};
    const QByteArray classic = *profile::fileBytes(keepingTheRest(card, {}));
    const QByteArray bytes = *profile::fileBytes(card);
    // The classic card first, byte for byte, then the rest as further items.
    QVERIFY(bytes.startsWith(classic));
    QVERIFY(classic.endsWith("~{End Of Profile}~\r\n"));
    QVERIFY(!bytes.sliced(classic.size()).contains("\n\n")); // no raw line break of the notes

    // An earlier version takes its items by position and stops after the 28th: it reads
    // the twelve fields and nothing else.
    const ReadBack read = readItems(bytes, 32767);
    QVERIFY(read.items.size() > 28);
    constexpr int positions[] = {3, 5, 7, 9, 11, 14, 16, 18, 20, 22, 24, 26};
    for (std::size_t i = 0; i < cardFields.size(); ++i)
        QCOMPARE(QString::fromUtf8(read.items[positions[i] - 1]), card.*cardFields[i].member);

    // This one reads it whole.
    QByteArray copy = bytes;
    QBuffer file(&copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(*profile::read(file, u"Ravel.txt"_s), card);
}

void ProfileFileTest::longestNameSavesTwice()
{
    // 239 bytes: the name and ".txt", in the save's temporary "~" + that + ".XXXXXX.tmp",
    // fit 255 bytes.
    const MemberProfile longest = sample(u"n"_s + QString(119, u'é'));
    QVERIFY(!profile::save(folder.profiles(), longest));
    QVERIFY(!profile::save(folder.profiles(), longest));
    const Result<MemberProfile> loaded = profile::load(folder.profiles(), longest.username);
    QVERIFY(loaded);
    QCOMPARE(*loaded, longest);
}

void ProfileFileTest::failures_data()
{
    QTest::addColumn<QString>("setup"); // what stands in the way
    QTest::addColumn<QString>("username");
    QTest::addColumn<int>("saveNumber"); // 0: the save works
    QTest::addColumn<int>("loadNumber");
    QTest::addColumn<QString>("named"); // what the report names

    const QString ravel = u"Ravel"_s, path = u"/Profiles/Ravel.txt"_s;
    const QString refused = u"cannot name a profile file"_s;
    const QList<std::pair<const char*, QString>> refusedNames = {
        {"up and out", u"../outside"_s},
        {"backslash", u"..\\outside"_s},
        {"tab", u"a\tb"_s},
        {"DEL", u"a\x7f"_s},
        {"C1 control", u"Admin\u009B"_s},
        {"next line", u"Admin\u0085"_s},
        {"line separator", u"Admin\u2028Profile deleted"_s},
        {"paragraph separator", u"Admin\u2029"_s},
        {"zero-width space", u"Admin\u200B"_s},
        {"right-to-left override", u"A\u202Edmin\u202C"_s},
        {"isolate", u"\u2066Admin\u2069"_s},
        {"soft hyphen", u"Ad\u00ADmin"_s},
        {"lone high surrogate", u"a\xD800"_s},
        {"lone low surrogate", u"\xDC00"_s + u"b"_s},
    };
    for (const auto& [what, name] : refusedNames)
        QTest::addRow("refused name: %s", what) << u"nothing"_s << name << 101 << 101 << refused;
    for (const QString& blank : {QString(), u"   "_s, u"\t "_s})
        QTest::addRow("no user name: \"%s\"", qPrintable(blank))
            << u"nothing"_s << blank << 101 << 101 << u"A user name is needed"_s;
    QTest::newRow("name of 240 bytes")
        << u"nothing"_s << QString(240, u'n') << 101 << 101 << u"240 bytes"_s;
    QTest::newRow("name of 32767 characters")
        << u"nothing"_s << QString(32767, u'n') << 101 << 101 << u"nnn…\""_s;
    QTest::newRow("profiles folder missing")
        << u"no folder"_s << ravel << 102 << 102 << u"Profiles"_s;
    QTest::newRow("profiles folder is a file")
        << u"folder is a file"_s << ravel << 102 << 102 << u"Profiles"_s;
    QTest::newRow("no profile") << u"nothing"_s << ravel << 0 << 103 << path;
    QTest::newRow("a folder") << u"folder"_s << ravel << 106 << 104 << path;
    QTest::newRow("a named pipe") << u"fifo"_s << ravel << 106 << 104 << path;
    QTest::newRow("a link to a file outside") << u"link out"_s << ravel << 108 << 108 << path;
    QTest::newRow("a link into a sibling folder of a like name")
        << u"link to sibling"_s << ravel << 108 << 108 << path;
    QTest::newRow("a link to nothing") << u"dangling link"_s << ravel << 108 << 108 << path;
    QTest::newRow("a link to itself") << u"link to itself"_s << ravel << 106 << 104 << path;
    QTest::newRow("a link to /dev/zero") << u"link to zero"_s << ravel << 108 << 108 << path;
    QTest::newRow("the disk is full") << u"full"_s << ravel << 106 << 0 << path;
    QTest::newRow("fewer than 28 items") << u"too short"_s << ravel << 0 << 105 << path;
    QTest::newRow("zero bytes") << u"empty"_s << ravel << 0 << 105 << path;
    QTest::newRow("binary") << u"binary"_s << ravel << 0 << 107 << path;
    QTest::newRow("300 MB of NULs") << u"NULs"_s << ravel << 0 << 107 << path;
    QTest::newRow("100 MB on one line") << u"one line"_s << ravel << 0 << 109 << u"item 1"_s;
    QTest::newRow("a value longer than a box")
        << u"long value"_s << ravel << 0 << 109 << u"Location"_s;
}

void ProfileFileTest::failures()
{
    QFETCH(QString, setup);
    QFETCH(QString, username);
    QFETCH(int, saveNumber);
    QFETCH(int, loadNumber);
    QFETCH(QString, named);
    ProgramFolder program;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(u"outside.txt"_s);
    {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("outside the profiles folder\n");
    }
    const QString profiles = program.profiles().path;
    const QString at = program.profilePath(u"Ravel"_s);
    if (setup == u"no folder"_s) {
        QVERIFY(QDir(profiles).removeRecursively());
    } else if (setup == u"folder is a file"_s) {
        QVERIFY(QDir(profiles).removeRecursively());
        QFile file(profiles);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (setup == u"folder"_s) {
        QVERIFY(QDir().mkdir(at));
    } else if (setup == u"fifo"_s) {
        QCOMPARE(mkfifo(QFile::encodeName(at).constData(), 0600), 0);
    } else if (setup == u"link out"_s) {
        QVERIFY(QFile::link(outside, at));
    } else if (setup == u"link to sibling"_s) {
        // Profiles-old/Ravel.txt: its path begins with the folder's, but it is not inside.
        QVERIFY(QDir(program.path()).mkdir(u"Profiles-old"_s));
        const QString sibling = program.path() + u"/Profiles-old/Ravel.txt"_s;
        QFile file(sibling);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(*profile::fileBytes(sample()));
        file.close();
        QVERIFY(QFile::link(sibling, at));
    } else if (setup == u"dangling link"_s) {
        QVERIFY(QFile::link(elsewhere.filePath(u"missing.txt"_s), at));
    } else if (setup == u"link to itself"_s) {
        QVERIFY(QFile::link(at, at));
    } else if (setup == u"link to zero"_s) {
        QVERIFY(QFile::link(u"/dev/zero"_s, at));
    } else if (setup == u"full"_s) {
        program.writeProfile(u"Ravel"_s, "the earlier profile\r\n");
    } else if (setup == u"too short"_s) {
        program.writeProfile(u"Ravel"_s, readFixture(u"too-short.txt"_s));
    } else if (setup == u"empty"_s) {
        program.writeProfile(u"Ravel"_s, {});
    } else if (setup == u"binary"_s) {
        QByteArray binary;
        for (int i = 0; i < 2000; ++i)
            binary += char(i * 7 % 256);
        program.writeProfile(u"Ravel"_s, binary);
    } else if (setup == u"NULs"_s) {
        makeLargeFile(at, 300'000'000, '\0');
    } else if (setup == u"one line"_s) {
        makeLargeFile(at, 100'000'000, 'x');
    } else if (setup == u"long value"_s) {
        QByteArray huge = *profile::fileBytes(sample());
        huge.replace("\r\nLyon\r\n",
                     "\r\n" + QByteArray(profile::maxValueLength + 1, 'L') + "\r\n");
        program.writeProfile(u"Ravel"_s, huge);
    }
    const auto before = program.snapshot();
    const auto outsideBefore = QFile(outside).size();

    if (saveNumber != 0) {
        std::optional<Failure> saveFailure;
        {
            std::optional<FileSizeLimit> full;
            if (setup == u"full"_s)
                full.emplace(64);
            saveFailure = profile::save(program.profiles(), sample(username));
        }
        QVERIFY(saveFailure);
        QCOMPARE(int(saveFailure->number), saveNumber);
        QVERIFY2(saveFailure->description.contains(named), qPrintable(saveFailure->description));
        QCOMPARE(program.snapshot(), before); // nothing written
    }

    if (loadNumber != 0) {
        const Result<MemberProfile> loaded = profile::load(program.profiles(), username);
        QVERIFY(!loaded);
        QCOMPARE(int(loaded.error().number), loadNumber);
        QVERIFY2(loaded.error().description.contains(named),
                 qPrintable(loaded.error().description));
        QCOMPARE(program.snapshot(), before);
    }
    QCOMPARE(QFile(outside).size(), outsideBefore);
}

void ProfileFileTest::linksInsideTheFolderAreFollowed()
{
    // Within the profiles folder a link is read as another name for a profile, and the
    // folder itself may be a link. A save never writes through a link: it replaces the link
    // itself, and the card the link led to stays as it was.
    ProgramFolder program;
    QTemporaryDir real;
    QVERIFY(QDir(program.path()).rename(u"Profiles"_s, real.filePath(u"Profiles"_s)));
    QVERIFY(QFile::link(real.filePath(u"Profiles"_s), program.profiles().path));
    QVERIFY(!profile::save(program.profiles(), sample()));
    QVERIFY(QFile::link(u"Ravel.txt"_s, program.profilePath(u"Rav"_s)));
    QCOMPARE(*profile::load(program.profiles(), u"Rav"_s), sample());

    MemberProfile changed = sample(u"Rav"_s);
    changed.age = u"20"_s;
    QCOMPARE(profile::save(program.profiles(), changed, profile::Existing::Keep)->number,
             Failure::CardNameTaken);
    QVERIFY(!profile::save(program.profiles(), changed));
    QVERIFY(!QFileInfo(program.profilePath(u"Rav"_s)).isSymLink());
    QCOMPARE(*profile::load(program.profiles(), u"Rav"_s), changed);
    QCOMPARE(*profile::load(program.profiles(), u"Ravel"_s), sample());
}

void ProfileFileTest::keepNeverReplaces()
{
    // A save that must not replace fails on a name taken, whatever holds it, and writes
    // nothing; the same name free, it saves.
    ProgramFolder program;
    program.writeProfile(u"Ravel"_s, "another member's card\r\n");
    QVERIFY(QFile::link(u"/etc/hostname"_s, program.profilePath(u"Elsewhere"_s)));
    const auto before = program.snapshot();
    const std::optional<Failure> taken =
        profile::save(program.profiles(), sample(), profile::Existing::Keep);
    QVERIFY(taken);
    QCOMPARE(taken->number, Failure::CardNameTaken);
    QVERIFY2(taken->description.contains(program.profilePath(u"Ravel"_s)),
             qPrintable(taken->description));
    QVERIFY(profile::save(program.profiles(), sample(u"Elsewhere"_s), profile::Existing::Keep));
    QCOMPARE(program.snapshot(), before);
    QVERIFY(!profile::save(program.profiles(), sample(u"Mira"_s), profile::Existing::Keep));
    QCOMPARE(*profile::load(program.profiles(), u"Mira"_s), sample(u"Mira"_s));
}

void ProfileFileTest::loadFindsTheNameWhateverItsCase()
{
    ProgramFolder program;
    QVERIFY(!profile::save(program.profiles(), sample(u"Ravel"_s)));

    const Result<MemberProfile> found = profile::load(program.profiles(), u"rAVEL"_s);
    QVERIFY(found);
    QCOMPARE(*found, sample(u"Ravel"_s));

    // A save keeps the name as typed; then the exact name wins, and a name that is neither
    // is named in the report with both.
    QVERIFY(!profile::save(program.profiles(), sample(u"RAVEL"_s)));
    QCOMPARE(*profile::load(program.profiles(), u"RAVEL"_s), sample(u"RAVEL"_s));
    QCOMPARE(*profile::load(program.profiles(), u"Ravel"_s), sample(u"Ravel"_s));
    const Result<MemberProfile> ambiguous = profile::load(program.profiles(), u"ravel"_s);
    QVERIFY(!ambiguous);
    QCOMPARE(ambiguous.error().number, Failure::ProfileNameAmbiguous);
    QVERIFY2(ambiguous.error().description.contains(u"\"RAVEL\", \"Ravel\""_s),
             qPrintable(ambiguous.error().description));
}

void ProfileFileTest::dataFolderIsMadeAtTheFirstSave()
{
    QTemporaryDir home;
    const profile::Folder data{home.filePath(u"share/guildkeep/Profiles"_s), true};
    QCOMPARE(profile::load(data, u"Ravel"_s).error().number, Failure::ProfilesFolderMissing);
    QVERIFY(!QFileInfo::exists(data.path)); // a load makes nothing

    QVERIFY(!profile::save(data, sample()));
    QCOMPARE(*profile::load(data, u"Ravel"_s), sample());

    // A folder the user named is never made.
    const profile::Folder named{home.filePath(u"named"_s), false};
    QCOMPARE(profile::save(named, sample())->number, Failure::ProfilesFolderMissing);
    QVERIFY(!QFileInfo::exists(named.path));
}

void ProfileFileTest::savesLeaveNoTemporaryFile()
{
    // A save writes "~Ravel.txt.XXXXXX.tmp" (a name sync tools ignore) and renames it: done
    // or failed, only the card is left.
    ProgramFolder program;
    QVERIFY(!profile::save(program.profiles(), sample()));
    {
        const FileSizeLimit full(64);
        QVERIFY(profile::save(program.profiles(), sample()));
    }
    QCOMPARE(QDir(program.profiles().path).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Ravel.txt"_s});
    QCOMPARE(program.readProfile(u"Ravel"_s), *profile::fileBytes(sample()));
    QVERIFY(profile::isTemporaryFileName(u"~Ravel.txt.Ab3dE9.tmp"_s));
    QVERIFY(!profile::isTemporaryFileName(u"~Ravel.txt.tmp"_s));
    QVERIFY(!profile::isTemporaryFileName(u"Ravel.txt"_s));
}

void ProfileFileTest::stampsAreOfTheFileWrittenOrRead()
{
    // Taken from the file's own handle, not looked up after: the stamp a save gives is the
    // one the card's file has once it is in place, whichever way it was put there; a load
    // gives the stamp of the file it read, through a link or by a name in another case. A
    // window keeps it as the version it holds.
    ProgramFolder program;
    const QString path = program.profiles().path + u"/Ravel.txt"_s;
    for (const profile::Existing existing : {profile::Existing::Keep, profile::Existing::Replace}) {
        profile::FileStamp written;
        QVERIFY(!profile::save(program.profiles(), sample(), existing, &written));
        QCOMPARE(profile::stampOf(path), std::optional(written));
    }
    QVERIFY(QFile::link(u"Ravel.txt"_s, program.profiles().path + u"/Link.txt"_s));
    for (const QString& name : {u"Ravel"_s, u"RAVEL"_s, u"Link"_s}) {
        profile::FileStamp read;
        QVERIFY(profile::load(program.profiles(), name, nullptr, &read));
        QCOMPARE(profile::stampOf(path), std::optional(read));
    }
    for (const QString& fileName : {u"Ravel.txt"_s, u"Link.txt"_s}) {
        profile::FileStamp read;
        QVERIFY(profile::loadFile(program.profiles().path, fileName, &read));
        QCOMPARE(profile::stampOf(path), std::optional(read));
    }
}

// What this process has read from files so far, as the kernel counts it: bytes ("rchar")
// or calls ("syscr").
static qint64 readSoFar(const QByteArray& counted = "rchar")
{
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith(counted + ": "))
            return line.mid(counted.size() + 2).toLongLong();
    }
    return -1;
}

void ProfileFileTest::staleTemporaryFilesAreRemoved()
{
    // What a save killed between writing and renaming leaves behind goes: only the save's
    // own files, only when a minute old, and only when they hold nothing but the start of
    // a card. Anything more may be someone's only copy.
    ProgramFolder program;
    const QString profiles = program.profiles().path;
    const QByteArray whole = *profile::fileBytes(sample());
    const QByteArray partial = whole.left(100);
    const auto make = [&](const QString& name, const QByteArray& bytes, int ageSeconds) {
        QFile file(profiles + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const qint64 when = QDateTime::currentSecsSinceEpoch() - ageSeconds;
        const utimbuf times{when, when};
        QCOMPARE(utime(QFile::encodeName(file.fileName()).constData(), &times), 0);
    };
    const QByteArray header = whole.left(whole.indexOf('\n') + 1);
    make(u"~Ravel.txt.Ab3dE9.tmp"_s, partial, 120);           // stale: removed
    make(u"~Ravel.txt.Zz9zZ9.tmp"_s, {}, 120);                // killed before writing: removed
    make(u"~Mira.txt.Ab3dE9.tmp"_s, whole.chopped(1), 120);   // all but its last byte: removed
    make(u"~Ravel.txt.Qq1qQ1.tmp"_s, partial, 5);             // a save writing now: kept
    make(u"~Ravel.txt.Ww2wW2.tmp"_s, "someone's notes", 120); // not ours: kept
    make(u"~Ravel.txt.backup.tmp.txt"_s, partial, 120);       // another pattern: kept
    make(u"~Ravel.txt.Nn5nN5.tmp"_s, header + QByteArray("a line of notes\r\n").repeated(100'000),
         120);                                    // notes after a header: kept
    make(u"~Ravel.txt.Cc6cC6.tmp"_s, whole, 120); // a whole card, the only copy
    make(u"~Ravel.txt.Ll7lL7.tmp"_s, whole.left(40) + "x,y\r\n", 120); // a label edited: kept
    const QByteArray twoLines = whole.left(whole.indexOf("|Clan Name|\r\n") + 13);
    make(u"~Ravel.txt.Bb8bB8.tmp"_s, twoLines + "\x01\xFF\xFE\x80junk", 120); // no text: kept
    make(u"~Ravel.txt.Uu9uU9.tmp"_s, twoLines + "Night, Owls", 120); // never written so: kept
    QVERIFY(QFile::link(profiles + u"/~Ravel.txt.Ab3dE9.tmp"_s,
                        profiles + u"/~Ravel.txt.Ll4lL4.tmp"_s)); // a link: kept

    profile::removeStaleTemporaryFiles(profiles);
    QStringList left = QDir(profiles).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    QCOMPARE(left, QStringList({u"~Ravel.txt.Bb8bB8.tmp"_s, u"~Ravel.txt.Cc6cC6.tmp"_s,
                                u"~Ravel.txt.Ll4lL4.tmp"_s, u"~Ravel.txt.Ll7lL7.tmp"_s,
                                u"~Ravel.txt.Nn5nN5.tmp"_s, u"~Ravel.txt.Qq1qQ1.tmp"_s,
                                u"~Ravel.txt.Uu9uU9.tmp"_s, u"~Ravel.txt.Ww2wW2.tmp"_s,
                                u"~Ravel.txt.backup.tmp.txt"_s}));

    // Every start of every line of a card is a start of a card, however its values are
    // written (quoted, holding a quote, of characters of several bytes); the card itself is
    // not.
    MemberProfile written = sample();
    written.location = u"Köln, DE"_s;
    written.botsName = u"b\"c\" d"_s;
    written.realName = u"Zoë \U0001F989"_s;
    for (const QByteArray& card : {whole, *profile::fileBytes(written)}) {
        for (qsizetype length = 0; length < card.size(); ++length)
            QVERIFY2(profile::isStartOfCard(QByteArrayView(card).first(length)),
                     qPrintable(QString::number(length)));
        QVERIFY(!profile::isStartOfCard(card));
    }

    // However many files only look like a save's, a sweep reads no more than a card's worth
    // of them.
    const QByteArray junk(4 * 1024 * 1024, 'x');
    for (const char* name : {"Aa1aA1", "Bb2bB2", "Cc3cC3", "Dd4dD4", "Ee5eE5", "Ff6fF6"})
        make(u"~Junk.txt.%1.tmp"_s.arg(QLatin1StringView(name)), junk, 120);
    const qint64 before = readSoFar();
    QVERIFY(before >= 0);
    profile::removeStaleTemporaryFiles(profiles);
    const qint64 read = readSoFar() - before;
    QVERIFY2(read <= profile::maxCardBytes() + junk.size(), qPrintable(QString::number(read)));

    // Nor does it open more than 64 of them, however small: a byte each is never a card's
    // start, so they stay and are looked at again by every save.
    for (const QString& name : QDir(profiles).entryList({u"~Junk*"_s}, QDir::Files | QDir::Hidden))
        QVERIFY(QFile::remove(profiles + u'/' + name));
    for (int i = 0; i < 300; ++i)
        make(u"~Junk%1.txt.Aa1aA1.tmp"_s.arg(i), "x", 120);
    const qint64 callsBefore = readSoFar("syscr");
    profile::removeStaleTemporaryFiles(profiles);
    const qint64 calls = readSoFar("syscr") - callsBefore;
    QVERIFY2(calls <= 100, qPrintable(QString::number(calls)));
}

void ProfileFileTest::savedNames()
{
    // Every card's name, those the program would refuse included: the list shows them as
    // they are, so that look-alikes can be told apart.
    ProgramFolder program;
    for (const QString& name : {u"Ravel"_s, u"rav"_s, u"Zoë"_s, u"Admin\u200B"_s})
        program.writeProfile(name, "x");
    QFile other(program.profiles().path + u"/notes.md"_s);
    QVERIFY(other.open(QIODevice::WriteOnly));
    QFile stray(program.profiles().path + u"/.txt"_s);
    QVERIFY(stray.open(QIODevice::WriteOnly));
    QVERIFY(QDir().mkdir(program.profilePath(u"folder"_s)));
    QCOMPARE(mkfifo(QFile::encodeName(program.profilePath(u"pipe"_s)).constData(), 0600), 0);

    QCOMPARE(profile::savedNames(program.profiles().path, 1000),
             QStringList({u"Admin\u200B"_s, u"rav"_s, u"Ravel"_s, u"Zoë"_s}));
    QVERIFY(profile::savedNames(program.profiles().path, 2).size() <= 2);
}

QTEST_GUILESS_MAIN(ProfileFileTest)
#include "tst_profilefile.moc"
