// Cards into the profiles folder: from card files and vCards as other programs write them,
// never replacing a card unasked, even while another import or a sync tool writes to the
// same folder; stopped after the card in hand; summed up in plain words.

#include "roster/Csv.h"
#include "roster/Export.h"
#include "roster/Import.h"
#include "roster/VCard.h"
#include "support/ProgramFolder.h"

#include <QDirIterator>
#include <QStringDecoder>
#include <QTest>
#include <sys/stat.h>
#include <thread>
#include <utime.h>

using namespace Qt::StringLiterals;

namespace {

MemberProfile card(const QString& username, const QString& location = u"Lyon"_s)
{
    return {u"Night Owls"_s, u"NO"_s,  u"Captain"_s, username,   u"Hoot"_s,  u"Ravel Smith"_s,
            u"19"_s,         location, u"aim"_s,     u"m@s.n"_s, u"yahoo"_s, u"r@example.org"_s};
}

roster::ImportSummary import(
    const profile::Folder& folder, const QStringList& files,
    const std::function<roster::Clash(const QString&)>& whenSaved = [](const QString&) {
        return roster::Clash::Skip;
    })
{
    return roster::importCards(folder, files, {.whenSaved = whenSaved});
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The cards as one vCard file, as Export Cards writes them.
void writeVCards(const QString& path, const QList<MemberProfile>& cards)
{
    QByteArray bytes;
    for (const MemberProfile& card : cards)
        bytes += vcard::write(card);
    writeFile(path, bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The cards of the fuzz corpus of the writer: UTF-16 code units, the fields split by U+001F.
MemberProfile cardFromCorpus(const QByteArray& bytes)
{
    const QStringList values =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
            .split(QChar(0x1F));
    MemberProfile card;
    for (qsizetype i = 0; i < qsizetype(cardFields.size()) && i < values.size(); ++i)
        card.*cardFields[i].member = values[i];
    return card;
}

// Makes the file look written two minutes ago.
void makeOld(const QString& path)
{
    const utimbuf old{time(nullptr) - 120, time(nullptr) - 120};
    QCOMPARE(utime(QFile::encodeName(path).constData(), &old), 0);
}

} // namespace

Q_DECLARE_METATYPE(roster::ImportSummary)

class ImportTest : public QObject {
    Q_OBJECT

private slots:
    void fromCardFiles();
    void fromVCards();
    void neverReplacesUnasked_data();
    void neverReplacesUnasked();
    void twoImportsAtOnceReplaceNothing();
    void replaceNeverWritesThroughALink();
    void aTableReplacesOnlyTheFieldsItHas();
    void refusesWhatTheWriterWould();
    void refusesFilesPastItsBounds();
    void filesAsOtherProgramsWriteThem_data();
    void filesAsOtherProgramsWriteThem();
    void exportAndImportGiveBackEverySavedCard();
    void cancelStopsAfterTheCardInHand();
    void staleFilesAreClearedOncePerImport();
    void summary_data();
    void summary();
};

void ImportTest::fromCardFiles()
{
    ProgramFolder program, elsewhere;
    QVERIFY(!profile::save(elsewhere.profiles(), card(u"Mira"_s, u"Köln, DE"_s)));
    QVERIFY(!profile::save(elsewhere.profiles(), card(u"Ravel"_s)));
    const roster::ImportSummary summary = import(
        program.profiles(), {elsewhere.profilePath(u"Mira"_s), elsewhere.profilePath(u"Ravel"_s)});
    QCOMPARE(summary.added, QStringList({u"\"Mira\""_s, u"\"Ravel\""_s}));
    QCOMPARE(*profile::load(program.profiles(), u"Mira"_s), card(u"Mira"_s, u"Köln, DE"_s));
    QCOMPARE(roster::importMessage(summary).text,
             u"2 cards imported from 2 files.\nAdded 2: \"Mira\", \"Ravel\".\nReplaced: none.\n"
             "Skipped: none.\nRefused: none."_s);
}

void ImportTest::fromVCards()
{
    // An export read back gives every card as it was; a contact without a nickname takes
    // its user name from its full name, and the summary says so; one with nothing to make a
    // name from is refused, named by its place in its file; a card that never ends is
    // refused alone, and the file's other cards come in.
    ProgramFolder program;
    QTemporaryDir out;
    const MemberProfile full{u"Night, Owls"_s, u"N;O"_s,   u"Rank \\2"_s, u"Zoë"_s,
                             u"😀 bot"_s,       QString(),  u"19"_s,       u"Köln, DE"_s,
                             u"a b"_s,         u"m@s.n"_s, u"ya\"hoo"_s,  QString()};
    writeVCards(out.filePath(u"clan.vcf"_s), {full, card(u"Ravel"_s)});
    writeFile(out.filePath(u"foreign.vcf"_s),
              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Someone Else\r\nEND:VCARD\r\n"
              "BEGIN:VCARD\r\nVERSION:3.0\r\nORG:Owls\r\nEND:VCARD\r\n"
              "BEGIN:VCARD\r\nVERSION:4.0\r\nNICKNAME:Lost\r\n");

    const roster::ImportSummary summary =
        import(program.profiles(), {out.filePath(u"clan.vcf"_s), out.filePath(u"foreign.vcf"_s)});
    QCOMPARE(summary.added, QStringList({u"\"Zoë\""_s, u"\"Ravel\""_s, u"\"Someone Else\""_s}));
    QCOMPARE(*profile::load(program.profiles(), u"Zoë"_s), full);
    QCOMPARE(profile::load(program.profiles(), u"Someone Else"_s)->realName, u"Someone Else"_s);
    QCOMPARE(summary.made, QStringList{u"\"Someone Else\" (from its full name)"_s});
    QCOMPARE(summary.refused.size(), 2);
    const QString foreign = out.filePath(u"foreign.vcf"_s);
    QCOMPARE(summary.refused[0], u"card 2 from "_s + foreign +
                                     u": it has no user name, nor a full name or e-mail address "
                                     "to make one from."_s);
    QCOMPARE(summary.refused[1], u"\"Lost\" from "_s + foreign +
                                     u": it has no END:VCARD before the end of the file."_s);
    QVERIFY(summary.unreadFiles.isEmpty());
    QVERIFY(roster::importMessage(summary).text.contains(
        u"\nUser names made for contacts without one 1: \"Someone Else\" (from its full name).\n"_s));
}

void ImportTest::neverReplacesUnasked_data()
{
    // Four cards saved already; the answers given as they are asked, in turn.
    QTest::addColumn<QList<roster::Clash>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("replaced");
    using enum roster::Clash;
    QTest::newRow("one by one, then Replace All")
        << QList{Replace, Skip, ReplaceAll} << QStringList{u"A"_s, u"B"_s, u"C"_s}
        << QStringList{u"A"_s, u"C"_s, u"D"_s};
    QTest::newRow("Skip All at the first")
        << QList{SkipAll} << QStringList{u"A"_s} << QStringList();
    QTest::newRow("Replace All at the first")
        << QList{ReplaceAll} << QStringList{u"A"_s} << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
    QTest::newRow("Skip, then Skip All")
        << QList{Skip, SkipAll} << QStringList{u"A"_s, u"B"_s} << QStringList();
}

void ImportTest::neverReplacesUnasked()
{
    QFETCH(QList<roster::Clash>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, replaced);
    const QStringList names = {u"A"_s, u"B"_s, u"C"_s, u"D"_s};
    ProgramFolder program, elsewhere;
    QStringList files;
    for (const QString& name : names) {
        QVERIFY(!profile::save(program.profiles(), card(name, u"before"_s)));
        QVERIFY(!profile::save(elsewhere.profiles(), card(name, u"after"_s)));
        files.append(elsewhere.profilePath(name));
    }
    QStringList questions;
    const roster::ImportSummary summary =
        import(program.profiles(), files, [&](const QString& username) {
            questions.append(username);
            return answers.takeFirst();
        });
    QCOMPARE(questions, asked); // not again once answered for all
    QStringList quoted;
    for (const QString& name : names) {
        const bool wasReplaced = replaced.contains(name);
        QCOMPARE(profile::load(program.profiles(), name)->location,
                 wasReplaced ? u"after"_s : u"before"_s);
        if (wasReplaced)
            quoted.append(u'"' + name + u'"');
    }
    QCOMPARE(summary.replaced, quoted);
    QCOMPARE(summary.skipped.size() + summary.replaced.size(), 4);
    QVERIFY(summary.added.isEmpty());
}

void ImportTest::twoImportsAtOnceReplaceNothing()
{
    // Two programs import the same cards into one folder at once, each answering Skip All:
    // every card is written by one of them, whole, and said to be added by that one only.
    // Before, a card found free was then written over whatever the other had put there.
    ProgramFolder program;
    QTemporaryDir out;
    constexpr int count = 1500;
    QList<MemberProfile> firstCards, secondCards;
    for (int i = 0; i < count; ++i) {
        firstCards.append(card(u"Member %1"_s.arg(i), u"first"_s));
        secondCards.append(card(u"Member %1"_s.arg(i), u"second"_s));
    }
    writeVCards(out.filePath(u"first.vcf"_s), firstCards);
    writeVCards(out.filePath(u"second.vcf"_s), secondCards);

    roster::ImportSummary a, b;
    const auto skipAll = [](const QString&) {
        return roster::Clash::SkipAll;
    };
    std::thread other(
        [&] { a = import(program.profiles(), {out.filePath(u"first.vcf"_s)}, skipAll); });
    b = import(program.profiles(), {out.filePath(u"second.vcf"_s)}, skipAll);
    other.join();

    QVERIFY(a.replaced.isEmpty() && b.replaced.isEmpty());
    QCOMPARE(a.added.size() + b.added.size(), count);
    const QSet<QString> byFirst(a.added.cbegin(), a.added.cend());
    for (int i = 0; i < count; ++i) {
        const QString name = u"Member %1"_s.arg(i);
        const QString location = profile::load(program.profiles(), name)->location;
        QCOMPARE(location, byFirst.contains(u'"' + name + u'"') ? u"first"_s : u"second"_s);
    }
}

void ImportTest::replaceNeverWritesThroughALink()
{
    // "Andy.txt" is a link to Bob's card. Replacing Andy replaces the link itself: Bob's
    // card stays as it was.
    ProgramFolder program, elsewhere;
    QVERIFY(!profile::save(program.profiles(), card(u"Bob"_s)));
    const QByteArray bob = program.readProfile(u"Bob"_s);
    QVERIFY(QFile::link(u"Bob.txt"_s, program.profilePath(u"Andy"_s)));
    QVERIFY(!profile::save(elsewhere.profiles(), card(u"Andy"_s, u"Oslo"_s)));
    QStringList asked;
    const roster::ImportSummary summary =
        import(program.profiles(), {elsewhere.profilePath(u"Andy"_s)}, [&](const QString& name) {
            asked.append(name);
            return roster::Clash::Replace;
        });
    QCOMPARE(asked, QStringList{u"Andy"_s});
    QCOMPARE(summary.replaced, QStringList{u"\"Andy\""_s});
    QCOMPARE(program.readProfile(u"Bob"_s), bob);
    QVERIFY(!QFileInfo(program.profilePath(u"Andy"_s)).isSymLink());
    QCOMPARE(profile::load(program.profiles(), u"Andy"_s)->location, u"Oslo"_s);
}

void ImportTest::aTableReplacesOnlyTheFieldsItHas()
{
    // Mira's card came from a phone: its UID and address book lines are what the sync and
    // the phone know it by. A table of clans and ranks replaces her clan and rank and keeps
    // the rest, and her new real name takes the phone's structured name of the old one with
    // it; Zoe's row stops before the rank, which stays. A vCard is the whole card and
    // replaces all of it. Andy's file is a link to Mira's: his replacement takes nothing of
    // hers.
    ProgramFolder program;
    QTemporaryDir out;
    MemberProfile mira = card(u"Mira"_s, u"Oslo"_s);
    mira.clanRank = u"Member"_s;
    mira.discord = u"mira#0001"_s;
    mira.uid = u"phone-contact-17"_s;
    mira.kept = {{u"ADR"_s, u";;Storgata 1;Oslo;;;Norway"_s}, {u"vCard"_s, u"N:Berg;Mira;;;"_s}};
    QVERIFY(!profile::save(program.profiles(), mira));
    MemberProfile zoe = card(u"Zoe"_s);
    zoe.clanRank = u"Veteran"_s;
    zoe.kept = {{u"vCard"_s, u"N:Stone;Zoe;;;"_s}};
    QVERIFY(!profile::save(program.profiles(), zoe));
    QVERIFY(QFile::link(u"Mira.txt"_s, program.profilePath(u"Andy"_s)));
    QFile table(out.filePath(u"ranks.csv"_s));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write("Clan Name,Username,Clan Rank,Real Name\r\nOwls of Oslo,Mira,Officer,Mira Lune\r\n"
                "Owls of Oslo,Andy,Recruit\r\nOwls of Oslo,Zoe\r\n");
    table.close();
    const auto replaceAll = [](const QString&) {
        return roster::Clash::ReplaceAll;
    };
    QCOMPARE(import(program.profiles(), {table.fileName()}, replaceAll).replaced.size(), 3);
    MemberProfile expected = mira;
    expected.clanName = u"Owls of Oslo"_s;
    expected.clanRank = u"Officer"_s;
    expected.realName = u"Mira Lune"_s;
    expected.kept.removeLast(); // the structured name of her old real name
    QCOMPARE(*profile::load(program.profiles(), u"Mira"_s), expected);
    zoe.clanName = u"Owls of Oslo"_s;
    QCOMPARE(*profile::load(program.profiles(), u"Zoe"_s), zoe);
    const MemberProfile andy = *profile::load(program.profiles(), u"Andy"_s);
    QCOMPARE(andy,
             (MemberProfile{
                 .clanName = u"Owls of Oslo"_s, .clanRank = u"Recruit"_s, .username = u"Andy"_s}));

    MemberProfile fromPhone = card(u"Mira"_s, u"Bergen"_s);
    fromPhone.uid = u"phone-contact-17"_s;
    writeVCards(out.filePath(u"mira.vcf"_s), {fromPhone});
    QCOMPARE(import(program.profiles(), {out.filePath(u"mira.vcf"_s)}, replaceAll).replaced.size(),
             1);
    QCOMPARE(*profile::load(program.profiles(), u"Mira"_s), fromPhone);
}

void ImportTest::refusesWhatTheWriterWould()
{
    ProgramFolder program, elsewhere;
    QByteArray noName = *profile::fileBytes(card(u"placeholder"_s));
    elsewhere.writeProfile(u"noname"_s, noName.replace("placeholder", ""));
    QByteArray spoofed = *profile::fileBytes(card(u"placeholder"_s));
    elsewhere.writeProfile(u"spoofed"_s, spoofed.replace("placeholder", "A\xE2\x80\xAE"
                                                                        "dmin"));
    const roster::ImportSummary summary =
        import(program.profiles(),
               {elsewhere.profilePath(u"noname"_s), elsewhere.profilePath(u"spoofed"_s)},
               [](const QString&) { return roster::Clash::Replace; });
    QCOMPARE(summary.refused.size(), 2);
    // Named by what it holds: the real name, as it has no user name.
    QVERIFY2(summary.refused[0].startsWith(u"\"Ravel Smith\" from "_s),
             qPrintable(summary.refused[0]));
    QVERIFY(summary.refused[0].contains(u"no user name"_s));
    QVERIFY(!summary.refused[0].contains(u"Username box"_s));
    QVERIFY(summary.refused[1].startsWith(u"\"A<U+202E>dmin\""_s));
    QVERIFY(summary.added.isEmpty());
    QVERIFY(QDir(program.profiles().path).isEmpty());
    const Message box = roster::importMessage(summary);
    QCOMPARE(box.icon, Message::Icon::Warning);
    QVERIFY2(box.text.startsWith(u"No card was imported from 2 files.\n"_s), qPrintable(box.text));
}

void ImportTest::refusesFilesPastItsBounds()
{
    // A file too large, or one that is not a regular file, gives nothing and says why.
    ProgramFolder program;
    QTemporaryDir elsewhere;
    const QString large = elsewhere.filePath(u"large.vcf"_s);
    {
        QFile file(large); // sparse: it takes no room on the disk
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(roster::maxFileBytes + 1));
    }
    const QString pipe = elsewhere.filePath(u"pipe.vcf"_s);
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const roster::ImportSummary summary =
        import(program.profiles(), {large, pipe, elsewhere.filePath(u"missing.txt"_s)});
    QCOMPARE(summary.unreadFiles.size(), 3);
    for (const Failure& failure : summary.unreadFiles) {
        QCOMPARE(failure.number, Failure::ImportFileRefused);
        QVERIFY2(failure.description.startsWith(u"Nothing was imported from "_s),
                 qPrintable(failure.description));
        QVERIFY(!failure.description.contains(u"profile"_s));
    }
    QVERIFY(summary.unreadFiles[0].description.endsWith(u"it is larger than 64 MiB."_s));
    QVERIFY(summary.unreadFiles[1].description.endsWith(u"it is not a regular file."_s));
    QVERIFY(summary.unreadFiles[2].description.endsWith(u"No such file or directory."_s));
    QVERIFY(QDir(program.profiles().path).isEmpty());

    // One contact too many is read no further, and said so; those before it come in (here
    // refused, for want of a name: nothing need be written to see it).
    // A file that grows while it is read is read only as far as it was when it was picked.
    const QString growing = elsewhere.filePath(u"growing.vcf"_s);
    writeVCards(growing, {card(u"Aldo"_s), card(u"Bea"_s), card(u"Cyd"_s)});
    QFile more(growing);
    QVERIFY(more.open(QIODevice::Append));
    int grown = 0;
    const roster::ImportSummary grew =
        roster::importCards(program.profiles(), {growing},
                            {.whenSaved = [](const QString&) { return roster::Clash::Skip; },
                             .progress =
                                 [&](qsizetype, qsizetype) {
                                     // Every card taken adds more, a bounded number of times.
                                     for (int i = 0; grown < 50 && i < 20; ++i, ++grown)
                                         more.write("BEGIN:VCARD\nVERSION:4.0\nNICKNAME:Late " +
                                                    QByteArray::number(grown) + "\nEND:VCARD\n");
                                     more.flush();
                                 }});
    QCOMPARE(grew.added, (QStringList{u"\"Aldo\""_s, u"\"Bea\""_s, u"\"Cyd\""_s}));
    QVERIFY(grew.unreadFiles.isEmpty());
    for (const QString& name : {u"Aldo.txt"_s, u"Bea.txt"_s, u"Cyd.txt"_s})
        QVERIFY(QFile::remove(program.profiles().path + u'/' + name));

    const QString many = elsewhere.filePath(u"many.vcf"_s);
    {
        QFile file(many);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray("BEGIN:VCARD\nVERSION:4.0\nORG:Owls\nEND:VCARD\n")
                               .repeated(vcard::maxCards + 1)) > 0);
    }
    const roster::ImportSummary tooMany = import(program.profiles(), {many});
    QCOMPARE(tooMany.refused.size(), vcard::maxCards);
    QCOMPARE(tooMany.unreadFiles.size(), 1);
    QVERIFY2(tooMany.unreadFiles.first().description.endsWith(
                 u"could not be read past its card %1: it holds more than %1 cards."_s.arg(
                     QLocale().toString(vcard::maxCards))),
             qPrintable(tooMany.unreadFiles.first().description));
}

