#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <memory>
#include <optional>

class QIODevice;

// The lines of a vCard file: read from a stream as content lines, taken apart, and made again.
namespace vcard {

// The longest content line, once unfolded: a photo of a few megabytes, base64-coded.
inline constexpr qsizetype maxLineBytes = 8 * 1024 * 1024;

struct Parameter {
    QByteArray name;  // upper case; a bare parameter of 2.1 is named for what it is
    QByteArray value; // as written, without the quotes around it
};

// A content line taken apart: [group "."] name *(";" parameter) ":" value.
struct Property {
    QByteArray group;
    QByteArray name; // upper case
    QList<Parameter> parameters;
    QByteArray value; // as written: escaped, and coded as its parameters say
    qsizetype line = 0;

    // The value of the first parameter of that name, upper case; empty when there is none.
    QByteArray parameter(QByteArrayView name) const;
    // The comma-separated values of every parameter of that name, upper case.
    QList<QByteArray> parameterValues(QByteArrayView name) const;
    void removeParameter(QByteArrayView name);
    // The content line made again, unfolded.
    QByteArray text() const;
};

// Takes a content line apart; nothing when it holds no ":" (a blank line, stray text).
std::optional<Property> parse(QByteArrayView line, qsizetype number);

// The content lines of a vCard stream, each unfolded, with the quoted-printable soft line
// breaks of older files joined. UTF-16 with a byte-order mark is read as UTF-8. Holds at most
// one line in memory, and no line longer than maxLineBytes: a longer one comes cut short,
// marked so.
class LineReader {
public:
    explicit LineReader(QIODevice& device);
    ~LineReader();

    struct Line {
        QByteArray text;
        qsizetype number = 0; // of its first physical line
        bool tooLong = false;
    };
    // The next content line; nothing at the end of the stream, or when it cannot be read on
    // (failure() says why).
    std::optional<Line> next();
    const QString& failure() const { return failure_; }

private:
    // The next physical line, without its line end; nothing at the end.
    std::optional<QByteArray> physical(bool* cut);
    bool fill();
    // Whether the next physical line continues the one read, and how. Whether the line is
    // quoted-printable is worked out once, in `quotedPrintable`: its head does not change as
    // its value grows.
    enum class Continued { No, Folded, AfterSoftBreak };
    Continued continues(const QByteArray& line, std::optional<bool>& quotedPrintable);

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype at_ = 0;
    bool atStart_ = true;
    bool atEnd_ = false;
    std::unique_ptr<QStringDecoder> utf16_; // when the stream is UTF-16
    qint64 utf16Bytes_ = 0;
    QChar pendingHigh_;
    qsizetype number_ = 0;
    std::optional<QByteArray> ahead_; // a physical line read but not yet taken
    bool aheadCut_ = false;
    QString failure_;
};

// A line written as vCard 4.0 writes it: folded at 75 octets, never inside a character,
// ended by CR LF.
void appendFolded(QByteArray& out, QByteArrayView line);

} // namespace vcard
