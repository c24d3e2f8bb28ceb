/*
 * Sets up and drives the program as window tests run it. triggerAction, shownWindow and quitAsUser
 * act and look as a user would. TestProgram builds a Program whose outside seams (site, fetching,
 * message boxes, file dialogs, desktop, keyring, text prompts) all land on its own members, so a
 * test sets answers beforehand and reads what was asked afterwards. restart replaces the program
 * while the server, folders and logs stay, so what one run left is what the next run finds.
 */
#include "TestProgram.h"

#include <QDir>

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

void triggerAction(QWidget& window, const QString& name)
{
    auto* action = window.findChild<QAction*>(name);
    // QVERIFY2 returns from this function on failure, so a missing or disabled item is never
    // triggered.
    QVERIFY2(action, qPrintable(u"no menu item "_s + name));
    QVERIFY2(action->isEnabled(), qPrintable(u"menu item "_s + name + u" is disabled"_s));
    action->trigger();
}

QWidget* shownWindow(const QString& objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A hidden window of the same name is passed over.
        if (widget->objectName() == objectName && widget->isVisible())
            return widget;
    }
    return nullptr;
}

bool quitAsUser(frmMain& main, const QString& how)
{
    if (how == u"menu"_s) {
        triggerAction(main, u"mnuExit"_s);
    } else if (how == u"key"_s) {
        main.activateWindow();
        // Key clicks reach only the active window; false tells the caller the quit could not be
        // tried.
        if (!QTest::qWaitForWindowActive(&main))
            return false;
        QTest::keyClick(main.findChild<QLineEdit*>(u"txtAge"_s), Qt::Key_X, Qt::ControlModifier);
    } else {
        QWidget* cancel = main.findChild<QWidget*>(u"lblCancel"_s);
        // The click lands three pixels in from the label's bottom-right corner.
        QTest::mouseClick(cancel, Qt::LeftButton, {},
                          QPoint(cancel->width() - 3, cancel->height() - 3));
    }
    return true;
}

TestProgram::TestProgram()
    : webFetch({.inactivity = 1s})
{
    setUpApplication();
    restart(server.address());
}

TestProgram::~TestProgram()
{
    program.reset(); // its windows go before the server and the folder
}

void TestProgram::restart(const QString& siteAddress)
{
    // The old program, with its windows, is gone before the new one is made.
    program.reset();
    program = std::make_unique<Program>(Outside{
        .profiles = folder.profiles(),
        .programFolder = folder.path(),
        .dataFolder = folder.path() + u"/data"_s,
        .cacheFolder = cacheFolder.path(),
        .siteAddress = siteAddress,
        .fetch = [this](const QUrl& url) { return webFetch.get(url); },
        .openUrl = urls.recorder(),
        .showMessage = messages.recorder(),
        .ask = messages.asker(),
        .chooseFiles = files.chooser(),
        .readCard = [this](const profile::OpenFolder& folder, const QString& fileName,
                           profile::FileStamp* stamp) { return readCard(folder, fileName, stamp); },
        .keyring =
            {
                [this](const QString& key, std::function<void(std::optional<QString>)> then) {
                    // The answer holds its own copies of the key and the callback, so it can run
                    // after this call has returned.
                    const auto answer = [this, key, then] {
                        // No keyring and a key it lacks both answer empty.
                        then(keyring && keyring->contains(key) ? std::optional(keyring->value(key))
                                                               : std::nullopt);
                    };
                    if (keyringHeld)
                        heldKeyringReads.append(answer);
                    else
                        answer();
                },
                [this](const QString& key, const QString& password,
                       std::function<void(bool)> then) {
                    if (keyring)
                        keyring->insert(key, password);
                    // A write counts as done only when there is a keyring to take it.
                    then(keyring.has_value());
                },
                [this](const QString& key) {
                    if (keyring)
                        keyring->remove(key);
                },
            },
        .askText =
            [this](const TextRequest& request) {
                textRequests.append(request);
                // Texts are typed from the front; with none left the prompt answers as cancelled.
                return textsToType.isEmpty() ? std::nullopt
                                             : std::optional(textsToType.takeFirst());
            },
    });
    program->mainWindow().show();
}

void TestProgram::answerKeyring()
{
    keyringHeld = false;
    // The list is emptied before the answers run, and with the hold lifted any read they start is
    // answered at once.
    for (const auto& answer : std::exchange(heldKeyringReads, {}))
        answer();
}

bool TestProgram::cardsKnown() const
{
    const qsizetype files = QDir(folder.profiles().path)
                                .entryList({u"*.txt"_s}, QDir::Files | QDir::System | QDir::Hidden)
                                .size();
    // Both must hold: a count that matches while the index is still reading does not count.
    return !program->cardIndex().isReading() && program->cardIndex().count() == files;
}