void ImportTest::filesAsOtherProgramsWriteThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<QString>("username"); // empty: refused
    QTest::addColumn<QString>("why");      // the refusal says
    const QByteArray vcard =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nNICKNAME:Zoë\r\nFN:Zoë Adler\r\nEND:VCARD\r\n";
    const QString text = QString::fromUtf8(vcard);
    QStringEncoder little(QStringEncoder::Utf16LE), big(QStringEncoder::Utf16BE);
    QTest::newRow("picked through a link") << vcard << true << u"Zoë"_s << QString();
    QTest::newRow("blank lines before BEGIN")
        << QByteArray(" \r\n\t\r\n").repeated(20) + vcard << false << u"Zoë"_s << QString();
    QTest::newRow("UTF-16, little-endian")
        << "\xFF\xFE" + QByteArray(little(text)) << false << u"Zoë"_s << QString();
    QTest::newRow("UTF-16, big-endian")
        << "\xFE\xFF" + QByteArray(big(text)) << false << u"Zoë"_s << QString();
    QTest::newRow("UTF-16 with half a character")
        << "\xFF\xFE" + QByteArray(little(text)) + QByteArray("\x3D\xD8", 2) << false << QString()
        << u"UTF-16"_s;
    QTest::newRow("a card file in UTF-16")
        << "\xFF\xFE" + QByteArray(little(QString::fromUtf8(*profile::fileBytes(card(u"Zoë"_s)))))
        << false << u"Zoë"_s << QString();
    QTest::newRow("a table that holds no cards")
        << QByteArray("Clan Name,Clan Tag\r\nNight Owls,NO\r\n") << false << QString()
        << u"a table without a Username column"_s;
    QTest::newRow("an export of no cards")
        << csv::write({}) << false << QString() << u"it holds no card"_s;
}

