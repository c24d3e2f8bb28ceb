#pragma once

#include "program/Message.h"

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

// Hands an address to the desktop: the browser for a web address, the file manager for a
// folder. `failed` is called when the desktop could not open it.
void openUrl(const QUrl& url, std::function<void()> failed);
