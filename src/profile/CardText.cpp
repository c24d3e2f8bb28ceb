#include "CardText.h"

#include "ItemReader.h"
#include "program/ProgramVersion.h"
#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace profile {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(CardText)
};

constexpr const char* separator = "-----------------------------------";
constexpr const char* closingLine = "~{End Of Profile}~";

// One line of the file: fixed text, the value of a field, or (neither) the header, which
// names the program's version.
struct Line {
    const char* fixedText = nullptr;
    const CardField* field = nullptr;
};

// The 28 lines: the header, each field's label and value with a separator between the
// card's two columns, a separator and the closing line.
constexpr std::array<Line, itemCount> makeLayout()
{
    std::array<Line, itemCount> lines{};
    std::size_t at = 1;
    for (std::size_t i = 0; i < cardFields.size(); ++i) {
        if (i == leftColumnFields)
            lines[at++].fixedText = separator;
        lines[at++].fixedText = cardFields[i].fileLabel;
        lines[at++].field = &cardFields[i];
    }
    lines[at++].fixedText = separator;
    lines[at++].fixedText = closingLine;
    return lines;
}
constexpr std::array<Line, itemCount> layout = makeLayout();
static_assert(layout[27].fixedText == closingLine);

// An item as written: a value in UTF-8 (up to three bytes a character), between quotes,
// with the CR of its line end.
constexpr qsizetype maxItemBytes = 3 * maxValueLength + 3;

// What the user calls an item: its field's label, or its place in the file.
QString itemName(int item)
{
    if (layout[item].field)
        return QString::fromUtf16(layout[item].field->label);
    //: %1 is the item's place in the profile file: 1 for the first.
    return Words::tr("item %1").arg(item + 1);
}

QByteArray fixedLine(const Line& line)
{
    return line.fixedText ? QByteArray(line.fixedText)
                          : versionText::profileHeader(programVersion).toUtf8();
}

// The items one written line reads back as.
QList<QByteArray> itemsOf(QByteArray line)
{
    line += "\r\n";
    QBuffer buffer(&line);
    buffer.open(QIODevice::ReadOnly);
    ItemReader reader(buffer, maxItemBytes);
    QList<QByteArray> items;
    for (ItemReader::Result item = reader.next(); item.status == ItemReader::Status::Item;
         item = reader.next())
        items.append(std::move(item.bytes));
    return items;
}

// A control character that no address book can keep (all but those `allowed`), as the
// reason a value is refused.
std::optional<QString> controlCharacter(QStringView value, QStringView allowed)
{
    for (const QChar c : value) {
        if ((c.unicode() < 0x20 || c.unicode() == 0x7F) && !allowed.contains(c)) {
            //: %1 is the character's code, in hexadecimal.
            return Words::tr("it holds a control character (U+%1), which address books cannot "
                             "keep")
                .arg(c.unicode(), 4, 16, QChar(u'0'));
        }
    }
    return std::nullopt;
}

// The further items after the closing line are written between double quotes, with a
// backslash before a backslash and for each character the item rules would not keep
// ("\q" a double quote, "\r" and "\n" the line breaks): any text reads back as written.
QByteArray escapedItem(const QString& value)
{
    QByteArray item = "\"";
    for (const char c : value.toUtf8()) {
        switch (c) {
        case '\\':
            item += "\\\\";
            break;
        case '"':
            item += "\\q";
            break;
        case '\r':
            item += "\\r";
            break;
        case '\n':
            item += "\\n";
            break;
        default:
            item += c;
        }
    }
    return item + '"';
}