void ImportTest::filesAsOtherProgramsWriteThem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, throughALink);
    QFETCH(QString, username);
    QFETCH(QString, why);
    ProgramFolder program;
    QTemporaryDir elsewhere;
    QString picked = elsewhere.filePath(u"contacts.vcf"_s);
    writeFile(picked, bytes);
    if (throughALink) {
        QVERIFY(QFile::link(picked, elsewhere.filePath(u"link.vcf"_s)));
        picked = elsewhere.filePath(u"link.vcf"_s);
    }
    const roster::ImportSummary summary = import(program.profiles(), {picked});
    if (username.isEmpty()) {
        QCOMPARE(summary.unreadFiles.size(), 1);
        QVERIFY2(summary.unreadFiles.first().description.contains(why),
                 qPrintable(summary.unreadFiles.first().description));
        return;
    }
    QVERIFY2(summary.unreadFiles.isEmpty(), qPrintable(summary.unreadFiles.value(0).description));
    QCOMPARE(summary.added, QStringList{u'"' + username + u'"'});
    QCOMPARE(profile::load(program.profiles(), username)->username, username);
}

void ImportTest::exportAndImportGiveBackEverySavedCard()
{
    // Every card the program saves, exported as vCard and imported into an empty folder,
    // gives back its file byte for byte: the test's cards, the fixture cards and the cards
    // of the fuzz corpora.
    QList<std::pair<QString, MemberProfile>> cards = {
        {u"a CR in a value"_s, card(u"Ravel"_s, u"Lyon\rOslo"_s)},
        {u"a CR and a comma"_s, card(u"Mira\rx"_s, u"a,\r b"_s)},
        {u"quotes, commas, marks"_s,
         {u"\"Night\" Owls"_s, u" NO"_s, u"\tRank, 2"_s, u"Zoë"_s, u"\uFEFFbot"_s, u"a;b\\c"_s,
          u"19"_s, u"Köln, DE"_s, u"a b%20"_s, u"m@s.n"_s, u"\U0001F989"_s, QString()}},
    };
    const QString fixtures = QStringLiteral(FIXTURES_DIR);
    const QString corpus = QStringLiteral(FUZZ_CORPUS_DIR);
    for (const QString& folder : {fixtures, corpus + u"/profile_reader"_s}) {
        QDirIterator files(folder, QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            const Result<MemberProfile> loaded = profile::loadFile(folder, files.fileName());
            if (loaded)
                cards.append({path, *loaded});
        }
    }
    QDirIterator written(corpus + u"/profile_roundtrip"_s, QDir::Files);
    while (written.hasNext()) {
        const QString path = written.next();
        cards.append({path, cardFromCorpus(readFile(path))});
    }

    int compared = 0;
    for (const auto& [source, original] : cards) {
        const Result<QByteArray> saved = profile::fileBytes(original);
        if (!saved || profile::checkUserName(original.username))
            continue; // not a card the program saves
        // Saved, then exported from the folder as the roster reads it: the card as loaded,
        // which a value in quotes of the classic card leaves without its quotes.
        ProgramFolder from, program;
        QVERIFY(!profile::save(from.profiles(), original));
        const QList<roster::Card> listed = roster::readAll(from.profiles().path);
        QVERIFY(listed.size() == 1 && listed.first().profile);
        const QByteArray asLoaded = *profile::fileBytes(listed.first().profile->whole());
        QTemporaryDir out;
        QVERIFY(roster::exportCards(from.profiles().path, listed, out.filePath(u"card.vcf"_s)));
        const roster::ImportSummary summary =
            import(program.profiles(), {out.filePath(u"card.vcf"_s)});
        QVERIFY2(summary.added.size() == 1,
                 qPrintable(source + u": "_s + summary.refused.join(u'\n') +
                            summary.unreadFiles.value(0).description));
        QCOMPARE(program.readProfile(original.username), asLoaded);
        ++compared;
    }
    QVERIFY(compared >= 10);
}

