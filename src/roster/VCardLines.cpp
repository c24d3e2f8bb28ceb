#include "VCardLines.h"

#include "text/TextDecoding.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>

namespace vcard {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(VCard)
};

constexpr qint64 chunk = 64 * 1024;
constexpr qsizetype foldAt = 75; // octets on a line, its CR LF aside

// The bare parameters of 2.1 that say how the value is coded; any other names a type.
bool isEncoding(QByteArrayView name)
{
    return name == "QUOTED-PRINTABLE" || name == "BASE64" || name == "B" || name == "8BIT" ||
           name == "7BIT";
}

QList<QByteArray> splitOutsideQuotes(QByteArrayView text, char separator)
{
    QList<QByteArray> parts;
    qsizetype start = 0;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            inQuotes = !inQuotes;
        else if (text[i] == separator && !inQuotes) {
            parts.append(text.sliced(start, i - start).toByteArray());
            start = i + 1;
        }
    }
    parts.append(text.sliced(start).toByteArray());
    return parts;
}

// A group's, a property's or a parameter's name: letters, digits and hyphens (and the
// underscores some programs use).
bool isName(QByteArrayView name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

} // namespace

QByteArray Property::parameter(QByteArrayView name) const
{
    for (const Parameter& parameter : parameters) {
        if (parameter.name == name)
            return parameter.value.toUpper();
    }
    return {};
}

QList<QByteArray> Property::parameterValues(QByteArrayView name) const
{
    QList<QByteArray> values;
    for (const Parameter& parameter : parameters) {
        if (parameter.name != name)
            continue;
        for (const QByteArray& value : parameter.value.split(','))
            if (!value.trimmed().isEmpty())
                values.append(value.trimmed().toUpper());
    }
    return values;
}

void Property::removeParameter(QByteArrayView name)
{
    parameters.removeIf([&](const Parameter& parameter) { return parameter.name == name; });
}

QByteArray Property::text() const
{
    QByteArray line;
    if (!group.isEmpty())
        line += group + '.';
    line += name;
    for (const Parameter& parameter : parameters) {
        line += ';' + parameter.name + '=';
        // A value that holds what separates parameters, or the value, goes between quotes.
        const bool quote = parameter.value.contains(':') || parameter.value.contains(';');
        line += quote ? '"' + parameter.value + '"' : parameter.value;
    }
    return line + ':' + value;
}

std::optional<Property> parse(QByteArrayView line, qsizetype number)
{
    // The name, and the parameters up to the first ":" that is not between quotes.
    qsizetype colon = -1;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size() && colon < 0; ++i) {
        if (line[i] == '"')
            inQuotes = !inQuotes;
        else if (line[i] == ':' && !inQuotes)
            colon = i;
    }
    if (colon < 0)
        return std::nullopt;
    const QList<QByteArray> head = splitOutsideQuotes(line.first(colon), ';');
    Property property;
    property.line = number;
    property.value = line.sliced(colon + 1).toByteArray();
    property.name = head.first().trimmed().toUpper();
    if (const qsizetype dot = property.name.lastIndexOf('.'); dot >= 0) {
        property.group = head.first().trimmed().first(dot);
        property.name.remove(0, dot + 1);
        if (!isName(property.group))
            return std::nullopt;
    }
    if (!isName(property.name))
        return std::nullopt;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArray& text = head[i];
        const qsizetype equals = text.indexOf('=');
        Parameter parameter;
        if (equals < 0) {
            // 2.1 names a type or a coding by itself: "TEL;HOME;VOICE", "NOTE;QUOTED-PRINTABLE".
            const QByteArray bare = text.trimmed().toUpper();
            if (bare.isEmpty())
                continue;
            if (!isName(bare))
                return std::nullopt;
            parameter = {isEncoding(bare) ? "ENCODING" : "TYPE", bare};
        } else {
            parameter.name = text.first(equals).trimmed().toUpper();
            if (!isName(parameter.name))
                return std::nullopt;
            parameter.value = text.sliced(equals + 1);
            parameter.value.replace('"', QByteArray());
        }
        property.parameters.append(std::move(parameter));
    }
    return property;
}

LineReader::LineReader(QIODevice& device)
    : device_(device)
{
}

LineReader::~LineReader() = default;

