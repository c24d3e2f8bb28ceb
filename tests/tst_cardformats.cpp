// The card files of the roster: vCard written and read back, hand-written vCard 3.0 and
// 4.0 files of other programs, the files refused, and CSV; each export also read by
// Debian's Python (vobject, csv), as other programs would read it.

#include "roster/Csv.h"
#include "roster/VCard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const MemberProfile ravel{.clanName = u"Night Owls"_s,
                          .clanTag = u"NO"_s,
                          .clanRank = u"Captain"_s,
                          .username = u"Ravel"_s,
                          .botsName = u"Hoot"_s,
                          .realName = u"Ravel Smith"_s,
                          .age = u"19"_s,
                          .location = u"Lyon"_s,
                          .aim = u"ravaim"_s,
                          .msn = u"rav@msn.example"_s,
                          .yahoo = u"ravyahoo"_s,
                          .email = u"rav@example.org"_s};

MemberProfile cardWith(std::initializer_list<std::pair<QString MemberProfile::*, QString>> values)
{
    MemberProfile card;
    for (const auto& [field, value] : values)
        card.*field = value;
    return card;
}

// Every field, each a different value, so that a field read into another shows.
MemberProfile allFields(const QString& value)
{
    MemberProfile card;
    for (const CardField& field : cardFields)
        card.*field.member = QString::fromUtf16(field.label) + u' ' + value;
    return card;
}

