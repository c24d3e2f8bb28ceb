#include "SaveAsking.h"

#include "BuildConfig.h"
#include "text/ShownText.h"

using namespace Qt::StringLiterals;

namespace profile {

std::optional<MemberProfile> saveAsking(const Folder& folder,
                                        const std::function<MemberProfile()>& card,
                                        const std::optional<Opened>& opened, const Ask& ask,
                                        const ShowMessage& showMessage)
{
    MemberProfile written = card();
    const QString fileName = written.username + u".txt"_s;
    const QString path = folder.path + u'/' + fileName;
    // A card of the name that was never opened here is another member's, or one a
    // clanmate's program just brought; one opened here may have changed since.
    const bool openedHere = opened && opened->fileName == fileName;
    const bool ours = openedHere && stampOf(path) == opened->stamp;
    removeStaleTemporaryFiles(folder.path);
    std::optional<Failure> failure =
        save(folder, written, ours ? Existing::Replace : Existing::Keep);
    if (failure && failure->number == Failure::CardNameTaken) {
        const QString name = quoted(written.username, quotedName);
        const int answer =
            ask({{QString::fromUtf16(build::applicationTitle),
                  (openedHere ? u"The card of \"%1\" was changed by another program since it "
                                "was opened here: %2. Replace it with this one?"_s
                              : u"A card for \"%1\" that was not opened here is saved already, in "
                                "%2. Replace it with this one?"_s)
                      .arg(name, shownPath(path)),
                  Message::Icon::Warning},
                 {u"Replace"_s, u"Cancel"_s},
                 1,
                 1});
        if (answer != 0)
            return std::nullopt;
        written = card();
        failure = save(folder, written, Existing::Replace);
    }
    if (failure) {
        showMessage(failureMessage(*failure));
        return std::nullopt;
    }
    return written;
}

Question saveChangesFirst(const QString& title, const QString& username, const QString& next)
{
    return {{title,
             username.trimmed().isEmpty()
                 ? u"The card has changes that are not saved. Save them before %1?"_s.arg(next)
                 : u"The card of \"%1\" has changes that are not saved. Save them before %2?"_s.arg(
                       quoted(username, quotedName), next),
             Message::Icon::Warning},
            {u"Save"_s, u"Discard"_s, u"Cancel"_s},
            0,
            2};
}

} // namespace profile
