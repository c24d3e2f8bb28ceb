#pragma once

#include <QUrl>
#include <functional>

// Hands a URL to the desktop's default handler, the web browser for a web address.
// The windows get one from outside, so that tests can record what would be opened.
using UrlHandler = std::function<bool(const QUrl& url)>;

bool openWithDesktop(const QUrl& url);