// What vCard can say of a value: a line break, whichever it was, may come back as LF.
QString withLineFeeds(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

QList<MemberProfile> withLineFeeds(QList<MemberProfile> cards)
{
    for (MemberProfile& card : cards)
        for (const CardField& field : cardFields)
            card.*field.member = withLineFeeds(card.*field.member);
    return cards;
}

void compareCards(const QList<MemberProfile>& read, const QList<MemberProfile>& expected)
{
    QCOMPARE(read.size(), expected.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        for (const CardField& field : cardFields) {
            const QString label = u"card %1, %2"_s.arg(i + 1).arg(QString::fromUtf16(field.label));
            QVERIFY2(read[i].*field.member == expected[i].*field.member, qPrintable(label));
        }
    }
}

// Lines as written here, with LF, as a vCard file with CR LF.
QByteArray crlf(QByteArray lines)
{
    return lines.replace("\n", "\r\n");
}

// A value long enough to fold many times, of one-, two-, three- and four-byte characters
// in turn, beginning at `shift` in the pattern, so that folds fall at every place.
QString longValue(int shift)
{
    const QStringList characters{u"a"_s, u"\u00E9"_s, u"\u20AC"_s, u"\U0001F989"_s, u","_s};
    QString value;
    for (int i = shift; value.size() < 600; ++i)
        value += characters[i % characters.size()];
    return value;
}

// Runs Debian's Python with a script on a file; what the script printed, as JSON.
QJsonDocument runPython(const QString& script, const QString& path)
{
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, path});
    if (!python.waitForFinished(60'000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        qWarning().noquote() << "python3 failed:" << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class CardFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writtenCard();
    void folding();

    void reads_data();
    void reads();
    void refuses_data();
    void refuses();

    void vobjectReadsTheExport();

    void csvCells_data();
    void csvCells();
    void pythonReadsTheCsv();
};

void CardFormatsTest::roundTrip_data()
{
    QTest::addColumn<QList<MemberProfile>>("cards");

    QTest::newRow("plain") << QList<MemberProfile>{ravel};
    QTest::newRow("punctuation") << QList<MemberProfile>{
        {u"Night; Owls, Inc."_s, u"[N\\O]"_s, u"Captain: \"first\""_s, u"rav,el;x\\"_s,
         u"\\n is no break"_s, u"Smith, Ravel; Jr."_s, u"19;20"_s, u"K\u00F6ln, DE"_s,
         u"rav el/%20?&=#:;,\\"_s, u"rav@msn.example"_s, u"a+b@y;c"_s, u"\"rav\"@example.org"_s},
        allFields(u",;\\,\\;\\\\\\n:=\"'"_s)};
    QTest::newRow("line breaks") << QList<MemberProfile>{
        allFields(u"a\nb"_s), allFields(u"a\r\nb\rc\n\n"_s), allFields(u"\r\n"_s)};
    QTest::newRow("accents, emoji, marks and spaces") << QList<MemberProfile>{
        allFields(u"Zo\u00EB \u00C5ngstr\u00F6m \U0001F989 \u6771\u4EAC e\u0301"_s),
        allFields(u"\uFEFF  spaces and\ttabs \t "_s),
        {u" "_s, u"\t"_s, u"\u202Eevil"_s, u"\U0001F989"_s, u"\u00A0"_s, u"\uFEFF"_s, u"x\0y"_s,
         u"\u0007"_s, u"\U0001F989\U0001F989"_s, u"\u00E9"_s, u"%"_s, u"\u00E9@x"_s}};
    QTest::newRow("long values") << QList<MemberProfile>{
        {longValue(0), longValue(1), longValue(2), longValue(3), longValue(4), longValue(0),
         longValue(1), longValue(2), longValue(3), longValue(4), longValue(0), longValue(1)}};
    // Three bytes a character, and nine in a messenger's percent-encoded address.
    MemberProfile longest;
    for (const CardField& field : cardFields)
        longest.*field.member = QString(profile::maxValueLength, u'\u20AC');
    QTest::newRow("values as long as a box holds") << QList<MemberProfile>{longest};
    QTest::newRow("empty fields") << QList<MemberProfile>{
        MemberProfile{}, cardWith({{&MemberProfile::username, u"Ravel"_s}}),
        cardWith({{&MemberProfile::realName, u"Ravel Smith"_s}}),
        cardWith({{&MemberProfile::clanTag, u"NO"_s}})};
    QTest::newRow("real name the same as the user name") << QList<MemberProfile>{
        cardWith({{&MemberProfile::username, u"Ravel"_s}, {&MemberProfile::realName, u"Ravel"_s}})};
    QTest::newRow("real name the same as another card's")
        << QList<MemberProfile>{cardWith({{&MemberProfile::username, u"Ravel Smith"_s}}),
                                cardWith({{&MemberProfile::username, u"Hoot"_s},
                                          {&MemberProfile::realName, u"Ravel Smith"_s}})};
}

void CardFormatsTest::roundTrip()
{
    QFETCH(QList<MemberProfile>, cards);
    const QByteArray written = vcard::write(cards);
    QVERIFY(written.isValidUtf8());
    QVERIFY(written.endsWith("END:VCARD\r\n"));
    const QByteArray withoutLineEnds = QByteArray(written).replace("\r\n", "");
    QVERIFY(!withoutLineEnds.contains('\n') && !withoutLineEnds.contains('\r'));

    const Result<QList<MemberProfile>> read = vcard::read(written, u"x.vcf"_s);
    QVERIFY2(read, qPrintable(read ? QString() : read.error().description));
    compareCards(withLineFeeds(*read), withLineFeeds(cards));
}

void CardFormatsTest::writtenCard()
{
    MemberProfile full = ravel;
    full.clanName = u"Night Owls; Inc."_s;
    full.realName = u"Smith, Ravel"_s;
    full.location = u"Lyon\r\nFrance"_s;
    full.aim = u"rav aim/\u00E9"_s;
    MemberProfile noRealName = ravel;
    noRealName.realName.clear();
    noRealName.clanName.clear();
    noRealName.yahoo.clear();
    noRealName.age.clear();

    QCOMPARE(vcard::write({full, noRealName, MemberProfile{}}),
             crlf("BEGIN:VCARD\n"
                  "VERSION:4.0\n"
                  "FN:Smith\\, Ravel\n"
                  "N:;Smith\\, Ravel;;;\n"
                  "NICKNAME:Ravel\n"
                  "ORG:Night Owls\\; Inc.\n"
                  "TITLE:Captain\n"
                  "EMAIL:rav@example.org\n"
                  "IMPP:aim:rav%20aim%2F%C3%A9\n"
                  "IMPP:msnim:rav@msn.example\n"
                  "IMPP:ymsgr:ravyahoo\n"
                  "X-GUILDKEEP-CLAN-TAG:NO\n"
                  "X-GUILDKEEP-BOTS-NAME:Hoot\n"
                  "X-GUILDKEEP-AGE:19\n"
                  "X-GUILDKEEP-LOCATION:Lyon\\nFrance\n"
                  "END:VCARD\n"
                  "BEGIN:VCARD\n"
                  "VERSION:4.0\n"
                  "FN:Ravel\n"
                  "NICKNAME:Ravel\n"
                  "TITLE:Captain\n"
                  "EMAIL:rav@example.org\n"
                  "IMPP:aim:ravaim\n"
                  "IMPP:msnim:rav@msn.example\n"
                  "X-GUILDKEEP-CLAN-TAG:NO\n"
                  "X-GUILDKEEP-BOTS-NAME:Hoot\n"
                  "X-GUILDKEEP-LOCATION:Lyon\n"
                  "END:VCARD\n"
                  "BEGIN:VCARD\n"
                  "VERSION:4.0\n"
                  "FN:\n"
                  "END:VCARD\n"));
}

void CardFormatsTest::folding()
{
    QList<MemberProfile> cards;
    for (int shift = 0; shift < 5; ++shift)
        cards.append(cardWith(
            {{&MemberProfile::username, u"u"_s}, {&MemberProfile::location, longValue(shift)}}));
    const QByteArray written = vcard::write(cards);

    const QList<QByteArray> lines = written.split('\n');
    QCOMPARE(lines.last(), QByteArray());
    int folds = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY(lines[i].endsWith('\r'));
        const QByteArray line = lines[i].chopped(1);
        QVERIFY2(line.size() <= 75, line.constData());
        QVERIFY2(line.isValidUtf8(), line.constData()); // no sequence split between lines
        if (lines[i + 1].startsWith(' ')) {
            QVERIFY2(line.size() >= 72, line.constData()); // cut short only to keep a character
            ++folds;
        }
    }
    QVERIFY(folds > 5 * 10);

    // Unfolded, each value stands on one line as escaped, commas and all.
    const QByteArray unfolded = QByteArray(written).replace("\r\n ", "");
    for (int shift = 0; shift < 5; ++shift) {
        const QByteArray location =
            "\r\nX-GUILDKEEP-LOCATION:" + longValue(shift).replace(u","_s, u"\\,"_s).toUtf8() +
            "\r\n";
        QVERIFY(unfolded.contains(location));
    }
}

