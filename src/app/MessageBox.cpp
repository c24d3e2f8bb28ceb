/*
 * Shows a message in a modal OK box over the active window; only Information and Critical get
 * their icons, every other icon kind shows none.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

void showMessageBox(const Message& message)
{
    const QMessageBox::Icon icon = message.icon == Message::Icon::Information
                                       ? QMessageBox::Information
                                   : message.icon == Message::Icon::Critical ? QMessageBox::Critical
                                                                             : QMessageBox::NoIcon;
    QMessageBox box(icon, message.caption, message.text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
