#include "Import.h"

#include "VCard.h"
#include "text/ShownText.h"
#include "text/TextDecoding.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace roster {
namespace {

// How many names a summary lists of each kind, and how many files it reports on, before it
// only counts the rest.
constexpr qsizetype namesListed = 20;
constexpr qsizetype filesListed = 10;

// The file the user picked, followed through links, when it is a regular file of at most
// `limit` bytes; never waits on a pipe or device. Otherwise why not.
Result<QByteArray> readPickedFile(const QString& path, qint64 limit)
{
    const auto failed = [](const QString& why) {
        return Result<QByteArray>(Failure{Failure::ImportFileRefused, why});
    };
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)) + u'.');
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return failed(u"it is not a regular file."_s);
    }
    QFile file;
    file.open(handle, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString() + u'.');
    if (bytes.size() > limit)
        return failed(u"it is larger than %1 MiB."_s.arg(limit / (1024 * 1024)));
    return bytes;
}

// UTF-16 with a byte-order mark, as some address books export, made UTF-8; anything else
// as it is.
Result<QByteArray> asUtf8(const QByteArray& bytes)
{
    const bool little = bytes.startsWith("\xFF\xFE");
    if (!little && !bytes.startsWith("\xFE\xFF"))
        return bytes;
    QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
    if (decoder.hasError() || bytes.size() % 2 != 0 || hasUnpairedSurrogate(text))
        return Failure{Failure::ImportFileRefused, u"it is UTF-16 text with broken characters."_s};
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > vcard::maxFileBytes) {
        return Failure{Failure::ImportFileRefused,
                       u"it is larger than %1 MiB once read as UTF-8."_s.arg(vcard::maxFileBytes /
                                                                             (1024 * 1024))};
    }
    return utf8;
}

// A vCard begins "BEGIN:VCARD" on its first line that is not blank.
bool isVCard(QByteArrayView bytes)
{
    qsizetype at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes[at]))
        ++at;
    constexpr QByteArrayView begin("BEGIN:VCARD");
    return bytes.sliced(at)
               .first(std::min(begin.size(), bytes.size() - at))
               .compare(begin, Qt::CaseInsensitive) == 0;
}

// How a summary names a card: its user name, else its real name or e-mail address, else
// its place in its file ("card 3", from the file the summary names beside it).
QString cardName(const MemberProfile& card, qsizetype position)
{
    for (const QString* name : {&card.username, &card.realName, &card.email}) {
        if (!name->trimmed().isEmpty())
            return u'"' + quoted(*name, quotedName) + u'"';
    }
    return u"card %1"_s.arg(position);
}

} // namespace

Result<QList<MemberProfile>> readCardFile(const QString& path)
{
    const auto refused = [&](const QString& why) {
        return Result<QList<MemberProfile>>(
            Failure{Failure::ImportFileRefused,
                    u"Nothing was imported from %1: %2"_s.arg(shownPath(path), why)});
    };
    const Result<QByteArray> read = readPickedFile(path, vcard::maxFileBytes);
    if (!read)
        return refused(read.error().description);
    return readCards(*read, path);
}

Result<QList<MemberProfile>> readCards(const QByteArray& read, const QString& path)
{
    const auto refused = [&](const QString& why) {
        return Result<QList<MemberProfile>>(
            Failure{Failure::ImportFileRefused,
                    u"Nothing was imported from %1: %2"_s.arg(shownPath(path), why)});
    };
    const Result<QByteArray> bytes = asUtf8(read);
    if (!bytes)
        return refused(bytes.error().description);
    if (isVCard(*bytes))
        return vcard::read(*bytes, path);
    QByteArray copy = *bytes;
    QBuffer file(&copy);
    file.open(QIODevice::ReadOnly);
    const Result<MemberProfile> card = profile::read(file, path);
    if (!card)
        return refused(card.error().description);
    return QList<MemberProfile>{*card};
}