void CardFormatsTest::reads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<MemberProfile>>("cards");

    QTest::newRow("3.0 with the older messenger properties")
        << QByteArray("BEGIN:VCARD\n"
                      "VERSION:3.0\n"
                      "N:Smith;Ravel;;;\n"
                      "FN:Ravel Smith\n"
                      "FN:Second Name\n"
                      "NICKNAME:Ravel\n"
                      "ORG:Night Owls;Raid Team\n"
                      "TITLE:Captain\\, first\n"
                      "EMAIL;TYPE=INTERNET,HOME:rav@example.org\n"
                      "EMAIL;TYPE=WORK:second@example.org\n"
                      "X-AIM:ravaim\n"
                      "X-MSN:rav@msn.example\n"
                      "X-YAHOO;TYPE=HOME:ravyahoo\n"
                      "IMPP:aim:second\n"
                      "TEL;TYPE=CELL:+1 555 0100\n"
                      "NOTE:not read\\, at all\n"
                      "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQ\n"
                      "END:VCARD\n"
                      "BEGIN:VCARD\n"
                      "VERSION:3.0\n"
                      "FN:Hoot\n"
                      "NICKNAME:Hoot\n"
                      "END:VCARD\n")
        << QList<MemberProfile>{{u"Night Owls;Raid Team"_s,
                                 {},
                                 u"Captain, first"_s,
                                 u"Ravel"_s,
                                 {},
                                 u"Ravel Smith"_s,
                                 {},
                                 {},
                                 u"ravaim"_s,
                                 u"rav@msn.example"_s,
                                 u"ravyahoo"_s,
                                 u"rav@example.org"_s},
                                cardWith({{&MemberProfile::username, u"Hoot"_s}})};

    QTest::newRow("4.0 folded, grouped, lower case, quoted parameters")
        << crlf("begin:vcard\n"
                "version:4.0\n"
                "fn:Zo\xC3\xAB\n"
                "  \xC3\x85ngstr\xC3\xB6m\n"
                "nickname:zo\\,e;z\n"
                "item1.EMAIL;TYPE=\"work,pref\";LABEL=\"a:b;c\":zoe@example.org\n"
                "item1.X-ABLABEL:work\n"
                "Impp;PREF=1:AIM:zo%C3%AB%20a\n"
                "IMPP:xmpp:zoe@jabber.example\n"
                "IMPP:msnim:zoe@msn.example\n"
                "IMPP:ymsgr:zo%2Be%C3%BF\n"
                "ORG:Night Owls\\;;\n"
                "x-guildkeep-clan-tag:N\\;O\n"
                "X-GUILDKEEP-AGE:2\\n3\\N\n"
                "X-GUILDKEEP-LOCATION:C:\\temp\\\n"
                "TITLE:tab-\n"
                "\tfolded\n"
                "END:VCARD\n")
        << QList<MemberProfile>{{u"Night Owls;"_s,
                                 u"N;O"_s,
                                 u"tab-folded"_s,
                                 u"zo,e;z"_s,
                                 {},
                                 u"Zo\u00EB \u00C5ngstr\u00F6m"_s,
                                 u"2\r3\r"_s,
                                 u"C:\\temp\\"_s,
                                 u"zo\u00EB a"_s,
                                 u"zoe@msn.example"_s,
                                 u"zo+e\u00FF"_s,
                                 u"zoe@example.org"_s}};

    QTest::newRow("3.0 quoted-printable with soft line breaks")
        << QByteArray("BEGIN:VCARD\r\n"
                      "VERSION:3.0\r\n"
                      "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Zo=C3=AB =\r\n"
                      "=C3=85ngstr=C3=B6m\r\n"
                      "NICKNAME;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Zo=EB\r\n"
                      "X-GUILDKEEP-LOCATION;ENCODING=\"quoted-printable\":one=0D=0Atwo=3D =\r\n"
                      " three\r\n"
                      "END:VCARD\r\n")
        << QList<MemberProfile>{
               cardWith({{&MemberProfile::username, u"Zo\u00EB"_s},
                         {&MemberProfile::realName, u"Zo\u00EB \u00C5ngstr\u00F6m"_s},
                         {&MemberProfile::location, u"one\rtwo=  three"_s}})};

    QTest::newRow("2.1 with bare parameters")
        << crlf("BEGIN:VCARD\n"
                "VERSION:2.1\n"
                "N:Smith;Ravel\n"
                "FN:Ravel\n"
                "NICKNAME:Ravel\n"
                "EMAIL;INTERNET;PREF:rav@example.org\n"
                "X-GUILDKEEP-LOCATION;QUOTED-PRINTABLE:Ly=\n"
                "on\n"
                "END:VCARD\n")
        << QList<MemberProfile>{cardWith({{&MemberProfile::username, u"Ravel"_s},
                                          {&MemberProfile::realName, u"Ravel"_s},
                                          {&MemberProfile::location, u"Lyon"_s},
                                          {&MemberProfile::email, u"rav@example.org"_s}})};

    QTest::newRow("3.0 in Windows-1252")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nNICKNAME:J\xF6rg\nORG:Caf\xE9 \x80\nEND:VCARD\n")
        << QList<MemberProfile>{cardWith({{&MemberProfile::clanName, u"Caf\u00E9 \u20AC"_s},
                                          {&MemberProfile::username, u"J\u00F6rg"_s}})};

    QTest::newRow("real name from N when FN is empty")
        << QByteArray("BEGIN:VCARD\nVERSION:4.0\nN:Smith;Ravel;Q;Dr.;Jr.\nFN:\nNICKNAME:rs\n"
                      "END:VCARD\n"
                      "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:Ravel\nN:;Ravel;;;\nEND:VCARD\n")
        << QList<MemberProfile>{cardWith({{&MemberProfile::username, u"rs"_s},
                                          {&MemberProfile::realName, u"Dr. Ravel Q Smith Jr."_s}}),
                                cardWith({{&MemberProfile::username, u"Ravel"_s},
                                          {&MemberProfile::realName, u"Ravel"_s}})};

    QTest::newRow("a card without a user name")
        << QByteArray("BEGIN:VCARD\nVERSION:4.0\nFN:Ravel Smith\nEND:VCARD\n")
        << QList<MemberProfile>{cardWith({{&MemberProfile::realName, u"Ravel Smith"_s}})};

    QTest::newRow("byte-order marks, blank lines, text between cards, CR line ends")
        << QByteArray("\xEF\xBB\xBF"
                      "BEGIN:VCARD\r\nVERSION:4.0\r\nNICKNAME:a\r\nEND:VCARD\r\n\r\n"
                      "some text\r\nBEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"
                      "BEGIN:VCARD\rVERSION:3.0\r\rNICKNAME:b\rEND:VCARD\n"
                      "\xEF\xBB\xBF"
                      "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:\xEF\xBB\xBF"
                      "c\nEND:VCARD")
        << QList<MemberProfile>{cardWith({{&MemberProfile::username, u"a"_s}}),
                                cardWith({{&MemberProfile::username, u"b"_s}}),
                                cardWith({{&MemberProfile::username, u"\uFEFFc"_s}})};

    const QString longestValue(profile::maxValueLength, u'x');
    QTest::newRow("a value as long as a box holds")
        << "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:" + longestValue.toUtf8() + "\nEND:VCARD\n"
        << QList<MemberProfile>{cardWith({{&MemberProfile::username, longestValue}})};

    const QByteArray longestLine = "NOTE:" + QByteArray(vcard::maxLineBytes - 5, 'x');
    QTest::newRow("a line as long as the bound")
        << "BEGIN:VCARD\nVERSION:4.0\n" + longestLine + "\nEND:VCARD\n"
        << QList<MemberProfile>{MemberProfile{}};

    QByteArray mostCards;
    for (int i = 0; i < vcard::maxCards; ++i)
        mostCards += "BEGIN:VCARD\nVERSION:4.0\nEND:VCARD\n";
    QTest::newRow("as many cards as the bound")
        << mostCards << QList<MemberProfile>(vcard::maxCards, MemberProfile{});

    QByteArray largest = crlf("BEGIN:VCARD\nVERSION:4.0\nNICKNAME:a\nEND:VCARD\n");
    largest += QByteArray(vcard::maxFileBytes - largest.size(), '\n');
    QTest::newRow("a file as large as the bound")
        << largest << QList<MemberProfile>{cardWith({{&MemberProfile::username, u"a"_s}})};
}