void ImportTest::cancelStopsAfterTheCardInHand()
{
    ProgramFolder program;
    QTemporaryDir out;
    QList<MemberProfile> cards;
    for (int i = 0; i < 10; ++i)
        cards.append(card(u"Member %1"_s.arg(i)));
    writeVCards(out.filePath(u"clan.vcf"_s), cards);
    std::atomic<bool> cancel = false;
    QList<std::pair<qsizetype, qsizetype>> progress;
    const roster::ImportSummary summary =
        roster::importCards(program.profiles(), {out.filePath(u"clan.vcf"_s)},
                            {.whenSaved = [](const QString&) { return roster::Clash::Skip; },
                             .progress =
                                 [&](qsizetype done, qsizetype total) {
                                     progress.append({done, total});
                                     if (done == 3)
                                         cancel = true; // while the fourth card is in hand
                                 },
                             .cancel = &cancel});
    QVERIFY(summary.cancelled);
    QCOMPARE(summary.added.size(), 4);
    QCOMPARE(summary.done, 4);
    QCOMPARE(summary.cards, 10);
    QCOMPARE(QDir(program.profiles().path).entryList(QDir::Files).size(), 4);
    QCOMPARE(progress.first(), std::pair(qsizetype(0), qsizetype(10)));
    QVERIFY2(roster::importMessage(summary).text.startsWith(
                 u"The import was stopped after 4 of 10 cards.\n4 cards imported from 1 file.\n"_s),
             qPrintable(roster::importMessage(summary).text));

    // Stopped while a question waits for its answer: the card in hand is neither taken nor
    // skipped, and nothing after it is touched.
    ProgramFolder other;
    QVERIFY(!profile::save(other.profiles(), card(u"Member 2"_s, u"before"_s)));
    const roster::ImportSummary waiting = roster::importCards(
        other.profiles(), {out.filePath(u"clan.vcf"_s)}, {.whenSaved = [](const QString&) {
            return std::optional<roster::Clash>();
        }});
    QVERIFY(waiting.cancelled);
    QCOMPARE(waiting.done, 2);
    QCOMPARE(waiting.added.size(), 2);
    QVERIFY(waiting.skipped.isEmpty() && waiting.replaced.isEmpty());
    QCOMPARE(profile::load(other.profiles(), u"Member 2"_s)->location, u"before"_s);
    QCOMPARE(QDir(other.profiles().path).entryList(QDir::Files).size(), 3);
}

