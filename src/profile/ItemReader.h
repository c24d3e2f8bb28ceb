#pragma once

#include <QByteArray>
#include <QList>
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
class ItemReader {
public:
    explicit ItemReader(QIODevice& file);

    // The next item, or nothing when the file has no more. Reads only as far as needed.
    std::optional<QByteArray> next();

    // True when the file could not be read to its end, as opposed to having ended.
    bool readFailed() const { return readFailed_; }

    // Splits one line, without its line end, into its items.
    static QList<QByteArray> splitLine(QByteArrayView line);

private:
    // The next line without its line end, or nothing at the end of the file.
    std::optional<QByteArray> nextLine();
    bool readMore();

    QIODevice& file_;
    QByteArray buffer_; // read from the file, not yet split into lines
    qsizetype lineStart_ = 0;
    bool atStart_ = true;
    bool atEnd_ = false;
    bool readFailed_ = false;
    QList<QByteArray> pending_; // items of the current line
    qsizetype nextPending_ = 0;
};
