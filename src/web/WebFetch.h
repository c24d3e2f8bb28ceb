#pragma once

#include "program/Seams.h"

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;

// How long a fetch may wait and take, and how much it may bring.
struct FetchLimits {
    std::chrono::milliseconds inactivity{10'000};
    std::chrono::milliseconds total{30'000};
    qint64 size = 4 * 1024 * 1024;
    int redirects = 10;
};

// Fetches over HTTP or HTTPS and waits for the whole reply. While it waits, no other handler
// runs: keys and clicks are dropped, a window's close is carried out once the fetch is over,
// and windows still repaint.
//
// Whatever the server does, a fetch ends within its limits, as a failure when it cannot
// complete: nothing arriving for a while, the whole fetch taking too long, a final status
// outside 200 to 299, a redirect anywhere but http or https or from https to http, too many
// redirects, a body over the size limit (counted on the decoded text when the server sent
// it gzip- or deflate-coded), any other coding, or a certificate that cannot be trusted.
class WebFetch {
public:
    explicit WebFetch(FetchLimits limits = {});
    ~WebFetch();

    Result<QByteArray> get(const QUrl& url);

private:
    std::unique_ptr<QNetworkAccessManager> manager_; // made at the first fetch
    const FetchLimits limits_;
};

// Whether a fetch waits now: no other handler is meant to run, and a box could not be
// answered.
bool fetchWaits();

// Runs `then` now when no fetch waits, else once the fetches that wait are over. A box that
// waits for the user cannot be answered while a fetch holds back every key and click, and
// the fetch cannot end before the box does: a report that comes while one waits, such as
// the desktop's late word that it could not open an address, is shown after it.
void whenNoFetchWaits(std::function<void()> then);
