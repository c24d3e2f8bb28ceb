#include "VCard.h"

#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace vcard {
namespace {

using Field = QString MemberProfile::*;

// The fields vCard has no property of its own for.
constexpr std::array<std::pair<const char*, Field>, 4> guildkeepProperties{{
    {"X-GUILDKEEP-CLAN-TAG", &MemberProfile::clanTag},
    {"X-GUILDKEEP-BOTS-NAME", &MemberProfile::botsName},
    {"X-GUILDKEEP-AGE", &MemberProfile::age},
    {"X-GUILDKEEP-LOCATION", &MemberProfile::location},
}};

// Properties read as one text each. X-AIM, X-MSN and X-YAHOO are what vCard 3.0 programs
// wrote before IMPP.
constexpr std::array<std::pair<const char*, Field>, 6> textProperties{{
    {"NICKNAME", &MemberProfile::username},
    {"TITLE", &MemberProfile::clanRank},
    {"EMAIL", &MemberProfile::email},
    {"X-AIM", &MemberProfile::aim},
    {"X-MSN", &MemberProfile::msn},
    {"X-YAHOO", &MemberProfile::yahoo},
}};

// The IMPP address schemes of the three messengers.
constexpr std::array<std::pair<const char*, Field>, 3> messengerSchemes{{
    {"aim", &MemberProfile::aim},
    {"msnim", &MemberProfile::msn},
    {"ymsgr", &MemberProfile::yahoo},
}};

// --- Writing

constexpr qsizetype foldAt = 75; // octets on a line, its CR LF aside

QByteArray escaped(const QString& value)
{
    QString text;
    text.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' || c == u',' || c == u';') {
            text += u'\\';
            text += c;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n')
                ++i;
            text += u"\\n"_s;
        } else {
            text += c;
        }
    }
    return text.toUtf8();
}

void appendFolded(QByteArray& out, QByteArrayView line)
{
    qsizetype room = foldAt;
    while (line.size() > room) {
        qsizetype cut = room;
        while ((uchar(line[cut]) & 0xC0) == 0x80) // never inside a UTF-8 sequence
            --cut;
        out += line.first(cut);
        out += "\r\n ";
        line = line.sliced(cut);
        room = foldAt - 1; // the leading space counts
    }
    out += line;
    out += "\r\n";
}

void appendText(QByteArray& out, const char* name, const QString& value)
{
    if (!value.isEmpty())
        appendFolded(out, name + QByteArray(":") + escaped(value));
}

// --- Reading

// The physical lines of a file, each ended by CR LF, LF or CR.
class PhysicalLines {
public:
    explicit PhysicalLines(QByteArrayView bytes)
        : bytes_(bytes)
    {
    }

    bool atEnd() const { return at_ >= bytes_.size(); }
    bool nextIsFolded() const { return !atEnd() && (bytes_[at_] == ' ' || bytes_[at_] == '\t'); }
    qsizetype nextNumber() const { return number_ + 1; }

    QByteArrayView next()
    {
        const qsizetype start = at_;
        qsizetype end = start;
        while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r')
            ++end;
        at_ = end;
        if (at_ < bytes_.size()) {
            const bool carriageReturn = bytes_[at_++] == '\r';
            if (carriageReturn && at_ < bytes_.size() && bytes_[at_] == '\n')
                ++at_;
        }
        ++number_;
        return bytes_.sliced(start, end - start);
    }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
    qsizetype number_ = 0;
};

// A content line taken apart: [group "."] name *(";" parameter) ":" value.
struct Property {
    QByteArray name; // upper case, without its group
    QByteArray value;
    bool quotedPrintable = false;
};

