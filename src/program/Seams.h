#pragma once

#include "Message.h"
#include "Result.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <functional>

// What the windows reach the world through. The running program passes the real ones; tests
// pass a server on 127.0.0.1 and recorders.

// One blocking fetch: URL in, body out or a failure.
using Fetch = std::function<Result<QByteArray>(const QUrl& url)>;

// Hands an address to the desktop: a web address to the browser, the profiles folder to the
// file manager. It returns at once; should the desktop turn out not to be able to open it,
// then or a few seconds later, `failed` is called.
using OpenUrl = std::function<void(const QUrl& url, std::function<void()> failed)>;

// Shows a modal message box and returns once it is dismissed.
using ShowMessage = std::function<void(const Message& message)>;

// Shows a modal message box with buttons of its own and returns the index of the one chosen.
using Ask = std::function<int(const Question& question)>;

// Asks the user for files or a folder; nothing when the user cancels.
struct FileRequest {
    enum class Kind { OpenFiles, SaveFile, Folder };
    Kind kind;
    QString caption;
    QString folder;      // where the dialog starts
    QStringList filters; // "vCard (*.vcf)"; the first is chosen at the start
};
using ChooseFiles = std::function<QStringList(const FileRequest& request)>;
