// Every text of our own goes through translation, and the described texts never do: the
// program's windows are opened once in English and once under a pseudo-language, made from
// the sources themselves, that marks every translatable text; each text of our own must come
// out marked, each described text unchanged.

#include "profile/CardStore.h"
#include "support/TestProgram.h"
#include "windows/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// What the pseudo-language puts before every text it has.
const QString mark = u"⟪"_s;

// The card's described labels, wherever they are shown (the main window, the roster's
// columns and card panel), as they read without their mnemonics' "&" and colon.
const QSet<QString> describedLabels = {
    u"Clan Name"_s, u"Clan Tag"_s, u"Clan Rank"_s, u"Username"_s, u"Bots Name"_s, u"Real Name"_s,
    u"age"_s,       u"Location"_s, u"AIM"_s,       u"MSN"_s,      u"Yahoo"_s,     u"E-Mail"_s,
};
// The rest of the main window's described texts.
const QSet<QString> describedInMain = {
    u"Guildkeep v2.0. Authored by Korrin`Forge"_s,
    u"Ok"_s,
    u"Cancel"_s,
    u"File"_s,
    u"Create Profile"_s,
    u"Load Profile"_s,
    u"Clear Text Entries"_s,
    u"Exit"_s,
    u"Updater"_s,
    u"Update To New Version"_s,
    u"Korrin`Forge News"_s,
    u"Help"_s,
    u"About"_s,
    u"Special Thanks"_s,
};
// Windows of the described program, whose every text is described but those we added.
const QStringList describedWindows = {u"frmAbout"_s, u"frmThanks"_s, u"frmNews"_s, u"frmUpdate"_s};
const QStringList ownInDescribedWindows = {u"Guildkeep icon"_s};

// Every text a user sees or hears in the window, by where it is.
QMap<QString, QString> textsOf(QWidget* window)
{
    QMap<QString, QString> texts;
    const auto add = [&](const QObject* object, const QString& what, const QString& text) {
        if (!text.isEmpty())
            texts.insert(window->objectName() + u'/' + object->objectName() + u'.' + what, text);
    };
    add(window, u"title"_s, window->windowTitle());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        add(widget, u"toolTip"_s, widget->toolTip());
        add(widget, u"accessibleName"_s, widget->accessibleName());
        add(widget, u"accessibleDescription"_s, widget->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(widget, u"text"_s, label->text());
        // A standard button's text is Qt's own, which Qt's translations carry.
        const auto* buttons = qobject_cast<const QDialogButtonBox*>(widget->parentWidget());
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if (button && !(buttons && buttons->standardButton(const_cast<QAbstractButton*>(button)) !=
                                       QDialogButtonBox::NoButton))
            add(widget, u"text"_s, button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            add(widget, u"title"_s, box->title());
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            add(widget, u"placeholder"_s, line->placeholderText());
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            add(widget, u"title"_s, menu->title());
        if (const auto* header = qobject_cast<const QHeaderView*>(widget);
            header && header->model()) {
            for (int column = 0; column < header->model()->columnCount(); ++column)
                add(widget, u"column%1"_s.arg(column),
                    header->model()->headerData(column, header->orientation()).toString());
        }
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        add(action, u"text"_s, action->text());
        add(action, u"toolTip"_s,
            action->toolTip() == action->text().remove(u'&') ? QString() : action->toolTip());
    }
    return texts;
}

// The texts of every window a user meets, and of the questions and reports they were asked.
QMap<QString, QString> programTexts()
{
    TestProgram test;
    if (profile::save(test.folder.profiles(), {.clanName = u"Night Owls"_s, .username = u"Mira"_s}))
        qWarning("could not save a card");
    frmMain& main = test.program->mainWindow();
    QMap<QString, QString> texts = textsOf(&main);
    for (const QString& item : {u"mnuViewRoster"_s, u"mnuServer"_s, u"mnuClanRanks"_s,
                                u"mnuAbout"_s, u"mnuThanks"_s, u"mnuNews"_s, u"mnuUpdate"_s}) {
        triggerAction(main, item);
        QCoreApplication::processEvents();
    }
    if (!QTest::qWaitFor([&] { return test.cardsKnown(); }))
        qWarning("the roster did not read the folder");
    // A card in the roster's panel.
    QWidget* roster = shownWindow(u"frmRoster"_s);
    auto* table = roster ? roster->findChild<QAbstractItemView*>() : nullptr;
    if (table && table->model())
        table->setCurrentIndex(table->model()->index(0, 0));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &main && window->isVisible() && !window->objectName().isEmpty())
            texts.insert(textsOf(window));
    }
    // A question of our own.
    if (table && table->currentIndex().isValid())
        triggerAction(*roster, u"mnuDeleteCards"_s);
    for (const Question& question : std::as_const(test.messages.asked)) {
        texts.insert(u"question.caption"_s, question.message.caption);
        texts.insert(u"question.text"_s, question.message.text);
        texts.insert(u"question.buttons"_s, question.buttons.join(u'|'));
    }
    return texts;
}

