// Text from files and the web: how its bytes are decoded, and how it is shown so that it
// never steers the screen.

#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the text helpers with Qt's data-driven tests: each _data slot adds rows of input and
// expected output, and the slot of the same name fetches each row and compares the helper's result
// with it. decodeText is held to reading valid UTF-8 as UTF-8 and any other bytes as Windows-1252,
// with a leading byte-order mark dropped either way. textForTextBox must turn every line ending
// into LF and break lines longer than maxShownLine. visible and quoted must write control, format
// and direction characters as <U+XXXX>, so they are shown rather than obeyed. The tests run
// without a GUI.
class TextDecodingTest : public QObject {
    Q_OBJECT

private slots:
    void decodeText_data();
    void decodeText();
    void windows1252EveryByte();
    void textForTextBox_data();
    void textForTextBox();
    void visible_data();
    void visible();
    void quotedIsCutThenMadeVisible();
};

void TextDecodingTest::decodeText_data()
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
    // Overlong, cut-off and surrogate sequences are not UTF-8, so these rows fall back to
    // Windows-1252, one character per byte; 0x9D, undefined there, stays U+009D.
    QTest::newRow("overlong UTF-8 is not UTF-8") << QByteArray("\xC0\xAF") << u"À¯"_s;
    QTest::newRow("cut-off UTF-8 is not UTF-8") << QByteArray("\xE6\x9D") << u"æ\u009D"_s;
    QTest::newRow("an encoded surrogate is not UTF-8")
        << QByteArray("\xED\xA0\x80") << u"í\u00A0\u20AC"_s;
}

void TextDecodingTest::decodeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The leading :: reaches the free function, which this slot's name would otherwise hide.
    QCOMPARE(::decodeText(bytes), text);
}

void TextDecodingTest::windows1252EveryByte()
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
    // Byte b is expected to give U+00b, except that 0x80..0x9F are looked up at high[b - 0x80]:
    // 0x80 gives high[0], and 0x81 stays U+0081.
    for (int code = 0; code < 256; ++code) {
        bytes += char(code);
        expected += QChar(code >= 0x80 && code < 0xA0 ? high[code - 0x80] : char16_t(code));
    }
    QCOMPARE(decodeWindows1252(bytes), expected);
}

void TextDecodingTest::textForTextBox_data()
{
    QTest::addColumn<QString>("text"); // as decoded from the file
    QTest::addColumn<QString>("shown");

    QTest::newRow("LF") << u"one\ntwo\n"_s << u"one\ntwo\n"_s;
    // CR LF is one line end, and so is CR CR LF; any other CR is a line end of its own. So
    // "\r\r\r\n" is a lone CR followed by CR CR LF, and gives two LFs.
    QTest::newRow("CR LF") << u"one\r\ntwo"_s << u"one\ntwo"_s;
    QTest::newRow("CR CR LF") << u"one\r\r\ntwo"_s << u"one\ntwo"_s;
    QTest::newRow("lone CR") << u"one\rtwo"_s << u"one\ntwo"_s;
    QTest::newRow("lone CR before CR CR LF") << u"one\r\r\r\ntwo"_s << u"one\n\ntwo"_s;
    QTest::newRow("LF then CR") << u"one\n\rtwo"_s << u"one\n\ntwo"_s;
    QTest::newRow("empty lines kept") << u"one\r\n\r\ntwo"_s << u"one\n\ntwo"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("a right-to-left override is shown, not obeyed")
        << u"invoice\u202Etxt.exe"_s << u"invoice<U+202E>txt.exe"_s;
    QTest::newRow("isolates too") << u"\u2066a\u2069 \u2067b\u2069"_s
                                  << u"<U+2066>a<U+2069> <U+2067>b<U+2069>"_s;
    QTest::newRow("other scripts and marks stay")
        << u"مرحبا Привет \u200Dx"_s << u"مرحبا Привет \u200Dx"_s;

    const QString word = u"abcdefg "_s; // 8 characters
    // The line holds maxShownLine / 8 + 1 words of 8 characters, so it passes the limit. The break
    // goes after the last space that fits, leaving maxShownLine / 8 words on the first line and
    // one on the next.
    const QString longLine = word.repeated(maxShownLine / 8 + 1);
    QTest::newRow("a long line ends after a space")
        << longLine << word.repeated(maxShownLine / 8) + u'\n' + word;
    // With no space to break at, the line is cut at exactly maxShownLine. The 10 extra x's make a
    // line of their own, and the CR LF after them still becomes one LF before "end".
    const QString solid(maxShownLine + 10, u'x');
    QTest::newRow("a long line without spaces is cut at the limit")
        << solid + u"\r\nend"_s
        << QString(maxShownLine, u'x') + u'\n' + QString(10, u'x') + u"\nend"_s;
    const QString pair = u"😀"_s;
    // The emoji is two UTF-16 units, and after maxShownLine - 1 x's its second unit would pass the
    // limit, so the whole pair moves down.
    const QString split = QString(maxShownLine - 1, u'x') + pair;
    QTest::newRow("a character is never cut in two")
        << split << QString(maxShownLine - 1, u'x') + u'\n' + pair;
}