void CardFormatsTest::reads()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<MemberProfile>, cards);
    const Result<QList<MemberProfile>> read = vcard::read(file, u"cards.vcf"_s);
    QVERIFY2(read, qPrintable(read ? QString() : read.error().description));
    compareCards(*read, cards);
}

void CardFormatsTest::refuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line"); // the line the description names; 0: none
    QTest::addColumn<QString>("why");

    const QByteArray card = "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:a\nEND:VCARD\n";
    QTest::newRow("empty") << QByteArray() << 0 << u"holds no card"_s;
    QTest::newRow("no card") << QByteArray("NICKNAME:a\nEND\n\n") << 0 << u"holds no card"_s;
    QTest::newRow("END without BEGIN") << card + "NICKNAME:b\nEND:VCARD\n"
                                       << 6 << u"ends a card that was never begun"_s;
    QTest::newRow("nested BEGIN") << "BEGIN:VCARD\nVERSION:4.0\n" + card << 3
                                  << u"begins a card inside the card that begins on line 1"_s;
    QTest::newRow("no END") << card + card.chopped(10) << 5 << u"has no END:VCARD"_s;
    QTest::newRow("version 2.0") << QByteArray("BEGIN:VCARD\nNICKNAME:a\nVERSION:2.0\nEND:VCARD")
                                 << 3 << u"version 2.0; only 3.0 and 4.0"_s;
    QTest::newRow("version 4.0 with spaces inside")
        << QByteArray("BEGIN:VCARD\nVERSION:4 .0\nEND:VCARD") << 2 << u"version 4 .0"_s;
    QTest::newRow("no version") << card + "BEGIN:VCARD\nNICKNAME:a\nEND:VCARD\n"
                                << 5 << u"gives no VERSION"_s;
    QTest::newRow("not UTF-8 in 4.0")
        << QByteArray("BEGIN:VCARD\nVERSION:4.0\nFN:ok\nNICKNAME:J\xF6rg\nEND:VCARD\n") << 4
        << u"is not UTF-8"_s;
    QTest::newRow("not UTF-8 in 4.0, before its VERSION")
        << QByteArray("BEGIN:VCARD\nNICKNAME:J\xF6rg\nVERSION:4.0\nEND:VCARD\n") << 2
        << u"is not UTF-8"_s;
    QTest::newRow("not UTF-8 in 4.0 once quoted-printable is decoded")
        << QByteArray("BEGIN:VCARD\nVERSION:4.0\nNICKNAME;ENCODING=QUOTED-PRINTABLE:J=F6rg\n"
                      "END:VCARD\n")
        << 3 << u"NICKNAME on line 3 is not UTF-8 text once decoded"_s;
    QTest::newRow("not UTF-8 in 4.0 once an address is decoded")
        << QByteArray("BEGIN:VCARD\nVERSION:4.0\nNICKNAME:a\nIMPP:aim:J%F6rg\nEND:VCARD\n") << 4
        << u"IMPP on line 4 is not UTF-8 text once decoded"_s;
    QTest::newRow("a value longer than a box holds")
        << "BEGIN:VCARD\nVERSION:3.0\nX-AIM:" + QByteArray(profile::maxValueLength + 1, 'x') +
               "\nEND:VCARD\n"
        << 3 << u"X-AIM on line 3 is longer than 32767 characters"_s;
    QTest::newRow("a real name from N longer than a box holds")
        << "BEGIN:VCARD\nVERSION:3.0\nN:" + QByteArray(20'000, 'x') + ";" +
               QByteArray(20'000, 'y') + "\nEND:VCARD\n"
        << 3 << u"N on line 3 is longer"_s;
    QTest::newRow("a line longer than the bound, once unfolded")
        << "BEGIN:VCARD\nVERSION:4.0\nNOTE:" + QByteArray(vcard::maxLineBytes - 6, 'x') +
               "\n xx\nEND:VCARD\n"
        << 3 << u"is longer than %1 bytes"_s.arg(vcard::maxLineBytes);

    QByteArray tooMany;
    for (int i = 0; i <= vcard::maxCards; ++i)
        tooMany += "BEGIN:VCARD\nVERSION:4.0\nEND:VCARD\n";
    QTest::newRow("more cards than the bound")
        << tooMany << 3 * vcard::maxCards + 1 << u"holds more than 10000 cards"_s;
    QTest::newRow("larger than the bound")
        << card + QByteArray(vcard::maxFileBytes - card.size() + 1, '\n') << 0
        << u"larger than 4 MiB"_s;
}

void CardFormatsTest::refuses()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, why);
    const Result<QList<MemberProfile>> read = vcard::read(file, u"cards\u202E.vcf"_s);
    QVERIFY(!read);
    QCOMPARE(read.error().number, Failure::ImportFileRefused);
    const QString& description = read.error().description;
    QVERIFY2(description.contains(u"cards<U+202E>.vcf"_s), qPrintable(description));
    QVERIFY2(description.contains(why), qPrintable(description));
    if (line != 0)
        QVERIFY2(description.contains(u"line %1"_s.arg(line)), qPrintable(description));
    else
        QVERIFY2(!description.contains(u"line"_s), qPrintable(description));
}

