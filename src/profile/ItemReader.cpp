#include "ItemReader.h"

#include <QIODevice>

namespace {

// A profile is a few hundred bytes: the first read takes it whole, and whatever follows
// the 28th item is never read.
constexpr qint64 firstReadSize = 4096;
constexpr qint64 laterReadSize = 64 * 1024;

} // namespace

ItemReader::ItemReader(QIODevice& file)
    : file_(file)
{
}

std::optional<QByteArray> ItemReader::next()
{
    while (nextPending_ == pending_.size()) {
        std::optional<QByteArray> line = nextLine();
        if (!line)
            return std::nullopt;
        pending_ = splitLine(*line);
        nextPending_ = 0;
    }
    return pending_.at(nextPending_++);
}

std::optional<QByteArray> ItemReader::nextLine()
{
    qsizetype scanned = 0; // bytes of this line already searched for its end
    while (true) {
        const qsizetype lineFeed = buffer_.indexOf('\n', lineStart_ + scanned);
        if (lineFeed >= 0) {
            QByteArray line = buffer_.sliced(lineStart_, lineFeed - lineStart_);
            lineStart_ = lineFeed + 1;
            if (line.endsWith('\r'))
                line.chop(1);
            return line;
        }
        scanned = buffer_.size() - lineStart_;
        if (!readMore())
            break;
    }
    if (lineStart_ == buffer_.size())
        return std::nullopt;
    QByteArray last = buffer_.sliced(lineStart_); // the file ends without a line end
    lineStart_ = buffer_.size();
    return last;
}

bool ItemReader::readMore()
{
    if (atEnd_)
        return false;
    buffer_.remove(0, lineStart_);
    lineStart_ = 0;
    const qsizetype kept = buffer_.size();
    const qint64 wanted = atStart_ ? firstReadSize : laterReadSize;
    buffer_.resize(kept + wanted);
    const qint64 got = file_.read(buffer_.data() + kept, wanted);
    buffer_.resize(kept + std::max<qint64>(got, 0));
    if (got < 0)
        readFailed_ = true;
    if (got <= 0) {
        atEnd_ = true;
        return false;
    }
    if (atStart_ && buffer_.startsWith("\xEF\xBB\xBF"))
        buffer_.remove(0, 3);
    atStart_ = false;
    return true;
}

QList<QByteArray> ItemReader::splitLine(QByteArrayView line)
{
    QList<QByteArray> items;
    qsizetype pos = 0;
    while (true) {
        while (pos < line.size() && line[pos] == ' ')
            ++pos;
        const qsizetype closingQuote =
            (pos < line.size() && line[pos] == '"') ? line.indexOf('"', pos + 1) : -1;
        qsizetype comma;
        if (closingQuote >= 0) {
            items.append(line.sliced(pos + 1, closingQuote - pos - 1).toByteArray());
            comma = line.indexOf(',', closingQuote + 1);
        } else {
            comma = line.indexOf(',', pos);
            items.append(line.sliced(pos, (comma < 0 ? line.size() : comma) - pos).toByteArray());
        }
        if (comma < 0)
            return items;
        pos = comma + 1;
    }
}
