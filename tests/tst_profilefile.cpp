// The item reader and text decoding, on the points the window tests cannot reach easily.

#include "io/TextDecoding.h"
#include "profile/ItemReader.h"
#include "profile/ProfileFile.h"

#include <QBuffer>
#include <QTest>

using namespace Qt::StringLiterals;

class ProfileFileTest : public QObject {
    Q_OBJECT

private slots:
    void splitLine_data();
    void splitLine();
    void readerFollowsLineEnds_data();
    void readerFollowsLineEnds();
    void decodeText_data();
    void decodeText();
    void valueKeepsALeadingMark();
};

void ProfileFileTest::splitLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QList<QByteArray>>("items");

    QTest::newRow("one item") << QByteArray("Night Owls") << QList<QByteArray>{"Night Owls"};
    QTest::newRow("empty line") << QByteArray() << QList<QByteArray>{""};
    QTest::newRow("commas") << QByteArray("a,b,,c") << QList<QByteArray>{"a", "b", "", "c"};
    QTest::newRow("comma at the end") << QByteArray("a,") << QList<QByteArray>{"a", ""};
    QTest::newRow("leading spaces") << QByteArray("   a,  b") << QList<QByteArray>{"a", "b"};
    QTest::newRow("spaces only") << QByteArray("    ") << QList<QByteArray>{""};
    QTest::newRow("trailing spaces and tabs kept")
        << QByteArray("a \t,b ") << QList<QByteArray>{"a \t", "b "};
    QTest::newRow("leading tab kept") << QByteArray("\ta") << QList<QByteArray>{"\ta"};
    QTest::newRow("quoted with comma") << QByteArray("\"x, y\"") << QList<QByteArray>{"x, y"};
    QTest::newRow("quoted then more") << QByteArray("  \"x\",z") << QList<QByteArray>{"x", "z"};
    QTest::newRow("empty quotes") << QByteArray("\"\"") << QList<QByteArray>{""};
    QTest::newRow("text after the closing quote dropped")
        << QByteArray("\"x\" tail,z") << QList<QByteArray>{"x", "z"};
    QTest::newRow("quote without partner is a character")
        << QByteArray("\"Ace, the") << QList<QByteArray>{"\"Ace", "the"};
    QTest::newRow("quote inside an item") << QByteArray("a\"b") << QList<QByteArray>{"a\"b"};
}

void ProfileFileTest::splitLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QList<QByteArray>, items);
    QCOMPARE(ItemReader::splitLine(line), items);
}

void ProfileFileTest::readerFollowsLineEnds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QByteArray>>("items");

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("LF alone") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("lone CR is text") << QByteArray("a\rb\r\n") << QList<QByteArray>{"a\rb"};
    QTest::newRow("no line end at the end") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QList<QByteArray>{"", "", "x"};
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                           "a\r\n\xEF\xBB\xBF"
                                                           "b\r\n")
                                             << QList<QByteArray>{"a", "\xEF\xBB\xBF"
                                                                       "b"};
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
    const QByteArray longLine(70'000, 'a'); // longer than the first read and the later ones
    QTest::newRow("lines across reads")
        << QByteArray(4095, 'x') + "\r\n" + longLine + "\r\nb,c"
        << QList<QByteArray>{QByteArray(4095, 'x'), longLine, "b", "c"};
}

void ProfileFileTest::readerFollowsLineEnds()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, items);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    ItemReader reader(buffer);
    QList<QByteArray> read;
    while (const auto item = reader.next())
        read.append(*item);
    QCOMPARE(read, items);
    QVERIFY(!reader.readFailed());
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
    QTest::newRow("undefined Windows-1252 bytes kept")
        << QByteArray("\x81\x8D") << u"\u0081\u008D"_s;
    QTest::newRow("overlong UTF-8 is not UTF-8") << QByteArray("\xC0\xAF") << u"À¯"_s;
    QTest::newRow("cut-off UTF-8 is not UTF-8") << QByteArray("\xE6\x9D") << u"æ\u009D"_s;
}

void ProfileFileTest::decodeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(::decodeText(bytes), text);
}

void ProfileFileTest::valueKeepsALeadingMark()
{
    // Only the file's own byte-order mark is dropped, not U+FEFF at the start of a value.
    MemberProfile saved;
    saved.clanName = u"\uFEFFOwls"_s;
    saved.username = u"Ravel"_s;
    QByteArray bytes = "\xEF\xBB\xBF" + profile::fileBytes(saved);
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const profile::LoadResult loaded = profile::read(file, u"Ravel.txt"_s);
    QVERIFY(!loaded.failure);
    QCOMPARE(loaded.profile, saved);
}

QTEST_GUILESS_MAIN(ProfileFileTest)
#include "tst_profilefile.moc"