struct Entry {
    QString source;
    QStringList translations; // one, or one for each plural form
    bool finished = false;
};

// The messages of a Qt Linguist file, by context and source text.
QMap<QString, Entry> messagesOf(const QString& path)
{
    QMap<QString, Entry> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isEndElement()) {
            if (xml.name() == u"message"_s)
                messages.insert(context + u'|' + entry.source, entry);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name"_s) {
            context = xml.readElementText();
        } else if (xml.name() == u"message"_s) {
            entry = {};
        } else if (xml.name() == u"source"_s) {
            entry.source = xml.readElementText();
        } else if (xml.name() == u"translation"_s) {
            entry.finished = xml.attributes().value(u"type"_s).isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entry.translations = {text};
        } else if (xml.name() == u"numerusform"_s) {
            entry.translations.append(xml.readElementText());
        }
    }
    return messages;
}

// The placeholders of a text, and its mnemonic marks.
QStringList placeholdersOf(QString text)
{
    QStringList found;
    static const QRegularExpression placeholder(u"%(L?n|[1-9])"_s);
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void ownTextsAreTranslatedAndDescribedOnesAreNot();
    void everyLanguageHasEveryText_data();
    void everyLanguageHasEveryText();
};

void TranslationsTest::ownTextsAreTranslatedAndDescribedOnesAreNot()
{
    const QMap<QString, QString> english = programTexts();
    QTranslator pseudo;
    QVERIFY(pseudo.load(QStringLiteral(PSEUDO_QM)));
    QVERIFY(QCoreApplication::installTranslator(&pseudo));
    const QMap<QString, QString> marked = programTexts();
    QCoreApplication::removeTranslator(&pseudo);

    QVERIFY(english.contains(u"question.text"_s));
    QVERIFY(english.contains(u"frmRoster/txtDiscord.accessibleName"_s)); // the card is shown
    QStringList forgotten, translated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString where = it.key();
        const QString text = it.value();
        const QString shown = marked.value(where);
        QString plain = text;
        plain.remove(u'&');
        if (plain.endsWith(u':'))
            plain.chop(1);
        const QString window = where.section(u'/', 0, 0);
        const bool isDescribed =
            describedLabels.contains(plain) ||
            (window == u"frmMain"_s && describedInMain.contains(plain)) ||
            (describedWindows.contains(window) && !ownInDescribedWindows.contains(text));
        // Numbers, shortcuts, names and addresses are data, not texts.
        const bool isText =
            text.contains(QRegularExpression(u"[a-z]{2}"_s)) && !text.startsWith(u"https://"_s);
        if (isDescribed && shown != text)
            translated.append(u"%1: \"%2\" became \"%3\""_s.arg(where, text, shown));
        else if (!isDescribed && isText && !shown.contains(mark))
            forgotten.append(u"%1: \"%2\""_s.arg(where, text));
    }
    QVERIFY2(forgotten.isEmpty(), qPrintable(u"not translatable:\n"_s + forgotten.join(u'\n')));
    QVERIFY2(translated.isEmpty(),
             qPrintable(u"described, yet translated:\n"_s + translated.join(u'\n')));
}

void TranslationsTest::everyLanguageHasEveryText_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : {u"de"_s, u"es"_s, u"fr"_s, u"pl"_s, u"pt_BR"_s, u"ru"_s})
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::everyLanguageHasEveryText()
{
    // Every text the sources hold now, translated, with the same placeholders.
    QFETCH(QString, language);
    const QMap<QString, Entry> wanted = messagesOf(QStringLiteral(PSEUDO_TS));
    QVERIFY(wanted.size() > 100);
    const QMap<QString, Entry> done =
        messagesOf(QStringLiteral(TRANSLATIONS_DIR) + u"/guildkeep_"_s + language + u".ts"_s);
    QStringList missing, wrong;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const Entry found = done.value(it.key());
        if (!found.finished || found.translations.isEmpty() ||
            found.translations.contains(QString())) {
            missing.append(it.key());
            continue;
        }
        const QStringList expected = placeholdersOf(it->source);
        for (const QString& translation : found.translations) {
            QStringList placeholders = placeholdersOf(translation);
            // A singular form may say "one" in words where the number would be.
            if (found.translations.size() > 1 && placeholders.size() < expected.size())
                placeholders.append(expected.filter(u"n"_s));
            placeholders.sort();
            placeholders.removeDuplicates();
            if (placeholders != expected || translation.count(u'&') != it->source.count(u'&'))
                wrong.append(it.key() + u" => "_s + translation);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"not translated (run the update_translations "
                                           u"target, then translate):\n"_s +
                                           missing.join(u'\n')));
    QVERIFY2(wrong.isEmpty(),
             qPrintable(u"placeholders or mnemonics differ:\n"_s + wrong.join(u'\n')));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