QByteArray unescapedItem(QByteArrayView item)
{
    QByteArray value;
    value.reserve(item.size());
    for (qsizetype i = 0; i < item.size(); ++i) {
        if (item[i] != '\\' || i + 1 == item.size()) {
            value += item[i];
            continue;
        }
        const char next = item[++i];
        value += next == 'q' ? '"' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return value;
}

// Why a value of a further field cannot be written, or nothing.
std::optional<QString> whyNotWritten(const QString& value, qsizetype longest, QStringView allowed)
{
    if (value.size() > longest)
        return Words::tr("it is longer than %1 characters").arg(longest);
    if (value.contains(QChar(u'\0')))
        return Words::tr("it holds a NUL character");
    if (hasUnpairedSurrogate(value))
        return Words::tr("it holds half a character");
    return controlCharacter(value, allowed);
}

// The label of a further item as a file holds it: "|Discord|".
const QRegularExpression itemLabel(u"^\\|([^|,\"\r\n]{1,64})\\|$"_s);

// A value as written on its line, so that the item rules read it back as typed. One that
// would not read back (a comma, a lone CR, a leading space or tab) is put between double
// quotes. One holding a double quote cannot be: it is written as typed when it still reads
// back as one item, at worst without its own leading spaces and surrounding quotes.
// Otherwise, why it cannot be written: it would lose text, move every later field, or hold
// what the reader refuses.
Result<QByteArray> writtenValue(const QString& value)
{
    const auto refused = [](const QString& why) {
        return Result<QByteArray>(Failure{Failure::ProfileValueNotSaved, why});
    };
    if (value.size() > maxValueLength)
        return refused(
            Words::tr("it is longer than a box holds (%1 characters)").arg(maxValueLength));
    if (value.contains(QChar(u'\0')))
        return refused(Words::tr("it holds a NUL character"));
    if (hasUnpairedSurrogate(value))
        return refused(Words::tr("it holds half a character"));
    if (value.contains(u'\n'))
        return refused(Words::tr("it holds a line break"));
    if (const std::optional<QString> control = controlCharacter(value, u"\t\r"))
        return refused(*control);
    const QByteArray bytes = value.toUtf8();
    if (bytes.contains('"')) {
        QByteArray read = bytes;
        while (read.startsWith(' '))
            read.remove(0, 1);
        if (read.size() >= 2 && read.startsWith('"') && read.indexOf('"', 1) == read.size() - 1)
            read = read.sliced(1, read.size() - 2);
        if (itemsOf(bytes) == QList<QByteArray>{read})
            return bytes;
        return refused(
            Words::tr("it holds a double quote with a comma, a line end or text after it"));
    }
    const bool quoted = bytes.contains(',') || bytes.contains('\r') || bytes.startsWith(' ') ||
                        bytes.startsWith('\t');
    if (!quoted)
        return bytes;
    const QByteArray written = '"' + bytes + '"';
    if (itemsOf(written) == QList<QByteArray>{bytes})
        return written;
    return refused(Words::tr("it would not read back as one value"));
}

Failure unreadable(const QString& shownPath, const QString& reason)
{
    //: %1 is a file; %2 why not.
    return {Failure::ProfileUnreadable,
            Words::tr("Could not read the profile %1: %2").arg(shownPath, reason)};
}

// Whether the bytes are text a value may hold, as the writer writes it: UTF-8 (but for a
// character cut in two at the end of a line cut short), and no control character but those
// allowed.
bool isCleanText(QByteArrayView text, bool whole, QByteArrayView allowed)
{
    QByteArrayView complete = text;
    if (!whole) {
        // A last character cut in two: its lead byte, and at most two of the bytes after it.
        for (qsizetype back = 1; back <= 3 && back <= text.size(); ++back) {
            const uchar byte = uchar(text[text.size() - back]);
            if ((byte & 0xC0) == 0xC0) {
                complete = text.chopped(back);
                break;
            }
            if ((byte & 0xC0) != 0x80)
                break;
        }
    }
    return complete.isValidUtf8() && std::none_of(complete.begin(), complete.end(), [&](char c) {
               return (uchar(c) < 0x20 || c == 0x7F) && !allowed.contains(c);
           });
}

// Whether a line is a value as the writer writes it, or, cut short, the start of one: clean
// text that reads back as one item, or the start of a value between quotes.
bool isStartOfValue(QByteArrayView text, bool whole)
{
    if (!isCleanText(text, whole, "\t\r"))
        return false;
    if (!whole && text.startsWith('"') && !text.sliced(1).contains('"'))
        return true;
    const qsizetype items = itemsOf(text.toByteArray()).size();
    return whole ? items == 1 : items <= 1;
}

} // namespace