void CardFormatsTest::vobjectReadsTheExport()
{
    const QList<MemberProfile> cards{
        ravel,
        {u"Night; Owls, Inc."_s, u"[N\\O]"_s, u"Captain: \"first\""_s, u"rav,el;x\\"_s,
         u"Hoot\r\nthe second"_s, u"Smith, Ravel"_s, u"19;20"_s, longValue(2), u"rav el/\u00E9"_s,
         u"a%b"_s, u"a+b@y"_s, u"\"rav\"@example.org"_s},
        cardWith({{&MemberProfile::username, u"Zo\u00EB \U0001F989"_s},
                  {&MemberProfile::location, u"line\rbreak"_s}}),
        cardWith({{&MemberProfile::realName, u"Only A Name"_s}}),
    };
    QTemporaryDir dir;
    const QString path = writeFile(dir, u"cards.vcf"_s, vcard::write(cards));

    const QString script = uR"(
import json, sys, urllib.parse, vobject
with open(sys.argv[1], encoding="utf-8", newline="") as f:
    cards = list(vobject.readComponents(f.read()))
def value(card, name):
    if name not in card.contents:
        return None
    v = card.contents[name][0].value
    return ";".join(v) if isinstance(v, list) else v
print(json.dumps([dict({name: value(card, name) for name in
        ["version", "fn", "nickname", "org", "title", "email", "x-guildkeep-clan-tag",
         "x-guildkeep-bots-name", "x-guildkeep-age", "x-guildkeep-location"]},
    impp=[urllib.parse.unquote(p.value, errors="strict") for p in card.contents.get("impp", [])])
    for card in cards]))
)"_s;
    const QJsonArray read = runPython(script, path).array();
    QCOMPARE(read.size(), cards.size());
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const MemberProfile& card = cards[i];
        const auto value = [](const QString& text) {
            return text.isEmpty() ? QJsonValue() : QJsonValue(withLineFeeds(text));
        };
        QJsonArray impp;
        for (const QString& address :
             {u"aim:"_s + card.aim, u"msnim:"_s + card.msn, u"ymsgr:"_s + card.yahoo})
            if (!address.endsWith(u':'))
                impp.append(address);
        const QJsonObject expected{
            {u"version"_s, u"4.0"_s},
            {u"fn"_s, card.realName.isEmpty() ? card.username : card.realName},
            {u"nickname"_s, value(card.username)},
            {u"org"_s, value(card.clanName)},
            {u"title"_s, value(card.clanRank)},
            {u"email"_s, value(card.email)},
            {u"x-guildkeep-clan-tag"_s, value(card.clanTag)},
            {u"x-guildkeep-bots-name"_s, value(card.botsName)},
            {u"x-guildkeep-age"_s, value(card.age)},
            {u"x-guildkeep-location"_s, value(card.location)},
            {u"impp"_s, impp},
        };
        const QJsonObject got = read[i].toObject();
        QVERIFY2(got == expected, QJsonDocument(got).toJson() + QJsonDocument(expected).toJson());
    }
}

