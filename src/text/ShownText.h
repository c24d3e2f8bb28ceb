#pragma once

#include <QString>

// How text from outside (files, file names, the web, the user) is shown: never obeyed as
// anything but text, and never longer than a bound.

// How much of it a report or list quotes.
inline constexpr qsizetype quotedServerText = 100;
inline constexpr qsizetype quotedAddress = 2000;
inline constexpr qsizetype quotedName = 60;

// Cut to `length` characters, with "…" where it was cut, never inside a character.
QString elided(const QString& text, qsizetype length);

// Characters that change how the text around them reads rather than being read: format
// characters (bidi overrides and isolates, zero-width characters, soft hyphens), line and
// paragraph separators, and control characters, C0 and C1.
bool isInvisible(char32_t codePoint);

// The text with each such character, and each broken half of a character, shown as
// "<U+202E>": on one line, in the order it was written. A byte of a file name that is not
// UTF-8 (see profile::decodeFileName) is shown as "\xE9".
QString visible(const QString& text);

// A file or folder as a report shows it: with the system's separators, made visible.
QString shownPath(const QString& path);

// A piece of outside text as a report or list quotes it: cut to `length`, then made visible.
QString quoted(const QString& text, qsizetype length);

// Text for a multi-line box (the news, the update notes): one line break for each CR LF,
// CR CR LF, lone LF or lone CR; the characters that reorder text (bidi overrides and
// isolates) shown as "<U+202E>"; and, since a box lays out a line whole whenever it shows
// any of it, a line longer than maxShownLine characters shown in pieces, each ended after
// its last space, or cut at the limit when it has none.
QString textForTextBox(const QString& text);
inline constexpr qsizetype maxShownLine = 4096;


// The first `most` of the texts, joined by ", ", and "and 40 more" for the rest.
QString cappedList(const QStringList& texts, qsizetype most);