void ImportTest::staleFilesAreClearedOncePerImport()
{
    // What saves that never finished left behind is looked for once, when the import starts,
    // not again for each card it saves: such a file that turns up meanwhile stays.
    ProgramFolder program, elsewhere;
    const QString before = program.profiles().path + u"/~Old.txt.AbCdEf.tmp"_s;
    const QString meanwhile = program.profiles().path + u"/~Late.txt.AbCdEf.tmp"_s;
    writeFile(before, profile::fileBytes(card(u"Old"_s))->left(40));
    makeOld(before);
    QStringList files;
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s}) {
        QVERIFY(!profile::save(elsewhere.profiles(), card(name)));
        files.append(elsewhere.profilePath(name));
    }
    roster::importCards(program.profiles(), files,
                        {.whenSaved = [](const QString&) { return roster::Clash::Skip; },
                         .progress =
                             [&](qsizetype done, qsizetype) {
                                 if (done == 1) {
                                     writeFile(meanwhile,
                                               profile::fileBytes(card(u"Late"_s))->left(40));
                                     makeOld(meanwhile);
                                 }
                             }});
    QVERIFY(!QFileInfo::exists(before));
    QVERIFY(QFileInfo::exists(meanwhile));
    QCOMPARE(QDir(program.profiles().path).entryList({u"*.txt"_s}, QDir::Files).size(), 3);
}

