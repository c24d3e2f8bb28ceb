#include "SearchKeys.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <unicode/ucol.h>
#include <unicode/utrans.h>

using namespace Qt::StringLiterals;

namespace roster {
namespace {

struct TransliteratorCloser {
    void operator()(UTransliterator* transliterator) const { utrans_close(transliterator); }
};

// Latin letters that carry no accent to take off, as Unicode's own data spells them in
// ASCII: ł as l, ø as o, æ as ae, ß as ss, þ as th. Nothing when the data is missing.
QString latinInAscii(const QString& text)
{
    // A transliterator is not to be shared between threads; each keeps its own.
    thread_local const std::unique_ptr<UTransliterator, TransliteratorCloser> latinAscii = [] {
        UErrorCode status = U_ZERO_ERROR;
        UTransliterator* opened =
            utrans_openU(u"Latin-ASCII", -1, UTRANS_FORWARD, nullptr, 0, nullptr, &status);
        return std::unique_ptr<UTransliterator, TransliteratorCloser>(U_SUCCESS(status) ? opened
                                                                                        : nullptr);
    }();
    if (!latinAscii)
        return text;
    // Each letter becomes at most a few: room for all of them at once.
    QString result = text;
    const int capacity = int(std::min<qsizetype>(text.size() * 4 + 16, INT_MAX / 2));
    result.resize(capacity);
    int length = int(text.size());
    int limit = length;
    UErrorCode status = U_ZERO_ERROR;
    utrans_transUChars(latinAscii.get(), reinterpret_cast<UChar*>(result.data()), &length, capacity,
                       0, &limit, &status);
    if (U_FAILURE(status))
        return text;
    result.truncate(length);
    return result;
}

bool isLatinBeyondAscii(QChar c)
{
    const char16_t unit = c.unicode();
    return (unit >= 0x80 && unit <= 0x24F) || (unit >= 0x1E00 && unit <= 0x1EFF);
}

} // namespace

QString foldedForSearchTheLongWay(const QString& text)
{
    QString folded;
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    // What is left beyond ASCII in Latin script is a letter of its own, not an accented one.
    if (std::any_of(folded.cbegin(), folded.cend(), isLatinBeyondAscii))
        folded = latinInAscii(folded);
    return folded.toCaseFolded();
}

namespace {

// Letters below this are folded from a table.
constexpr char16_t latinEnd = 0x250;

// How each letter below latinEnd folds, worked out the long way once, in UTF-16 and in
// UTF-8; none for a letter that folds otherwise beside a Latin letter of its own (¼, read
// as "1⁄4", whose slash is spelt "/" only where the text is spelt in ASCII).
struct LatinFolds {
    std::array<QString, latinEnd> text;
    std::array<QByteArray, latinEnd> utf8;
    qsizetype longestUtf8 = 0;
};

const LatinFolds& latinFolds()
{
    static const LatinFolds folds = [] {
        LatinFolds table;
        const QString own = u"\u0142"_s; // ł, folded "l"
        for (char16_t unit = 0; unit < latinEnd; ++unit) {
            const QString letter(QChar{unit});
            const QString alone = foldedForSearchTheLongWay(letter);
            if (foldedForSearchTheLongWay(letter + own) != alone + u'l' ||
                foldedForSearchTheLongWay(own + letter) != u'l' + alone)
                continue;
            table.text[unit] = alone;
            table.utf8[unit] = alone.toUtf8();
            table.longestUtf8 = std::max(table.longestUtf8, table.utf8[unit].size());
        }
        return table;
    }();
    return folds;
}

} // namespace

QString foldedForSearch(const QString& text)
{
    char16_t highest = 0;
    for (const QChar c : text)
        highest = std::max(highest, c.unicode());
    if (highest < 0x80)
        return text.toLower();
    // Nearly every name and place in a clan's cards: a letter at a time from the table.
    if (highest < latinEnd) {
        const LatinFolds& table = latinFolds();
        QString folded;
        folded.reserve(text.size() + 8);
        for (const QChar c : text) {
            const QString& letter = table.text[c.unicode()];
            if (letter.isNull())
                return foldedForSearchTheLongWay(text);
            folded += letter;
        }
        return folded;
    }
    return foldedForSearchTheLongWay(text);
}

bool appendFoldedUtf8(QStringView text, std::string& out)
{
    const LatinFolds& table = latinFolds();
    const std::size_t start = out.size();
    out.resize(start + std::size_t(text.size() * table.longestUtf8));
    char* at = out.data() + start;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            *at++ = char(unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit);
            continue;
        }
        const QByteArray* letter = unit < latinEnd ? &table.utf8[unit] : nullptr;
        if (!letter || letter->isNull()) {
            out.resize(start);
            return false;
        }
        at = std::copy(letter->cbegin(), letter->cend(), at);
    }
    out.resize(std::size_t(at - out.data()));
    return true;
}

QByteArray naturalSortKey(const QString& text)
{
    struct CollatorCloser {
        void operator()(UCollator* collator) const { ucol_close(collator); }
    };
    // In the user's language, numbers by their value; a collator is not to be shared
    // between threads, so each keeps its own.
    thread_local const std::unique_ptr<UCollator, CollatorCloser> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* opened = ucol_open(QLocale().name().toLatin1().constData(), &status);
        if (U_FAILURE(status))
            return std::unique_ptr<UCollator, CollatorCloser>();
        ucol_setAttribute(opened, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
        return std::unique_ptr<UCollator, CollatorCloser>(opened);
    }();
    const QString folded = foldedForSearch(text);
    if (!collator)
        return folded.toUtf8();
    const auto keyInto = [&](QByteArray& bytes) {
        return ucol_getSortKey(collator.get(), reinterpret_cast<const UChar*>(folded.utf16()),
                               int(folded.size()), reinterpret_cast<uint8_t*>(bytes.data()),
                               int(bytes.size()));
    };
    QByteArray bytes(std::min<qsizetype>(folded.size() * 3 + 16, INT_MAX / 2), Qt::Uninitialized);
    int length = keyInto(bytes);
    if (length > bytes.size()) {
        bytes.resize(length);
        length = keyInto(bytes);
    }
    // Without the closing zero: compared as bytes, in the key's order. Kept by every card,
    // so without the room it was made in.
    bytes.truncate(std::max(length - 1, 0));
    bytes.squeeze();
    return bytes;
}

} // namespace roster
