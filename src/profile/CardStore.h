#pragma once

#include "CardText.h"
#include "UserName.h"

#include <QStringList>
#include <optional>

// The cards of a profiles folder: <folder>/<user name>.txt each. Only regular files inside
// the folder are read or written, a link there only when it leads to one inside, and a
// file only as far as a card can reach.
namespace profile {

// The folder the cards are kept in: an absolute path. The user's own data folder is made
// at the first save; a folder the user named, or the program's, must be there already.
struct Folder {
    QString path;
    bool makeWhenNeeded = false;
};

// Why the cards cannot be kept in that folder now: none, or that there is no such folder.
std::optional<Failure> checkFolder(const Folder& folder);

// What a save does when a file of the card's name is there already: leaves it and fails
// with Failure::CardNameTaken, or replaces it. Either way the card is put in place whole,
// in one step that cannot overwrite a file another program put there meanwhile unless it
// was meant to, and a link there is replaced itself, never written through.
enum class Existing { Keep, Replace };

struct FileStamp;

// Writes the profile to the file of its user name, as a whole or not at all. `written`,
// when given, is set to the stamp of the file as it was written: one that another program
// writes a moment later has a stamp of its own.
std::optional<Failure> save(const Folder& folder, const MemberProfile& profile,
                            Existing existing = Existing::Replace, FileStamp* written = nullptr);

// Writes the profile to a file of another name in the folder, as save does: a copy kept
// beside the card.
std::optional<Failure> saveAs(const Folder& folder, const MemberProfile& profile,
                              const QString& fileName, Existing existing,
                              FileStamp* written = nullptr);

// Reads the profile of a user name: every value, or a failure and nothing. When no file
// has exactly that name, the one card whose name differs from it only in case is read;
// `fileName`, when given, is set to the name of the file read, and `stamp` to the stamp of
// that file as it was read.
Result<MemberProfile> load(const Folder& folder, const QString& username,
                           QString* fileName = nullptr, FileStamp* stamp = nullptr);

// Reads one file of the folder, by its file name, as load does.
Result<MemberProfile> loadFile(const QString& folder, const QString& fileName,
                               FileStamp* stamp = nullptr);

// The user names of the saved profiles, sorted without regard to case, from at most `limit`
// entries of the folder.
QStringList savedNames(const QString& folder, qsizetype limit);

// A card's photo is a picture file beside it, under its name: "Ravel.jpg" beside "Ravel.txt".
inline constexpr qsizetype maxPhotoBytes = 1024 * 1024;

// The kind of picture the bytes are, as its file's ending: "jpg", "png" or "gif"; nothing
// for anything else.
QString photoKind(QByteArrayView bytes);

// The file name of the photo of the card in `cardFileName`, when it has one.
QString photoFileName(const QString& folder, const QString& cardFileName);

// The photo of a card: its bytes, none when it has none, or why it cannot be shown: not a
// regular file inside the folder, larger than a photo may be, not a picture of those kinds.
Result<QByteArray> loadPhoto(const QString& folder, const QString& cardFileName);

// A picture file chosen to be a card's photo, from anywhere: its bytes, or why it cannot be
// one.
Result<QByteArray> readPhotoFile(const QString& path);

// Puts the photo beside the card, in place of any it had; no bytes remove it.
std::optional<Failure> savePhoto(const Folder& folder, const QString& cardFileName,
                                 const QByteArray& bytes);

// The clan's ranks, highest first, kept beside the cards so that a shared folder shares
// them: one rank a line, in UTF-8. The roster does not take the file for a card.
inline constexpr char16_t rankLadderFileName[] = u"Clan Ranks.list";
inline constexpr qsizetype maxRanks = 200;
inline constexpr qsizetype maxRankLength = 100;

// The ranks as a ladder keeps them: trimmed, on one line, at most 100 characters, the
// empty ones and those named twice left out, at most 200.
QStringList rankLadder(const QStringList& ranks);

// The ladder: no ranks when there is no file. Empty lines, control characters and ranks
// named twice are left out; ranks past the 200th, or past 100 characters, are not read.
// `stamp`, when given, is set to the stamp of the file read, and left empty when there is no
// file.
Result<QStringList> loadRankLadder(const QString& folder,
                                   std::optional<FileStamp>* stamp = nullptr);

// Puts the ladder in place whole, as loadRankLadder reads it back; no ranks leave an empty
// file. `written`, when given, is set to the stamp of the file written.
std::optional<Failure> saveRankLadder(const Folder& folder, const QStringList& ranks,
                                      FileStamp* written = nullptr);

// What tells a file's contents changed without reading it.
struct FileStamp {
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds
    quint64 inode = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of a file, through a link; a link's own when it leads nowhere.
std::optional<FileStamp> stampOf(const QString& path);

// A folder held open while many of its files are read: each is then found by its name in the
// folder, not by walking the whole path again.
class OpenFolder {
public:
    explicit OpenFolder(const QString& path);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    const QString& path() const { return path_; }
    // -1 where the folder could not be opened: its files are then found by their paths.
    int handle() const { return handle_; }

private:
    QString path_;
    int handle_ = -1;
};

// The stamp of one file of the folder, as stampOf gives it.
std::optional<FileStamp> stampOf(const OpenFolder& folder, const QString& fileName);

// Reads one file of the folder as loadFile does, and gives the stamp of what it read: of the
// file as it was opened, or as it was looked at before (a size of -1 when it is not there).
Result<MemberProfile> loadCard(const OpenFolder& folder, const QString& fileName, FileStamp* stamp);

// Whether a file name is that of a save's temporary file: "~<file>.XXXXXX.tmp".
bool isTemporaryFileName(const QString& fileName);

// Removes the temporary files that saves left behind when they never finished: those
// older than a minute that hold nothing but the start of a card. One look at the folder.
void removeStaleTemporaryFiles(const QString& folder);

// The same among these names of the folder's files. Looks at no more than 64 files and
// reads at most a card's worth of bytes in all: files that only look like a save's, however
// many of them others leave in a shared folder, cost no more than that.
void removeStaleTemporaryFiles(const QString& folder, const QStringList& names);

} // namespace profile
