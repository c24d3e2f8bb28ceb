#include "Import.h"

#include "Csv.h"
#include "VCard.h"
#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace roster {
namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Import)
};

// How many names a summary lists of each kind, and how many files it reports on, before it
// only counts the rest.
constexpr qsizetype namesListed = 20;
constexpr qsizetype filesListed = 10;

// Why a file was not read to its end: before any card of it, or after some.
Failure refusedFile(const QString& path, const QString& why, qsizetype read = 0)
{
    if (read == 0) {
        //: %1 is a file; %2 why it was refused.
        return {Failure::ImportFileRefused,
                Words::tr("Nothing was imported from %1: %2").arg(shownPath(path), why)};
    }
    //: %1 is a file; %2 how many of its cards were read; %3 why it was read no further.
    return {Failure::ImportFileRefused, Words::tr("%1 could not be read past its card %2: %3")
                                            .arg(shownPath(path), QLocale().toString(read), why)};
}

// A picked file, read no further than the size it had when it was picked: one that grows as
// it is read, or that holds more than it said, is read only as far as it was checked.
class PickedFile : public QFile {
public:
    explicit PickedFile(qint64 size)
        : size_(size)
    {
    }
    bool atEnd() const override { return QFile::atEnd() || pos() >= size_; }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        const off_t at = ::lseek(handle(), 0, SEEK_CUR);
        if (at < 0)
            return -1;
        return QFile::readData(data, std::clamp<qint64>(size_ - at, 0, most));
    }

private:
    qint64 size_;
};

// The file the user picked, followed through links, when it is a regular file within the
// import's bound; never waits on a pipe or device. Otherwise why not.
Result<std::shared_ptr<QFile>> openPicked(const QString& path)
{
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0)
        return Failure{{}, QString::fromLocal8Bit(std::strerror(errno)) + u'.'};
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return Failure{{}, Words::tr("it is not a regular file.")};
    }
    if (status.st_size > maxFileBytes) {
        ::close(handle);
        return Failure{{},
                       Words::tr("it is larger than %1 MiB.").arg(maxFileBytes / (1024 * 1024))};
    }
    auto file = std::make_shared<PickedFile>(status.st_size);
    file->open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    return std::shared_ptr<QFile>(file);
}

enum class Kind { VCard, Csv, CardFile };

// What a file is, by its first line that is not blank, in UTF-8 or UTF-16.
Kind kindOf(QIODevice& file)
{
    QByteArray start = file.peek(64 * 1024);
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(start.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                            : QStringDecoder::Utf16BE);
        start = QString(decoder.decode(QByteArrayView(start).sliced(2))).toUtf8();
    }
    qsizetype at = start.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < start.size() && QByteArrayView(" \t\r\n").contains(start[at]))
        ++at;
    const QByteArrayView first = QByteArrayView(start).sliced(at);
    if (first.size() >= 11 && first.first(11).compare("BEGIN:VCARD", Qt::CaseInsensitive) == 0)
        return Kind::VCard;
    // The header Export Cards writes starts with the first field's label.
    if (first.startsWith(QString::fromUtf16(allFields[0].label).toUtf8() + ','))
        return Kind::Csv;
    return Kind::CardFile;
}

// A card file: one card, read whole within its bound, UTF-16 made UTF-8 first.
std::optional<Failure> readOneCard(QIODevice& file, const QString& path,
                                   const std::function<bool(vcard::Contact&&)>& take)
{
    QByteArray bytes = file.read(profile::maxCardBytes() + 1);
    if (bytes.size() > profile::maxCardBytes())
        return refusedFile(path, Words::tr("it is too large for a card file."));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                            : QStringDecoder::Utf16BE);
        const QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
        if (decoder.hasError() || bytes.size() % 2 != 0 || hasUnpairedSurrogate(text))
            return refusedFile(path, Words::tr("it is UTF-16 text with broken characters."));
        bytes = text.toUtf8();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Result<MemberProfile> card = profile::read(buffer, path);
    if (!card)
        return refusedFile(path, card.error().description);
    vcard::Contact contact;
    contact.position = 1;
    for (const QString* name : {&card->username, &card->realName, &card->email})
        if (contact.name.trimmed().isEmpty())
            contact.name = *name;
    contact.card = *std::move(card);
    take(std::move(contact));
    return std::nullopt;
}

std::optional<Failure> readOpen(QIODevice& file, const QString& path,
                                const std::function<bool(vcard::Contact&&)>& take)
{
    switch (kindOf(file)) {
    case Kind::CardFile:
        return readOneCard(file, path, take);
    case Kind::Csv: {
        csv::Reader rows(file);
        if (!rows.isCards()) {
            //: Username is the column's label as the file has it.
            return refusedFile(path,
                               Words::tr("it is a table without a Username column, not cards."));
        }
        qsizetype read = 0;
        while (std::optional<vcard::Contact> row = rows.next()) {
            ++read;
            if (!take(std::move(*row)))
                return std::nullopt;
        }
        if (!rows.failure().isEmpty())
            return refusedFile(path, rows.failure() + u'.', read);
        if (read == 0)
            return refusedFile(path, Words::tr("it holds no card."));
        return std::nullopt;
    }
    case Kind::VCard:
        break;
    }
    vcard::Reader contacts(file);
    qsizetype read = 0;
    while (std::optional<vcard::Contact> contact = contacts.next()) {
        ++read;
        if (!take(std::move(*contact)))
            return std::nullopt;
    }
    if (!contacts.failure().isEmpty())
        return refusedFile(path, contacts.failure() + u'.', read);
    if (read == 0)
        return refusedFile(path, Words::tr("it holds no card."));
    return std::nullopt;
}

