#include "VCard.h"

#include "profile/CardStore.h"
#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <QCoreApplication>
#include <QDate>
#include <QIODevice>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace vcard {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(VCard)
};

using Field = QString MemberProfile::*;

// --- Which property holds which field

// Fields vCard has no property for, in properties of our own.
constexpr std::array<std::pair<const char*, Field>, 4> guildkeepProperties{{
    {"X-GUILDKEEP-CLAN-TAG", &MemberProfile::clanTag},
    {"X-GUILDKEEP-BOTS-NAME", &MemberProfile::botsName},
    {"X-GUILDKEEP-AGE", &MemberProfile::age},
    {"X-GUILDKEEP-LOCATION", &MemberProfile::location},
}};

// Messenger accounts as IMPP addresses, by their schemes; X-AIM, X-MSN and X-YAHOO are what
// vCard 3.0 programs wrote before IMPP.
struct Messenger {
    const char* scheme;
    const char* olderProperty;
    Field field;
};
constexpr std::array<Messenger, 4> messengers{{
    {"aim", "X-AIM", &MemberProfile::aim},
    {"msnim", "X-MSN", &MemberProfile::msn},
    {"ymsgr", "X-YAHOO", &MemberProfile::yahoo},
    {"steam", nullptr, &MemberProfile::steam},
}};

// The gaming accounts without an address scheme of their own, as social profiles:
// X-SOCIALPROFILE with the service as its TYPE, as address books write them, or the
// SOCIALPROFILE of RFC 9554 with its SERVICE-TYPE.
struct Service {
    const char* type; // as written
    std::array<const char*, 2> alsoRead;
    Field field;
};
constexpr std::array<Service, 6> services{{
    {"discord", {"discordapp", nullptr}, &MemberProfile::discord},
    {"battlenet", {"battle.net", "blizzard"}, &MemberProfile::battleNet},
    {"xbox", {"xboxlive", nullptr}, &MemberProfile::xbox},
    {"playstation", {"psn", "playstationnetwork"}, &MemberProfile::playStation},
    {"twitch", {nullptr, nullptr}, &MemberProfile::twitch},
    {"steam", {nullptr, nullptr}, &MemberProfile::steam},
}};

// The label a field's own property line is kept under, when it says more than the field:
// "vCard E-Mail". Lines no field holds are kept as "vCard".
const QString keptLine = u"vCard"_s;
QString sourceLabel(const QString& fieldLabel)
{
    return keptLine + u' ' + fieldLabel;
}

const QUuid uidNamespace(u"{4b9f0d6e-3c1a-5e27-9a84-7d2c61e0b5f3}"_s);

// --- Text in values

// The value without the control characters no card holds; without line breaks too unless
// `lineBreaks` are kept.
QString withoutControls(const QString& value, bool* dropped, bool lineBreaks = true)
{
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        const bool lineBreak = c == u'\r' || c == u'\n';
        const bool control = (c.unicode() < 0x20 && c != u'\t' && (!lineBreak || !lineBreaks)) ||
                             c.unicode() == 0x7F;
        if (control)
            *dropped = true;
        else
            text += c;
    }
    return text;
}

// A value as vCard escapes it; each line break as "\n".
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

// The parts of a value split at each `separator` that is not escaped; still escaped.
QList<QByteArray> split(QByteArrayView text, char separator)
{
    QList<QByteArray> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == separator) {
            parts.append(text.sliced(start, i - start).toByteArray());
            start = i + 1;
        }
    }
    parts.append(text.sliced(start).toByteArray());
    return parts;
}

// A card holds a line break as a CR, the one its file can keep.
QString withCarriageReturns(QString text)
{
    return text.replace(u"\r\n"_s, u"\r"_s).replace(u'\n', u'\r');
}

// Leaves out the control characters no card can hold (a tab and line breaks it can);
// whether there were any. Bytes of UTF-8 and of the older character sets alike.
bool dropControls(QByteArray& bytes)
{
    const qsizetype before = bytes.size();
    bytes.removeIf([](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
    });
    return bytes.size() != before;
}

// --- A contact's properties, made readable

// What a property's value is, once its coding and character set are undone: the bytes of
// its text in UTF-8, still escaped as vCard escapes text. Why not, when it cannot be read.
struct Decoded {
    QByteArray text;
    QString problem;
    bool hadControls = false;
};

