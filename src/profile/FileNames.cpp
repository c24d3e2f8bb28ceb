#include "FileNames.h"

#include <cerrno>
#include <dirent.h>
#include <memory>

namespace profile {

QString decodeFileName(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    // Whole characters where the bytes hold them, a stand-in for each byte that does not.
    QString name;
    name.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const uchar lead = uchar(bytes[i]);
        const qsizetype length = lead < 0x80           ? 1
                                 : (lead >> 5) == 0x6  ? 2
                                 : (lead >> 4) == 0xE  ? 3
                                 : (lead >> 3) == 0x1E ? 4
                                                       : 0;
        if (length > 0 && i + length <= bytes.size() && bytes.sliced(i, length).isValidUtf8()) {
            name += QString::fromUtf8(bytes.sliced(i, length));
            i += length;
        } else {
            name += QChar(char16_t(0xDC00 + lead));
            ++i;
        }
    }
    return name;
}

QByteArray encodeFileName(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool standsForByte =
            c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !name[i - 1].isHighSurrogate());
        if (standsForByte) {
            bytes += QStringView(name).sliced(start, i - start).toUtf8();
            bytes += char(c - 0xDC00);
            start = i + 1;
        }
    }
    bytes += QStringView(name).sliced(start).toUtf8();
    return bytes;
}

QStringList listFiles(const QString& folder, qsizetype limit, Entries entries, int* error)
{
    QStringList names;
    int failed = 0;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(encodeFileName(folder).constData()),
                                                  ::closedir);
    if (!dir)
        failed = errno;
    while (dir && names.size() < limit) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (!entry) {
            failed = errno; // 0 at the end
            break;
        }
        if (entry->d_type == DT_DIR)
            continue; // "." and ".." among them
        if (entries == Entries::FilesAndLinks && entry->d_type != DT_REG &&
            entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        // A file system that does not tell the kind: a folder is known by its name's
        // failure to open as a file, later; only the two names every folder has are left out.
        const QByteArrayView bytes(entry->d_name);
        if (entry->d_type == DT_UNKNOWN && (bytes == "." || bytes == ".."))
            continue;
        names.append(decodeFileName(bytes));
    }
    if (error)
        *error = failed;
    return names;
}

} // namespace profile