Result<QByteArray> fileBytes(const MemberProfile& profile)
{
    QByteArray bytes;
    for (int i = 0; i < itemCount; ++i) {
        const Line& line = layout[i];
        if (line.field) {
            const QString& value = profile.*line.field->member;
            const Result<QByteArray> written = writtenValue(value);
            if (!written) {
                //: %1 is a field's label, such as Clan Name, or "item 2"; %2 its value; %3 why.
                return Failure{
                    Failure::ProfileValueNotSaved,
                    Words::tr("The %1 \"%2\" cannot be saved so that it loads back as "
                              "it was typed: %3. Nothing was saved.")
                        .arg(itemName(i), quoted(value, quotedName), written.error().description)};
            }
            bytes += *written;
        } else {
            bytes += fixedLine(line);
        }
        bytes += "\r\n";
    }

    // What follows the closing line, only when there is any: a card with nothing more is
    // written as earlier versions wrote it.
    const auto notWritten = [](const QString& what, const QString& value, const QString& why) {
        //: %1 is a field's label, such as Discord, or UID; %2 its value; %3 why.
        return Failure{Failure::ProfileValueNotSaved,
                       Words::tr("The %1 \"%2\" cannot be saved: %3. Nothing was saved.")
                           .arg(what, quoted(value, quotedName), why)};
    };
    const auto append = [&](const QString& label, const QString& value) {
        bytes += '|' + label.toUtf8() + "|\r\n" + escapedItem(value) + "\r\n";
    };
    for (const CardField& field : moreFields) {
        const QString& value = profile.*field.member;
        if (value.isEmpty())
            continue;
        const bool notes = field.member == &MemberProfile::notes;
        const QString label = QString::fromUtf16(field.label);
        if (const auto why = whyNotWritten(value, maxValueLength, notes ? u"\t\r\n" : u"\t"))
            return notWritten(label, value, *why);
        if (field.member == &MemberProfile::birthday && !isDate(value)) {
            return notWritten(label, value,
                              Words::tr("it is not a date; write it as 1999-04-23, or --04-23 "
                                        "without the year"));
        }
        append(label, value);
    }
    if (!profile.uid.isEmpty()) {
        if (const auto why = whyNotWritten(profile.uid, maxValueLength, u""))
            return notWritten(u"UID"_s, profile.uid, *why);
        append(u"UID"_s, profile.uid);
    }
    if (profile.kept.size() > maxKeptItems) {
        return Failure{Failure::ProfileValueNotSaved,
                       Words::tr("The card keeps more than %1 lines besides its fields. Nothing "
                                 "was saved.")
                           .arg(maxKeptItems)};
    }
    for (const CardItem& item : profile.kept) {
        if (!itemLabel.match(u'|' + item.label + u'|').hasMatch()) {
            return Failure{Failure::ProfileValueNotSaved,
                           Words::tr("The label \"%1\" cannot be saved: it cannot label an item. "
                                     "Nothing was saved.")
                               .arg(quoted(item.label, quotedName))};
        }
        if (const auto why = whyNotWritten(item.value, maxKeptBytes, u"\t"))
            return notWritten(item.label, item.value, *why);
        append(item.label, item.value);
    }
    if (bytes.size() > maxCardBytes()) {
        return Failure{Failure::ProfileValueNotSaved,
                       Words::tr("The card would take more than %1 MiB. Nothing was saved.")
                           .arg(maxCardBytes() / (1024 * 1024))};
    }
    return bytes;
}

namespace {

// The values the reader gives: the classic card, then what follows it. `file` says why a
// read failed, where the reader reads one.
Result<MemberProfile> readItems(ItemReader& reader, const QIODevice* file, const QString& path)
{
    const auto readError = [&] {
        return unreadable(shownPath(path), file ? file->errorString() : QString());
    };
    // Made only for a report: most reads need none.
    const auto where = [&] {
        return shownPath(path);
    };
    const auto notText = [&] {
        return Failure{Failure::ProfileNotText,
                       Words::tr("The profile %1 is not a text file.").arg(where())};
    };
    const auto tooLong = [&](int item) {
        //: %1 is a file; %2 a field's label, such as Clan Name, or "item 2".
        return Failure{Failure::ProfileValueTooLong,
                       Words::tr("In the profile %1, the %2 is longer than a box holds (%3 "
                                 "characters); nothing was loaded.")
                           .arg(where(), itemName(item), QString::number(maxValueLength))};
    };

    QList<QByteArray> items;
    items.reserve(itemCount);
    while (items.size() < itemCount) {
        ItemReader::Result item = reader.next();
        if (item.status == ItemReader::Status::Item) {
            if (item.bytes.contains('\0'))
                return notText();
            items.append(std::move(item.bytes));
            continue;
        }
        if (item.status == ItemReader::Status::ReadError)
            return readError();
        if (item.status == ItemReader::Status::TooLong)
            return item.bytes.contains('\0') ? notText() : tooLong(int(items.size()));
        break;
    }
    if (items.size() < itemCount) {
        //: %1 is a file; %2 how many items it holds; %3 how many a profile has.
        return Failure{
            Failure::ProfileTooShort,
            Words::tr("The profile %1 ends after %2 of its %3 items.")
                .arg(where(), QString::number(items.size()), QString::number(itemCount))};
    }

    const bool utf8 = std::all_of(items.cbegin(), items.cend(), [](const QByteArray& item) {
        return QByteArrayView(item).isValidUtf8();
    });
    MemberProfile profile;
    for (int i = 0; i < itemCount; ++i) {
        if (!layout[i].field)
            continue;
        QString value = utf8 ? decodeUtf8(items[i]) : decodeWindows1252(items[i]);
        if (value.size() > maxValueLength)
            return tooLong(i);
        profile.*layout[i].field->member = std::move(value);
    }

    // Then, label by label, what follows the closing line. Anything else there is not ours,
    // and ignored as earlier versions ignore it.
    reader.setMaxItemSize(2 * maxKeptBytes + 2);
    qsizetype further = 0, furtherBytes = 0;
    while (true) {
        const ItemReader::Result label = reader.next();
        if (label.status == ItemReader::Status::ReadError)
            return readError();
        if (label.status != ItemReader::Status::Item)
            break;
        const QRegularExpressionMatch labelled = itemLabel.match(decodeUtf8(label.bytes));
        if (!labelled.hasMatch())
            break;
        const ItemReader::Result item = reader.next();
        if (item.status == ItemReader::Status::ReadError)
            return readError();
        furtherBytes += label.bytes.size() + item.bytes.size();
        if (item.status == ItemReader::Status::TooLong || ++further > maxKeptItems + 16 ||
            furtherBytes > maxCardBytes()) {
            return Failure{Failure::ProfileValueTooLong,
                           Words::tr("The profile %1 holds more after its card than a card keeps; "
                                     "nothing was loaded.")
                               .arg(where())};
        }
        if (item.status != ItemReader::Status::Item)
            break;
        const QByteArray bytes = unescapedItem(item.bytes);
        if (!QByteArrayView(bytes).isValidUtf8() || bytes.contains('\0'))
            return notText();
        QString value = decodeUtf8(bytes);
        const QString name = labelled.captured(1);
        QString* field = nullptr;
        for (const CardField& more : moreFields) {
            if (name == QStringView(more.label) && (profile.*more.member).isEmpty())
                field = &(profile.*more.member);
        }
        if (name == u"UID"_s && profile.uid.isEmpty())
            field = &profile.uid;
        if (field && value.size() > maxValueLength)
            return tooLong(itemCount);
        if (field)
            *field = std::move(value);
        else
            profile.kept.append({name, std::move(value)});
    }
    return profile;
}

} // namespace

