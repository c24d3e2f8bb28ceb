// The profile file without windows: the item reader and its bounds, text decoding, the
// writer's quoting, and every way a save or a load fails, with real files, links and pipes.

#include "io/TextDecoding.h"
#include "profile/ItemReader.h"
#include "profile/ProfileFile.h"
#include "support/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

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
    void decodeText_data();
    void decodeText();
    void windows1252EveryByte();
    void textForTextBox_data();
    void textForTextBox();

    void valuesLoadBackAsTyped_data();
    void valuesLoadBackAsTyped();
    void valueThatWouldSplitIsRefused_data();
    void valueThatWouldSplitIsRefused();
    void valueKeepsALeadingMark();
    void longestNameSavesTwice();

    void failures_data();
    void failures();
    void linksInsideTheFolderAreFollowed();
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

void ProfileFileTest::decodeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("Lyon") << u"Lyon"_s;
    QTest::newRow("UTF-8") << QByteArray("Zo\xC3\xAB \xE6\x9D\xB1\xE4\xBA\xAC") << u"Zoë 東京"_s;
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                              "2.5")
                                                << u"2.5"_s;
    QTest::newRow("Windows-1252") << QByteArray("\xC9t\xE9 \x80 \x92 \x9F") << u"Été € ’ Ÿ"_s;
    QTest::newRow("Windows-1252 after a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                        "Caf\xE9")
                                                          << u"Café"_s;
    QTest::newRow("overlong UTF-8 is not UTF-8") << QByteArray("\xC0\xAF") << u"À¯"_s;
    QTest::newRow("cut-off UTF-8 is not UTF-8") << QByteArray("\xE6\x9D") << u"æ\u009D"_s;
    QTest::newRow("an encoded surrogate is not UTF-8")
        << QByteArray("\xED\xA0\x80") << u"í\u00A0\u20AC"_s;
}

void ProfileFileTest::decodeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(::decodeText(bytes), text);
}

void ProfileFileTest::windows1252EveryByte()
{
    // Every byte is one character: Latin-1 but for 0x80..0x9F, whose five undefined bytes
    // keep their C1 meaning.
    constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
    };
    QByteArray bytes;
    QString expected;
    for (int code = 0; code < 256; ++code) {
        bytes += char(code);
        expected += QChar(code >= 0x80 && code < 0xA0 ? high[code - 0x80] : char16_t(code));
    }
    QCOMPARE(decodeWindows1252(bytes), expected);
}

void ProfileFileTest::textForTextBox_data()
{
    QTest::addColumn<QString>("converted"); // LF already turned into CR LF
    QTest::addColumn<QString>("shown");

    QTest::newRow("LF") << u"one\r\ntwo\r\n"_s << u"one\ntwo\n"_s;
    QTest::newRow("CR LF") << u"one\r\r\ntwo"_s << u"one\ntwo"_s;
    QTest::newRow("lone CR") << u"one\rtwo"_s << u"one\ntwo"_s;
    QTest::newRow("lone CR before CR LF") << u"one\r\r\r\ntwo"_s << u"one\n\ntwo"_s;
    QTest::newRow("empty lines kept") << u"one\r\n\r\ntwo"_s << u"one\n\ntwo"_s;
    QTest::newRow("empty") << QString() << QString();

    const QString word = u"abcdefg "_s; // 8 characters
    const QString longLine = word.repeated(maxShownLine / 8 + 1);
    QTest::newRow("a long line ends after a space")
        << longLine << word.repeated(maxShownLine / 8) + u'\n' + word;
    const QString solid(maxShownLine + 10, u'x');
    QTest::newRow("a long line without spaces is cut at the limit")
        << solid + u"\r\nend"_s
        << QString(maxShownLine, u'x') + u'\n' + QString(10, u'x') + u"\nend"_s;
    const QString pair = u"😀"_s;
    const QString split = QString(maxShownLine - 1, u'x') + pair;
    QTest::newRow("a character is never cut in two")
        << split << QString(maxShownLine - 1, u'x') + u'\n' + pair;
}

