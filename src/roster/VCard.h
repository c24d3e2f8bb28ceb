#pragma once

#include "VCardLines.h"
#include "profile/MemberProfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class QIODevice;

// Cards as vCard files, the address-book format other programs exchange contacts in. What
// comes in goes out: a property no field of the card holds is kept with the card, as its
// content line, and written back as it came. The form of each field is tabled in
// docs/vcard.md.
namespace vcard {

// The largest file read, and the most contacts it may hold.
inline constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
inline constexpr qsizetype maxCards = 100'000;

// Where the card's real name is no longer `before`, forgets the structured name (N) an
// address book gave it with the old one: the card then goes out with one made from the new,
// rather than name the member as before in every address book it reaches.
void forgetOldName(MemberProfile& card, const QString& before);

// The UID a card goes out with: its own, or one made from its user name (RFC 9562, version
// 5, of the name folded to lower case), the same in every export.
QString uidOf(const MemberProfile& card);

// One card as vCard 4.0: UTF-8 with CR LF line ends, lines folded at 75 octets; `photo` is
// the picture kept beside it. A control character vCard cannot carry (all but a tab and a
// line break) is left out, and the fields that lost one are added to `lost`.
// How a photo is written: as RFC 6350 has it, a data address; or as base64 with ENCODING=b,
// which servers that read vCards as version 3.0 keep whole.
enum class PhotoForm { DataAddress, Base64 };
QByteArray write(const MemberProfile& card, const QByteArray& photo = {},
                 QStringList* lost = nullptr, PhotoForm photoForm = PhotoForm::DataAddress);

// A contact of a file, as read.
struct Contact {
    qsizetype position = 0; // among the file's contacts, from 1
    std::optional<MemberProfile> card{};
    QByteArray photo{};        // the picture it came with, when one could be kept
    bool photoDropped = false; // it came with one too large or of a kind not kept
    QString refused{};         // why it cannot be taken, when it cannot
    QString name{};            // what a report calls it: its user name, full name or e-mail address
    QString madeFrom{};        // when it had no user name: what the one it has was made from
    QStringList lost{};        // what of it could not be kept
    // A table's row carries only the fields its cells reach: a card it replaces keeps the
    // others, and its address book's identity and lines. None: the contact is the whole card.
    std::optional<QList<QString MemberProfile::*>> onlyFields{};
};

// The contacts of a vCard file of version 2.1, 3.0 or 4.0, read one at a time from a stream
// as far as needed, whatever its size. A contact that breaks a bound or the format is
// refused alone, with its reason; the others come in.
class Reader {
public:
    explicit Reader(QIODevice& device);

    // The next contact, or nothing at the end of the file, or where it cannot be read on.
    std::optional<Contact> next();
    // Why the file could not be read to its end, when it could not.
    const QString& failure() const { return lines_.failure(); }

private:
    struct Line {
        Property property;
        QByteArray raw; // as it came, unfolded, without control characters
        bool hadControls = false;
    };
    Contact finish(qsizetype position, QList<Line> lines, QString refused);

    // Of the card being read: how many of its lines are no vCard lines, and the first.
    qsizetype notLines_ = 0;
    qsizetype firstNotLine_ = 0;

    LineReader lines_;
    qsizetype position_ = 0;
    bool begun_ = false; // a card has begun where the one before it should have ended
};

// How many contacts a file holds, by its BEGIN:VCARD lines; the file is read to its end.
qsizetype countContacts(QIODevice& device);

} // namespace vcard
