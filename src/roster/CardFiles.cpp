/*
 * Moves cards between the profiles folder and outside files. importCards reads each file whole
 * through readCards, which tells a vCard from a card file by its first bytes, then checks and
 * saves each card and gathers the names into an ImportSummary that importMessage turns into one
 * box. exportCards picks vCard or CSV by the name's ending, and moveToTrash makes sure of a trash
 * with trashFor before moving the files one by one and checking where each went.
 */
#include "CardFiles.h"

#include "Csv.h"
#include "VCard.h"
#include "program/Failure.h"
#include "text/ShownText.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace roster {
namespace {

// How many names a summary lists of each kind before it only counts the rest.
constexpr qsizetype namesListed = 20;

bool isVCard(const QByteArray& bytes)
{
    // Only the first 64 bytes are looked at, with a UTF-8 byte-order mark dropped, spaces trimmed
    // and case ignored: an indented "begin:vcard" counts as a vCard.
    QByteArray start = bytes.left(64);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    return start.trimmed().toUpper().startsWith("BEGIN:VCARD");
}

// The cards of one file, or why none can be taken from it.
Result<QList<MemberProfile>> readCards(const QString& path)
{
    // The whole file, within the vCard size bound whichever kind it turns out to be; a file too
    // large or unreadable is refused with the reader's reason.
    const Result<QByteArray> bytes = profile::readSmallFile(path, vcard::maxFileBytes);
    const auto refused = [&](const QString& why) {
        return Result<QList<MemberProfile>>(
            Failure{Failure::ImportFileRefused,
                    u"Nothing was imported from %1: %2"_s.arg(shownPath(path), why)});
    };
    if (!bytes)
        return refused(bytes.error().description);
    if (isVCard(*bytes))
        return vcard::read(*bytes, path);
    // Anything else is read as one card file, through a buffer over a copy, since QBuffer needs an
    // array it may change.
    QByteArray copy = *bytes;
    QBuffer file(&copy);
    file.open(QIODevice::ReadOnly);
    const Result<MemberProfile> card = profile::read(file, path);
    if (!card)
        return refused(card.error().description);
    return QList<MemberProfile>{*card};
}

// For example, 25 names give the first 20 joined by commas, then " and 5 more".
QString listed(const QStringList& names)
{
    QStringList shown = names.mid(0, namesListed);
    QString text = shown.join(u", "_s);
    if (names.size() > namesListed)
        text += u" and %1 more"_s.arg(names.size() - namesListed);
    return text;
}

// The trash a file of `folder` goes to, by the desktop's rules, made if it is not there yet:
// the user's own for a file on the disk of the home folder, else one at the top of the
// file's disk. Empty when there is none.
QString trashFor(const QString& folder)
{
    // A folder on the same storage as the home folder uses the user's own trash, with its files
    // and info folders made first.
    if (QStorageInfo(folder) == QStorageInfo(QDir::home())) {
        const QString trash =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Trash"_s;
        return QDir().mkpath(trash + u"/files"_s) && QDir().mkpath(trash + u"/info"_s) ? trash
                                                                                       : QString();
    }
    const QString top = QStorageInfo(folder).rootPath();
    const QString uid = QString::number(::getuid());
    const QFileInfo shared(top + u"/.Trash"_s);
    // On other storage, for uid 1000 on /mnt/data: /mnt/data/.Trash/1000 when .Trash is a real
    // folder, not a link, and holds that folder; else /mnt/data/.Trash-1000, made when missing.
    if (shared.isDir() && !shared.isSymLink() && QFileInfo(top + u"/.Trash/"_s + uid).isDir())
        return top + u"/.Trash/"_s + uid;
    const QString own = top + u"/.Trash-"_s + uid;
    return QFileInfo(own).isDir() || QDir(top).mkdir(u".Trash-"_s + uid) ? own : QString();
}

} // namespace

ImportSummary importCards(const profile::Folder& folder, const QStringList& files,
                          const std::function<Clash(const QString& username)>& whenSaved)
{
    ImportSummary summary;
    summary.files = int(files.size());
    // Set once whenSaved answers ReplaceAll or SkipAll; from then on every clash takes that answer
    // and whenSaved is not called again.
    std::optional<Clash> forAll;
    for (const QString& path : files) {
        const Result<QList<MemberProfile>> cards = readCards(path);
        if (!cards) {
            summary.unreadFiles.append(cards.error());
            continue;
        }
        for (const MemberProfile& card : *cards) {
            const QString name = u'"' + quoted(card.username, quotedName) + u'"';
            const auto refuse = [&](const Failure& why) {
                summary.refused.append(
                    u"%1 from %2: %3"_s.arg(name, shownPath(path), why.description));
            };
            // Both checks come before the clash question, so whenSaved is not asked about a card
            // that the name check or the writer's bytes refuse.
            if (auto refused = profile::checkUserName(card.username)) {
                refuse(*refused);
                continue;
            }
            if (const Result<QByteArray> bytes = profile::fileBytes(card); !bytes) {
                refuse(bytes.error());
                continue;
            }
            // Saved means an entry named after the user name with .txt exists, whatever file the
            // card came from.
            const bool saved = QFileInfo(folder.path + u'/' + card.username + u".txt"_s).exists();
            if (saved) {
                Clash answer = forAll.value_or(Clash::Skip);
                if (!forAll) {
                    answer = whenSaved(card.username);
                    if (answer == Clash::ReplaceAll || answer == Clash::SkipAll)
                        forAll = answer;
                }
                if (answer == Clash::Skip || answer == Clash::SkipAll) {
                    summary.skipped.append(name);
                    continue;
                }
            }
            // A card the writer fails to save is listed as refused, never as added or replaced.
            if (auto failed = profile::save(folder, card)) {
                refuse(*failed);
                continue;
            }
            (saved ? summary.replaced : summary.added).append(name);
        }
    }
    return summary;
}