Decoded decodedText(const Property& property, bool version4)
{
    QByteArray bytes = property.value;
    if (property.parameterValues("ENCODING").contains("QUOTED-PRINTABLE"))
        bytes = fromQuotedPrintable(bytes);
    if (version4) {
        if (!bytes.isValidUtf8()) {
            return {{},
                    //: %1 is the name of a vCard property, such as TEL; %2 a line number.
                    Words::tr("its %1 on line %2 is not UTF-8 text, as a version 4.0 card must be")
                        .arg(QString::fromLatin1(property.name))
                        .arg(property.line)};
        }
        return {bytes, {}};
    }
    const QByteArray charset = property.parameter("CHARSET");
    if (charset.isEmpty())
        return {decodeText(bytes).toUtf8(), {}};
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        return {{},
                //: %1 is the name of a vCard property, such as TEL; %2 a line number; %3 the
                //: character set's name.
                Words::tr("its %1 on line %2 is in a character set this program does not know, "
                          "\"%3\"")
                    .arg(QString::fromLatin1(property.name))
                    .arg(property.line)
                    .arg(quoted(QString::fromLatin1(charset), quotedName))};
    }
    return {QString(decoder.decode(bytes)).toUtf8(), {}};
}

Decoded decodedValue(const Property& property, bool version4)
{
    Decoded decoded = decodedText(property, version4);
    decoded.hadControls = dropControls(decoded.text);
    return decoded;
}

// The picture kinds a photo may be, by the media types vCard names them with.
QByteArray mediaType(QByteArrayView type)
{
    const QByteArray upper = type.toByteArray().toUpper();
    if (upper == "JPEG" || upper == "JPG" || upper == "IMAGE/JPEG")
        return "image/jpeg";
    if (upper == "PNG" || upper == "IMAGE/PNG")
        return "image/png";
    if (upper == "GIF" || upper == "IMAGE/GIF")
        return "image/gif";
    if (upper == "PGP" || upper == "APPLICATION/PGP-KEYS")
        return "application/pgp-keys";
    if (upper.contains('/'))
        return type.toByteArray().toLower();
    return "application/octet-stream";
}

// The bytes an inline value holds: coded as base64 (3.0 "ENCODING=b", 2.1 "BASE64") or a
// data address; nothing when it holds none. Base64 that cannot be decoded gives no bytes,
// and sets `unreadable`.
std::optional<QByteArray> inlineData(const Property& property, bool* unreadable = nullptr)
{
    const auto bytesOf = [unreadable](const QByteArray::FromBase64Result& decoded) {
        if (!decoded && unreadable)
            *unreadable = true;
        return decoded ? *decoded : QByteArray();
    };
    const QList<QByteArray> encoding = property.parameterValues("ENCODING");
    if (encoding.contains("B") || encoding.contains("BASE64")) {
        return bytesOf(QByteArray::fromBase64Encoding(
            QByteArray(property.value).replace(' ', QByteArray()).replace('\t', QByteArray()),
            QByteArray::AbortOnBase64DecodingErrors));
    }
    if (property.value.startsWith("data:")) {
        const qsizetype comma = property.value.indexOf(',');
        if (comma < 0)
            return QByteArray();
        const QByteArrayView head = QByteArrayView(property.value).sliced(5, comma - 5);
        const QByteArrayView data = QByteArrayView(property.value).sliced(comma + 1);
        if (head.endsWith(";base64")) {
            return bytesOf(QByteArray::fromBase64Encoding(data.toByteArray(),
                                                          QByteArray::AbortOnBase64DecodingErrors));
        }
        return QByteArray::fromPercentEncoding(data.toByteArray());
    }
    return std::nullopt;
}

