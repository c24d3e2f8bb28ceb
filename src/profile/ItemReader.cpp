#include "ItemReader.h"

#include <QIODevice>

ItemReader::ItemReader(QIODevice& file)
    : file_(file)
{
}

std::optional<QByteArray> ItemReader::next()
{
    while (nextPending_ == pending_.size()) {
        if (file_.atEnd())
            return std::nullopt;
        QByteArray line = file_.readLine();
        if (line.isEmpty()) { // atEnd() said there was more
            readFailed_ = true;
            return std::nullopt;
        }
        if (atStart_ && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        atStart_ = false;
        if (line.endsWith('\n'))
            line.chop(line.endsWith("\r\n") ? 2 : 1);
        pending_ = splitLine(line);
        nextPending_ = 0;
    }
    return pending_.at(nextPending_++);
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
