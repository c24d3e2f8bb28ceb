#include "CardText.h"

#include "ItemReader.h"
#include "program/ProgramVersion.h"
#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace profile {
namespace {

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
    return u"item %1"_s.arg(item + 1);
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
        return refused(u"it is longer than a box holds (%1 characters)"_s.arg(maxValueLength));
    if (value.contains(QChar(u'\0')))
        return refused(u"it holds a NUL character"_s);
    if (hasUnpairedSurrogate(value))
        return refused(u"it holds half a character"_s);
    if (value.contains(u'\n'))
        return refused(u"it holds a line break"_s);
    const QByteArray bytes = value.toUtf8();
    if (bytes.contains('"')) {
        QByteArray read = bytes;
        while (read.startsWith(' '))
            read.remove(0, 1);
        if (read.size() >= 2 && read.startsWith('"') && read.indexOf('"', 1) == read.size() - 1)
            read = read.sliced(1, read.size() - 2);
        if (itemsOf(bytes) == QList<QByteArray>{read})
            return bytes;
        return refused(u"it holds a double quote with a comma, a line end or text after it"_s);
    }
    const bool quoted = bytes.contains(',') || bytes.contains('\r') || bytes.startsWith(' ') ||
                        bytes.startsWith('\t');
    if (!quoted)
        return bytes;
    const QByteArray written = '"' + bytes + '"';
    if (itemsOf(written) == QList<QByteArray>{bytes})
        return written;
    return refused(u"it would not read back as one value"_s);
}

Failure unreadable(const QString& shownPath, const QString& reason)
{
    return {Failure::ProfileUnreadable,
            u"Could not read the profile %1: %2"_s.arg(shownPath, reason)};
}

// Whether a line is a value as the writer writes it, or, cut short, the start of one:
// UTF-8 (but for a character cut in two at its end), no control character but a tab or a CR,
// and one item, or the start of a value between quotes.
bool isStartOfValue(QByteArrayView text, bool whole)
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
    if (!complete.isValidUtf8())
        return false;
    for (const char c : complete) {
        if ((uchar(c) < 0x20 && c != '\t' && c != '\r') || c == 0x7F)
            return false;
    }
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
                return Failure{Failure::ProfileValueNotSaved,
                               u"The %1 \"%2\" cannot be saved so that it loads back as it was "
                               "typed: %3. Nothing was saved."_s.arg(itemName(i),
                                                                     quoted(value, quotedName),
                                                                     written.error().description)};
            }
            bytes += *written;
        } else {
            bytes += fixedLine(line);
        }
        bytes += "\r\n";
    }
    return bytes;
}

Result<MemberProfile> read(QIODevice& file, const QString& path)
{
    // Made only for a report: most reads need none.
    const auto where = [&] {
        return shownPath(path);
    };
    const auto notText = [&] {
        return Failure{Failure::ProfileNotText,
                       u"The profile %1 is not a text file."_s.arg(where())};
    };
    const auto tooLong = [&](int item) {
        return Failure{
            Failure::ProfileValueTooLong,
            u"In the profile %1, the %2 is longer than a box holds (%3 characters); "
            "nothing was loaded."_s.arg(where(), itemName(item), QString::number(maxValueLength))};
    };

    ItemReader reader(file, maxItemBytes);
    QList<QByteArray> items;
    while (items.size() < itemCount) {
        ItemReader::Result item = reader.next();
        if (item.status == ItemReader::Status::Item) {
            if (item.bytes.contains('\0'))
                return notText();
            items.append(std::move(item.bytes));
            continue;
        }
        if (item.status == ItemReader::Status::ReadError)
            return unreadable(where(), file.errorString());
        if (item.status == ItemReader::Status::TooLong)
            return item.bytes.contains('\0') ? notText() : tooLong(int(items.size()));
        break;
    }
    if (items.size() < itemCount) {
        return Failure{Failure::ProfileTooShort,
                       u"The profile %1 ends after %2 of its %3 items."_s.arg(
                           where(), QString::number(items.size()), QString::number(itemCount))};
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
    return profile;
}

qsizetype maxCardBytes()
{
    qsizetype bytes = 0;
    for (const Line& line : layout)
        bytes += (line.field ? maxItemBytes - 1 : fixedLine(line).size()) + 2;
    return bytes;
}

bool isStartOfCard(QByteArrayView bytes)
{
    if (bytes.size() > maxCardBytes())
        return false;
    int line = 0;
    while (!bytes.isEmpty()) {
        if (line == itemCount)
            return false; // the whole card, and more
        const qsizetype end = bytes.indexOf("\r\n");
        const bool whole = end >= 0;
        QByteArrayView text = whole ? bytes.first(end) : bytes;
        if (!whole && text.endsWith('\r'))
            text.chop(1); // its line end half written
        if (text.contains('\n') || text.contains('\0'))
            return false;
        if (layout[line].field) {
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
    return line < itemCount;
}

} // namespace profile