std::optional<Property> parsed(QByteArrayView line)
{
    const qsizetype size = line.size();
    qsizetype at = 0;
    while (at < size && line[at] != ';' && line[at] != ':')
        ++at;
    Property property;
    property.name = line.first(at).toByteArray().toUpper();
    if (const qsizetype dot = property.name.lastIndexOf('.'); dot >= 0)
        property.name.remove(0, dot + 1);
    while (at < size && line[at] == ';') {
        const qsizetype start = ++at;
        bool inQuotes = false; // a quoted parameter value may hold ":" and ";"
        while (at < size && (inQuotes || (line[at] != ';' && line[at] != ':'))) {
            if (line[at] == '"')
                inQuotes = !inQuotes;
            ++at;
        }
        // ENCODING=QUOTED-PRINTABLE, or in 2.1 the bare type
        QByteArray parameter = line.sliced(start, at - start).toByteArray().toUpper();
        if (parameter.startsWith("ENCODING="))
            parameter.remove(0, 9);
        parameter.replace('"', QByteArrayView());
        property.quotedPrintable = property.quotedPrintable || parameter == "QUOTED-PRINTABLE";
    }
    if (at >= size)
        return std::nullopt; // no value: a blank line, or stray text
    property.value = line.sliced(at + 1).toByteArray();
    return property;
}

bool namesCard(const QByteArray& value)
{
    return value.trimmed().toUpper() == "VCARD";
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Soft line breaks are gone already: the lines were joined where they stood.
QByteArray fromQuotedPrintable(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
            hexDigit(text[i + 2]) >= 0) {
            bytes += char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// An unknown escape is kept as it stands: older programs wrote "\:" and Windows paths.
QByteArray unescaped(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'n' || next == 'N')) {
            bytes += '\n';
            ++i;
        } else if (text[i] == '\\' && (next == '\\' || next == ',' || next == ';')) {
            bytes += next;
            ++i;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// The components of a structured value, split at each ";" that is not escaped.
QList<QByteArray> components(QByteArrayView text)
{
    QList<QByteArray> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == ';') {
            parts.append(unescaped(text.sliced(start, i - start)));
            start = i + 1;
        }
    }
    parts.append(unescaped(text.sliced(start)));
    return parts;
}

// How a property's value becomes a field's text.
enum class Kind { Text, Components, Address };

// A property kept until its card's version is known.
struct Value {
    QByteArray name;
    QByteArray bytes;
    bool quotedPrintable = false;
    qsizetype line = 0;
    Kind kind = Kind::Text;
};

struct Card {
    qsizetype beginLine = 0;
    qsizetype nonUtf8Line = 0; // the first, or 0
    std::optional<Value> version, fn, n;
    QList<std::pair<Field, Value>> fields; // the first property for each
};

// The scheme of a messenger's IMPP address, or none.
Field messengerField(const QByteArray& address)
{
    const QByteArray scheme = address.first(std::max<qsizetype>(address.indexOf(':'), 0)).toLower();
    for (const auto& [name, field] : messengerSchemes)
        if (scheme == name)
            return field;
    return nullptr;
}

class Reader {
public:
    explicit Reader(const QString& fileName)
        : fileName_(fileName)
    {
    }

    Result<QList<MemberProfile>> read(QByteArrayView bytes);

private:
    std::optional<Failure> take(QByteArrayView line, qsizetype number);
    void keep(Property property, qsizetype number);
    std::optional<Failure> finishCard();
    Result<QString> text(const Value& value, bool version4) const;
    Failure refused(const QString& why) const;

    QString fileName_;
    QList<MemberProfile> cards_;
    std::optional<Card> card_;
};

Failure Reader::refused(const QString& why) const
{
    return {Failure::ImportFileRefused,
            u"The file %1 cannot be imported: %2"_s.arg(quoted(fileName_, quotedName), why)};
}

Result<QList<MemberProfile>> Reader::read(QByteArrayView bytes)
{
    if (bytes.size() > maxFileBytes)
        return refused(u"it is larger than %1 MiB."_s.arg(maxFileBytes / (1024 * 1024)));

    PhysicalLines lines(bytes);
    while (!lines.atEnd()) {
        const qsizetype number = lines.nextNumber();
        QByteArray line = lines.next().toByteArray();
        if (line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3); // files joined together keep each one's byte-order mark
        std::optional<bool> quotedPrintable;
        while (!lines.atEnd()) {
            // A quoted-printable value goes on after a "=" at the end of its line.
            if (line.endsWith('=')) {
                if (!quotedPrintable) {
                    const std::optional<Property> property = parsed(line);
                    quotedPrintable = property && property->quotedPrintable;
                }
                if (*quotedPrintable) {
                    line.chop(1);
                    line += lines.next();
                    continue;
                }
            }
            if (!lines.nextIsFolded())
                break;
            line += lines.next().sliced(1);
        }
        if (line.size() > maxLineBytes)
            return refused(u"line %1 is longer than %2 bytes."_s.arg(number).arg(maxLineBytes));
        if (std::optional<Failure> failure = take(line, number))
            return *failure;
    }
    if (card_) {
        return refused(
            u"the card that begins on line %1 has no END:VCARD."_s.arg(card_->beginLine));
    }
    if (cards_.isEmpty())
        return refused(u"it holds no card."_s);
    return cards_;
}

