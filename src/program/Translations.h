#pragma once

#include <QLocale>

class QCoreApplication;

// Installs the program's own texts in the language of `locale` where it has them, Qt's own
// texts (standard buttons, dialogs) with them, and under both English's plural forms: the
// source texts name a count once ("%n card(s)"), and English says it as "1 card", "2 cards".
// The described texts are never translated.
void installTranslations(QCoreApplication& application, const QLocale& locale = QLocale());
