#pragma once

#include "Message.h"
#include "Result.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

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

// Asks the user for one line of text, shown as dots when it is secret; nothing when the user
// cancels.
struct TextRequest {
    QString caption;
    QString label;
    bool secret = false;
};
using AskText = std::function<std::optional<QString>(const TextRequest& request)>;

// The desktop's keyring, where a password is kept under a key. Each call answers once,
// perhaps later: `read` with nothing when there is none or no keyring answers, `write` with
// whether it was kept.
struct Keyring {
    std::function<void(const QString& key, std::function<void(std::optional<QString>)> then)> read;
    std::function<void(const QString& key, const QString& password, std::function<void(bool)> then)>
        write;
    std::function<void(const QString& key)> forget;
};

// A keyring that keeps nothing, for where there is none.
inline Keyring noKeyring()
{
    return {[](const QString&, std::function<void(std::optional<QString>)> then) { then({}); },
            [](const QString&, const QString&, std::function<void(bool)> then) { then(false); },
            [](const QString&) {
            }};
}
