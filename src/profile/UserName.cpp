#include "UserName.h"

#include "text/ShownText.h"
#include "text/TextDecoding.h"

using namespace Qt::StringLiterals;

namespace profile {
namespace {

bool isRefusedInName(char32_t c)
{
    return c == u'/' || c == u'\\' || isInvisible(c);
}

bool holdsRefusedCharacter(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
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
    if (username.trimmed().isEmpty()) {
        return Failure{Failure::UserNameRefused,
                       u"A user name is needed: it names the profile's file. Type one in "
                       "the Username box."_s};
    }
    const auto refused = [&](const QString& why) {
        return Failure{Failure::UserNameRefused,
                       u"The user name \"%1\" cannot name a profile file: %2"_s.arg(
                           quoted(username, quotedName), why)};
    };
    if (hasUnpairedSurrogate(username))
        return refused(u"it holds a broken character."_s);
    if (holdsRefusedCharacter(username)) {
        return refused(u"it holds \"/\", \"\\\", a control character or an invisible "
                       "formatting character."_s);
    }
    if (const qsizetype bytes = username.toUtf8().size(); bytes > maxNameBytes) {
        return refused(u"it takes %1 bytes, and a profile's name may take at most %2."_s.arg(
            QString::number(bytes), QString::number(maxNameBytes)));
    }
    return std::nullopt;
}

} // namespace profile