void CardFormatsTest::csvCells_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("cell");

    QTest::newRow("plain") << u"Night Owls"_s << QByteArray("Night Owls");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("accents") << u"K\u00F6ln"_s << QByteArray("K\xC3\xB6ln");
    QTest::newRow("comma") << u"a,b"_s << QByteArray("\"a,b\"");
    QTest::newRow("quotes") << u"say \"hi\""_s << QByteArray("\"say \"\"hi\"\"\"");
    QTest::newRow("LF") << u"a\nb"_s << QByteArray("\"a\nb\"");
    QTest::newRow("CR LF") << u"a\r\nb"_s << QByteArray("\"a\r\nb\"");
    QTest::newRow("leading space") << u" a"_s << QByteArray("\" a\"");
    QTest::newRow("trailing space") << u"a "_s << QByteArray("\"a \"");
    QTest::newRow("inner space and tab") << u"a b\tc"_s << QByteArray("a b\tc");
    QTest::newRow("semicolon") << u"a;b"_s << QByteArray("a;b");
    QTest::newRow("formula") << u"=1+2"_s << QByteArray("'=1+2");
    QTest::newRow("plus") << u"+1"_s << QByteArray("'+1");
    QTest::newRow("minus") << u"-1"_s << QByteArray("'-1");
    QTest::newRow("at") << u"@SUM(A1)"_s << QByteArray("'@SUM(A1)");
    QTest::newRow("tab first") << u"\tx"_s << QByteArray("'\tx");
    QTest::newRow("CR first") << u"\rx"_s << QByteArray("\"'\rx\"");
    QTest::newRow("formula with a comma") << u"=a,b"_s << QByteArray("\"'=a,b\"");
    QTest::newRow("equals later") << u"a=b"_s << QByteArray("a=b");
}

