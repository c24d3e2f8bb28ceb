/*
 * Writes cards as CSV rows and reads them back. header(), row() and write() all build lines
 * through line(), which walks allFields in order and passes each value through cell() for the
 * formula guard and quoting. The Reader pulls the device in 64 KiB chunks into buffer_ through
 * fill(), and record() splits one record into raw cells. isCards() reads the header once and maps
 * each column to a field, and next() turns each later record into a contact, calling isCards()
 * itself first.
 */
#include "Csv.h"

#include "text/TextDecoding.h"

#include <QCoreApplication>
#include <QIODevice>

using namespace Qt::StringLiterals;

namespace csv {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Csv)
};

// The bound on one record's bytes: past it record() keeps no more text but still reads to the
// row's end, so the next row starts where it should.
constexpr qsizetype maxRowBytes = 4 * 1024 * 1024;
// No card's field lies further to the right: cells beyond are not kept.
constexpr qsizetype maxRowCells = 4096;

// An apostrophe also counts, so that one taken off on reading gives the value back: "'abc" is
// written "''abc" and read as "'abc".
bool needsGuard(const QString& value)
{
    static const QString starts = u"=+-@\t\r'"_s;
    return !value.isEmpty() && starts.contains(value.front());
}

QByteArray cell(const QString& value)
{
    // The guard comes before the quoting test, so "=1, 2" becomes "'=1, 2" and is then quoted for
    // its comma.
    const QString text = needsGuard(value) ? u'\'' + value : value;
    // Readers trim unquoted spaces at the ends of a cell.
    const bool quote = text.contains(u'"') || text.contains(u',') || text.contains(u'\r') ||
                       text.contains(u'\n') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quote)
        return text.toUtf8();
    // Each quote is doubled inside the quotes: a"b is written "a""b".
    return '"' + QString(text).replace(u'"', u"\"\""_s).toUtf8() + '"';
}

// One line of the table: a cell for each field, in card order.
template <typename Value>
QByteArray line(Value value)
{
    QByteArray out;
    // A comma goes before every cell but the first.
    for (std::size_t i = 0; i < allFields.size(); ++i)
        out += (i ? "," : "") + cell(value(allFields[i]));
    return out + "\r\n";
}

} // namespace

QByteArray header()
{
    return line([](const CardField& field) { return QString::fromUtf16(field.label); });
}

QByteArray row(const MemberProfile& card)
{
    return line([&card](const CardField& field) { return card.*field.member; });
}

QByteArray write(const QList<MemberProfile>& cards)
{
    QByteArray out = header();
    for (const MemberProfile& card : cards)
        out += row(card);
    return out;
}

Reader::Reader(QIODevice& device)
    : device_(device)
{
}

// Drops the bytes already taken before appending more, so buffer_ holds only unread data and at_
// starts again at 0. A failure is kept only when the device is not at its end, so a clean end
// leaves failure_ empty.
bool Reader::fill()
{
    if (atEnd_)
        return false;
    buffer_.remove(0, at_);
    at_ = 0;
    const QByteArray more = device_.read(64 * 1024);
    if (more.isEmpty()) {
        atEnd_ = true;
        if (!device_.atEnd())
            failure_ = device_.errorString();
        return false;
    }
    buffer_ += more;
    return true;
}

std::optional<QList<QByteArray>> Reader::record(bool* tooLong)
{
    *tooLong = false;
    QList<QByteArray> cells;
    QByteArray current;
    qsizetype size = 0;
    bool quoted = false, any = false;
    while (true) {
        // At the end of input a record without a line end is still returned; nothing read at all
        // means no record.
        if (at_ >= buffer_.size() && !fill()) {
            if (!any)
                return std::nullopt;
            cells.append(current);
            return cells;
        }
        const char c = buffer_[at_++];
        any = true;
        // Every byte counts, quotes and line ends too; once over the bound the cell is emptied and
        // later text dropped.
        if (++size > maxRowBytes) {
            *tooLong = true;
            current.clear();
        }
        if (quoted) {
            if (c == '"') {
                // The byte after a quote may lie in the next chunk, so it is fetched before
                // deciding between a doubled quote and the cell's end.
                if (at_ >= buffer_.size())
                    fill();
                if (at_ < buffer_.size() && buffer_[at_] == '"') {
                    ++at_;
                    if (!*tooLong)
                        current += '"';
                } else {
                    quoted = false;
                }
            } else if (!*tooLong) {
                current += c;
            }
        } else if (c == '"' && current.isEmpty()) {
            quoted = true;
        } else if (c == ',') {
            // Cells past maxRowCells, and every cell once the row is too long, are cleared instead
            // of kept.
            if (cells.size() < maxRowCells && !*tooLong)
                cells.append(std::exchange(current, {}));
            else
                current.clear();
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line end, and a lone CR or LF as one too; inside quotes both
            // stay text.
            if (c == '\r') {
                if (at_ >= buffer_.size())
                    fill();
                if (at_ < buffer_.size() && buffer_[at_] == '\n')
                    ++at_;
            }
            cells.append(current);
            return cells;
        } else if (!*tooLong) {
            current += c;
        }
    }
}

bool Reader::isCards()
{
    if (headerRead_)
        return !columns_.isEmpty();
    headerRead_ = true;
    bool tooLong = false;
    std::optional<QList<QByteArray>> labels = record(&tooLong);
    if (!labels || tooLong)
        return false;
    // A UTF-8 byte-order mark before the first label is taken off so that label still matches.
    if (!labels->isEmpty() && labels->first().startsWith("\xEF\xBB\xBF"))
        labels->first().remove(0, 3);
    // Cards have a user name: a table without that column is something else.
    bool named = false;
    for (const QByteArray& label : *labels) {
        const CardField* found = nullptr;
        for (const CardField& field : allFields)
            if (QString::fromUtf8(label).trimmed() == QStringView(field.label))
                found = &field;
        named = named || (found && found->member == &MemberProfile::username);
        // An unknown label keeps a null entry, so each later cell lines up with its column by
        // position.
        columns_.append(found);
    }
    // Emptied columns make every later call answer no.
    if (!named)
        columns_.clear();
    return named;
}

std::optional<vcard::Contact> Reader::next()
{
    if (!isCards())
        return std::nullopt;
    while (true) {
        bool tooLong = false;
        const std::optional<QList<QByteArray>> cells = record(&tooLong);
        if (!cells)
            return std::nullopt;
        // A blank line is skipped without taking a position; a too-long row still gets one, so its
        // refusal can name it.
        if (!tooLong && cells->size() == 1 && cells->first().isEmpty())
            continue; // a blank line
        vcard::Contact contact;
        contact.position = ++position_;
        if (tooLong) {
            contact.refused = Words::tr("its row is longer than 4 MiB");
            return contact;
        }
        MemberProfile card;
        // A row cut short says nothing of the columns it does not reach.
        contact.onlyFields.emplace();
        for (qsizetype i = 0; i < cells->size() && i < columns_.size(); ++i) {
            if (!columns_[i])
                continue;
            contact.onlyFields->append(columns_[i]->member);
            QString value = decodeValue((*cells)[i]);
            // Exactly one apostrophe is taken off, undoing cell()'s guard.
            if (value.startsWith(u'\''))
                value.remove(0, 1); // the guard against formulas
            card.*columns_[i]->member = value;
        }
        contact.name = card.username.isEmpty() ? card.realName : card.username;
        contact.card = std::move(card);
        return contact;
    }
}

} // namespace csv