void ProfileFileTest::textForTextBox()
{
    QFETCH(QString, converted);
    QFETCH(QString, shown);
    QCOMPARE(::textForTextBox(converted), shown);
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

    const profile::FileBytes written = profile::fileBytes(saved);
    QVERIFY(!written.failure);
    const QList<QByteArray> lines = written.bytes.split('\n');
    QCOMPARE(lines[2], line + '\r');
    QCOMPARE(lines[17], line + '\r');

    QByteArray bytes = written.bytes;
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const profile::LoadResult read = profile::read(file, u"Ravel.txt"_s);
    QVERIFY(!read.failure);
    MemberProfile expected = saved;
    expected.location = expected.clanName = loaded;
    QCOMPARE(read.profile, expected);
}

void ProfileFileTest::valueThatWouldSplitIsRefused_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("a quote and a comma") << u"a\"b,c"_s;
    QTest::newRow("an open quote and a comma") << u"\"Ace, the"_s;
    QTest::newRow("quotes, then a comma") << u"\"x\",y"_s;
    QTest::newRow("a line feed") << u"a\nb"_s;
    QTest::newRow("CR LF") << u"a\r\nb"_s;
    QTest::newRow("text after closing quotes") << u"\"Ace\" Smith"_s;
}

void ProfileFileTest::valueThatWouldSplitIsRefused()
{
    QFETCH(QString, value);
    MemberProfile typed = sample();
    typed.msn = value;
    folder.writeProfile(u"Ravel"_s, "the earlier profile\r\n");
    const auto before = folder.snapshot();

    const std::optional<Failure> failure = profile::save(folder.path(), typed);
    QVERIFY(failure);
    QCOMPARE(failure->number, Failure::ProfileValueNotSaved);
    QVERIFY2(failure->description.contains(u"MSN"_s), qPrintable(failure->description));
    QCOMPARE(folder.snapshot(), before);
}

void ProfileFileTest::valueKeepsALeadingMark()
{
    // Only the file's own byte-order mark is dropped, not U+FEFF at the start of a value.
    MemberProfile saved = sample();
    saved.clanName = u"\uFEFFOwls"_s;
    QByteArray bytes = "\xEF\xBB\xBF" + profile::fileBytes(saved).bytes;
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const profile::LoadResult loaded = profile::read(file, u"Ravel.txt"_s);
    QVERIFY(!loaded.failure);
    QCOMPARE(loaded.profile, saved);
}

void ProfileFileTest::longestNameSavesTwice()
{
    // 244 bytes: the name, ".txt" and the save's temporary ".XXXXXX" fit 255 bytes.
    const MemberProfile longest = sample(QString(122, u'é'));
    QVERIFY(!profile::save(folder.path(), longest));
    QVERIFY(!profile::save(folder.path(), longest));
    const profile::LoadResult loaded = profile::load(folder.path(), longest.username);
    QVERIFY(!loaded.failure);
    QCOMPARE(loaded.profile, longest);
}

