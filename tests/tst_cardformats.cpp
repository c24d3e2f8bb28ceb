// The card files of the roster: vCard written and read back; vCards in the shapes address
// books write them, 2.1 to 4.0, taken whole and given back whole, as Debian's vobject reads
// them and khard lists them; CSV out and back in.

#include "profile/CardStore.h"
#include "roster/Csv.h"
#include "roster/Export.h"
#include "roster/Import.h"
#include "roster/VCard.h"
#include "support/ProgramFolder.h"

#include <QBuffer>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Tests the roster's card formats by sending cards out and reading them back. vcard::write output
// goes back through vcard::Reader by way of readAll, and described flattens each contact into
// ordered label lines, so whole contacts compare as string lists. Data rows pair raw vCard files
// with the lines expected from them. Fixture files are imported into a fresh ProgramFolder,
// exported, and checked by a Python script and by khard, each run as a child process. CSV is
// compared cell by cell, read back by csv::Reader, and parsed by Python's csv module. ravel is the
// base card that many rows copy and change.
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

// Every field, each a different value, so that a field read into another shows.
MemberProfile everyField(const QString& value)
{
    // Each member that allFields points to gets its own label in front of the value, so "AIM" with
    // "x" gives "AIM x". The loop also reaches birthday, which then holds label text, so it is
    // overwritten afterwards with a real date.
    MemberProfile card;
    for (const CardField& field : allFields)
        card.*field.member = QString::fromUtf16(field.label) + u' ' + value;
    card.birthday = u"1999-04-23"_s;
    return card;
}

// A value long enough to fold many times, of one-, two-, three- and four-byte characters
// in turn, beginning at `shift` in the pattern, so that folds fall at every place.
QString longValue(int shift)
{
    // One cycle through the five characters is 6 UTF-16 units and 1+2+3+4+1 = 11 UTF-8 bytes, plus
    // one more byte once the writer escapes the comma. A shift of 2 starts the value at the euro
    // sign, then the owl, the comma, "a" and so on.
    const QStringList characters{u"a"_s, u"\u00E9"_s, u"\u20AC"_s, u"\U0001F989"_s, u","_s};
    QString value;
    // size() counts UTF-16 units, and the four-byte character adds two of them. The loop stops at
    // the first length of 600 or more, which is about 100 cycles and some 1200 written bytes.
    for (int i = shift; value.size() < 600; ++i)
        value += characters[i % characters.size()];
    return value;
}

// Lines as written here, with LF, as a vCard file with CR LF.
QByteArray crlf(QByteArray lines)
{
    // Only LF is replaced, so the literal lines passed in must hold no CR of their own; "A\nB\n"
    // becomes "A\r\nB\r\n".
    return lines.replace("\n", "\r\n");
}

// Refused cards are returned as well, with no card set, so a file's count of contacts includes
// them.
QList<vcard::Contact> readAll(QByteArray bytes)
{
    // QBuffer reads through a pointer to the array, so the bytes are taken by value and must live
    // in this frame until reading ends.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    vcard::Reader reader(buffer);
    QList<vcard::Contact> contacts;
    // next() yields a contact for every card, refused ones included, and an empty optional only
    // when the input is done.
    while (std::optional<vcard::Contact> contact = reader.next())
        contacts.append(std::move(*contact));
    return contacts;
}

// A contact as the tables below give it: each field that is not empty as "Label=value",
// then what else it holds, or why it was refused.
QStringList described(const vcard::Contact& contact)
{
    // A refused contact is described by one line giving its reason, so the tables below list each
    // refused card as a single entry.
    if (!contact.card)
        return {u"refused: "_s + contact.refused};
    QStringList lines;
    // The order is fixed: fields in allFields order, then UID, kept lines, photo kind, where the
    // user name came from, and lost items. The expected lists in reads_data must follow this
    // order.
    for (const CardField& field : allFields) {
        const QString& value = (*contact.card).*field.member;
        if (!value.isEmpty())
            lines.append(QString::fromUtf16(field.label) + u'=' + value);
    }
    if (!contact.card->uid.isEmpty())
        lines.append(u"UID="_s + contact.card->uid);
    for (const CardItem& item : contact.card->kept)
        lines.append(item.label + u": "_s + item.value);
    // The photo is described only by the kind photoKind names, such as "jpg", never by its bytes.
    if (!contact.photo.isEmpty())
        lines.append(u"photo: "_s + profile::photoKind(contact.photo));
    if (!contact.madeFrom.isEmpty())
        lines.append(u"made from "_s + contact.madeFrom);
    for (const QString& lost : contact.lost)
        lines.append(u"lost: "_s + lost);
    return lines;
}

