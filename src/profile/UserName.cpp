/*
 * Decides whether a user name can name a profile file. checkUserName runs its tests in order
 * (blank, broken half character, refused character, UTF-8 length) and the first that fails gives a
 * UserNameRefused failure with its own reason.
 */
#include "UserName.h"

#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace profile {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(UserName)
};

// Apart from the two path separators, which characters count as refused is left to isInvisible.
bool isRefusedInName(char32_t c)
{
    return c == u'/' || c == u'\\' || isInvisible(c);
}

bool holdsRefusedCharacter(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        // A surrogate pair is joined into one code point before the test, so a character above
        // U+FFFF is judged whole rather than as two halves.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        if (isRefusedInName(c))
            return true;
    }
    return false;
}

} // namespace

std::optional<Failure> checkUserName(const QString& username)
{
    // trimmed makes a name of spaces alone count as blank.
    if (username.trimmed().isEmpty()) {
        //: Username is the box's label in the main window, which stays as it is.
        return Failure{Failure::UserNameRefused,
                       Words::tr("A user name is needed: it names the profile's file. Type one "
                                 "in the Username box.")};
    }
    const auto refused = [&](const QString& why) {
        //: %1 is the user name; %2 why not.
        return Failure{Failure::UserNameRefused,
                       Words::tr("The user name \"%1\" cannot name a profile file: %2")
                           .arg(quoted(username, quotedName), why)};
    };
    // Tested before the character scan, so a lone half is reported as broken rather than as a
    // refused character.
    if (hasUnpairedSurrogate(username))
        return refused(Words::tr("it holds a broken character."));
    if (holdsRefusedCharacter(username)) {
        return refused(Words::tr("it holds \"/\", \"\\\", a control character or an "
                                 "invisible formatting character."));
    }
    // Counted in UTF-8 bytes, not characters: 120 copies of "é" take 240 bytes, over the 239 that
    // maxNameBytes allows.
    if (const qsizetype bytes = username.toUtf8().size(); bytes > maxNameBytes) {
        return refused(Words::tr("it takes %1 bytes, and a profile's name may take at most %2.")
                           .arg(QString::number(bytes), QString::number(maxNameBytes)));
    }
    return std::nullopt;
}

} // namespace profile
