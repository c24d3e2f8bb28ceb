#include "SaveAsking.h"

#include "BuildConfig.h"
#include "text/ShownText.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace profile {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(SaveAsking)
};

} // namespace

std::optional<Saved> saveAsking(const Folder& folder, const std::function<MemberProfile()>& card,
                                const std::optional<Opened>& opened, const Ask& ask,
                                const ShowMessage& showMessage)
{
    MemberProfile written = card();
    const QString fileName = written.username + u".txt"_s;
    const QString path = folder.path + u'/' + fileName;
    // A card of the name that was never opened here is another member's, or one a
    // clanmate's program just brought; one opened here may have changed since.
    const bool openedHere = opened && opened->fileName == fileName;
    const std::optional<FileStamp> now = stampOf(path);
    const bool ours = openedHere && now == opened->stamp;
    // One opened here and removed since, from the roster or on another machine, comes back
    // only when the user says so.
    if (openedHere && !now) {
        //: %1 is a user name; %2 the card's file.
        const QString question = Words::tr("The card of \"%1\" was removed from the profiles "
                                           "folder since it was opened here: %2. Save it again?");
        const int answer =
            ask({{QString::fromUtf16(build::applicationTitle),
                  question.arg(quoted(written.username, quotedName), shownPath(path)),
                  Message::Icon::Warning},
                 {Words::tr("Save"), Words::tr("Cancel")},
                 1,
                 1});
        if (answer != 0)
            return std::nullopt;
        written = card();
    }
    removeStaleTemporaryFiles(folder.path);
    FileStamp stamp;
    std::optional<Failure> failure =
        save(folder, written, ours ? Existing::Replace : Existing::Keep, &stamp);
    if (failure && failure->number == Failure::CardNameTaken) {
        const QString name = quoted(written.username, quotedName);
        QString question;
        if (openedHere) {
            //: %1 is a user name; %2 the card's file.
            question = Words::tr("The card of \"%1\" was changed by another program since it "
                                 "was opened here: %2. Replace it with this one?");
        } else {
            //: %1 is a user name; %2 the card's file.
            question = Words::tr("A card for \"%1\" that was not opened here is saved already, "
                                 "in %2. Replace it with this one?");
        }
        const int answer = ask({{QString::fromUtf16(build::applicationTitle),
                                 question.arg(name, shownPath(path)), Message::Icon::Warning},
                                {Words::tr("Replace"), Words::tr("Cancel")},
                                1,
                                1});
        if (answer != 0)
            return std::nullopt;
        written = card();
        failure = save(folder, written, Existing::Replace, &stamp);
    }
    if (failure) {
        showMessage(failureMessage(*failure));
        return std::nullopt;
    }
    return Saved{written, stamp};
}

Question saveChangesFirst(const QString& title, const QString& username, const QString& next)
{
    return {
        {title,
         //: %1 is what comes next, such as "another card is opened".
         username.trimmed().isEmpty()
             ? Words::tr("The card has changes that are not saved. Save them before %1?").arg(next)
             //: %1 is a user name; %2 what comes next, such as "another card is opened".
             : Words::tr("The card of \"%1\" has changes that are not saved. Save them "
                         "before %2?")
                   .arg(quoted(username, quotedName), next),
         Message::Icon::Warning},
        {Words::tr("Save"), Words::tr("Discard"), Words::tr("Cancel")},
        0,
        2};
}

Question replaceRanksChangedElsewhere(const QString& title)
{
    return {{title,
             Words::tr("The clan's ranks were changed by another program since this window read "
                       "them. Replace them with these?"),
             Message::Icon::Warning},
            {Words::tr("Replace"), Words::tr("Cancel")},
            1,
            1};
}

} // namespace profile
