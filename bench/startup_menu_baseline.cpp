// What any window that shows text pays to start: a main window of the program's client
// size with the same four menus, titles, items and keys, and no other control.

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// Builds a main window with a client area fixed at 577 by 503 pixels under four menus with their
// items and shortcuts, then runs the event loop until the window closes. With no other control,
// its start-up cost is that of the window and menus alone.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QWidget;
    // A fixed size makes the window open at the same client size on every run, whatever the style
    // would choose.
    area->setFixedSize(577, 503);
    window.setCentralWidget(area);
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    // A standard key takes the platform's bindings for saving, which may be more than one
    // sequence.
    file->addAction(QStringLiteral("Create Profile"))->setShortcuts(QKeySequence::Save);
    file->addAction(QStringLiteral("Load Profile"))->setShortcuts(QKeySequence::Open);
    file->addAction(QStringLiteral("Clear Text Entries"));
    file->addSeparator();
    file->addAction(QStringLiteral("&Exit"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("About"));
    help->addAction(QStringLiteral("Special Thanks"));
    QMenu* updater = window.menuBar()->addMenu(QStringLiteral("&Updater"));
    updater->addAction(QStringLiteral("Update To New Version"));
    updater->addAction(QStringLiteral("Korrin`Forge News"));
    QMenu* roster = window.menuBar()->addMenu(QStringLiteral("&Roster"));
    roster->addAction(QStringLiteral("View Roster"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    roster->addAction(QStringLiteral("Export Cards…"));
    roster->addAction(QStringLiteral("Import Cards…"));
    roster->addAction(QStringLiteral("Open Profiles Folder"));
    roster->addAction(QStringLiteral("Use Another Profiles Folder…"));
    window.show();
    return QApplication::exec();
}
