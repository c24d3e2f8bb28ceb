// Starts programs in turn, each until it exits, and prints the median wall time and the
// median peak memory (max RSS) of the first against the second, its baseline, with the
// targets; a third, if given, is measured alongside for reference only.
// Usage: startup_runner <runs> <program> <baseline> [reference]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    double megabytes;
};

Sample runOnce(const char* program)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", program, status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: startup_runner <runs> <program> <baseline> [reference]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<double> time[3], memory[3];
    for (int which = 0; which < programs; ++which)
        runOnce(argv[2 + which]); // warm the file cache for all
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < programs; ++which) { // in turn, so drift hits all alike
            const Sample sample = runOnce(argv[2 + which]);
            time[which].push_back(sample.milliseconds);
            memory[which].push_back(sample.megabytes);
        }
    }
    const double programTime = median(time[0]), baselineTime = median(time[1]);
    const double programMemory = median(memory[0]), baselineMemory = median(memory[1]);
    const double ratio = programTime / baselineTime, extra = programMemory - baselineMemory;
    constexpr double timeTarget = 1.10, memoryTarget = 4;
    std::printf("  start-up to first paint, median of %d: %.1f ms, baseline %.1f ms, ratio %.2f "
                "(target <= %.2f) %s\n",
                runs, programTime, baselineTime, ratio, timeTarget,
                ratio <= timeTarget ? "ok" : "OVER");
    std::printf("  peak memory: %.1f MiB, baseline %.1f MiB, %+.1f MiB (target <= +%.0f) %s\n",
                programMemory, baselineMemory, extra, memoryTarget,
                extra <= memoryTarget ? "ok" : "OVER");
    if (programs == 3) {
        std::printf("  for reference, %s: %.1f ms (program's ratio to it %.2f), %.1f MiB "
                    "(program %+.1f MiB)\n",
                    argv[4], median(time[2]), programTime / median(time[2]), median(memory[2]),
                    programMemory - median(memory[2]));
    }
    return ratio <= timeTarget && extra <= memoryTarget ? 0 : 1;
}