std::optional<Failure> Reader::take(QByteArrayView line, qsizetype number)
{
    std::optional<Property> property = parsed(line);
    if (!property)
        return std::nullopt;
    if (property->name == "BEGIN" && namesCard(property->value)) {
        if (card_) {
            return refused(
                u"line %1 begins a card inside the card that begins on line %2."_s.arg(number).arg(
                    card_->beginLine));
        }
        if (cards_.size() >= maxCards)
            return refused(u"it holds more than %1 cards (line %2)."_s.arg(maxCards).arg(number));
        card_.emplace();
        card_->beginLine = number;
        return std::nullopt;
    }
    if (property->name == "END" && namesCard(property->value)) {
        if (!card_)
            return refused(u"line %1 ends a card that was never begun."_s.arg(number));
        return finishCard();
    }
    if (!card_)
        return std::nullopt; // text between cards
    if (card_->nonUtf8Line == 0 && !line.isValidUtf8())
        card_->nonUtf8Line = number;
    keep(std::move(*property), number);
    return std::nullopt;
}

// Only the first of each is read, so a card holds no more than a few values however long.
void Reader::keep(Property property, qsizetype number)
{
    Value value{property.name, std::move(property.value), property.quotedPrintable, number};
    const auto keepFirst = [&](std::optional<Value>& slot) {
        if (!slot)
            slot = std::move(value);
    };
    const auto keepField = [&](Field field, Kind kind) {
        for (const auto& kept : std::as_const(card_->fields))
            if (kept.first == field)
                return;
        value.kind = kind;
        card_->fields.append({field, std::move(value)});
    };

    const QByteArray& name = value.name;
    if (name == "VERSION")
        return keepFirst(card_->version);
    if (name == "FN")
        return keepFirst(card_->fn);
    if (name == "N")
        return keepFirst(card_->n);
    if (name == "ORG")
        return keepField(&MemberProfile::clanName, Kind::Components);
    if (name == "IMPP") {
        if (const Field field = messengerField(value.bytes))
            keepField(field, Kind::Address);
        return;
    }
    for (const auto& [propertyName, field] : textProperties)
        if (name == propertyName)
            return keepField(field, Kind::Text);
    for (const auto& [propertyName, field] : guildkeepProperties)
        if (name == propertyName)
            return keepField(field, Kind::Text);
}

// Version 4.0 is UTF-8 throughout; older cards were written in whatever the system used.
QString decoded(const QByteArray& bytes, bool version4)
{
    return version4 ? decodeUtf8(bytes) : decodeText(bytes);
}

QByteArray valueBytes(const Value& value)
{
    return value.quotedPrintable ? fromQuotedPrintable(value.bytes) : value.bytes;
}