Message importMessage(const ImportSummary& summary)
{
    QStringList lines;
    lines.append(summary.files == 1 ? u"Imported from 1 file."_s
                                    : u"Imported from %1 files."_s.arg(summary.files));
    // Each kind gives one line, such as "Added 3:" followed by the names, or "Added: none.", with
    // at most 20 names listed.
    const auto line = [&](const char16_t* what, const QStringList& names) {
        lines.append(names.isEmpty() ? QString::fromUtf16(what) + u": none."_s
                                     : u"%1 %2: %3."_s.arg(QString::fromUtf16(what))
                                           .arg(names.size())
                                           .arg(listed(names)));
    };
    line(u"Added", summary.added);
    line(u"Replaced", summary.replaced);
    line(u"Skipped", summary.skipped);
    if (summary.refused.isEmpty()) {
        lines.append(u"Refused: none."_s);
    } else {
        lines.append(u"Refused %1:"_s.arg(summary.refused.size()));
        for (const QString& refused : summary.refused.mid(0, namesListed))
            lines.append(u"- "_s + refused);
        if (summary.refused.size() > namesListed)
            lines.append(u"- and %1 more"_s.arg(summary.refused.size() - namesListed));
    }
    for (const Failure& failure : summary.unreadFiles)
        lines.append(failureMessage(failure).text);
    // A warning only when nothing was added or replaced and something was refused or unread; an
    // import that skipped everything stays informational.
    const bool failed = summary.added.isEmpty() && summary.replaced.isEmpty() &&
                        (!summary.refused.isEmpty() || !summary.unreadFiles.isEmpty());
    return {u"Import Cards"_s, lines.join(u'\n'),
            failed ? Message::Icon::Warning : Message::Icon::Information};
}

std::optional<Failure> exportCards(const QList<MemberProfile>& cards, const QString& path)
{
    // Case is ignored, so "Cards.VCF" writes vCard; any other ending writes nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == u"vcf"_s || suffix == u"vcard"_s)
        bytes = vcard::write(cards);
    else if (suffix == u"csv"_s)
        bytes = csv::write(cards);
    else
        return Failure{Failure::ExportNotWritten,
                       u"Choose a file name ending in .vcf for vCard or .csv for a spreadsheet, "
                       "not %1."_s.arg(shownPath(path))};
    // QSaveFile writes beside the target, and commit puts the result in place only after every
    // byte is written and flushed; a failure before that leaves any file at path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        return Failure{Failure::ExportNotWritten,
                       u"Could not write %1: %2"_s.arg(shownPath(path), file.errorString())};
    }
    return std::nullopt;
}

std::optional<Failure> moveToTrash(const QString& folder, const QStringList& fileNames,
                                   QStringList* moved)
{
    // Where no trash can be had, Qt moves the file into a "files" folder wherever the
    // program was started: the trash is made sure of first, and where a file went checked.
    const QString trash = trashFor(folder);
    if (trash.isEmpty()) {
        return Failure{Failure::CardsNotTrashed,
                       u"There is no trash on this system for the cards in %1, and cards are "
                       "never removed for good: nothing was deleted."_s.arg(shownPath(folder))};
    }
    // One at a time, stopping at the first that fails; files moved before stay in the trash and
    // are named in moved, which must not be null.
    for (const QString& name : fileNames) {
        const QString path = folder + u'/' + name;
        QString inTrash;
        QFile file(path);
        const bool trashed = file.moveToTrash();
        inTrash = file.fileName();
        // A file Qt put outside the trash made sure of above is renamed back and reported as not
        // moved.
        if (trashed && !inTrash.startsWith(trash + u"/files/"_s)) {
            QFile::rename(inTrash, path); // back where it was
            file.setFileName(path);
        } else if (trashed) {
            moved->append(name);
            continue;
        }
        // Reached when the move failed or was undone, naming the files already moved so the user
        // knows what went.
        return Failure{Failure::CardsNotTrashed,
                       u"%1 could not be moved to the trash in %2 (%3). %4"_s.arg(
                           shownPath(path), shownPath(trash), file.errorString(),
                           moved->isEmpty() ? u"Nothing was deleted."_s
                                            : u"These were: "_s + listed(*moved) + u'.')};
    }
    return std::nullopt;
}

} // namespace roster
