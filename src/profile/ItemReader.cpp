#include "ItemReader.h"

#include <QIODevice>

namespace {

// A profile is a few hundred bytes: the first read takes it whole.
constexpr qint64 firstReadSize = 4096;
constexpr qint64 laterReadSize = 64 * 1024;

} // namespace

ItemReader::ItemReader(QIODevice& file, qsizetype maxItemSize)
    : file_(&file)
    , maxItemSize_(maxItemSize)
{
}

ItemReader::ItemReader(QByteArrayView bytes, qsizetype maxItemSize)
    : maxItemSize_(maxItemSize)
    , atStart_(false)
    , atEnd_(true)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    buffer_ = QByteArray::fromRawData(bytes.data(), bytes.size());
}

QByteArray ItemReader::slice(qsizetype from, qsizetype size) const
{
    // Each card is read from memory: its 28 items are then taken without a copy each.
    if (!file_)
        return QByteArray::fromRawData(buffer_.constData() + pos_ + from, size);
    return buffer_.sliced(pos_ + from, size);
}

void ItemReader::fill(qsizetype wanted)
{
    while (!atEnd_ && buffer_.size() - pos_ < wanted) {
        buffer_.remove(0, pos_);
        pos_ = 0;
        const qsizetype kept = buffer_.size();
        const qint64 size = atStart_ ? firstReadSize : laterReadSize;
        buffer_.resize(kept + size);
        const qint64 got = file_->read(buffer_.data() + kept, size);
        buffer_.resize(kept + std::max<qint64>(got, 0));
        if (got < 0)
            readFailed_ = true;
        if (got <= 0)
            atEnd_ = true;
        if (atStart_ && buffer_.startsWith("\xEF\xBB\xBF"))
            buffer_.remove(0, 3);
        atStart_ = false;
    }
}

qsizetype ItemReader::find(qsizetype from, char a, char b)
{
    // Only as far as the item may reach, and one byte beyond to tell that it goes on.
    const qsizetype reach = maxItemSize_ + 1;
    qsizetype at = from; // from pos_, which reading more may move
    while (true) {
        const qsizetype limit = std::min(buffer_.size() - pos_, reach);
        const char* bytes = buffer_.constData() + pos_;
        const char* found = std::find_if(bytes + std::min(at, limit), bytes + limit,
                                         [a, b](char byte) { return byte == a || byte == b; });
        if (found != bytes + limit)
            return found - bytes;
        if (limit == reach || atEnd_)
            return -1;
        at = limit;
        fill(at + 1);
    }
}

ItemReader::Result ItemReader::next()
{
    fill(1);
    if (readFailed_)
        return {Status::ReadError, {}};
    if (atLineStart_ && pos_ == buffer_.size())
        return {Status::End, {}};

    const auto tooLong = [&] {
        fill(maxItemSize_);
        return Result{Status::TooLong, slice(0, std::min(maxItemSize_, buffer_.size() - pos_))};
    };
    // Where the item's text starts and ends, and where the next item starts.
    qsizetype start = 0;
    while (true) {
        fill(start + 1);
        if (pos_ + start >= buffer_.size() || buffer_.at(pos_ + start) != ' ')
            break;
        if (++start > maxItemSize_)
            return tooLong();
    }
    qsizetype textStart = start, textEnd = -1, terminator = -1;
    if (pos_ + start < buffer_.size() && buffer_.at(pos_ + start) == '"') {
        const qsizetype partner = find(start + 1, '"', '\n');
        if (partner < 0 && pos_ + maxItemSize_ < buffer_.size())
            return tooLong(); // whether the quote has a partner lies beyond the bound
        if (partner >= 0 && buffer_.at(pos_ + partner) == '"') {
            textStart = start + 1;
            textEnd = partner;
            terminator = find(partner + 1, ',', '\n');
        }
    }
    if (textEnd < 0) {
        terminator = find(start, ',', '\n');
        textEnd = terminator;
    }
    if (terminator < 0) {
        if (readFailed_)
            return {Status::ReadError, {}};
        if (pos_ + maxItemSize_ < buffer_.size())
            return tooLong();
        terminator = buffer_.size() - pos_; // the file ends the line
        if (textEnd < 0)
            textEnd = terminator;
    }
    const bool lineFeed =
        pos_ + terminator < buffer_.size() && buffer_.at(pos_ + terminator) == '\n';
    const bool lineEnds = lineFeed || pos_ + terminator >= buffer_.size();
    if (lineFeed && textEnd == terminator && textEnd > textStart &&
        buffer_.at(pos_ + textEnd - 1) == '\r')
        --textEnd; // CR LF ends a line as LF does
    Result item{Status::Item, slice(textStart, textEnd - textStart)};
    pos_ = std::min(pos_ + terminator + 1, buffer_.size());
    atLineStart_ = lineEnds;
    return item;
}
