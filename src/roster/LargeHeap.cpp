#include "LargeHeap.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <climits>
#include <cstdlib>
#include <sys/auxv.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace roster {
namespace {

constexpr char tunablesVariable[] = "GLIBC_TUNABLES";
// Huge pages; room grown 64 MiB at a time, so that they can be whole; and the table's vectors
// of up to 32 MiB kept in that room, not mapped anew each time they grow.
constexpr char tunables[] =
    "glibc.malloc.hugetlb=1:glibc.malloc.top_pad=67108864:glibc.malloc.mmap_threshold=33554432";
// Set beside them: the start begun again knows itself by it, whatever glibc made of them.
constexpr char begunAgainVariable[] = "GUILDKEEP_BEGUN_AGAIN";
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
    // The cache written last is of the folder used last, which a start opens again; those of
    // folders left long ago are no reason.
    QDirIterator caches(cacheFolder + u"/cards"_s, {u"*.cache"_s}, QDir::Files);
    QDateTime newest;
    qint64 size = 0;
    for (int looked = 0; looked < maxCachesLooked && caches.hasNext(); ++looked) {
        const QFileInfo cache = caches.nextFileInfo();
        if (!newest.isValid() || cache.lastModified() > newest) {
            newest = cache.lastModified();
            size = cache.size();
        }
    }
    return size >= manyCardsBytes;
}

void beginAgainWithLargeHeap(char* argv[], const QString& cacheFolder)
{
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 35) // the first to take huge pages so
    if (std::getenv(begunAgainVariable)) {
        // What this start starts asks for nothing.
        ::unsetenv(tunablesVariable);
        ::unsetenv(begunAgainVariable);
        return;
    }
    // What the user asked of glibc is theirs. A program run by naming it to the dynamic
    // loader, or with rights of its own, is not begun again as itself.
    if (std::getenv(tunablesVariable) || ::getauxval(AT_BASE) == 0 || ::getauxval(AT_SECURE))
        return;
    if (cacheFolder.isEmpty() || !keepsManyCards(cacheFolder) || !hugePagesOffered())
        return;
    // By its own name: begun as "/proc/self/exe", the process would be named "exe".
    char program[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program);
    if (length <= 0 || length >= ssize_t(sizeof program))
        return;
    program[length] = '\0';
    if (::setenv(tunablesVariable, tunables, 1) == 0 && ::setenv(begunAgainVariable, "1", 1) == 0)
        ::execv(program, argv);
    // Could not begin again: goes on as it is.
    ::unsetenv(tunablesVariable);
    ::unsetenv(begunAgainVariable);
#else
    Q_UNUSED(argv);
    Q_UNUSED(cacheFolder);
#endif
}

} // namespace roster