void TextDecodingTest::textForTextBox()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(::textForTextBox(text), shown);
}

void TextDecodingTest::visible_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << u"Ravel Smith"_s << u"Ravel Smith"_s;
    QTest::newRow("letters of other scripts, look-alikes too")
        << u"Adm\u0456n Zoë 東京 مرحبا 😀"_s << u"Adm\u0456n Zoë 東京 مرحبا 😀"_s;
    QTest::newRow("right-to-left override and its end")
        << u"A\u202Edmin\u202C"_s << u"A<U+202E>dmin<U+202C>"_s;
    QTest::newRow("isolates") << u"\u2066\u2067\u2068\u2069"_s
                              << u"<U+2066><U+2067><U+2068><U+2069>"_s;
    QTest::newRow("zero-width characters")
        << u"Ad\u200Bmi\u200Dn\uFEFF"_s << u"Ad<U+200B>mi<U+200D>n<U+FEFF>"_s;
    QTest::newRow("soft hyphen") << u"Ad\u00ADmin"_s << u"Ad<U+00AD>min"_s;
    QTest::newRow("line and paragraph separators")
        << u"Admin\u2028Profile deleted\u2029"_s << u"Admin<U+2028>Profile deleted<U+2029>"_s;
    QTest::newRow("line ends and tabs") << u"a\r\nb\tc"_s << u"a<U+000D><U+000A>b<U+0009>c"_s;
    QTest::newRow("NUL and DEL") << u"a\u0000b\u007F"_s << u"a<U+0000>b<U+007F>"_s;
    QTest::newRow("C1 controls, next line among them")
        << u"a\u0085b\u009B"_s << u"a<U+0085>b<U+009B>"_s;
    // A character outside the first plane is written with its full code point, five hex digits
    // here.
    QTest::newRow("a format character beyond the first plane")
        << u"a\U000E0041b"_s << u"a<U+E0041>b"_s;
    // A lone high surrogate is named as it stands, not passed on as half a pair.
    QTest::newRow("half a character") << u"a\xD800"_s + u"b"_s << u"a<U+D800>b"_s;
}

void TextDecodingTest::visible()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(::visible(text), shown);
}

void TextDecodingTest::quotedIsCutThenMadeVisible()
{
    // 150 leading spaces fill all quotedServerText characters, so the cut drops the override
    // before visible runs, and only spaces and an ellipsis remain.
    const QString hostile = QString(150, u' ') + u"Your licence has expired\u202Etxt.exe"_s;
    const QString shown = quoted(hostile, quotedServerText);
    QCOMPARE(shown, QString(quotedServerText, u' ') + u"…"_s);
    // A limit of 3 keeps "ab" and the override, which is written as <U+202E> after the cut, so the
    // result is longer than 3.
    QCOMPARE(quoted(u"ab\u202Ecd"_s, 3), u"ab<U+202E>…"_s);
    // A limit of 2 would end inside the emoji's pair, so the cut falls after "a".
    QCOMPARE(quoted(u"a😀"_s, 2), u"a…"_s); // never half a character
}

QTEST_GUILESS_MAIN(TextDecodingTest)
#include "tst_textdecoding.moc"