Result<QString> Reader::text(const Value& value, bool version4) const
{
    const QByteArray bytes = valueBytes(value);
    QByteArray raw;
    if (value.kind == Kind::Text) {
        raw = unescaped(bytes);
    } else if (value.kind == Kind::Components) {
        QList<QByteArray> parts = components(bytes);
        while (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast(); // "ORG:Company;" names one organisation
        raw = parts.join(';');
    } else {
        raw = QByteArray::fromPercentEncoding(bytes.sliced(bytes.indexOf(':') + 1));
    }
    // Decoded from quoted-printable or percent-encoding, a 4.0 value is still UTF-8.
    if (version4 && !raw.isValidUtf8()) {
        return refused(u"the %1 on line %2 is not UTF-8 text once decoded, as a version 4.0 "
                       "card must be."_s.arg(QString::fromLatin1(value.name))
                           .arg(value.line));
    }
    // An address is exactly the bytes given, a mark at the start included, as the writer
    // encoded them.
    QString text = value.kind == Kind::Address
                       ? (raw.isValidUtf8() ? decodeUtf8(raw) : decodeWindows1252(raw))
                       : decoded(raw, version4);
    // A card's value holds a line break as a CR, the one its file can keep.
    text.replace(u"\r\n"_s, u"\r"_s).replace(u'\n', u'\r');
    if (text.size() > profile::maxValueLength) {
        return refused(u"the %1 on line %2 is longer than %3 characters."_s
                           .arg(QString::fromLatin1(value.name))
                           .arg(value.line)
                           .arg(profile::maxValueLength));
    }
    return text;
}

std::optional<Failure> Reader::finishCard()
{
    Card card = std::move(*card_);
    card_.reset();
    if (!card.version) {
        return refused(u"the card that begins on line %1 gives no VERSION."_s.arg(card.beginLine));
    }
    const QByteArray version = card.version->bytes.trimmed();
    if (version != "4.0" && version != "3.0" && version != "2.1") {
        return refused(u"line %1 gives version %2; only 3.0 and 4.0 are read."_s.arg(
            QString::number(card.version->line), quoted(decodeText(version), quotedName)));
    }
    const bool version4 = version == "4.0";
    if (version4 && card.nonUtf8Line != 0) {
        return refused(
            u"line %1 is not UTF-8 text, as a version 4.0 card must be."_s.arg(card.nonUtf8Line));
    }

    MemberProfile profile;
    for (const auto& [field, value] : std::as_const(card.fields)) {
        Result<QString> read = text(value, version4);
        if (!read)
            return read.error();
        profile.*field = *std::move(read);
    }

    QString fullName;
    if (card.fn) {
        Result<QString> read = text(*card.fn, version4);
        if (!read)
            return read.error();
        fullName = *std::move(read);
    }
    if (fullName.isEmpty() && card.n) {
        // The name's parts in reading order: prefix, given, additional, family, suffix.
        const QByteArray bytes = valueBytes(*card.n);
        if (version4 && !bytes.isValidUtf8()) {
            return refused(u"the N on line %1 is not UTF-8 text once decoded, as a version 4.0 "
                           "card must be."_s.arg(card.n->line));
        }
        const QList<QByteArray> parts = components(bytes);
        QStringList names;
        for (const qsizetype part : {3, 1, 2, 0, 4}) {
            if (part < parts.size() && !parts[part].isEmpty())
                names.append(decoded(parts[part], version4));
        }
        fullName = names.join(u' ').replace(u"\r\n"_s, u"\r"_s).replace(u'\n', u'\r');
        if (fullName.size() > profile::maxValueLength) {
            return refused(u"the N on line %1 is longer than %2 characters."_s.arg(card.n->line)
                               .arg(profile::maxValueLength));
        }
    }
    // FN is also the name shown for a card without a real name: then it is the user name.
    if (card.n || fullName != profile.username)
        profile.realName = fullName;
    cards_.append(std::move(profile));
    return std::nullopt;
}

} // namespace

QByteArray write(const QList<MemberProfile>& cards)
{
    QByteArray out;
    for (const MemberProfile& card : cards) {
        out += "BEGIN:VCARD\r\nVERSION:4.0\r\n";
        // FN is required: the user name stands in for a real name, and N tells which it is.
        appendFolded(out, "FN:" + escaped(card.realName.isEmpty() ? card.username : card.realName));
        if (!card.realName.isEmpty())
            appendFolded(out, "N:;" + escaped(card.realName) + ";;;");
        appendText(out, "NICKNAME", card.username);
        appendText(out, "ORG", card.clanName);
        appendText(out, "TITLE", card.clanRank);
        appendText(out, "EMAIL", card.email);
        for (const auto& [scheme, field] : messengerSchemes) {
            const QString& address = card.*field;
            if (!address.isEmpty())
                appendFolded(out, "IMPP:" + QByteArray(scheme) + ':' +
                                      address.toUtf8().toPercentEncoding("@"));
        }
        for (const auto& [name, field] : guildkeepProperties)
            appendText(out, name, card.*field);
        out += "END:VCARD\r\n";
    }
    return out;
}

Result<QList<MemberProfile>> read(const QByteArray& bytes, const QString& fileName)
{
    return Reader(fileName).read(bytes);
}

} // namespace vcard