void CardFormatsTest::csvCells()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, cell);
    const QByteArray header = "Clan Name,Clan Tag,Clan Rank,Username,Bots Name,Real Name,age,"
                              "Location,AIM,MSN,Yahoo,E-Mail\r\n";
    QCOMPARE(csv::write({}), header);
    MemberProfile card;
    card.clanName = value;
    card.email = value;
    QCOMPARE(csv::write({card}), header + cell + ",,,,,,,,,,," + cell + "\r\n");
}

void CardFormatsTest::pythonReadsTheCsv()
{
    const QList<MemberProfile> cards{
        ravel,
        allFields(u"\"quoted\", with; commas"_s),
        allFields(u"line\r\nbreaks\nand\rmore"_s),
        {u"=HYPERLINK(\"x\")"_s,
         u"+1"_s,
         u"-1"_s,
         u"@A1"_s,
         u"\tx"_s,
         u"\rx"_s,
         u" lead"_s,
         u"trail "_s,
         u"K\u00F6ln \U0001F989"_s,
         {},
         u"'already"_s,
         u"a=b"_s},
        MemberProfile{},
    };
    QTemporaryDir dir;
    const QString path = writeFile(dir, u"cards.csv"_s, csv::write(cards));

    const QString script = uR"(
import csv, json, sys
with open(sys.argv[1], encoding="utf-8", newline="") as f:
    print(json.dumps(list(csv.reader(f, strict=True))))
)"_s;
    const QJsonArray rows = runPython(script, path).array();
    QCOMPARE(rows.size(), cards.size() + 1);
    QStringList labels;
    for (const CardField& field : cardFields)
        labels.append(QString::fromUtf16(field.label));
    QCOMPARE(rows[0].toVariant().toStringList(), labels);
    for (qsizetype i = 0; i < cards.size(); ++i) {
        QStringList values;
        for (const CardField& field : cardFields) {
            const QString& value = cards[i].*field.member;
            const bool formula = !value.isEmpty() && u"=+-@\t\r"_s.contains(value[0]);
            values.append(formula ? u'\'' + value : value);
        }
        QCOMPARE(rows[i + 1].toVariant().toStringList(), values);
    }
}

QTEST_GUILESS_MAIN(CardFormatsTest)
#include "tst_cardformats.moc"