// A property as a card keeps it: as vCard 4.0 writes it. A 4.0 line stays as it came; an
// older one has its text in UTF-8 with no CHARSET, inline data as a data address, and
// "TYPE=pref" as "PREF=1". `data` is what inlineData gives for it.
QByteArray normalized(Property property, const QByteArray& rawLine, bool version4,
                      const QByteArray& decodedText, const std::optional<QByteArray>& data)
{
    // Quoted-printable is undone in any version: written as it came, its soft line break
    // would take the line after it.
    const bool quotedPrintable = property.parameterValues("ENCODING").contains("QUOTED-PRINTABLE");
    if (version4 && !quotedPrintable)
        return rawLine;
    if (data && !quotedPrintable) {
        QByteArray type = property.parameter("TYPE");
        for (const QByteArray& value : property.parameterValues("TYPE")) {
            if (mediaType(value) != "application/octet-stream")
                type = value;
        }
        property.value = "data:" + mediaType(type) + ";base64," + data->toBase64();
        property.removeParameter("TYPE");
    } else {
        // Line breaks a quoted-printable value held as they are, escaped as 4.0 escapes them.
        QByteArray text = decodedText;
        text.replace("\r\n", "\\n").replace('\n', "\\n").replace('\r', "\\n");
        property.value = text;
    }
    property.removeParameter("ENCODING");
    property.removeParameter("CHARSET");
    QList<QByteArray> types = property.parameterValues("TYPE");
    if (types.removeAll("PREF") > 0) {
        property.removeParameter("TYPE");
        if (!types.isEmpty())
            property.parameters.append(Parameter{"TYPE", types.join(',').toLower()});
        property.parameters.append(Parameter{"PREF", "1"});
    }
    return property.text();
}

// How much a property is preferred: PREF (1 first), "TYPE=pref" as 1; none last.
int preference(const Property& property)
{
    bool number = false;
    const int pref = property.parameter("PREF").toInt(&number);
    if (number)
        return pref;
    return property.parameterValues("TYPE").contains("PREF") ? 1 : 1000;
}

// A birthday as the card keeps it: "1999-04-23", or "--04-23" without the year; empty when
// the value is no date.
QString birthdayOf(const QString& value)
{
    static const QRegularExpression date(
        u"^(\\d{4}|--)-?(\\d{2})-?(\\d{2})(T.*)?$"_s); // basic or extended, a time after it
    const QRegularExpressionMatch match = date.match(value.trimmed());
    if (!match.hasMatch())
        return {};
    const QString year = match.captured(1);
    const QString birthday =
        (year == u"--"_s ? year : year + u'-') + match.captured(2) + u'-' + match.captured(3);
    return profile::isDate(birthday) ? birthday : QString();
}

QString nameFor(const QString& realName)
{
    // Address books sort by the family name: the last word of the real name.
    const QString name = realName.trimmed();
    const qsizetype space = name.lastIndexOf(u' ');
    if (space < 0)
        return u";"_s + decodeUtf8(escaped(name)) + u";;;"_s;
    return decodeUtf8(escaped(name.sliced(space + 1))) + u';' +
           decodeUtf8(escaped(name.first(space))) + u";;;"_s;
}

// Whether the item is an address book's line of that property, kept as it came.
bool isKept(const CardItem& item, QByteArrayView property)
{
    if (item.label != keptLine)
        return false;
    const std::optional<Property> line = parse(item.value.toUtf8(), 0);
    return line && line->name == property;
}

QByteArray messengerAddress(const char* scheme, const QString& address)
{
    return QByteArray(scheme) + ':' + address.toUtf8().toPercentEncoding("@");
}

} // namespace

void forgetOldName(MemberProfile& card, const QString& before)
{
    if (card.realName != before)
        card.kept.removeIf([](const CardItem& item) { return isKept(item, "N"); });
}

QString uidOf(const MemberProfile& card)
{
    if (!card.uid.isEmpty())
        return card.uid;
    // Of the user name as it goes out, so that it comes back with the same.
    bool dropped = false;
    const QString username = withoutControls(card.username, &dropped);
    return u"urn:uuid:"_s + QUuid::createUuidV5(uidNamespace, username.toCaseFolded())
                                .toString(QUuid::WithoutBraces);
}

