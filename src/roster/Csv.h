#pragma once

#include "VCard.h"
#include "profile/MemberProfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// Cards as a CSV table for spreadsheets, and back: RFC 4180, UTF-8 without a byte-order
// mark, CR LF line ends, a header row of the field labels, then one row per card, every
// field that holds text in card order.
namespace csv {

// A value a spreadsheet would take for a formula (beginning with "=", "+", "-", "@", a tab
// or a CR) is written after an apostrophe; so is one that begins with an apostrophe itself,
// which the reader takes off again.
QByteArray header();
QByteArray row(const MemberProfile& card);
QByteArray write(const QList<MemberProfile>& cards);

// The rows of a CSV file as header() and row() write them, read one at a time, its columns
// known by the header's labels. A row longer than 4 MiB is refused alone.
class Reader {
public:
    explicit Reader(QIODevice& device);

    // Whether the file's first row names fields of a card: whether it is one of ours.
    bool isCards();
    // The next row as a card, or nothing at the end of the file.
    std::optional<vcard::Contact> next();
    // Why the file could not be read to its end, once next() gave nothing; empty when it was.
    const QString& failure() const { return failure_; }

private:
    // The next record's cells; nothing at the end. `tooLong` when it passed the bound.
    std::optional<QList<QByteArray>> record(bool* tooLong);
    bool fill();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype at_ = 0;
    bool atEnd_ = false;
    QString failure_;
    bool headerRead_ = false;
    QList<const CardField*> columns_;
    qsizetype position_ = 0;
};

} // namespace csv
