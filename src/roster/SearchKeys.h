#pragma once

#include <QByteArray>
#include <QString>

namespace roster {

// A text as the filter compares it: case and accents gone, and the letters that carry no
// accent spelt as people type them without the key, so "koln" finds "Köln" and "lukasz"
// finds "Łukasz".
QString foldedForSearch(const QString& text);

// A text as the roster sorts it: folded as the filter folds it, then collated in the user's
// language with each run of digits ordered by its value, so "Rank 2" comes before
// "Rank 10". Keys compare as bytes.
QByteArray naturalSortKey(const QString& text);

} // namespace roster
