/*
 * Installs up to three translators, each owned by the application and dropped when its file does
 * not load.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installTranslations(QCoreApplication& application, const QLocale& locale)
{
    // Looked up last installed first: the user's language, then English's plurals.
    const auto install = [&](const QLocale& language, const QString& name, const QString& folder) {
        auto* translator = new QTranslator(&application);
        if (translator->load(language, name, QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    // Installed first, so looked up last: the program's English texts, which give "%n card(s)" its
    // plural forms where no later translation has it.
    install(QLocale(QLocale::English), QStringLiteral("guildkeep"), QStringLiteral(":/i18n"));
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(locale, QStringLiteral("guildkeep"), QStringLiteral(":/i18n"));
}
