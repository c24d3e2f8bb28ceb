#include "Desktop.h"

#include "program/DesktopOpener.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::Icon boxIcon(Message::Icon icon)
{
    switch (icon) {
    case Message::Icon::Information:
        return QMessageBox::Information;
    case Message::Icon::Question:
        return QMessageBox::Question;
    case Message::Icon::Warning:
        return QMessageBox::Warning;
    case Message::Icon::Critical:
        return QMessageBox::Critical;
    case Message::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const Message& message, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(boxIcon(message.icon), message.caption, QString(),
                                             QMessageBox::Ok, parent);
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

void openUrl(const QUrl& url, std::function<void()> failed)
{
    openWithDesktop(url, std::move(failed));
}
