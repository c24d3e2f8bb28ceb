#include "BuildConfig.h"
#include "Desktop.h"
#include "Program.h"
#include "profile/ProfilesFolder.h"
#include "program/Settings.h"
#include "roster/CardFolder.h"
#include "sync/FolderSync.h"
#include "web/WebFetch.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The folder the cards are kept in, by the rules of ProfilesFolder.h.
profile::FolderChoice chooseProfilesFolder(const QString& option)
{
    return profile::chooseFolder(option, chosenProfilesFolder(),
                                 QCoreApplication::applicationDirPath(), profile::userDataFolder());
}

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// While the toolkit looks for a display, its messages are held back: when it finds none, the
// program says in one line what it could not do, and the toolkit's own lines would only
// bury it.
QtMessageHandler qtHandler = nullptr;
struct HeldMessage {
    QtMsgType type;
    QString text;
};
QList<HeldMessage> heldMessages;

// Why no window could be opened, from what the toolkit said on its way.
QString whyNoWindow(const QString& fatal)
{
    for (const HeldMessage& held : heldMessages) {
        const QString& text = held.text;
        if (text.contains(u"could not connect to display"_s, Qt::CaseInsensitive) ||
            text.contains(u"wl_display"_s)) {
            return u"no display could be reached (DISPLAY is \"%1\", WAYLAND_DISPLAY is "
                   "\"%2\")"_s.arg(qEnvironmentVariable("DISPLAY"),
                                   qEnvironmentVariable("WAYLAND_DISPLAY"));
        }
        if (text.contains(u"Could not find the Qt platform plugin"_s)) {
            return u"there is no window system plugin \"%1\" (QT_QPA_PLATFORM is \"%2\")"_s.arg(
                text.section(u'"', 1, 1), qEnvironmentVariable("QT_QPA_PLATFORM"));
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return u"no display could be reached (neither DISPLAY nor WAYLAND_DISPLAY is set)"_s;
    return fatal.section(u'\n', 0, 0);
}

void holdMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, text});
        return;
    }
    print(stderr, u"guildkeep: cannot open a window: %1.\n"_s.arg(whyNoWindow(text)));
    _exit(1);
}

