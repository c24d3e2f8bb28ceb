#include "LargeHeap.h"

#include <QDirIterator>
#include <QFile>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace roster {
namespace {

constexpr char variable[] = "GLIBC_TUNABLES";
// Huge pages; room grown 64 MiB at a time, so that they can be whole; and the table's vectors
// of up to 32 MiB kept in that room, not mapped anew each time they grow.
constexpr char tunables[] =
    "glibc.malloc.hugetlb=1:glibc.malloc.top_pad=67108864:glibc.malloc.mmap_threshold=33554432";
// About 40,000 cards. Beginning again costs a start of the program (25 to 30 ms on the
// machine this was measured on); a restart of 100,000 cards is spared 250 ms, of 10,000 as
// much as beginning again costs.
constexpr qint64 manyCardsBytes = 16 * 1024 * 1024;
constexpr int maxCachesLooked = 64;

// Where the system gives no huge pages, beginning again would gain nothing.
bool hugePagesOffered()
{
    QFile setting(u"/sys/kernel/mm/transparent_hugepage/enabled"_s);
    if (!setting.open(QIODevice::ReadOnly))
        return false;
    const QByteArray chosen = setting.read(128);
    return chosen.contains("[always]") || chosen.contains("[madvise]");
}

} // namespace

bool keepsManyCards(const QString& cacheFolder)
{
    QDirIterator caches(cacheFolder + u"/cards"_s, {u"*.cache"_s}, QDir::Files);
    for (int looked = 0; looked < maxCachesLooked && caches.hasNext(); ++looked) {
        if (caches.nextFileInfo().size() >= manyCardsBytes)
            return true;
    }
    return false;
}

void beginAgainWithLargeHeap(char* argv[], const QString& cacheFolder)
{
    if (const char* asked = std::getenv(variable)) {
        // Begun again: what this start starts asks for nothing. What the user asked is theirs.
        // glibc may have cut the variable at its first ':' as it read it.
        const std::string_view ours(tunables), seen(asked);
        if (ours.starts_with(seen) && (seen.size() == ours.size() || ours[seen.size()] == ':'))
            ::unsetenv(variable);
        return;
    }
    if (cacheFolder.isEmpty() || !keepsManyCards(cacheFolder) || !hugePagesOffered())
        return;
    if (::setenv(variable, tunables, 1) != 0)
        return;
    // By its own name: begun as "/proc/self/exe", the process would be named "exe".
    char program[PATH_MAX + 1];
    const ssize_t length = ::readlink("/proc/self/exe", program, PATH_MAX);
    if (length > 0) {
        program[length] = '\0';
        ::execv(program, argv);
    }
    ::unsetenv(variable); // could not begin again: goes on as it is
}

} // namespace roster