// What replaces the card of `card`'s user name: the file of exactly that name, which the save
// found taken. A card reached through a link is another one's, and gives nothing.
MemberProfile replacing(const profile::Folder& folder, const MemberProfile& card,
                        const std::optional<QList<QString MemberProfile::*>>& onlyFields)
{
    if (!onlyFields)
        return card;
    const QString fileName = card.username + u".txt"_s;
    if (QFileInfo(folder.path + u'/' + fileName).isSymLink())
        return card;
    const Result<MemberProfile> existing = profile::loadFile(folder.path, fileName);
    if (!existing)
        return card;
    MemberProfile whole = *existing;
    for (QString MemberProfile::*field : *onlyFields)
        whole.*field = card.*field;
    vcard::forgetOldName(whole, existing->realName);
    return whole;
}

qsizetype countCards(const QString& path)
{
    const Result<std::shared_ptr<QFile>> file = openPicked(path);
    if (!file)
        return 0;
    switch (kindOf(**file)) {
    case Kind::CardFile:
        return 1;
    case Kind::Csv: {
        csv::Reader rows(**file);
        qsizetype count = 0;
        while (rows.next())
            ++count;
        return count;
    }
    case Kind::VCard:
        break;
    }
    return vcard::countContacts(**file);
}

} // namespace

std::optional<Failure> readCardFile(const QString& path,
                                    const std::function<bool(vcard::Contact&&)>& take)
{
    const Result<std::shared_ptr<QFile>> file = openPicked(path);
    if (!file)
        return refusedFile(path, file.error().description);
    return readOpen(**file, path, take);
}

Result<QList<vcard::Contact>> readCards(const QByteArray& bytes, const QString& path)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QList<vcard::Contact> contacts;
    const std::optional<Failure> failure = readOpen(buffer, path, [&](vcard::Contact&& contact) {
        contacts.append(std::move(contact));
        return contacts.size() < vcard::maxCards;
    });
    if (failure && contacts.isEmpty())
        return *failure;
    return contacts;
}

ImportSummary importCards(const profile::Folder& folder, const QStringList& files,
                          const ImportHooks& hooks)
{
    ImportSummary summary;
    const auto cancelled = [&] {
        return hooks.cancel && *hooks.cancel;
    };
    // How many cards the files hold, for the progress: each file read once before.
    for (const QString& path : files) {
        if (cancelled()) {
            summary.cancelled = true;
            return summary;
        }
        summary.cards += countCards(path);
    }

    // What saves that never finished left behind: looked for once, not for every card.
    profile::removeStaleTemporaryFiles(folder.path);
    std::optional<Clash> forAll;
    for (const QString& path : files) {
        if (cancelled()) {
            summary.cancelled = true;
            return summary;
        }
        ++summary.files;
        qsizetype fromFile = 0;
        std::optional<Failure> failure = readCardFile(path, [&](vcard::Contact&& contact) {
            if (cancelled() || ++fromFile > vcard::maxCards) {
                summary.cancelled = cancelled();
                return false;
            }
            if (hooks.progress)
                hooks.progress(summary.done, summary.cards);
            ++summary.done;
            QString name = u'"' + quoted(contact.name, quotedName) + u'"';
            if (contact.name.trimmed().isEmpty()) {
                //: %1 is the card's place in its file: 1 for the first.
                name = Words::tr("card %1").arg(contact.position);
            }
            const auto refuse = [&](const QString& why) {
                //: %1 is a card; %2 the file it is in; %3 why it was not taken.
                summary.refused.append(Words::tr("%1 from %2: %3").arg(name, shownPath(path), why));
            };
            if (!contact.card) {
                refuse(contact.refused + u'.');
                return true;
            }
            const MemberProfile& card = *contact.card;
            if (card.username.trimmed().isEmpty()) {
                refuse(Words::tr("it has no user name, nor a full name or e-mail address to make "
                                 "one from."));
                return true;
            }
            std::optional<Failure> failed = profile::save(folder, card, profile::Existing::Keep);
            bool replaced = false;
            if (failed && failed->number == Failure::CardNameTaken) {
                Clash answer = forAll.value_or(Clash::Skip);
                if (!forAll) {
                    const std::optional<Clash> chosen = hooks.whenSaved(card.username);
                    if (!chosen) { // stopped while it waited: the card in hand is not done
                        --summary.done;
                        summary.cancelled = true;
                        return false;
                    }
                    answer = *chosen;
                    if (answer == Clash::ReplaceAll || answer == Clash::SkipAll)
                        forAll = answer;
                }
                if (answer == Clash::Skip || answer == Clash::SkipAll) {
                    summary.skipped.append(name);
                    return true;
                }
                failed = profile::save(folder, replacing(folder, card, contact.onlyFields),
                                       profile::Existing::Replace);
                replaced = true;
            }
            if (failed) {
                refuse(failed->description);
                return true;
            }
            (replaced ? summary.replaced : summary.added).append(name);
            if (!contact.madeFrom.isEmpty()) {
                //: %1 is a card; %2 what its user name was made from ("its full name").
                summary.made.append(Words::tr("%1 (from %2)").arg(name, contact.madeFrom));
            }
            if (!contact.photo.isEmpty()) {
                if (const auto notSaved =
                        profile::savePhoto(folder, card.username + u".txt"_s, contact.photo))
                    contact.lost.append(notSaved->description);
            }
            for (const QString& what : std::as_const(contact.lost))
                summary.lost.append(u"%1: %2"_s.arg(name, what));
            return true;
        });
        if (!failure && fromFile > vcard::maxCards && !summary.cancelled) {
            failure = refusedFile(
                path,
                Words::tr("it holds more than %1 cards.").arg(QLocale().toString(vcard::maxCards)),
                vcard::maxCards);
        }
        if (failure)
            summary.unreadFiles.append(*failure);
        if (summary.cancelled)
            return summary;
    }
    if (hooks.progress)
        hooks.progress(summary.done, summary.cards);
    return summary;
}