QByteArray write(const MemberProfile& card, const QByteArray& photo, QStringList* lost,
                 PhotoForm photoForm)
{
    bool dropped = false;
    QStringList losing;
    // A value that goes out as it stands, unescaped (`oneLine`), loses its line breaks too:
    // one in it, which a card's file can hold though a save refuses it, would begin a line of
    // its own in the vCard.
    const auto text = [&](const QString& value, const QString& field, bool oneLine = false) {
        bool here = false;
        QString clean = withoutControls(value, &here, !oneLine);
        if (here && !losing.contains(field))
            losing.append(field);
        dropped = dropped || here;
        return clean;
    };
    const auto oneLine = [&](const QString& value, const QString& field) {
        return text(value, field, true);
    };
    const auto label = [](Field field) {
        for (const CardField& each : allFields)
            if (each.member == field)
                return QString::fromUtf16(each.label);
        return QString();
    };
    // The line a field came in, with its group and parameters: kept to go out so again.
    const auto source = [&](Field field) -> std::optional<Property> {
        const QString wanted = sourceLabel(label(field));
        for (const CardItem& item : card.kept)
            if (item.label == wanted)
                return parse(oneLine(item.value, label(field)).toUtf8(), 0);
        return std::nullopt;
    };
    QByteArray out = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
    const auto put = [&](Field field, const QByteArray& name, const QByteArray& value) {
        std::optional<Property> line = source(field);
        if (!line)
            line = Property{{}, name, {}, {}, 0};
        line->value = value;
        appendFolded(out, line->text());
    };
    const auto putText = [&](Field field, const QByteArray& name) {
        const QString value = card.*field;
        if (!value.isEmpty())
            put(field, name, escaped(text(value, label(field))));
    };
    // A list or structured value keeps what else it held: the field is its first part.
    const auto putFirstOf = [&](Field field, const QByteArray& name, char separator) {
        const QString value = card.*field;
        if (value.isEmpty())
            return;
        QList<QByteArray> parts;
        if (const std::optional<Property> line = source(field))
            parts = split(line->value, separator);
        if (parts.isEmpty())
            parts.append(QByteArray());
        parts[0] = escaped(text(value, label(field)));
        put(field, name, parts.join(separator));
    };

    appendFolded(out, "UID:" + escaped(uidOf(card)));
    appendFolded(out, "FN:" + escaped(text(card.realName.isEmpty() ? card.username : card.realName,
                                           label(&MemberProfile::realName))));
    const bool keptName = std::any_of(card.kept.cbegin(), card.kept.cend(),
                                      [&](const CardItem& item) { return isKept(item, "N"); });
    // N tells that FN is a real name, not the user name standing in for one: without a
    // real name, an address book's N goes too.
    if (!keptName && !card.realName.isEmpty())
        appendFolded(out,
                     "N:" + nameFor(text(card.realName, label(&MemberProfile::realName))).toUtf8());
    putFirstOf(&MemberProfile::username, "NICKNAME", ',');
    putFirstOf(&MemberProfile::clanName, "ORG", ';');
    putText(&MemberProfile::clanRank, "TITLE");
    putText(&MemberProfile::email, "EMAIL");
    putText(&MemberProfile::phone, "TEL");
    for (const Messenger& messenger : messengers) {
        const QString address = text(card.*messenger.field, label(messenger.field));
        if (address.isEmpty())
            continue;
        // As it came: an IMPP address, or the plain text of an older property (X-AIM).
        const std::optional<Property> line = source(messenger.field);
        put(messenger.field, "IMPP",
            line && line->name != "IMPP" ? escaped(address)
                                         : messengerAddress(messenger.scheme, address));
    }
    for (const Service& service : services) {
        if (service.field == &MemberProfile::steam)
            continue; // an address of its own
        const QString account = card.*service.field;
        if (account.isEmpty())
            continue;
        std::optional<Property> line = source(service.field);
        if (!line)
            line = Property{{}, "X-SOCIALPROFILE", {{"TYPE", service.type}}, {}, 0};
        line->value = escaped(text(account, label(service.field)));
        appendFolded(out, line->text());
    }
    if (!card.birthday.isEmpty()) {
        QString basic = oneLine(card.birthday, label(&MemberProfile::birthday));
        put(&MemberProfile::birthday, "BDAY",
            basic.remove(u'-')
                .prepend(card.birthday.startsWith(u"--"_s) ? u"--"_s : u""_s)
                .toUtf8());
    }
    putText(&MemberProfile::notes, "NOTE");
    if (!photo.isEmpty()) {
        const QByteArray kind = profile::photoKind(photo).toLatin1();
        if (photoForm == PhotoForm::Base64)
            appendFolded(out, "PHOTO;ENCODING=b;TYPE=" + (kind == "jpg" ? "JPEG" : kind.toUpper()) +
                                  ':' + photo.toBase64());
        else
            appendFolded(out, "PHOTO:data:" + mediaType(kind) + ";base64," + photo.toBase64());
    }
    for (const auto& [name, field] : guildkeepProperties)
        putText(field, name);
    // Location as an address's locality too, unless the card kept addresses of its own.
    const bool keptAddress = std::any_of(card.kept.cbegin(), card.kept.cend(),
                                         [&](const CardItem& item) { return isKept(item, "ADR"); });
    if (!keptAddress && !card.location.isEmpty())
        appendFolded(
            out, "ADR:;;;" + escaped(text(card.location, label(&MemberProfile::location))) + ";;;");
    for (const CardItem& item : card.kept) {
        if (item.label == keptLine && (!card.realName.isEmpty() || !isKept(item, "N")))
            appendFolded(out, oneLine(item.value, u"vCard"_s).toUtf8());
    }
    out += "END:VCARD\r\n";
    if (lost && dropped)
        lost->append(losing);
    return out;
}

