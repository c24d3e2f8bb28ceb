#pragma once

#include <QByteArrayView>
#include <QString>

// Text from files and from the web: UTF-8 when the bytes are valid UTF-8 (a leading
// byte-order mark is dropped), otherwise Windows-1252, the 8-bit code page older
// profiles and news files were written in.
QString decodeText(QByteArrayView bytes);

bool isValidUtf8(QByteArrayView bytes);

// UTF-8 exactly as it stands: a byte-order mark at the start stays, as U+FEFF.
QString decodeUtf8(QByteArrayView bytes);

// Text fetched from the web is shown with every LF turned into CR LF; CRs already there
// are left alone, so CR LF becomes CR CR LF.
QString lineFeedsToCrLf(QString text);
QString decodeWindows1252(QByteArrayView bytes);