// Runs Debian's Python on a script with arguments; what it printed, as JSON.
QJsonDocument runPython(const QStringList& arguments)
{
    // Waits up to a minute. A timeout, a crash or a nonzero exit logs stderr and returns a null
    // document. Its object() and array() are then empty, so the caller's size and key checks fail
    // instead of crashing.
    QProcess python;
    python.start(u"/usr/bin/python3"_s, arguments);
    if (!python.waitForFinished(60'000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        qWarning().noquote() << "python3 failed:" << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}

// Gives its bytes, then fails as a disk or a share can: neither at its end nor readable.
class BrokenDevice : public QIODevice {
public:
    // Opens itself at once, so a reader can be handed the device straight after construction.
    explicit BrokenDevice(QByteArray bytes)
        : bytes_(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }
    // Sequential and never at its end, so a reader cannot learn that the data ran out from the
    // position or atEnd. The only signal it gets is readData's -1 and its error string.
    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        // Once every byte has been given, each further read fails with "Input/output error", which
        // csvComesBackIn expects to see in failure().
        if (at_ == bytes_.size()) {
            setErrorString(u"Input/output error"_s);
            return -1;
        }
        // Gives whatever is smaller, what was asked for or what remains; with 100 bytes left and
        // 16384 asked, 100 are copied.
        const qint64 n = std::min<qint64>(most, bytes_.size() - at_);
        std::memcpy(data, bytes_.constData() + at_, std::size_t(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qsizetype at_ = 0;
};

// A failed open or a short write aborts the whole test run through qFatal. The name may hold a
// subfolder, as in "book/1.vcf", which must already exist.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

// QTest runs the slots in declaration order, and each slot named X_data supplies the rows for slot
// X through QFETCH.
class CardFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writtenCard();
    void anEditedRealNameGoesOutAsItIs();
    void folding();

    void reads_data();
    void reads();

    void addressBooksGetBackWhatTheyGave_data();
    void addressBooksGetBackWhatTheyGave();

    void csvCells_data();
    void csvCells();
    void csvComesBackIn();
    void pythonReadsTheCsv();
};

// Most rows build on ravel or everyField. The punctuation row is initialised by position, which
// follows the member order that ravel's designators show: clan name, tag and rank, user name, bots
// name, real name, age, location, then the four messengers and e-mail.
void CardFormatsTest::roundTrip_data()
{
    QTest::addColumn<MemberProfile>("card");

    QTest::newRow("plain") << ravel;
    QTest::newRow("punctuation") << MemberProfile{u"Night; Owls, Inc."_s,
                                                  u"[N\\O]"_s,
                                                  u"Captain: \"first\""_s,
                                                  u"rav,el;x\\"_s,
                                                  u"\\n is no break"_s,
                                                  u"Smith, Ravel; Jr."_s,
                                                  u"19;20"_s,
                                                  u"K\u00F6ln, DE"_s,
                                                  u"rav el/%20?&=#:;,\\"_s,
                                                  u"rav@msn.example"_s,
                                                  u"a+b@y;c"_s,
                                                  u"\"rav\"@example.org"_s};
    // The value carries what vCard escapes or splits on (commas, semicolons, backslashes, a
    // literal backslash-n, a colon, an equals sign and quotes) so that every escape must come back
    // undone.
    QTest::newRow("every field") << everyField(u",;\\,\\;\\\\\\n:=\"'"_s);
    // A CR in any field but notes must come back as a CR; roundTrip changes only the expected
    // notes to LF.
    QTest::newRow("line breaks come back as a CR") << everyField(u"a\rb\r\rc"_s);
    MemberProfile notes = ravel;
    notes.notes = u"Heals on Tuesdays.\nTanks on weekends.\n\nNo voice before nine."_s;
    // A month and day without a year, vCard 4.0's "--MM-DD"; the 29th of February can be stored
    // because no year is given.
    notes.birthday = u"--02-29"_s;
    QTest::newRow("notes of several lines, a birthday without its year") << notes;
    QTest::newRow("accents, emoji, marks and spaces")
        << everyField(u"Zo\u00EB \u00C5ngstr\u00F6m \U0001F989 \u6771\u4EAC e\u0301"_s);
    QTest::newRow("spaces and a byte-order mark first")
        << everyField(u"\uFEFF  spaces and\ttabs \t "_s);
    MemberProfile marked;
    for (const CardField& field : allFields)
        marked.*field.member = u"\uFEFF"_s + QString::fromUtf16(field.label);
    // With the loop, birthday would hold the mark plus its label, which is no date, so it is
    // emptied.
    marked.birthday.clear();
    QTest::newRow("a byte-order mark first in each value") << marked;
    MemberProfile longest = ravel;
    for (const CardField& field : allFields)
        longest.*field.member = QString(profile::maxValueLength, u'\u20AC');
    longest.birthday.clear();
    QTest::newRow("values as long as a box holds") << longest;
    QTest::newRow("only a user name") << MemberProfile{.username = u"Ravel"_s};
    QTest::newRow("real name the same as the user name")
        << MemberProfile{.username = u"Ravel"_s, .realName = u"Ravel"_s};
    MemberProfile kept = ravel;
    // A uid of the card's own, which uidOf gives back in place of one derived from the user name.
    kept.uid = u"urn:uuid:0f8e2c3a-6d4b-4e1f-9a7c-2b5d8e1f3a60"_s;
    // As the reader keeps them: the lines of fields in the order of the fields, then the
    // others, the addresses of each kind after the rest.
    kept.kept = {{u"vCard Clan Name"_s, u"ORG:;Raid Team;Healers"_s},
                 {u"vCard Username"_s, u"NICKNAME:,Rav,R"_s},
                 {u"vCard E-Mail"_s, u"item2.EMAIL;TYPE=work;PREF=1:"_s},
                 {u"vCard"_s, u"N:Smith;Ravel;Q.;Dr.;Jr."_s},
                 {u"vCard"_s, u"CATEGORIES:Clan,Raid Team"_s},
                 {u"vCard"_s, u"item1.URL:https://ravel.example"_s},
                 {u"vCard"_s, u"item1.X-ABLabel:_$!<HomePage>!$_"_s},
                 {u"vCard"_s, u"X-ANYTHING;X-PARAM=\"a:b;c\":value, with\\, commas"_s},
                 {u"vCard"_s, u"EMAIL;TYPE=home:second@example.org"_s},
                 {u"vCard"_s, u"ADR;TYPE=home:;;1 Main St;Lyon;;69001;France"_s}};
    QTest::newRow("what an address book gave") << kept;
}

void CardFormatsTest::roundTrip()
{
    QFETCH(MemberProfile, card);
    // Every card goes out as UTF-8 version 4.0 with CR LF line ends.
    const QByteArray written = vcard::write(card);
    QVERIFY(written.isValidUtf8());
    QVERIFY(written.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\n"));
    QVERIFY(written.endsWith("END:VCARD\r\n"));
    // Once every CR LF is removed, no lone CR or LF may remain, which shows that any line break in
    // a value went out escaped.
    const QByteArray withoutLineEnds = QByteArray(written).replace("\r\n", "");
    QVERIFY(!withoutLineEnds.contains('\n') && !withoutLineEnds.contains('\r'));

    const QList<vcard::Contact> read = readAll(written);
    QCOMPARE(read.size(), 1);
    // If the card was refused, its reason becomes the failure message.
    QVERIFY2(read.first().card, qPrintable(read.first().refused));
    // Notes keep their lines as lines; any other field a line break as a CR.
    MemberProfile expected = card;
    expected.notes.replace(u'\r', u'\n');
    // The expected contact has no photo, origin or lost items, so the comparison also fails if
    // reading reports any of them.
    QCOMPARE(described(read.first()), described({.card = expected}));
}

void CardFormatsTest::anEditedRealNameGoesOutAsItIs()
{
    // A phone's structured name goes back to it while the real name is the one it came with;
    // once the real name is edited, the name made from it goes out, and the rest stays.
    const QList<vcard::Contact> read =
        readAll(crlf("BEGIN:VCARD\nVERSION:3.0\nFN:\u0141ukasz Kowalski\n"
                     "N:Kowalski;\u0141ukasz;Maria;Dr.;\nNICKNAME:luk\n"
                     "ADR;TYPE=home:;;Rynek 1;Krak\u00F3w;;;PL\nEND:VCARD\n"));
    QCOMPARE(read.size(), 1);
    // The card is taken without a check; a refusal here would make the test crash, not fail.
    MemberProfile card = *read.first().card;
    // With the real name unchanged from the FN it was read with, the N line that came with the
    // card goes out unchanged, middle name and prefix included.
    vcard::forgetOldName(card, u"\u0141ukasz Kowalski"_s);
    QVERIFY(vcard::write(card).contains("\r\nN:Kowalski;\u0141ukasz;Maria;Dr.;\r\n"));

    // After an edit the N line is made from the real name: its last word is the family name and
    // the rest the given name, so "Lukas Kowal" gives "N:Kowal;Lukas;;;".
    card.realName = u"Lukas Kowal"_s;
    vcard::forgetOldName(card, u"\u0141ukasz Kowalski"_s);
    const QByteArray written = vcard::write(card);
    QVERIFY(written.contains("\r\nFN:Lukas Kowal\r\nN:Kowal;Lukas;;;\r\n"));
    // Nothing of the old name survives, neither the FN nor the N that came with the card.
    QVERIFY(!written.contains("Kowalski"));
    // Lines unrelated to the name are kept as they came.
    QVERIFY(written.contains("ADR;TYPE=home:;;Rynek 1;"));
}

void CardFormatsTest::writtenCard()
{
    MemberProfile full = ravel;
    full.clanName = u"Night Owls; Inc."_s;
    full.realName = u"Ravel van Smith"_s;
    full.location = u"Lyon\rFrance"_s;
    full.aim = u"rav aim/\u00E9"_s;
    full.discord = u"ravel#1234"_s;
    full.steam = u"ravel_s"_s;
    full.phone = u"+33 1 00 00 00 00"_s;
    full.birthday = u"1999-04-23"_s;
    full.notes = u"Heals.\nTanks."_s;
    full.age = u"1\u0007 9"_s; // a control character, which vCard cannot carry
    QStringList lost;
    // Shows the whole layout: the UID, then FN and N built from the real name, nicknames,
    // organisation, title, e-mail and phone. Each messenger goes out as IMPP with a scheme and a
    // percent-encoded user, so a space becomes %20, "/" becomes %2F and é becomes %C3%A9. Fields
    // with no standard property use X-GUILDKEEP lines, and the location also fills ADR's locality.
    // The expected UID is uidOf without its 9-character "urn:uuid:" prefix.
    QCOMPARE(vcard::write(full, {}, &lost), crlf("BEGIN:VCARD\n"
                                                 "VERSION:4.0\n"
                                                 "UID:urn:uuid:" +
                                                 vcard::uidOf(full).sliced(9).toLatin1() +
                                                 "\n"
                                                 "FN:Ravel van Smith\n"
                                                 "N:Smith;Ravel van;;;\n"
                                                 "NICKNAME:Ravel\n"
                                                 "ORG:Night Owls\\; Inc.\n"
                                                 "TITLE:Captain\n"
                                                 "EMAIL:rav@example.org\n"
                                                 "TEL:+33 1 00 00 00 00\n"
                                                 "IMPP:aim:rav%20aim%2F%C3%A9\n"
                                                 "IMPP:msnim:rav@msn.example\n"
                                                 "IMPP:ymsgr:ravyahoo\n"
                                                 "IMPP:steam:ravel_s\n"
                                                 "X-SOCIALPROFILE;TYPE=discord:ravel#1234\n"
                                                 "BDAY:19990423\n"
                                                 "NOTE:Heals.\\nTanks.\n"
                                                 "X-GUILDKEEP-CLAN-TAG:NO\n"
                                                 "X-GUILDKEEP-BOTS-NAME:Hoot\n"
                                                 "X-GUILDKEEP-AGE:1 9\n"
                                                 "X-GUILDKEEP-LOCATION:Lyon\\nFrance\n"
                                                 "ADR:;;;Lyon\\nFrance;;;\n"
                                                 "END:VCARD\n"));
    // Only age is reported: its control character was dropped, giving "1 9". The CR in the
    // location was escaped as \n and so is not counted as lost.
    QCOMPARE(lost, QStringList{u"age"_s});

    // The UID comes from the user name, whatever its case, the same in every export; a
    // card's own wins.
    QVERIFY(vcard::uidOf(full).startsWith(u"urn:uuid:"_s));
    // Version Sha1 is a name-based UUID, which is why the same user name gives the same UID in
    // every export.
    QCOMPARE(QUuid::fromString(vcard::uidOf(full).sliced(9)).version(), QUuid::Sha1);
    // User names that differ only in case share a UID.
    QCOMPARE(vcard::uidOf({.username = u"RAVEL"_s}), vcard::uidOf(full));
    QVERIFY(vcard::uidOf({.username = u"Mira"_s}) != vcard::uidOf(full));
    QCOMPARE(vcard::uidOf({.username = u"Ravel"_s, .uid = u"own"_s}), u"own"_s);

    // A card's file is not checked as a save checks what it writes: a line break in a value
    // that goes out unescaped is left out, and never begins a card of its own.
    MemberProfile crafted{.username = u"Mira"_s};
    // The birthday and the kept line hold CR and CR LF followed by text shaped like a card's end
    // and a new card's start.
    crafted.birthday = u"1999-04-23\rEND:VCARD\rBEGIN:VCARD\rFN:Evil"_s;
    crafted.kept = {{u"vCard"_s, u"NOTE:x\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Evil"_s}};
    lost.clear();
    const QByteArray written = vcard::write(crafted, {}, &lost);
    // Exactly one card reads back, so neither value ended the card early.
    QCOMPARE(readAll(written).size(), 1);
    QVERIFY(!written.contains("\nBEGIN:") && !written.contains("\rBEGIN:"));
    // Both offending values are reported by their labels, the birthday's field and the kept line's
    // "vCard", in that order.
    QCOMPARE(lost, (QStringList{u"Birthday"_s, u"vCard"_s}));
}

void CardFormatsTest::folding()
{
    QByteArray written;
    // Five cards whose pattern starts at each of the five places, so folds fall on every character
    // width.
    for (int shift = 0; shift < 5; ++shift)
        written += vcard::write({.username = u"u"_s, .location = longValue(shift)});

    const QList<QByteArray> lines = written.split('\n');
    // The output ends with CR LF, so splitting on LF leaves an empty last piece, which the loop
    // skips.
    QCOMPARE(lines.last(), QByteArray());
    int folds = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY(lines[i].endsWith('\r'));
        const QByteArray line = lines[i].chopped(1);
        // Each line, its CR LF not counted, is at most 75 bytes, vCard's limit for a line.
        QVERIFY2(line.size() <= 75, line.constData());
        QVERIFY2(line.isValidUtf8(), line.constData()); // no sequence split between lines
        if (lines[i + 1].startsWith(' ')) {
            // A folded line may fall short of 75 bytes only by what a four-byte character needs to
            // stay whole, so it is never shorter than 72.
            QVERIFY2(line.size() >= 72, line.constData()); // cut short only to keep a character
            ++folds;
        }
    }
    // Each value is over a thousand bytes, more than ten folds per card, so five cards must fold
    // more than 50 times.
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

// Each row is a raw file and, for each card in it, the lines described gives. A field's own line
// is kept with its value cut off, since the value now lives in the field.
void CardFormatsTest::reads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QStringList>>("contacts"); // as described() gives them

    // The e-mail marked pref wins and the other is kept whole. The winner's line goes out again as
    // "TYPE=work;PREF=1". X-AIM fills AIM before the IMPP aim, which is kept whole. ORG's first
    // part is the clan name and the rest is kept.
    QTest::newRow("3.0: older messenger properties; the preferred e-mail; ORG's other parts")
        << crlf("BEGIN:VCARD\n"
                "VERSION:3.0\n"
                "FN:Ravel Smith\n"
                "NICKNAME:Ravel\n"
                "ORG:Night Owls;Raid Team\n"
                "EMAIL;TYPE=INTERNET,HOME:home@example.org\n"
                "EMAIL;TYPE=WORK,pref:work@example.org\n"
                "X-AIM:ravaim\n"
                "X-YAHOO;TYPE=HOME:ravyahoo\n"
                "IMPP:aim:second\n"
                "END:VCARD\n")
        << QList<QStringList>{
               {u"Clan Name=Night Owls"_s, u"Username=Ravel"_s, u"Real Name=Ravel Smith"_s,
                u"AIM=ravaim"_s, u"Yahoo=ravyahoo"_s, u"E-Mail=work@example.org"_s,
                u"vCard Clan Name: ORG:;Raid Team"_s, u"vCard Yahoo: X-YAHOO;TYPE=HOME:"_s,
                u"vCard E-Mail: EMAIL;TYPE=work;PREF=1:"_s, u"vCard: IMPP:aim:second"_s,
                u"vCard: EMAIL;TYPE=INTERNET,HOME:home@example.org"_s}};
    // Lowercase names, folds by space and by tab, and PREF=1 over PREF=2. An uppercase IMPP scheme
    // is percent-decoded. \n and \N in a field other than notes both become a CR. The fold after
    // "Zo\xC3\xAB" drops one space and keeps the second, which separates the two names.
    QTest::newRow("4.0: folded, grouped, lower case, PREF, a nickname list")
        << crlf("begin:vcard\n"
                "version:4.0\n"
                "fn:Zo\xC3\xAB\n"
                "  \xC3\x85ngstr\xC3\xB6m\n"
                "nickname:Zo\xC3\xAB,Zo\n"
                "item1.EMAIL;TYPE=\"work\";PREF=2:w@example.org\n"
                "item1.X-ABLABEL:work\n"
                "EMAIL;PREF=1:p@example.org\n"
                "Impp;PREF=1:AIM:zo%C3%AB%20a\n"
                "IMPP:xmpp:zoe@jabber.example\n"
                "X-GUILDKEEP-AGE:2\\n3\\N\n"
                "TITLE:tab-\n"
                "\tfolded\n"
                "END:VCARD\n")
        << QList<QStringList>{
               {u"Clan Rank=tab-folded"_s, u"Username=Zo\u00EB"_s,
                u"Real Name=Zo\u00EB \u00C5ngstr\u00F6m"_s, u"age=2\r3\r"_s, u"AIM=zo\u00EB a"_s,
                u"E-Mail=p@example.org"_s,
                // A field's own line in the form it goes out in; the others as they came.
                u"vCard Username: NICKNAME:,Zo"_s, u"vCard AIM: IMPP;PREF=1:"_s,
                u"vCard E-Mail: EMAIL;PREF=1:"_s, u"vCard: item1.X-ABLABEL:work"_s,
                u"vCard: IMPP:xmpp:zoe@jabber.example"_s,
                u"vCard: item1.EMAIL;TYPE=\"work\";PREF=2:w@example.org"_s}};
    // Bare 2.1 parameters become TYPE= parameters. In quoted-printable, "=" at a line's end joins
    // the next line, and =0D=0A becomes a line break in the notes. With no nickname, the user name
    // is made from FN.
    QTest::newRow("2.1: a character set, quoted-printable, bare parameters")
        << crlf("BEGIN:VCARD\n"
                "VERSION:2.1\n"
                "N;CHARSET=ISO-8859-5;ENCODING=QUOTED-PRINTABLE:=C8=D2=D0=DD;=BF=D5=E2=E0;;;\n"
                "FN;CHARSET=ISO-8859-5;ENCODING=QUOTED-PRINTABLE:=BF=D5=E2=E0 =C8=D2=D0=DD\n"
                "TEL;HOME;VOICE:+7 495 000\n"
                "NOTE;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Zo=EB =\n"
                "=0D=0Aline\n"
                "END:VCARD\n")
        << QList<QStringList>{{u"Username=\u041F\u0435\u0442\u0440 \u0428\u0432\u0430\u043D"_s,
                               u"Real Name=\u041F\u0435\u0442\u0440 \u0428\u0432\u0430\u043D"_s,
                               u"Phone=+7 495 000"_s, u"Notes=Zo\u00EB \nline"_s,
                               u"vCard Phone: TEL;TYPE=HOME;TYPE=VOICE:"_s,
                               u"made from its full name"_s}};
    // The line after a soft break is taken whole, its leading space included, rather than unfolded
    // as a folded line would be.
    QTest::newRow("2.1: the line after a soft break is all text, a space that begins it too")
        << crlf("BEGIN:VCARD\nVERSION:2.1\nNICKNAME:Mira\n"
                "NOTE;ENCODING=QUOTED-PRINTABLE:raids and=\n"
                " more on=\n"
                " Bad days\n"
                "END:VCARD\n")
        << QList<QStringList>{{u"Username=Mira"_s, u"Notes=raids and more on Bad days"_s}};
    // Only the card with the unknown charset is refused; the card after it is still read.
    QTest::newRow("a character set this program does not know refuses that card only")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nFN;CHARSET=X-KLINGON:Qapla\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:3.0\nNICKNAME:Next\nEND:VCARD\n")
        << QList<QStringList>{{u"refused: its FN on line 3 is in a character set this program "
                               "does not know, \"X-KLINGON\""_s},
                              {u"Username=Next"_s}};
    const QByteArray jpeg =
        QByteArray::fromBase64("/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgICAgMCAgIDAwMDBA==");
    // Base64 with ENCODING=b in 3.0 and a data address in 4.0 both become a photo. An https
    // address is kept as a line. A data address of another picture kind is reported lost.
    QTest::newRow("photos, coded as base64 and as a data address; an address that is no photo")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nNICKNAME:A\nPHOTO;ENCODING=b;TYPE=JPEG:" +
                jpeg.toBase64() +
                "\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:B\nPHOTO:data:image/jpeg;base64," +
                jpeg.toBase64() +
                "\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:C\nPHOTO:https://example.org/c.jpg\n"
                "END:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:D\nPHOTO:data:image/bmp;base64,Qk0=\n"
                "END:VCARD\n")
        << QList<QStringList>{
               {u"Username=A"_s, u"photo: jpg"_s},
               {u"Username=B"_s, u"photo: jpg"_s},
               {u"Username=C"_s, u"vCard: PHOTO:https://example.org/c.jpg"_s},
               {u"Username=D"_s, u"lost: its photo, not a JPEG, PNG or GIF picture"_s}};
    // Base64 that does not decode is reported lost with its property. A SOUND that decodes is kept
    // in 4.0's data-address form. The 4.0 KEY's data address is kept as it came, without being
    // decoded.
    QTest::newRow("data that cannot be decoded is said lost, not kept empty")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nNICKNAME:A\nKEY;ENCODING=b:not*base64\n"
                "SOUND;ENCODING=b:T2sh\nLOGO:data:image/png;base64,*\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:2.1\nNICKNAME:B\nLOGO;ENCODING=BASE64;TYPE=PNG:%%%\n"
                "END:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:C\nKEY:data:application/pgp-keys;base64,*\n"
                "END:VCARD\n")
        << QList<QStringList>{
               {u"Username=A"_s, u"vCard: SOUND:data:application/octet-stream;base64,T2sh"_s,
                u"lost: its KEY on line 4, whose data cannot be decoded"_s,
                u"lost: its LOGO on line 6, whose data cannot be decoded"_s},
               {u"Username=B"_s, u"lost: its LOGO on line 11, whose data cannot be decoded"_s},
               {u"Username=C"_s, u"vCard: KEY:data:application/pgp-keys;base64,*"_s}};
    // The user name falls back first to FN, then to the part of the e-mail before the "@". With
    // neither, the card is still read, only with no user name.
    QTest::newRow("a user name from the full name, else the e-mail address")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nFN:Ann Lee\nN:Lee;Ann;;;\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:3.0\nFN:\nEMAIL:bob.k@mail.example\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:3.0\nORG:Owls\nEND:VCARD\n")
        << QList<QStringList>{
               {u"Username=Ann Lee"_s, u"Real Name=Ann Lee"_s, u"made from its full name"_s},
               {u"Username=bob.k"_s, u"E-Mail=bob.k@mail.example"_s,
                u"made from its e-mail address"_s},
               {u"Clan Name=Owls"_s}};
    // The preferred address's locality fills the empty location, and both addresses are kept
    // whole.
    QTest::newRow("an address fills an empty location; a UID comes with the card")
        << crlf("BEGIN:VCARD\nVERSION:4.0\nNICKNAME:Zo\nUID:abc-1\n"
                "ADR;TYPE=work:;;Hauptstr. 1;Berlin;;10115;Germany\n"
                "ADR;PREF=1;TYPE=home:;;Main St;K\xC3\xB6ln;;;\nEND:VCARD\n")
        << QList<QStringList>{{u"Username=Zo"_s, u"Location=K\u00F6ln"_s, u"UID=abc-1"_s,
                               u"vCard: ADR;TYPE=work:;;Hauptstr. 1;Berlin;;10115;Germany"_s,
                               u"vCard: ADR;PREF=1;TYPE=home:;;Main St;K\u00F6ln;;;"_s}};
    // A date-time is cut to its date, and "--0423" is written as "--04-23". A text birthday stays
    // as a kept line.
    QTest::newRow("birthdays in their forms; one that is no date is kept as it came")
        << crlf("BEGIN:VCARD\nVERSION:3.0\nNICKNAME:A\nBDAY:1991-07-14T00:00:00Z\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:B\nBDAY:--0423\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:C\nBDAY;VALUE=text:circa 1990\n"
                "END:VCARD\n")
        << QList<QStringList>{{u"Username=A"_s, u"Birthday=1991-07-14"_s},
                              {u"Username=B"_s, u"Birthday=--04-23"_s},
                              {u"Username=C"_s, u"vCard: BDAY;VALUE=text:circa 1990"_s}};
    // A BEGIN inside an open card refuses the open card and starts a new one; the file's end
    // refuses the last card.
    QTest::newRow("a card that never ends refuses itself, and only itself")
        << crlf("BEGIN:VCARD\nVERSION:4.0\nNICKNAME:Lost\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:Found\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:Last\n")
        << QList<QStringList>{
               {u"refused: it has no END:VCARD before the card that begins on line 4"_s},
               {u"Username=Found"_s},
               {u"refused: it has no END:VCARD before the end of the file"_s}};
    // Refused cards: one with no VERSION, one with version 2.0, and 4.0 cards with bytes that are
    // not UTF-8, raw or after quoted-printable decoding. A percent-encoded byte in a kept IMPP is
    // left as it came. In a 3.0 card the byte F6 reads as ö.
    QTest::newRow("versions; text that is not UTF-8 in a 4.0 card, an address that is kept")
        << crlf("BEGIN:VCARD\nNICKNAME:a\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:2.0\nNICKNAME:b\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:J\xF6rg\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME;ENCODING=QUOTED-PRINTABLE:J=F6rg\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:4.0\nNICKNAME:c\nIMPP:aim:J%F6rg\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:3.0\nNICKNAME:J\xF6rg\nEND:VCARD\n")
        << QList<QStringList>{
               {u"refused: it gives no VERSION"_s},
               {u"refused: its line 5 gives version 2.0; only 2.1, 3.0 and 4.0 are read"_s},
               {u"refused: its line 10 is not UTF-8 text, as a version 4.0 card must be"_s},
               {u"refused: its NICKNAME on line 14 is not UTF-8 text, as a version 4.0 card "
                "must be"_s},
               {u"Username=c"_s, u"vCard: IMPP:aim:J%F6rg"_s},
               {u"Username=J\u00F6rg"_s}};
    // Control characters are removed, a raw byte and a quoted-printable =00 alike, and reported
    // once per card. The three lines that no vCard line grammar allows are counted; the empty line
    // before END is not.
    QTest::newRow("control characters and lines that are no vCard lines are left out, and said")
        << crlf("BEGIN:VCARD\nVERSION:2.1\nNICKNAME:Ra\x01vel\nN:;\x7F;;;\n"
                "NOTE;ENCODING=QUOTED-PRINTABLE:a=00b\nEND:VCARD\n"
                "BEGIN:VCARD\nVERSION:3.0\nno colon\nNICKNAME:Zo\nX-A\"B:1\nX-A;P\"Q=1:2\n"
                "\nEND:VCARD\n")
        << QList<QStringList>{{u"Username=Ravel"_s, u"Notes=ab"_s,
                               u"lost: the control characters it held, which no card holds"_s},
                              {u"Username=Zo"_s,
                               u"lost: 3 lines that are no vCard lines, the first its line 9"_s}};
    // A CR alone ends a line too, even at the end of the file.
    QTest::newRow("lines ended by a CR alone, the last one too")
        << QByteArray("BEGIN:VCARD\rVERSION:3.0\rNICKNAME:Ravel\rEND:VCARD\r"
                      "BEGIN:VCARD\rVERSION:3.0\rNICKNAME:Zo\rEND:VCARD\r")
        << QList<QStringList>{{u"Username=Ravel"_s}, {u"Username=Zo"_s}};
    // LF alone also ends lines. The refusal message shows that maxValueLength is 32767.
    QTest::newRow("a value longer than a box holds refuses its card")
        << "BEGIN:VCARD\nVERSION:3.0\nX-AIM:" + QByteArray(profile::maxValueLength + 1, 'x') +
               "\nEND:VCARD\n"
        << QList<QStringList>{{u"refused: its AIM is longer than 32767 characters"_s}};
}

void CardFormatsTest::reads()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QStringList>, contacts);
    const QList<vcard::Contact> read = readAll(file);
    QCOMPARE(read.size(), contacts.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        // position is the 1-based place of the contact in the file, refused cards counted.
        QCOMPARE(read[i].position, i + 1);
        QCOMPARE(described(read[i]), contacts[i]);
    }
}