Message importMessage(const ImportSummary& summary)
{
    QStringList lines;
    const QString files = Words::tr("%Ln file(s)", nullptr, summary.files);
    const qsizetype taken = summary.added.size() + summary.replaced.size();
    if (summary.cancelled && summary.done == 0 && summary.cards == 0) {
        lines.append(Words::tr("The import was stopped before any card was read."));
    } else if (summary.cancelled) {
        //: %1 is how many cards were done.
        lines.append(Words::tr("The import was stopped after %1 of %Ln card(s).", nullptr,
                               int(summary.cards))
                         .arg(QLocale().toString(summary.done)));
    }
    if (taken == 0) {
        //: %1 is how many files, as "3 files".
        lines.append(Words::tr("No card was imported from %1.").arg(files));
    } else {
        //: %1 is how many files, as "3 files".
        lines.append(Words::tr("%Ln card(s) imported from %1.", nullptr, int(taken)).arg(files));
    }
    // A kind of card: the line for none, and the one for some, with their count and names.
    const auto line = [&](const QString& none, const QString& some, const QStringList& names) {
        lines.append(names.isEmpty() ? none
                                     : some.arg(QLocale().toString(names.size()),
                                                cappedList(names, namesListed)));
    };
    line(Words::tr("Added: none."),
         //: %1 is how many; %2 their names.
         Words::tr("Added %1: %2."), summary.added);
    line(Words::tr("Replaced: none."),
         //: %1 is how many; %2 their names.
         Words::tr("Replaced %1: %2."), summary.replaced);
    line(Words::tr("Skipped: none."),
         //: %1 is how many; %2 their names.
         Words::tr("Skipped %1: %2."), summary.skipped);
    // Only when there are any: most imports make no name and lose nothing.
    if (!summary.made.isEmpty()) {
        //: %1 is how many; %2 the user names, each with what it was made from.
        lines.append(Words::tr("User names made for contacts without one %1: %2.")
                         .arg(QLocale().toString(summary.made.size()),
                              cappedList(summary.made, namesListed)));
    }
    // A long list as its count, then one item a line, cut short.
    const auto listed = [&](const QString& title, const QStringList& items) {
        lines.append(title.arg(QLocale().toString(items.size())));
        for (const QString& item : items.mid(0, namesListed))
            lines.append(u"- "_s + item);
        if (items.size() > namesListed) {
            lines.append(
                Words::tr("- and %1 more").arg(QLocale().toString(items.size() - namesListed)));
        }
    };
    if (summary.refused.isEmpty()) {
        lines.append(Words::tr("Refused: none."));
    } else {
        //: %1 is how many cards were refused; a list of them follows.
        listed(Words::tr("Refused %1:"), summary.refused);
    }
    if (!summary.lost.isEmpty()) {
        //: %1 is how many things were left out; a list of them follows.
        listed(Words::tr("Left out of cards taken %1:"), summary.lost);
    }
    for (const Failure& failure : summary.unreadFiles.mid(0, filesListed))
        lines.append(failureMessage(failure).text);
    if (summary.unreadFiles.size() > filesListed) {
        const qsizetype more = summary.unreadFiles.size() - filesListed;
        lines.append(Words::tr("%Ln more file(s) could not be read.", nullptr, int(more)));
    }
    const bool failed =
        taken == 0 && (!summary.refused.isEmpty() || !summary.unreadFiles.isEmpty());
    return {Words::tr("Import Cards"), lines.join(u'\n'),
            failed ? Message::Icon::Warning : Message::Icon::Information};
}

} // namespace roster