void ImportTest::summary_data()
{
    QTest::addColumn<roster::ImportSummary>("summary");
    QTest::addColumn<QString>("text");

    roster::ImportSummary nothing;
    nothing.files = 1;
    QTest::newRow("nothing in one file")
        << nothing
        << u"No card was imported from 1 file.\nAdded: none.\nReplaced: none.\nSkipped: none.\n"
           "Refused: none."_s;

    roster::ImportSummary one;
    one.files = 1;
    one.cards = one.done = 1;
    one.added = {u"\"Mira\""_s};
    QTest::newRow("one card")
        << one
        << u"1 card imported from 1 file.\nAdded 1: \"Mira\".\nReplaced: none.\nSkipped: none.\n"
           "Refused: none."_s;

    roster::ImportSummary many;
    many.files = 12;
    for (int i = 0; i < 25; ++i)
        many.skipped.append(u"\"M%1\""_s.arg(i));
    for (int i = 0; i < 12; ++i)
        many.unreadFiles.append(
            {Failure::ImportFileRefused, u"Nothing was imported from f%1."_s.arg(i)});
    QStringList listed;
    for (int i = 0; i < 20; ++i)
        listed.append(u"\"M%1\""_s.arg(i));
    QString text =
        u"No card was imported from 12 files.\nAdded: none.\nReplaced: none.\nSkipped 25: "_s +
        listed.join(u", "_s) + u" and 5 more.\nRefused: none."_s;
    for (int i = 0; i < 10; ++i)
        text += u"\nError 401: Nothing was imported from f%1."_s.arg(i);
    text += u"\n2 more files could not be read."_s;
    QTest::newRow("long lists are cut short") << many << text;
}

void ImportTest::summary()
{
    QFETCH(roster::ImportSummary, summary);
    QFETCH(QString, text);
    QCOMPARE(roster::importMessage(summary).text, text);
}

QTEST_GUILESS_MAIN(ImportTest)
#include "tst_import.moc"
