#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace roster {

// A text as the filter compares it: case and accents gone, and the letters that carry no
// accent spelt as people type them without the key, so "koln" finds "Köln" and "lukasz"
// finds "Łukasz".
QString foldedForSearch(const QString& text);
// The same worked out the long way, whatever the text: every letter decomposed, its accents
// dropped, then spelt in ASCII where it is a Latin letter of its own, then case folded.
// foldedForSearch takes quicker ways where it can, to the same result.
QString foldedForSearchTheLongWay(const QString& text);
// Appends the text as foldedForSearch folds it, in UTF-8, where it can be done a letter at a
// time (every letter Latin, as in nearly every card); false, and `out` as it was, where not.
bool appendFoldedUtf8(QStringView text, std::string& out);

// A text as the roster sorts it: folded as the filter folds it, then collated in the user's
// language with each run of digits ordered by its value, so "Rank 2" comes before
// "Rank 10". Keys compare as bytes.
QByteArray naturalSortKey(const QString& text);

} // namespace roster
