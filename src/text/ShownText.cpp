/*
 * Turns outside text into text that is shown and not obeyed. visible walks the UTF-16 units,
 * pairing surrogates, and names each invisible character or broken half as <U+XXXX>. quoted cuts
 * with elided first and then makes the text visible. textForTextBox normalises line ends through
 * oneBreakPerLineEnd, then splits overlong lines.
 */
#include "ShownText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ShownText)
};

QString codePointName(char32_t codePoint)
{
    // Capital hex digits, padded to at least four: 0x9 gives <U+0009>, and 0xE0001 gives
    // <U+E0001>.
    return u"<U+"_s + QString::number(uint(codePoint), 16).toUpper().rightJustified(4, u'0') + u'>';
}

bool reordersText(char16_t c)
{
    // The embeddings and overrides U+202A to U+202E, and the isolates U+2066 to U+2069.
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// One line break for each line end, whichever system wrote it.
QString oneBreakPerLineEnd(const QString& text)
{
    QString lines;
    lines.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r') {
            // CR LF and CR CR LF each become one break; a lone CR also becomes one, so "a\r\rb"
            // gives two.
            if (i + 1 < size && text[i + 1] == u'\n')
                i += 1;
            else if (i + 2 < size && text[i + 1] == u'\r' && text[i + 2] == u'\n')
                i += 2;
            lines += u'\n';
        } else if (reordersText(c)) {
            lines += codePointName(c);
        } else {
            lines += QChar(c);
        }
    }
    return lines;
}

} // namespace

QString elided(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // A high surrogate left last would be half a character, so it is dropped too: with length 5
    // and a pair at units 4 and 5, four units come before the ellipsis.
    if (text[length - 1].isHighSurrogate())
        --length;
    return text.left(length) + u"…"_s;
}

bool isInvisible(char32_t codePoint)
{
    // Tab and line feed are below 0x20, so visible() names them too and keeps text on one line.
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x2028 ||
           codePoint == 0x2029 || QChar::category(codePoint) == QChar::Other_Format;
}

QString visible(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid pair is judged as one code point. A lone low surrogate from DC80 to DCFF stands
        // for one byte, so 0xDCE9 gives \xE9; any other lone half is named.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t codePoint = QChar::surrogateToUcs4(c, text[i + 1]);
            if (isInvisible(codePoint))
                shown += codePointName(codePoint);
            else
                shown += QStringView(text).sliced(i, 2);
            ++i;
        } else if (c.isLowSurrogate() && c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            // A byte of a file name that is not UTF-8, as profile::decodeFileName keeps it.
            shown += u"\\x"_s + QString::number(c.unicode() - 0xDC00, 16).toUpper();
        } else if (c.isSurrogate() || isInvisible(c.unicode())) {
            shown += codePointName(c.unicode());
        } else {
            shown += c;
        }
    }
    return shown;
}

QString quoted(const QString& text, qsizetype length)
{
    // Cutting first counts the original characters, and it never splits a name such as <U+202E>
    // that visible adds.
    return visible(elided(text, length));
}

QString textForTextBox(const QString& text)
{
    const QString lines = oneBreakPerLineEnd(text);
    QString shown;
    shown.reserve(lines.size() + lines.size() / maxShownLine);
    qsizetype lineStart = 0;
    while (lineStart < lines.size()) {
        qsizetype lineEnd = lines.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = lines.size();
        qsizetype pieceStart = lineStart;
        while (lineEnd - pieceStart > maxShownLine) {
            const QStringView piece = QStringView(lines).sliced(pieceStart, maxShownLine);
            // lastIndexOf gives -1 when there is no space, which makes cut equal pieceStart. For a
            // 5000-unit line whose last space in its first 4096 units is at 4000, the pieces are
            // 4001 and 999 units.
            qsizetype cut = pieceStart + piece.lastIndexOf(u' ') + 1;
            if (cut <= pieceStart) {
                cut = pieceStart + maxShownLine;
                if (lines[cut - 1].isHighSurrogate())
                    --cut; // a character is never split
            }
            shown += QStringView(lines).sliced(pieceStart, cut - pieceStart);
            shown += u'\n';
            pieceStart = cut;
        }
        shown += QStringView(lines).sliced(pieceStart, lineEnd - pieceStart);
        // A break is added only where the text had one, so a last line with no break stays without
        // one.
        if (lineEnd < lines.size())
            shown += u'\n';
        lineStart = lineEnd + 1;
    }
    return shown;
}

QString shownPath(const QString& path)
{
    return visible(QDir::toNativeSeparators(path));
}

QString cappedList(const QStringList& texts, qsizetype most)
{
    QString list = texts.mid(0, most).join(u", "_s);
    if (texts.size() > most)
        //: Ends a list of names cut short: "Ann, Bob and 40 more"; the space starts it.
        list += Words::tr(" and %1 more").arg(QLocale().toString(texts.size() - most));
    return list;
}
