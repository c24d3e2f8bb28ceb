// Tests read the program's English, whose plural forms come from a translation, whatever
// language the machine that runs them speaks.
#include "program/Translations.h"

#include <QCoreApplication>

namespace {

void installEnglish()
{
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglish)