Reader::Reader(QIODevice& device)
    : lines_(device)
{
}

std::optional<Contact> Reader::next()
{
    // From a BEGIN of a card, its lines up to its END. The next BEGIN, or the end of the
    // file, before it refuses it: the cards after it are read as ever.
    QList<Line> lines;
    QString refused;
    notLines_ = 0;
    bool inCard = std::exchange(begun_, false);
    qsizetype position = inCard ? ++position_ : 0;
    while (const std::optional<LineReader::Line> line = lines_.next()) {
        if (line->tooLong) {
            if (inCard && refused.isEmpty())
                refused = Words::tr("its line %1 is longer than %2 MiB")
                              .arg(line->number)
                              .arg(maxLineBytes / (1024 * 1024));
            continue;
        }
        QByteArray text = line->text;
        const bool hadControls = dropControls(text);
        std::optional<Property> property = parse(text, line->number);
        if (!property) {
            if (inCard && !text.trimmed().isEmpty() && notLines_++ == 0)
                firstNotLine_ = line->number;
            continue;
        }
        const QByteArray value = property->value.trimmed().toUpper();
        if (property->name == "BEGIN" && value == "VCARD") {
            if (inCard) {
                begun_ = true;
                return finish(
                    position, std::move(lines),
                    Words::tr("it has no END:VCARD before the card that begins on line %1")
                        .arg(line->number));
            }
            inCard = true;
            position = ++position_;
            notLines_ = 0;
            continue;
        }
        if (!inCard)
            continue; // text between cards, or the END of none
        if (property->name == "END" && value == "VCARD")
            return finish(position, std::move(lines), refused);
        if (lines.size() >= 10'000) {
            if (refused.isEmpty())
                refused = Words::tr("it has more than 10,000 lines");
            continue;
        }
        lines.append({std::move(*property), text, hadControls});
    }
    if (inCard)
        return finish(position, std::move(lines),
                      Words::tr("it has no END:VCARD before the end of the file"));
    return std::nullopt;
}