Result<MemberProfile> read(QIODevice& file, const QString& path)
{
    ItemReader reader(file, maxItemBytes);
    return readItems(reader, &file, path);
}

Result<MemberProfile> read(QByteArrayView bytes, const QString& path)
{
    ItemReader reader(bytes, maxItemBytes);
    return readItems(reader, nullptr, path);
}

qsizetype maxCardBytes()
{
    return 8 * 1024 * 1024;
}

bool isDate(const QString& text)
{
    static const QRegularExpression form(u"^(\\d{4}|--)-?(\\d{2})-?(\\d{2})$"_s);
    const QRegularExpressionMatch date = form.match(text);
    if (!date.hasMatch() || text.size() != (date.captured(1) == u"--"_s ? 7 : 10))
        return false;
    // Without a year, any day that some year has: the 29th of February too.
    const int year = date.captured(1) == u"--"_s ? 2000 : date.captured(1).toInt();
    return QDate(year, date.captured(2).toInt(), date.captured(3).toInt()).isValid();
}

bool isStartOfCard(QByteArrayView bytes)
{
    if (bytes.size() > maxCardBytes())
        return false;
    int line = 0;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf("\r\n");
        const bool whole = end >= 0;
        QByteArrayView text = whole ? bytes.first(end) : bytes;
        if (!whole && text.endsWith('\r'))
            text.chop(1); // its line end half written
        if (text.contains('\n') || text.contains('\0'))
            return false;
        if (line >= itemCount) {
            // A further label, then its value between double quotes, as the writer writes
            // them; each may be cut short.
            const bool label = (line - itemCount) % 2 == 0;
            if (text.size() > 2 * maxKeptBytes + 2)
                return false;
            if (label && whole && !itemLabel.match(decodeUtf8(text)).hasMatch())
                return false;
            if (label && !whole && !text.isEmpty() && !text.startsWith('|'))
                return false;
            if (!label && !text.isEmpty()) {
                if (!text.startsWith('"') || (whole && (text.size() < 2 || !text.endsWith('"'))))
                    return false;
                const QByteArrayView inside = text.sliced(1).chopped(whole ? 1 : 0);
                if (inside.contains('"') || !isCleanText(inside, whole, "\t"))
                    return false;
            }
        } else if (layout[line].field) {
            // A value as the writer writes it: UTF-8 that reads back as one item. Its end
            // may still be missing: then it is the start of such a value.
            if (text.size() > maxItemBytes - 1 || !isStartOfValue(text, whole))
                return false;
        } else {
            const QByteArray fixed = fixedLine(layout[line]);
            if (whole ? text != fixed : !fixed.startsWith(text))
                return false;
        }
        if (!whole)
            return true;
        bytes = bytes.sliced(end + 2);
        ++line;
    }
    // Ended with a whole line: before the closing line, or after a label, the card is not
    // all there; at the end of the classic card or of a further value, it may be.
    return line < itemCount || (line - itemCount) % 2 == 1;
}

} // namespace profile
