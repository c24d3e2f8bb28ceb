#pragma once

#include "program/Message.h"
#include "program/Seams.h"

#include <QUrl>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// The running program's own seams: real message boxes and the desktop's opener.

// Shows the message in a modal box with a single OK button.
void showMessageBox(const Message& message);

// The box showMessageBox shows: its text is plain and selectable, and it opens no link.
std::unique_ptr<QMessageBox> makeMessageBox(const Message& message, QWidget* parent = nullptr);

// Shows the question in a modal box with its buttons; the index of the one chosen.
int askQuestion(const Question& question);

// The desktop's file dialog, for files to open, a file to save or a folder.
QStringList chooseFiles(const FileRequest& request);

// Asks for one line of text in a modal box; secret text is shown as dots.
std::optional<QString> askText(const TextRequest& request);

// The desktop's keyring (the Secret Service, KWallet), through QtKeychain; never a file in
// the clear.
Keyring desktopKeyring();

// Hands an address to the desktop: the browser for a web address, the file manager for a
// folder. `failed` is called when the desktop could not open it.
void openUrl(const QUrl& url, std::function<void()> failed);