void CardFormatsTest::addressBooksGetBackWhatTheyGave_data()
{
    // A fixture file under the vcards folder, with the number of cards it holds.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("cards");
    QTest::newRow("a desktop address book's 3.0") << u"desktop-3.0.vcf"_s << 2;
    QTest::newRow("a web mail's 3.0") << u"webmail-3.0.vcf"_s << 2;
    QTest::newRow("a CardDAV server's 4.0") << u"server-4.0.vcf"_s << 1;
    QTest::newRow("an old phone's 2.1") << u"phone-2.1.vcf"_s << 1;
}

void CardFormatsTest::addressBooksGetBackWhatTheyGave()
{
    // Imported into an empty folder and exported again: every property of the file, as
    // vobject reads it, is in the export with its value and meaning; khard lists every
    // card, none refused for want of a UID.
    QFETCH(QString, fixture);
    QFETCH(int, cards);
    const QString source = QStringLiteral(FIXTURES_DIR) + u"/vcards/"_s + fixture;
    ProgramFolder program;
    // The folder is fresh, so no card should clash; any clash that did occur would be skipped
    // through whenSaved. Each card must be added, with nothing refused or lost.
    const roster::ImportSummary summary =
        roster::importCards(program.profiles(), {source}, {.whenSaved = [](const QString&) {
                                return roster::Clash::Skip;
                            }});
    QCOMPARE(summary.added.size(), cards);
    QVERIFY2(summary.refused.isEmpty() && summary.lost.isEmpty(),
             qPrintable(summary.refused.join(u'\n') + summary.lost.join(u'\n')));

    QTemporaryDir out;
    const QString exported = out.filePath(u"export.vcf"_s);
    // Every profile in the folder is exported into one file.
    QVERIFY(roster::exportCards(program.profiles().path, roster::readAll(program.profiles().path),
                                exported));
    // The script reads both files and prints JSON with a "read" count and a "missing" list. A
    // failed run gives a null document, whose read of 0 fails the next check.
    const QJsonObject compared =
        runPython({QStringLiteral(SUPPORT_DIR) + u"/vcard_properties.py"_s, source, exported})
            .object();
    // More than three properties must have been read, so an empty comparison cannot pass.
    QVERIFY(compared[u"read"_s].toInt() > 3);
    QVERIFY2(compared[u"missing"_s].toArray().isEmpty(),
             QJsonDocument(compared[u"missing"_s].toArray()).toJson().constData());

    // khard keeps one card a file, as address book folders do.
    const QString book = out.filePath(u"book"_s);
    QVERIFY(QDir().mkpath(book));
    QFile all(exported);
    QVERIFY(all.open(QIODevice::ReadOnly));
    const QByteArray bytes = all.readAll();
    int written = 0;
    // The export is cut after each 11-byte "END:VCARD\r\n" into book/1.vcf, book/2.vcf and so on.
    // If the first END starts at offset 200, card 1 is bytes 0 to 210 and the search resumes at
    // 211.
    for (qsizetype from = 0, end; (end = bytes.indexOf("END:VCARD\r\n", from)) >= 0;
         from = end + 11)
        writeFile(out, u"book/%1.vcf"_s.arg(++written), bytes.sliced(from, end + 11 - from));
    QCOMPARE(written, cards);
    // One address book named clan points at the book folder. Both editors are /bin/true, so
    // nothing interactive can start.
    const QString config = writeFile(out, u"khard.conf"_s,
                                     "[addressbooks]\n[[clan]]\npath = " + book.toUtf8() +
                                         "\n[general]\neditor = /bin/true\nmerge_editor = "
                                         "/bin/true\n");
    QProcess khard;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME points into the temporary folder, so the run does not depend on the running user's
    // home.
    environment.insert(u"HOME"_s, out.path());
    khard.setProcessEnvironment(environment);
    khard.start(u"khard"_s, {u"-c"_s, config, u"list"_s, u"--parsable"_s});
    QVERIFY(khard.waitForFinished(60'000));
    const QString listed = QString::fromUtf8(khard.readAllStandardOutput());
    const QString complaints = QString::fromUtf8(khard.readAllStandardError());
    QCOMPARE(khard.exitCode(), 0);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    // The parsable list must print one line per card, so no card was skipped.
    QCOMPARE(listed.count(u'\n'), cards);
}

// Cells are quoted for a comma, a quote, a line break or a space at either end. A value that
// begins with = + - @, a tab, a CR or an apostrophe is guarded by a leading apostrophe. A CR at
// the start needs both the guard and quotes.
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
    QTest::newRow("an apostrophe first") << u"'quoted"_s << QByteArray("''quoted");
    QTest::newRow("formula with a comma") << u"=a,b"_s << QByteArray("\"'=a,b\"");
    QTest::newRow("equals later") << u"a=b"_s << QByteArray("a=b");
}

void CardFormatsTest::csvCells()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, cell);
    QByteArray header;
    for (const CardField& field : allFields)
        header += (header.isEmpty() ? "" : ",") + QString::fromUtf16(field.label).toUtf8();
    // An empty list still writes the header line.
    QCOMPARE(csv::write({}), header + "\r\n");
    MemberProfile card;
    card.clanName = value;
    card.notes = value;
    // The value goes into the first column and the last, clanName and notes. With n fields the row
    // is the cell, n-1 commas and the cell again; with 4 fields that is "x,,,x".
    QCOMPARE(csv::write({card}),
             header + "\r\n" + cell + QByteArray(allFields.size() - 1, ',') + cell + "\r\n");
}