Contact Reader::finish(qsizetype position, QList<Line> lines, QString refused)
{
    Contact contact;
    contact.position = position;
    // What to call it in a report, however else it fares.
    for (const QByteArray name : {"NICKNAME", "FN", "EMAIL"}) {
        for (const Line& line : lines) {
            if (contact.name.isEmpty() && line.property.name == name)
                contact.name =
                    decodeUtf8(unescaped(split(line.property.value, ',').first())).trimmed();
        }
    }
    const auto refuse = [&](const QString& why) {
        contact.refused = why;
        return contact;
    };
    if (!refused.isEmpty())
        return refuse(refused);
    if (notLines_ > 0) {
        //: %1 is the number of the first such line.
        contact.lost.append(Words::tr("%Ln line(s) that are no vCard lines, the first its line %1",
                                      nullptr, int(notLines_))
                                .arg(firstNotLine_));
    }
    const auto version = std::find_if(lines.cbegin(), lines.cend(), [](const Line& line) {
        return line.property.name == "VERSION";
    });
    if (version == lines.cend())
        return refuse(Words::tr("it gives no VERSION"));
    const QByteArray number = version->property.value.trimmed();
    if (number != "4.0" && number != "3.0" && number != "2.1") {
        return refuse(Words::tr("its line %1 gives version %2; only 2.1, 3.0 and 4.0 are read")
                          .arg(QString::number(version->property.line),
                               quoted(decodeText(number), quotedName)));
    }
    const bool version4 = number == "4.0";
    if (version4) {
        for (const Line& line : lines) {
            if (!line.raw.isValidUtf8()) {
                return refuse(
                    Words::tr("its line %1 is not UTF-8 text, as a version 4.0 card must be")
                        .arg(line.property.line));
            }
        }
    }

    MemberProfile card;
    const auto label = [](Field field) {
        for (const CardField& each : allFields)
            if (each.member == field)
                return QString::fromUtf16(each.label);
        return QString();
    };
    // Each said once, whatever language it is said in.
    bool keptFull = false, controlsSaid = false;
    const auto keep = [&](const QString& itemLabel, const QByteArray& text,
                          const Property& property) {
        if (text.size() > profile::maxKeptBytes) {
            //: %1 is the name of a vCard property, such as NOTE; %2 a line number.
            contact.lost.append(Words::tr("its %1 on line %2, longer than 1 MiB")
                                    .arg(QString::fromLatin1(property.name))
                                    .arg(property.line));
        } else if (card.kept.size() >= profile::maxKeptItems) {
            if (!std::exchange(keptFull, true))
                contact.lost.append(Words::tr("what it holds after its 1,000th line"));
        } else {
            card.kept.append({itemLabel, decodeUtf8(text)});
        }
    };
    // The line of a field is kept too when it says more than the field: a group, a parameter,
    // more parts. Kept without the field's own part, which the card holds: what goes out is
    // the line with the field as it is then.
    const auto keepSource = [&](Field field, const QByteArray& text, qsizetype parts) {
        const std::optional<Property> line = parse(text, 0);
        if (!line || (line->group.isEmpty() && line->parameters.isEmpty() && parts <= 1))
            return;
        Property kept = *line;
        kept.value.clear();
        if (parts > 1) {
            const char separator = field == &MemberProfile::clanName ? ';' : ',';
            QList<QByteArray> others = split(line->value, separator);
            others[0].clear();
            kept.value = others.join(separator);
        }
        keep(sourceLabel(label(field)), kept.text(), kept);
    };
    struct Candidate {
        Property property;
        QByteArray kept;
        QString text;
    };
    QList<Candidate> emails, phones, addresses;
    QString fullName;
    std::optional<Property> nameProperty;
    bool havePhoto = false;
    // A field takes the first value that comes for it; an empty one is a line like any other.
    const auto fill = [&](Field field, const QString& value) {
        if (value.isEmpty() || !(card.*field).isEmpty())
            return false;
        card.*field = value;
        return true;
    };

    for (const Line& line : lines) {
        const Property& property = line.property;
        const QByteArray& name = property.name;
        if (name == "VERSION")
            continue;
        bool unreadable = false;
        const std::optional<QByteArray> data = inlineData(property, &unreadable);
        const bool binary = data.has_value() && !property.value.startsWith("data:");
        const Decoded decoded =
            binary ? Decoded{property.value, {}} : decodedValue(property, version4);
        if (!decoded.problem.isEmpty())
            return refuse(decoded.problem);
        if ((line.hadControls || decoded.hadControls) && !std::exchange(controlsSaid, true))
            contact.lost.append(Words::tr("the control characters it held, which no card holds"));
        // Written again as a 4.0 line, data that cannot be decoded would go out as none; the
        // photo says so itself.
        if (unreadable && !version4 && !(name == "PHOTO" && !havePhoto)) {
            //: %1 is the name of a vCard property, such as KEY; %2 a line number.
            contact.lost.append(Words::tr("its %1 on line %2, whose data cannot be decoded")
                                    .arg(QString::fromLatin1(name))
                                    .arg(property.line));
            continue;
        }
        const QByteArray kept = normalized(property, line.raw, version4, decoded.text, data);
        const auto textOf = [&](QByteArrayView bytes) {
            return withCarriageReturns(decodeUtf8(unescaped(bytes)));
        };
        if (name == "FN") {
            if (fullName.isEmpty())
                fullName = textOf(decoded.text);
            else
                keep(keptLine, kept, property);
        } else if (name == "N") {
            if (!nameProperty)
                nameProperty = parse(kept, property.line);
            keep(keptLine, kept, property);
        } else if (name == "NICKNAME" || name == "ORG") {
            const QList<QByteArray> parts = split(decoded.text, name == "ORG" ? ';' : ',');
            const Field field = name == "ORG" ? &MemberProfile::clanName : &MemberProfile::username;
            const QString first = textOf(parts.first()).trimmed().isEmpty() && name == "NICKNAME"
                                      ? QString()
                                      : textOf(parts.first());
            qsizetype more = parts.size();
            while (name == "ORG" && more > 1 && parts[more - 1].isEmpty())
                --more; // "ORG:Company;" names one organisation
            if (!first.isEmpty() && fill(field, first))
                keepSource(field, kept, more);
            else
                keep(keptLine, kept, property);
        } else if (name == "TITLE" || name == "NOTE") {
            const Field field = name == "TITLE" ? &MemberProfile::clanRank : &MemberProfile::notes;
            QString value = textOf(decoded.text);
            if (field == &MemberProfile::notes)
                value.replace(u'\r', u'\n');
            if (fill(field, value))
                keepSource(field, kept, 1);
            else
                keep(keptLine, kept, property);
        } else if (name == "EMAIL" || name == "TEL" || name == "ADR") {
            QList<Candidate>& list = name == "EMAIL" ? emails : name == "TEL" ? phones : addresses;
            list.append({*parse(kept, property.line), kept, textOf(decoded.text)});
        } else if (name == "IMPP" || name == "X-AIM" || name == "X-MSN" || name == "X-YAHOO") {
            Field field = nullptr;
            QString value;
            for (const Messenger& messenger : messengers) {
                const QByteArray scheme = QByteArray(messenger.scheme) + ':';
                if (name == "IMPP" && decoded.text.toLower().startsWith(scheme)) {
                    const QByteArray address =
                        QByteArray::fromPercentEncoding(decoded.text.sliced(scheme.size()));
                    // Not the text a 4.0 card's address must be: kept as it came.
                    if (version4 && !address.isValidUtf8())
                        break;
                    field = messenger.field;
                    value = decodeValue(address);
                } else if (messenger.olderProperty && name == messenger.olderProperty) {
                    field = messenger.field;
                    value = textOf(decoded.text);
                }
            }
            if (field && fill(field, withCarriageReturns(value)))
                keepSource(field, kept, 1);
            else
                keep(keptLine, kept, property);
        } else if (name == "X-SOCIALPROFILE" || name == "SOCIALPROFILE") {
            QList<QByteArray> kinds = property.parameterValues("TYPE");
            kinds += property.parameterValues("SERVICE-TYPE");
            const Service* found = nullptr;
            for (const Service& service : services) {
                for (const QByteArray& kind : kinds) {
                    const QByteArray lower = kind.toLower();
                    if (lower == service.type || lower == service.alsoRead[0] ||
                        lower == service.alsoRead[1])
                        found = &service;
                }
            }
            // Written as this program writes it, the line says nothing more than the field.
            const bool asWritten = name == "X-SOCIALPROFILE" && property.group.isEmpty() &&
                                   property.parameters.size() == 1 && found &&
                                   property.parameters.first().value == found->type &&
                                   found->field != &MemberProfile::steam; // an address, written
            if (found && fill(found->field, textOf(decoded.text))) {
                if (!asWritten)
                    keepSource(found->field, kept, 1);
            } else {
                keep(keptLine, kept, property);
            }
        } else if (name == "BDAY") {
            const QString birthday = birthdayOf(textOf(decoded.text));
            if (birthday.isEmpty() || !fill(&MemberProfile::birthday, birthday))
                keep(keptLine, kept, property);
            else
                keepSource(&MemberProfile::birthday, kept, 1);
        } else if (name == "PHOTO" && !havePhoto && data) {
            havePhoto = true;
            const QByteArray& picture = *data;
            if (picture.size() > profile::maxPhotoBytes)
                contact.lost.append(Words::tr("its photo, larger than 1 MiB"));
            else if (profile::photoKind(picture).isEmpty())
                contact.lost.append(Words::tr("its photo, not a JPEG, PNG or GIF picture"));
            else
                contact.photo = picture;
            contact.photoDropped = contact.photo.isEmpty();
        } else if (name == "UID" && card.uid.isEmpty()) {
            card.uid = textOf(decoded.text);
        } else {
            bool ours = false;
            for (const auto& [property, field] : guildkeepProperties) {
                if (name == property && fill(field, textOf(decoded.text)))
                    ours = true;
            }
            if (!ours)
                keep(keptLine, kept, property);
        }
    }

    // The preferred e-mail address and phone number fill the card; the others are kept.
    const auto choose = [&](QList<Candidate>& candidates, Field field) {
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) {
                             return preference(a.property) < preference(b.property);
                         });
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            if (i == 0 && field && fill(field, candidates[i].text))
                keepSource(field, candidates[i].kept, 1);
            else
                keep(keptLine, candidates[i].kept, candidates[i].property);
        }
    };
    choose(emails, &MemberProfile::email);
    choose(phones, &MemberProfile::phone);

    // Without FN, N gives the full name.
    if (fullName.isEmpty() && nameProperty) {
        const QList<QByteArray> parts = split(nameProperty->value, ';');
        QStringList names;
        for (const qsizetype part : {3, 1, 2, 0, 4}) {
            if (part < parts.size() && !parts[part].isEmpty())
                names.append(decodeUtf8(unescaped(parts[part])));
        }
        fullName = withCarriageReturns(names.join(u' '));
    }
    // A card without a nickname takes its user name from its full name, else from its
    // e-mail address.
    if (card.username.trimmed().isEmpty()) {
        card.username.clear();
        if (!fullName.trimmed().isEmpty()) {
            card.username = fullName.trimmed();
            contact.madeFrom = Words::tr("its full name");
        } else if (const qsizetype at = card.email.indexOf(u'@'); at > 0) {
            card.username = card.email.first(at);
            contact.madeFrom = Words::tr("its e-mail address");
        }
    }
    const bool plainName =
        nameProperty && nameProperty->group.isEmpty() && nameProperty->parameters.isEmpty();
    // FN is also the name shown for a card without a real name, that is its user name.
    if (nameProperty || fullName != card.username || !contact.madeFrom.isEmpty())
        card.realName = fullName;

    // The address the card's location is, and the other addresses as they came.
    if (card.location.isEmpty() && !addresses.isEmpty()) {
        const auto preferred = std::min_element(
            addresses.cbegin(), addresses.cend(), [](const Candidate& a, const Candidate& b) {
                return preference(a.property) < preference(b.property);
            });
        const QList<QByteArray> parts = split(preferred->property.value, ';');
        if (parts.size() > 3)
            card.location = withCarriageReturns(decodeUtf8(unescaped(parts[3])));
    }
    for (const Candidate& address : std::as_const(addresses)) {
        // One that only says the location, as this program writes it, is the location.
        const bool onlyLocation = address.property.group.isEmpty() &&
                                  address.property.parameters.isEmpty() &&
                                  address.property.value == ";;;" + escaped(card.location) + ";;;";
        if (!onlyLocation)
            keep(keptLine, address.kept, address.property);
    }
    // What this program makes for every card by itself is not kept: it comes again.
    if (plainName && !card.realName.isEmpty()) {
        const QByteArray made = "N:" + nameFor(card.realName).toUtf8();
        card.kept.removeIf([&](const CardItem& item) {
            return item.label == keptLine &&
                   item.value.toUtf8().compare(made, Qt::CaseInsensitive) == 0 &&
                   item.value.sliced(2) == decodeUtf8(made.sliced(2));
        });
    }
    // An N without a name in it says nothing: a card without a real name goes out without one.
    if (nameProperty && card.realName.isEmpty()) {
        card.kept.removeIf([](const CardItem& item) { return isKept(item, "N"); });
    }
    // The lines of fields in the order of the fields, as they go out; the others as they came.
    QList<CardItem> inOrder;
    inOrder.reserve(card.kept.size());
    for (const CardField& field : allFields) {
        const QString wanted = sourceLabel(QString::fromUtf16(field.label));
        for (const CardItem& item : std::as_const(card.kept))
            if (item.label == wanted)
                inOrder.append(item);
    }
    for (const CardItem& item : std::as_const(card.kept))
        if (item.label == keptLine)
            inOrder.append(item);
    card.kept = std::move(inOrder);
    if (!card.uid.isEmpty() && card.uid == uidOf({.username = card.username}))
        card.uid.clear();

    for (const CardField& field : allFields) {
        if ((card.*field.member).size() > profile::maxValueLength) {
            //: %1 is a field's label, such as Clan Name.
            return refuse(Words::tr("its %1 is longer than %2 characters")
                              .arg(QString::fromUtf16(field.label))
                              .arg(profile::maxValueLength));
        }
    }
    if (contact.name.isEmpty())
        contact.name = card.username;
    contact.card = std::move(card);
    return contact;
}

qsizetype countContacts(QIODevice& device)
{
    LineReader lines(device);
    qsizetype count = 0;
    while (const std::optional<LineReader::Line> line = lines.next()) {
        if (line->text.size() >= 11 && line->text.first(11).toUpper() == "BEGIN:VCARD" &&
            line->text.sliced(11).trimmed().isEmpty())
            ++count;
    }
    return count;
}

} // namespace vcard
