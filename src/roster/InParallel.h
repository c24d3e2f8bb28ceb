#pragma once

#include <QThread>
#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

namespace roster {

// Runs work(first, end) over [0, count) in as many threads as there are cores.
inline void inParallel(qsizetype count, const std::function<void(qsizetype, qsizetype)>& work)
{
    const qsizetype threads =
        std::clamp<qsizetype>(std::min<qsizetype>(QThread::idealThreadCount(), count / 4096), 1, 4);
    const qsizetype part = (count + threads - 1) / threads;
    std::vector<std::thread> helpers;
    for (qsizetype i = 1; i < threads; ++i)
        helpers.emplace_back(work, i * part, std::min(count, (i + 1) * part));
    work(0, std::min(count, part));
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace roster
