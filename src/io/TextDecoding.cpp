/*
 * Turns bytes from files into text, and text into the shapes used for saving or showing.
 * decodeText drops a leading UTF-8 byte order mark, then reads the rest as UTF-8 when it is valid
 * and as Windows-1252 otherwise. textForTextBox first turns every line end into one line feed,
 * then wraps each line longer than maxShownLine at its last space.
 */
#include "TextDecoding.h"

#include <QStringDecoder>

QString decodeText(QByteArrayView bytes)
{
    const QByteArrayView text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    return text.isValidUtf8() ? decodeUtf8(text) : decodeWindows1252(text);
}

QString decodeUtf8(QByteArrayView bytes)
{
    // A byte that is non-negative as a char is plain ASCII, which reads the same in Latin-1 and
    // UTF-8, so the cheaper Latin-1 conversion gives the same text.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte >= 0; }))
        return QString::fromLatin1(bytes); // most profiles, and cheap to tell
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

QString lineFeedsToCrLf(QString text)
{
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

namespace {

// One line break for each line end; CRs beyond the two a line end may carry are lone ones.
QString oneBreakPerLineEnd(const QString& converted)
{
    QString lines;
    lines.reserve(converted.size());
    for (qsizetype i = 0; i < converted.size(); ++i) {
        if (converted[i] != u'\r') {
            lines += converted[i];
            continue;
        }
        qsizetype crs = 1;
        while (i + crs < converted.size() && converted[i + crs] == u'\r')
            ++crs;
        const bool lineFeed = i + crs < converted.size() && converted[i + crs] == u'\n';
        // Traced: "\r\r\n" has crs 2 and a line feed, giving max(0,0)+1 = 1 break; "\r\r\r\n"
        // gives 2 breaks; "\r\r" with no line feed gives 2 breaks, one per lone CR.
        const qsizetype breaks = lineFeed ? std::max<qsizetype>(crs - 2, 0) + 1 : crs;
        lines += QString(breaks, u'\n');
        i += crs - 1 + (lineFeed ? 1 : 0);
    }
    return lines;
}

} // namespace

QString textForTextBox(const QString& converted)
{
    const QString lines = oneBreakPerLineEnd(converted);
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
            // lastIndexOf gives -1 when the piece has no space, which makes cut equal pieceStart
            // and sends the wrap to the hard cut below; otherwise the space stays at the end of
            // the shown piece.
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
        if (lineEnd < lines.size())
            shown += u'\n';
        lineStart = lineEnd + 1;
    }
    return shown;
}
