#pragma once

#include "Failure.h"
#include "Message.h"

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

// What the windows reach the world through. The running program passes the real ones; tests
// pass a server on 127.0.0.1 and recorders.

// The body of a reply, or why there is none.
struct FetchResult {
    QByteArray body;
    std::optional<Failure> failure;
};

// One blocking fetch: URL in, body out or a failure.
using Fetch = std::function<FetchResult(const QUrl& url)>;

// Hands a web address to the desktop's browser; false when the desktop could not take it.
using OpenUrl = std::function<bool(const QUrl& url)>;

// Shows a modal message box and returns once it is dismissed.
using ShowMessage = std::function<void(const Message& message)>;
