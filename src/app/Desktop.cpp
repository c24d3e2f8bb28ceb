/*
 * Implements the program's outside seams with real Qt dialogs and the desktop keyring.
 * makeMessageBox builds the box that both showMessageBox and askQuestion show, so a plain message
 * and a question render text the same way. Every dialog is parented to the window active when it
 * is asked for. The keyring entries are asynchronous: each starts a QtKeychain job and hands its
 * outcome to the `then` callback once the job's finished signal fires, so callers must not expect
 * an answer on return.
 */
#include "Desktop.h"

#include "program/DesktopOpener.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace {

// Message::Icon::None leaves the switch and falls through to NoIcon, as would any value the switch
// does not list.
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
    // The text is passed empty here and set only after the format is made plain, so it is never
    // read as rich text in between.
    auto box = std::make_unique<QMessageBox>(boxIcon(message.icon), message.caption, QString(),
                                             QMessageBox::Ok, parent);
    // Texts hold names, addresses and replies from outside: never let them become markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(message.text);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The label is found by its Qt object name; when it is not found, link handling is left as it
    // is.
    if (auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s))
        label->setOpenExternalLinks(false);
    return box;
}

void showMessageBox(const Message& message)
{
    makeMessageBox(message, QApplication::activeWindow())->exec();
}

std::optional<QString> askText(const TextRequest& request)
{
    bool given = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), request.caption, request.label,
                              request.secret ? QLineEdit::Password : QLineEdit::Normal, {}, &given);
    // Cancel gives nullopt, so an empty line confirmed with OK stays distinguishable from no
    // answer.
    return given ? std::optional<QString>(text) : std::nullopt;
}

Keyring desktopKeyring()
{
    static const QString service = u"Guildkeep"_s;
    return {
        [](const QString& key, std::function<void(std::optional<QString>)> then) {
            // Any read error, a missing entry included, reaches `then` as nullopt; with the
            // insecure fallback off, no keyring means no password rather than one kept in a file.
            auto* job = new QKeychain::ReadPasswordJob(service);
            job->setInsecureFallback(false);
            job->setKey(key);
            QObject::connect(job, &QKeychain::Job::finished, [then](QKeychain::Job* done) {
                const auto* read = static_cast<QKeychain::ReadPasswordJob*>(done);
                then(read->error() == QKeychain::NoError ? std::optional(read->textData())
                                                         : std::nullopt);
            });
            job->start();
        },
        [](const QString& key, const QString& password, std::function<void(bool)> then) {
            auto* job = new QKeychain::WritePasswordJob(service);
            job->setInsecureFallback(false);
            job->setKey(key);
            job->setTextData(password);
            QObject::connect(job, &QKeychain::Job::finished, [then](QKeychain::Job* done) {
                // A write reports only whether it succeeded, not why it failed.
                then(done->error() == QKeychain::NoError);
            });
            job->start();
        },
        [](const QString& key) {
            auto* job = new QKeychain::DeletePasswordJob(service);
            job->setInsecureFallback(false);
            job->setKey(key);
            // Forgetting gives no answer, so a failed delete goes unreported.
            job->start();
        },
    };
}

int askQuestion(const Question& question)
{
    const std::unique_ptr<QMessageBox> box =
        makeMessageBox(question.message, QApplication::activeWindow());
    box->setStandardButtons(QMessageBox::NoButton);
    QList<QPushButton*> buttons;
    for (int i = 0; i < question.buttons.size(); ++i) {
        // A button's place in `question.buttons` is the number returned; only the escape one gets
        // RejectRole.
        buttons.append(box->addButton(question.buttons[i], i == question.escape
                                                               ? QMessageBox::RejectRole
                                                               : QMessageBox::AcceptRole));
    }
    // value() gives nullptr for an index outside the list, so a default or escape index out of
    // range sets no such button.
    box->setDefaultButton(buttons.value(question.defaultButton));
    box->setEscapeButton(buttons.value(question.escape));
    box->exec();
    const auto chosen = buttons.indexOf(box->clickedButton());
    // A box closed without one of these buttons leaves indexOf at -1, which counts as the escape
    // answer: with buttons {"Choose", "Cancel"} and escape 1, closing the window returns 1.
    return chosen < 0 ? question.escape : int(chosen);
}

QStringList chooseFiles(const FileRequest& request)
{
    QWidget* parent = QApplication::activeWindow();
    const QString filters = request.filters.join(u";;"_s);
    switch (request.kind) {
    case FileRequest::Kind::OpenFiles:
        return QFileDialog::getOpenFileNames(parent, request.caption, request.folder, filters);
    case FileRequest::Kind::Folder: {
        const QString folder =
            QFileDialog::getExistingDirectory(parent, request.caption, request.folder);
        // A cancelled folder dialog gives an empty path, which becomes an empty list rather than a
        // list holding "".
        return folder.isEmpty() ? QStringList() : QStringList{folder};
    }
    case FileRequest::Kind::SaveFile:
        // Saving uses the dialog object below instead of a static call, so the default suffix can
        // follow the filter chosen.
        break;
    }
    QFileDialog dialog(parent, request.caption, request.folder, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets the one of the kind chosen: "(*.csv)" gives ".csv".
    const auto suffixOf = [](const QString& filter) {
        return QRegularExpression(u"\\*\\.(\\w+)"_s).match(filter).captured(1);
    };
    // With no filters, or one without "*.ext" such as "(*)", the capture is empty and no suffix is
    // added.
    dialog.setDefaultSuffix(suffixOf(request.filters.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

void openUrl(const QUrl& url, std::function<void()> failed)
{
    openWithDesktop(url, std::move(failed));
}
