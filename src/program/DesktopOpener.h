#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

// Hands an address to the desktop's opener (xdg-open), which starts the browser for a web
// address and the file manager for a folder, and watches it for a while without waiting
// for it: when it cannot be started, or ends unsuccessfully within `watch` (as it does when
// no browser is set up), `failed` is called. An opener still busy after that is taken to
// have done its work.
void openWithDesktop(const QUrl& url, std::function<void()> failed,
                     std::chrono::milliseconds watch = std::chrono::seconds(5),
                     const QString& opener = QStringLiteral("xdg-open"));
