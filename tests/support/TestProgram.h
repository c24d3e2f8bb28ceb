#pragma once

#include "app/Program.h"
#include "support/HttpServer.h"
#include "support/MessageLog.h"
#include "support/OpenUrlLog.h"
#include "support/ProgramFolder.h"
#include "web/WebFetch.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

class frmMain;
class QWidget;

// Chooses a menu item of the window by its object name, as a user does. Fails the test,
// naming the item, when the window has no such item or it is disabled.
void triggerAction(QWidget& window, const QString& name);

// The open window of that kind, as the user sees it on screen; null when none is.
template <typename Window>
Window* shownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The open window of that object name ("frmAbout", "frmUpdate"), as the user sees it on
// screen; null when none is.
QWidget* shownWindow(const QString& objectName);

// Quits the way a user does: "menu" (File, Exit), "key" (Ctrl+X in a text box) or
// "cancel" (a click on Cancel). False when the main window could not take the key.
bool quitAsUser(frmMain& main, const QString& how);

// The program as window tests run it, set up as main() sets it up: a temporary program
// folder whose Profiles folder holds the cards, a server of its own on 127.0.0.1 as its site
// (fetched with a one-second time-out), and recorders in place of the message boxes, the
// file dialogs and the desktop. The main window is shown.
struct TestProgram {
    TestProgram();
    ~TestProgram();

    // Starts the program afresh with another site, such as a closed port.
    void restart(const QString& siteAddress);
    // Whether the program's card index has read every card the folder now holds.
    bool cardsKnown() const;

    HttpServer server;
    WebFetch webFetch;
    ProgramFolder folder;
    QTemporaryDir cacheFolder; // what the program keeps of the folder between runs
    MessageLog messages;
    FileChooser files;
    OpenUrlLog urls;
    // How the roster reads each card; a test may hold it up.
    roster::ReadCard readCard = profile::loadCard;
    // The desktop's keyring, as a test keeps it; empty for none that answers.
    std::optional<QHash<QString, QString>> keyring = QHash<QString, QString>();
    // While held, what is read from the keyring waits here, to be answered when the test says,
    // as a keyring that must first be unlocked answers.
    bool keyringHeld = false;
    QList<std::function<void()>> heldKeyringReads;
    // Lets the keyring answer what it held, and what comes after at once.
    void answerKeyring();
    // What is typed when the program asks for a line of text, in turn, and what it asked.
    QStringList textsToType;
    QList<TextRequest> textRequests;
    std::unique_ptr<Program> program;
};
