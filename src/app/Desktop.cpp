#include "Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>

using namespace Qt::StringLiterals;

std::unique_ptr<QMessageBox> makeMessageBox(const Message& message, QWidget* parent)
{
    const QMessageBox::Icon icon = message.icon == Message::Icon::Information
                                       ? QMessageBox::Information
                                   : message.icon == Message::Icon::Critical ? QMessageBox::Critical
                                                                             : QMessageBox::NoIcon;
    auto box =
        std::make_unique<QMessageBox>(icon, message.caption, QString(), QMessageBox::Ok, parent);
    // Texts hold names, addresses and replies from outside: never let them become markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(message.text);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s))
        label->setOpenExternalLinks(false);
    return box;
}

void showMessageBox(const Message& message)
{
    makeMessageBox(message, QApplication::activeWindow())->exec();
}

bool openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