bool LineReader::fill()
{
    if (atEnd_)
        return false;
    buffer_.remove(0, at_);
    at_ = 0;
    // No more than there is: a small file is read without a chunk's room.
    const qint64 available = device_.bytesAvailable();
    QByteArray raw = device_.read(available > 0 ? std::min(chunk, available) : chunk);
    if (raw.isEmpty()) {
        atEnd_ = true;
        if (!device_.atEnd())
            failure_ = device_.errorString();
        // Half a character left at the end of UTF-16 text is a broken one.
        if (utf16_ && (utf16Bytes_ % 2 != 0 || !pendingHigh_.isNull()))
            failure_ = Words::tr("it is UTF-16 text with broken characters");
        return false;
    }
    if (atStart_) {
        atStart_ = false;
        // A file some programs write as UTF-16: read on as UTF-8.
        if (raw.startsWith("\xFF\xFE") || raw.startsWith("\xFE\xFF")) {
            utf16_ = std::make_unique<QStringDecoder>(
                raw.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
            raw.remove(0, 2);
        }
    }
    if (utf16_) {
        utf16Bytes_ += raw.size();
        // A pair of surrogates may come in two reads: the first half waits for the second.
        QString text = utf16_->decode(raw);
        if (!pendingHigh_.isNull())
            text.prepend(std::exchange(pendingHigh_, QChar()));
        if (!text.isEmpty() && text.back().isHighSurrogate()) {
            pendingHigh_ = text.back();
            text.chop(1);
        }
        if (utf16_->hasError() || hasUnpairedSurrogate(text)) {
            failure_ = Words::tr("it is UTF-16 text with broken characters");
            atEnd_ = true;
            return false;
        }
        buffer_ += text.toUtf8();
    } else {
        buffer_ += raw;
    }
    return true;
}

std::optional<QByteArray> LineReader::physical(bool* cut)
{
    *cut = false;
    QByteArray line;
    while (true) {
        const qsizetype end = [&] {
            for (qsizetype i = at_; i < buffer_.size(); ++i)
                if (buffer_[i] == '\n' || buffer_[i] == '\r')
                    return i;
            return qsizetype(-1);
        }();
        if (end >= 0) {
            // A CR at the end of what was read may be followed by its LF in the next chunk.
            // Reading moves the buffer, so the line end is looked for again.
            if (buffer_[end] == '\r' && end + 1 == buffer_.size() && !atEnd_) {
                fill();
                continue;
            }
            if (line.size() + (end - at_) > maxLineBytes)
                *cut = true;
            else
                line += QByteArrayView(buffer_).sliced(at_, end - at_);
            at_ = end + 1;
            if (buffer_[end] == '\r' && at_ < buffer_.size() && buffer_[at_] == '\n')
                ++at_;
            ++number_;
            return line;
        }
        // No line end yet: keep what fits, drop the rest of a line too long, read on.
        const QByteArrayView rest = QByteArrayView(buffer_).sliced(at_);
        if (line.size() + rest.size() > maxLineBytes)
            *cut = true;
        else
            line += rest;
        at_ = buffer_.size();
        if (!fill()) {
            if (line.isEmpty() && !*cut)
                return std::nullopt;
            ++number_;
            return line;
        }
    }
}

LineReader::Continued LineReader::continues(const QByteArray& line,
                                            std::optional<bool>& quotedPrintable)
{
    if (!ahead_) {
        bool cut = false;
        ahead_ = physical(&cut);
        aheadCut_ = cut;
        if (!ahead_)
            return Continued::No;
    }
    // Quoted-printable goes on after a "=" that ends its line, with the whole next line:
    // a space that begins it is text, not a fold.
    if (line.endsWith('=')) {
        // Parsed again for every soft break, a value of many would be copied as often.
        if (!quotedPrintable) {
            const std::optional<Property> property = parse(line, 0);
            quotedPrintable =
                property && property->parameterValues("ENCODING").contains("QUOTED-PRINTABLE");
        }
        if (*quotedPrintable)
            return Continued::AfterSoftBreak;
    }
    if (ahead_->startsWith(' ') || ahead_->startsWith('\t'))
        return Continued::Folded;
    return Continued::No;
}

std::optional<LineReader::Line> LineReader::next()
{
    Line line;
    if (ahead_) {
        line.text = *std::exchange(ahead_, std::nullopt);
        line.tooLong = aheadCut_;
    } else {
        bool cut = false;
        std::optional<QByteArray> first = physical(&cut);
        if (!first)
            return std::nullopt;
        line.text = std::move(*first);
        line.tooLong = cut;
    }
    line.number = number_;
    std::optional<bool> quotedPrintable;
    for (Continued how; (how = continues(line.text, quotedPrintable)) != Continued::No;) {
        QByteArray more = *std::exchange(ahead_, std::nullopt);
        line.tooLong = line.tooLong || aheadCut_;
        if (how == Continued::Folded)
            more.remove(0, 1);
        else
            line.text.chop(1); // the soft line break's "="
        if (line.text.size() + more.size() > maxLineBytes)
            line.tooLong = true;
        else
            line.text += more;
    }
    if (line.tooLong)
        line.text.truncate(std::min<qsizetype>(line.text.size(), 256));
    // A file joined from several keeps each one's byte-order mark.
    if (line.text.startsWith("\xEF\xBB\xBF"))
        line.text.remove(0, 3);
    return line;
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

} // namespace vcard