void CardFormatsTest::csvComesBackIn()
{
    // What Export Cards writes as CSV, Import Cards reads as it was: the guard against
    // formulas taken off again, quotes and line breaks kept.
    const QList<MemberProfile> cards{
        ravel,
        everyField(u"\"quoted\", with; commas"_s),
        everyField(u"=1+2"_s),
        everyField(u"'apostrophe"_s),
        everyField(u"line\rbreak"_s),
        MemberProfile{.clanName = u"\uFEFFmarked"_s, .username = u"\uFEFFOnly"_s},
        MemberProfile{.username = u"Only"_s}};
    QByteArray bytes = csv::write(cards);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    csv::Reader reader(file);
    // The header this writer puts out is what makes the reader take the file as cards.
    QVERIFY(reader.isCards());
    for (const MemberProfile& card : cards) {
        const std::optional<vcard::Contact> row = reader.next();
        QVERIFY(row && row->card);
        // The whole card must match, so the apostrophe guard is removed and the CR in
        // "line\rbreak" survives.
        QCOMPARE(*row->card, card);
    }
    QVERIFY(!reader.next());
    // A file read to its end reports no failure.
    QVERIFY(reader.failure().isEmpty());

    // A file that fails to be read part of the way is not a file that ended there.
    const QByteArray whole = csv::write({ravel, ravel});
    // The last 10 bytes are cut off the two-row file, so the first row is whole and the second
    // breaks off, after which the device fails.
    BrokenDevice broken(whole.left(whole.size() - 10));
    csv::Reader cut(broken);
    QVERIFY(cut.isCards());
    QVERIFY(cut.next());
    while (cut.next()) {
    }
    // The device's error is reported, so a cut-off read is not mistaken for a file that ended.
    QCOMPARE(cut.failure(), u"Input/output error"_s);

    QByteArray other = "Name,Phone\r\nAnn,123\r\n";
    QBuffer notOurs(&other);
    notOurs.open(QIODevice::ReadOnly);
    // A CSV with a header of its own is not taken as cards.
    QVERIFY(!csv::Reader(notOurs).isCards());
}

