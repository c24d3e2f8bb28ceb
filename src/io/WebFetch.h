#pragma once

#include "Seams.h"

#include <QNetworkAccessManager>
#include <chrono>
#include <memory>

// Fetches over HTTP and waits for the whole reply. While it waits, no key, click or close
// reaches the program, so no other handler runs; windows still repaint.
// A reply fails when nothing arrives for the time-out, when its status is 400 or above,
// when it redirects anywhere but http or https, or when its body is over the size limit.
class WebFetch {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{10'000};
    static constexpr qint64 defaultSizeLimit = 4 * 1024 * 1024;

    explicit WebFetch(std::chrono::milliseconds timeout = defaultTimeout,
                      qint64 sizeLimit = defaultSizeLimit);

    FetchResult get(const QUrl& url);

private:
    std::unique_ptr<QNetworkAccessManager> manager_; // made at the first fetch
    std::chrono::milliseconds timeout_;
    qint64 sizeLimit_;
};
