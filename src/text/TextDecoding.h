#pragma once

#include <QByteArrayView>
#include <QString>

// Text from files and from the web: UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1252, the 8-bit code page older profiles and news files were written in. A
// leading UTF-8 byte-order mark is dropped either way.
QString decodeText(QByteArrayView bytes);

// The same for a value inside a file, whose own byte-order mark, if it has one, stays.
QString decodeValue(QByteArrayView bytes);

// UTF-8 exactly as it stands: a byte-order mark at the start stays, as U+FEFF.
QString decodeUtf8(QByteArrayView bytes);

// Every byte is a character; the five bytes Windows-1252 leaves undefined keep their
// Latin-1 (C1 control) meaning, so no byte is lost.
QString decodeWindows1252(QByteArrayView bytes);

// Whether the text holds half of a character: a surrogate without its partner.
bool hasUnpairedSurrogate(QStringView text);