void CardFormatsTest::pythonReadsTheCsv()
{
    const QList<MemberProfile> cards{ravel, everyField(u"\"quoted\", with; commas"_s),
                                     everyField(u"line\r\nbreaks\nand\rmore"_s),
                                     everyField(u"=HYPERLINK(\"x\")"_s), MemberProfile{}};
    QTemporaryDir dir;
    const QString path = writeFile(dir, u"cards.csv"_s, csv::write(cards));
    // The csv module in strict mode raises on malformed quoting, so a bad cell makes the script
    // fail and the document come back null.
    const QString script = uR"(
import csv, json, sys
with open(sys.argv[1], encoding="utf-8", newline="") as f:
    print(json.dumps(list(csv.reader(f, strict=True))))
)"_s;
    const QJsonArray rows = runPython({u"-c"_s, script, path}).array();
    // One row for the header plus one for each card; the empty card gives a row of empty cells.
    QCOMPARE(rows.size(), cards.size() + 1);
    QStringList labels;
    for (const CardField& field : allFields)
        labels.append(QString::fromUtf16(field.label));
    QCOMPARE(rows[0].toVariant().toStringList(), labels);
    for (qsizetype i = 0; i < cards.size(); ++i) {
        QStringList values;
        for (const CardField& field : allFields) {
            const QString& value = cards[i].*field.member;
            // The guard is expected on exactly the leading characters that csvCells guards.
            // Python's csv does not remove it, so the apostrophe shows up in the parsed cell.
            const bool guarded = !value.isEmpty() && u"=+-@\t\r'"_s.contains(value[0]);
            values.append(guarded ? u'\'' + value : value);
        }
        QCOMPARE(rows[i + 1].toVariant().toStringList(), values);
    }
}

// Builds main on a core application with no GUI. The .moc include supplies the meta-object code
// Q_OBJECT needs for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(CardFormatsTest)
#include "tst_cardformats.moc"
