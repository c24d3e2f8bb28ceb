#pragma once

#include <QByteArray>
#include <optional>

class QIODevice;

// Reads a profile file back item by item, the way it has always been read: items are
// split at commas and line ends, spaces in front of an item are passed over, and an item
// in double quotes may hold commas. Works on bytes; decoding is left to the caller.
//
// Where the old rules left a choice, the one that loses least of what was saved:
// - a line ends at LF, with or without a CR before it; a lone CR is part of the item;
// - a double quote with no partner on the same line is an ordinary character;
// - text between a closing quote and the next comma is dropped;
// - spaces and tabs at the end of an item are kept.
//
// Whatever the file, the reader holds at most one item and one read ahead: an item whose
// end is not found within maxItemSize bytes, leading spaces and quotes included, stops it.
class ItemReader {
public:
    ItemReader(QIODevice& file, qsizetype maxItemSize);
    // Over a file read whole: its items are views into `bytes`, which must outlive them.
    ItemReader(QByteArrayView bytes, qsizetype maxItemSize);

    enum class Status { Item, End, TooLong, ReadError };
    struct Result {
        Status status;
        // The item; for TooLong, the first maxItemSize bytes of it.
        QByteArray bytes;
    };

    // The next item, reading only as far as needed.
    Result next();

    // Items from here on may be this long.
    void setMaxItemSize(qsizetype maxItemSize) { maxItemSize_ = maxItemSize; }

private:
    // Makes at least `wanted` bytes from pos_ available, or all the file has left.
    void fill(qsizetype wanted);
    // Where the first of the two bytes stands from pos_ + from on, within the item's bound; -1
    // when neither is there.
    qsizetype find(qsizetype from, char a, char b);

    // Of the item from pos_ on: a view where the bytes are the whole file, else a copy.
    QByteArray slice(qsizetype from, qsizetype size) const;

    QIODevice* file_ = nullptr; // none when reading bytes held whole
    qsizetype maxItemSize_;
    QByteArray buffer_; // read from the file, not yet taken as items
    qsizetype pos_ = 0;
    bool atStart_ = true;
    bool atEnd_ = false;
    bool readFailed_ = false;
    bool atLineStart_ = true;
};
