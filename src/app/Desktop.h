#pragma once

#include "io/Message.h"

#include <QUrl>
#include <memory>

class QMessageBox;
class QWidget;

// The running program's own seams: a real message box and the desktop's browser.

// Shows the message in a modal box with a single OK button.
void showMessageBox(const Message& message);

// The box showMessageBox shows: its text is plain and selectable, and it opens no link.
std::unique_ptr<QMessageBox> makeMessageBox(const Message& message, QWidget* parent = nullptr);

// Hands a URL to the desktop's default handler, the web browser for a web address.
bool openUrl(const QUrl& url);