ImportSummary importCards(const profile::Folder& folder, const QStringList& files,
                          const ImportHooks& hooks)
{
    ImportSummary summary;
    struct Read {
        QString path;
        QList<MemberProfile> cards;
    };
    QList<Read> read;
    for (const QString& path : files) {
        if (hooks.cancel && *hooks.cancel) {
            summary.cancelled = true;
            return summary;
        }
        ++summary.files;
        Result<QList<MemberProfile>> cards = readCardFile(path);
        if (!cards) {
            summary.unreadFiles.append(cards.error());
            continue;
        }
        summary.cards += cards->size();
        read.append({path, *std::move(cards)});
    }

    // What saves that never finished left behind: looked for once, not for every card.
    profile::removeStaleTemporaryFiles(folder.path);
    std::optional<Clash> forAll;
    for (const Read& file : std::as_const(read)) {
        for (qsizetype i = 0; i < file.cards.size(); ++i) {
            if (hooks.cancel && *hooks.cancel) {
                summary.cancelled = true;
                return summary;
            }
            if (hooks.progress)
                hooks.progress(summary.done, summary.cards);
            ++summary.done;
            const MemberProfile& card = file.cards[i];
            const QString name = cardName(card, i + 1);
            const auto refuse = [&](const QString& why) {
                summary.refused.append(u"%1 from %2: %3"_s.arg(name, shownPath(file.path), why));
            };
            if (card.username.trimmed().isEmpty()) {
                refuse(u"it has no user name (a vCard's NICKNAME) to name its file."_s);
                continue;
            }
            std::optional<Failure> failed = profile::save(folder, card, profile::Existing::Keep);
            if (failed && failed->number == Failure::CardNameTaken) {
                Clash answer = forAll.value_or(Clash::Skip);
                if (!forAll) {
                    const std::optional<Clash> chosen = hooks.whenSaved(card.username);
                    if (!chosen) { // stopped while it waited: the card in hand is not done
                        --summary.done;
                        summary.cancelled = true;
                        return summary;
                    }
                    answer = *chosen;
                    if (answer == Clash::ReplaceAll || answer == Clash::SkipAll)
                        forAll = answer;
                }
                if (answer == Clash::Skip || answer == Clash::SkipAll) {
                    summary.skipped.append(name);
                    continue;
                }
                failed = profile::save(folder, card, profile::Existing::Replace);
                if (!failed) {
                    summary.replaced.append(name);
                    continue;
                }
            }
            if (failed)
                refuse(failed->description);
            else
                summary.added.append(name);
        }
    }
    if (hooks.progress)
        hooks.progress(summary.done, summary.cards);
    return summary;
}

Message importMessage(const ImportSummary& summary)
{
    QStringList lines;
    const QString files = counted(summary.files, u"file"_s, u"files"_s);
    const qsizetype taken = summary.added.size() + summary.replaced.size();
    if (summary.cancelled && summary.done == 0 && summary.cards == 0) {
        lines.append(u"The import was stopped before any card was read."_s);
    } else if (summary.cancelled) {
        lines.append(u"The import was stopped after %1 of %2."_s.arg(
            QLocale().toString(summary.done), counted(summary.cards, u"card"_s, u"cards"_s)));
    }
    lines.append(taken == 0
                     ? u"No card was imported from %1."_s.arg(files)
                     : u"%1 imported from %2."_s.arg(counted(taken, u"card"_s, u"cards"_s), files));
    const auto line = [&](const QString& what, const QStringList& names) {
        lines.append(names.isEmpty() ? what + u": none."_s
                                     : u"%1 %2: %3."_s.arg(what, QLocale().toString(names.size()),
                                                           cappedList(names, namesListed)));
    };
    line(u"Added"_s, summary.added);
    line(u"Replaced"_s, summary.replaced);
    line(u"Skipped"_s, summary.skipped);
    if (summary.refused.isEmpty()) {
        lines.append(u"Refused: none."_s);
    } else {
        lines.append(u"Refused %1:"_s.arg(QLocale().toString(summary.refused.size())));
        for (const QString& refused : summary.refused.mid(0, namesListed))
            lines.append(u"- "_s + refused);
        if (summary.refused.size() > namesListed)
            lines.append(
                u"- and %1 more"_s.arg(QLocale().toString(summary.refused.size() - namesListed)));
    }
    for (const Failure& failure : summary.unreadFiles.mid(0, filesListed))
        lines.append(failureMessage(failure).text);
    if (summary.unreadFiles.size() > filesListed) {
        const qsizetype more = summary.unreadFiles.size() - filesListed;
        lines.append(more == 1
                         ? u"One more file could not be read."_s
                         : u"%1 more files could not be read."_s.arg(QLocale().toString(more)));
    }
    const bool failed =
        taken == 0 && (!summary.refused.isEmpty() || !summary.unreadFiles.isEmpty());
    return {u"Import Cards"_s, lines.join(u'\n'),
            failed ? Message::Icon::Warning : Message::Icon::Information};
}

} // namespace roster