void ProfileFileTest::failures_data()
{
    QTest::addColumn<QString>("setup"); // what stands in the way
    QTest::addColumn<QString>("username");
    QTest::addColumn<int>("saveNumber"); // 0: the save works
    QTest::addColumn<int>("loadNumber");
    QTest::addColumn<QString>("named"); // what the report names

    const QString ravel = u"Ravel"_s, path = u"/Profiles/Ravel.txt"_s;
    for (const QString& name : {u"../outside"_s, u"..\\outside"_s, u"a\tb"_s, u"a\x7f"_s,
                                u"a\xD800"_s, u"\xDC00"_s + u"b"_s}) {
        QTest::addRow("refused name %s", name.toUtf8().toPercentEncoding().constData())
            << u"nothing"_s << name << 101 << 101 << u"cannot name a profile file"_s;
    }
    QTest::newRow("name of 245 bytes")
        << u"nothing"_s << QString(245, u'n') << 101 << 101 << u"245 bytes"_s;
    QTest::newRow("name of 32767 characters")
        << u"nothing"_s << QString(32767, u'n') << 101 << 101 << u"nnn…\""_s;
    QTest::newRow("Profiles folder missing")
        << u"no folder"_s << ravel << 102 << 102 << u"Profiles"_s;
    QTest::newRow("Profiles is a file")
        << u"folder is a file"_s << ravel << 102 << 102 << u"Profiles"_s;
    QTest::newRow("no profile") << u"nothing"_s << ravel << 0 << 103 << path;
    QTest::newRow("a folder") << u"folder"_s << ravel << 106 << 104 << path;
    QTest::newRow("a named pipe") << u"fifo"_s << ravel << 106 << 104 << path;
    QTest::newRow("a link to a file outside") << u"link out"_s << ravel << 108 << 108 << path;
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
        file.write("outside the Profiles folder\n");
    }
    const QString profiles = program.path() + u"/Profiles"_s;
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
        MemberProfile huge = sample();
        huge.location = QString(profile::maxValueLength + 1, u'L');
        program.writeProfile(u"Ravel"_s, profile::fileBytes(huge).bytes);
    }
    const auto before = program.snapshot();
    const auto outsideBefore = QFile(outside).size();

    MemberProfile typed = sample(username);
    rlimit saved{};
    if (setup == u"full"_s) {
        // Writes past a few bytes fail as on a full disk; works for root too.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    const std::optional<Failure> saveFailure =
        saveNumber != 0 ? profile::save(program.path(), typed) : std::nullopt;
    if (setup == u"full"_s)
        setrlimit(RLIMIT_FSIZE, &saved);
    if (saveNumber != 0) {
        QVERIFY(saveFailure);
        QCOMPARE(int(saveFailure->number), saveNumber);
        QVERIFY2(saveFailure->description.contains(named), qPrintable(saveFailure->description));
        QCOMPARE(program.snapshot(), before); // nothing written
    }

    if (loadNumber != 0) {
        const profile::LoadResult loaded = profile::load(program.path(), username);
        QVERIFY(loaded.failure);
        QCOMPARE(int(loaded.failure->number), loadNumber);
        QVERIFY2(loaded.failure->description.contains(named),
                 qPrintable(loaded.failure->description));
        QCOMPARE(loaded.profile, MemberProfile());
        QCOMPARE(program.snapshot(), before);
    }
    QCOMPARE(QFile(outside).size(), outsideBefore);
}

void ProfileFileTest::linksInsideTheFolderAreFollowed()
{
    // Within the Profiles folder a link is just another name for a profile, and the folder
    // itself may be a link.
    ProgramFolder program;
    QTemporaryDir real;
    QVERIFY(QDir(program.path()).rename(u"Profiles"_s, real.filePath(u"Profiles"_s)));
    QVERIFY(QFile::link(real.filePath(u"Profiles"_s), program.path() + u"/Profiles"_s));
    QVERIFY(!profile::save(program.path(), sample()));
    QVERIFY(QFile::link(u"Ravel.txt"_s, program.profilePath(u"Rav"_s)));

    MemberProfile changed = sample(u"Rav"_s);
    changed.age = u"20"_s;
    QVERIFY(!profile::save(program.path(), changed));
    QVERIFY(QFileInfo(program.profilePath(u"Rav"_s)).isSymLink());
    const profile::LoadResult loaded = profile::load(program.path(), u"Ravel"_s);
    QVERIFY(!loaded.failure);
    QCOMPARE(loaded.profile, changed);
}

void ProfileFileTest::savedNames()
{
    ProgramFolder program;
    for (const QString& name : {u"Ravel"_s, u"rav"_s, u"Zoë"_s, u""_s})
        program.writeProfile(name, "x");
    QFile other(program.path() + u"/Profiles/notes.md"_s);
    QVERIFY(other.open(QIODevice::WriteOnly));
    QVERIFY(QDir().mkdir(program.profilePath(u"folder"_s)));
    QCOMPARE(mkfifo(QFile::encodeName(program.profilePath(u"pipe"_s)).constData(), 0600), 0);

    QCOMPARE(profile::savedNames(program.path(), 1000),
             QStringList({u""_s, u"rav"_s, u"Ravel"_s, u"Zoë"_s}));
    QVERIFY(profile::savedNames(program.path(), 2).size() <= 2);
}

QTEST_GUILESS_MAIN(ProfileFileTest)
#include "tst_profilefile.moc"