// One sync of the profiles folder with its address book, without a window: what changed on
// standard output, why it failed on standard error. The password comes from the keyring;
// nothing is asked.
int syncOnce(const QString& folder)
{
    const ServerSetting server = serverFor(folder);
    if (server.address.isEmpty()) {
        print(stderr, u"guildkeep: no address book server is set for %1: choose one with Roster, "
                      u"Address Book Server… in the program.\n"_s.arg(folder));
        return 1;
    }
    std::optional<QString> password;
    bool answered = false;
    desktopKeyring().read(keyringKey(server), [&](std::optional<QString> kept) {
        password = std::move(kept);
        answered = true;
        QCoreApplication::quit();
    });
    if (!answered)
        QCoreApplication::exec();
    if (!password) {
        print(stderr, u"guildkeep: the keyring holds no password for %1 at %2: sync once in the "
                      u"program (Roster, Sync Now) to keep it there.\n"_s.arg(
                          server.userName, QUrl(server.address).host()));
        return 1;
    }
    carddav::DavClient client({QUrl(server.address), server.userName, *password});
    const QUrl book(server.book);
    carddav::FolderSync sync(client, book, folder,
                             carddav::stateFileFor(profile::userDataFolder(), folder, book));
    int status = 1;
    sync.run(roster::readAll(folder), [&](Result<carddav::SyncReport> report) {
        if (report) {
            print(stdout, u"Synced %1 with %2: %3.\n"_s.arg(folder, server.bookName,
                                                            carddav::summary(*report)));
            for (const QString& problem : report->problems)
                print(stdout, u"  %1\n"_s.arg(problem));
            status = report->problems.isEmpty() ? 0 : 1;
        } else {
            print(stderr, u"guildkeep: the sync failed: %1\n"_s.arg(report.error().description));
        }
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    });
    QCoreApplication::exec();
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    // The command line is read before anything looks for a display: a mistake there is
    // reported, and --help and --version answered, on a machine with none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Keeps the profile cards of an online gaming clan's members."_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Shows these options and exits."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s},
                                     u"Shows the program's version and exits."_s);
    QCommandLineOption profiles(u"profiles"_s, QString(), u"folder"_s);
    const QCommandLineOption sync(
        u"sync"_s, u"Syncs the cards with their address book server once, without a window, "
                   u"says what changed, and exits: 0 when all went well, else 1."_s);
    parser.addOptions({help, version, profiles, sync});
    const QString filesHelp = u"vCard, CSV or card files whose cards to import."_s;
    parser.addPositionalArgument(u"files"_s, filesHelp, u"[files…]"_s);
    if (!parser.parse(arguments)) {
        print(stderr, u"guildkeep: %1\nTry \"guildkeep --help\".\n"_s.arg(parser.errorText()));
        return 1;
    }
    // Files named, as a file manager names those opened with the program: taken as they
    // are now, before anything changes the working folder.
    QStringList files;
    for (const QString& file : parser.positionalArguments())
        files.append(QFileInfo(file).absoluteFilePath());
    setUpApplicationNames();
    if (parser.isSet(help) || parser.isSet(version)) {
        QCoreApplication app(argc, argv);
        if (parser.isSet(version)) {
            print(stdout, u"guildkeep %1\n"_s.arg(QCoreApplication::applicationVersion()));
            return 0;
        }
        // The option's help names the folder in use, as this start would choose it.
        const profile::FolderChoice choice = chooseProfilesFolder(parser.value(profiles));
        QCommandLineParser described;
        described.setApplicationDescription(parser.applicationDescription());
        profiles.setDescription(u"Keeps the cards in <folder>. They are kept in %1."_s.arg(
            choice.folder.path.isEmpty() ? u"no folder now"_s : choice.folder.path));
        described.addOptions({help, version, profiles, sync});
        described.addPositionalArgument(u"files"_s, filesHelp, u"[files…]"_s);
        QString text = described.helpText();
        // A folder that cannot be used is said here, as the window would say it.
        for (const Failure& refused : choice.refused)
            text += u'\n' + refused.description + u'\n';
        print(stdout, text);
        return 0;
    }

    if (parser.isSet(sync)) {
        QCoreApplication app(argc, argv);
        const profile::FolderChoice choice = chooseProfilesFolder(parser.value(profiles));
        for (const Failure& refused : choice.refused)
            print(stderr, u"guildkeep: %1\n"_s.arg(refused.description));
        if (choice.folder.path.isEmpty())
            return 1;
        return syncOnce(choice.folder.path);
    }

    qtHandler = qInstallMessageHandler(holdMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& held : std::as_const(heldMessages))
        qtHandler(held.type, QMessageLogContext(), held.text);
    setUpApplication();

    const profile::FolderChoice choice = chooseProfilesFolder(parser.value(profiles));
    WebFetch webFetch;
    Program program({
        .profiles = choice.folder,
        .programFolder = QCoreApplication::applicationDirPath(),
        .dataFolder = profile::userDataFolder(),
        .cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
        .siteAddress = QString::fromUtf16(build::siteAddress),
        .fetch = [&webFetch](const QUrl& url) { return webFetch.get(url); },
        .openUrl = openUrl,
        .showMessage = showMessageBox,
        .ask = askQuestion,
        .chooseFiles = chooseFiles,
        .keyring = desktopKeyring(),
        .askText = askText,
    });
    program.mainWindow().show();
    // A folder named but not usable is reported once the card is on screen.
    QTimer::singleShot(0, &program.mainWindow(), [&choice, &program, files] {
        for (const Failure& refused : choice.refused)
            showMessageBox(failureMessage(refused));
        program.importFiles(files);
    });
    return QApplication::exec();
}
