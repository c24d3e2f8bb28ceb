#include "BuildConfig.h"
#include "Desktop.h"
#include "Program.h"
#include "profile/ProfilesFolder.h"
#include "program/Settings.h"
#include "program/Translations.h"
#include "roster/CardFolder.h"
#include "roster/LargeHeap.h"
#include "sync/FolderSync.h"
#include "web/WebFetch.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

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

// A line on standard error, said in the program's name.
void complain(const QString& text)
{
    print(stderr, u"guildkeep: "_s + text + u'\n');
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
            //: %1 and %2 are the values of those environment variables.
            return Words::tr("no display could be reached (DISPLAY is \"%1\", WAYLAND_DISPLAY is "
                             "\"%2\")")
                .arg(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
        }
        if (text.contains(u"Could not find the Qt platform plugin"_s)) {
            //: %1 is the plugin's name, %2 the value of that environment variable.
            return Words::tr("there is no window system plugin \"%1\" (QT_QPA_PLATFORM is \"%2\")")
                .arg(text.section(u'"', 1, 1), qEnvironmentVariable("QT_QPA_PLATFORM"));
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return Words::tr(
            "no display could be reached (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return fatal.section(u'\n', 0, 0);
}

void holdMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, text});
        return;
    }
    //: %1 says why, such as "no display could be reached".
    complain(Words::tr("cannot open a window: %1.").arg(whyNoWindow(text)));
    _exit(1);
}

// One sync of the profiles folder with its address book, without a window: what changed on
// standard output, why it failed on standard error. The password comes from the keyring;
// nothing is asked.
int syncOnce(const QString& folder)
{
    const ServerSetting server = serverFor(folder);
    if (server.address.isEmpty()) {
        //: %1 is the profiles folder; Roster, Address Book Server… is the menu and its item.
        complain(Words::tr("no address book server is set for %1: choose one with Roster, "
                           "Address Book Server… in the program.")
                     .arg(folder));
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
        //: %1 is the user name, %2 the server's host name.
        complain(Words::tr("the keyring holds no password for %1 at %2: sync once in the "
                           "program (Roster, Sync Now) to keep it there.")
                     .arg(server.userName, QUrl(server.address).host()));
        return 1;
    }
    carddav::DavClient client({QUrl(server.address), server.userName, *password});
    const QUrl book(server.book);
    carddav::FolderSync sync(client, book, folder,
                             carddav::stateFileFor(profile::userDataFolder(), folder, book));
    int status = 1;
    sync.run(roster::readAll(folder), [&](Result<carddav::SyncReport> report) {
        if (report) {
            //: %1 is the profiles folder, %2 the address book's name, %3 what the sync did,
            //: such as "2 cards sent, 1 card received".
            print(stdout, Words::tr("Synced %1 with %2: %3.")
                                  .arg(folder, server.bookName, carddav::summary(*report)) +
                              u'\n');
            for (const QString& problem : report->problems)
                print(stdout, u"  %1\n"_s.arg(problem));
            status = report->problems.isEmpty() ? 0 : 1;
        } else {
            complain(Words::tr("the sync failed: %1").arg(report.error().description));
        }
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    });
    QCoreApplication::exec();
    return status;
}

// The program's options and arguments, described in the words of the moment they are made.
struct Options {
    QCommandLineOption help{QStringList{u"h"_s, u"help"_s},
                            Words::tr("Shows these options and exits.")};
    QCommandLineOption version{QStringList{u"v"_s, u"version"_s},
                               Words::tr("Shows the program's version and exits.")};
    //: The value of the --profiles option, as the help shows it: --profiles <folder>.
    QCommandLineOption profiles{u"profiles"_s, QString(), Words::tr("folder")};
    QCommandLineOption sync{u"sync"_s,
                            Words::tr("Syncs the cards with their address book server once, "
                                      "without a window, says what changed, and exits: 0 when "
                                      "all went well, else 1.")};

    void describeIn(QCommandLineParser& parser) const
    {
        parser.setApplicationDescription(
            Words::tr("Keeps the profile cards of an online gaming clan's members."));
        parser.addOptions({help, version, profiles, sync});
        //: The name of the files the command line takes, as the help lists it.
        parser.addPositionalArgument(Words::tr("files"),
                                     Words::tr("vCard, CSV or card files whose cards to import."),
                                     //: How the files are written in the help's usage line.
                                     Words::tr("[files…]"));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // The command line is read before anything looks for a display: a mistake there is
    // reported, and --help and --version answered, on a machine with none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    const Options options;
    options.describeIn(parser);
    if (!parser.parse(arguments)) {
        // Read again in the user's language, which only an application can bring, so that
        // the mistake is told in it.
        QCoreApplication app(argc, argv);
        installTranslations(app);
        QCommandLineParser again;
        Options().describeIn(again);
        again.parse(arguments);
        //: Keep "guildkeep --help" as it is: it is the command to type.
        complain(again.errorText() + u'\n' + Words::tr("Try \"guildkeep --help\"."));
        return 1;
    }
    // Files named, as a file manager names those opened with the program: taken as they
    // are now, before anything changes the working folder.
    QStringList files;
    for (const QString& file : parser.positionalArguments())
        files.append(QFileInfo(file).absoluteFilePath());
    setUpApplicationNames();
    if (parser.isSet(options.help) || parser.isSet(options.version)) {
        QCoreApplication app(argc, argv);
        installTranslations(app);
        if (parser.isSet(options.version)) {
            print(stdout, u"guildkeep %1\n"_s.arg(QCoreApplication::applicationVersion()));
            return 0;
        }
        // Described again now that the application, and with it the user's language, is there.
        Options described;
        // The option's help names the folder in use, as this start would choose it.
        const profile::FolderChoice choice = chooseProfilesFolder(parser.value(options.profiles));
        //: <folder> is the option's value, named as in "--profiles <folder>"; %1 is the folder
        //: in use.
        described.profiles.setDescription(
            Words::tr("Keeps the cards in <folder>. They are kept in %1.")
                .arg(choice.folder.path.isEmpty() ? Words::tr("no folder now")
                                                  : choice.folder.path));
        QCommandLineParser helpParser;
        described.describeIn(helpParser);
        QString text = helpParser.helpText();
        // A folder that cannot be used is said here, as the window would say it.
        for (const Failure& refused : choice.refused)
            text += u'\n' + refused.description + u'\n';
        print(stdout, text);
        return 0;
    }

    if (parser.isSet(options.sync)) {
        QCoreApplication app(argc, argv);
        installTranslations(app);
        const profile::FolderChoice choice = chooseProfilesFolder(parser.value(options.profiles));
        for (const Failure& refused : choice.refused)
            complain(refused.description);
        if (choice.folder.path.isEmpty())
            return 1;
        return syncOnce(choice.folder.path);
    }

    // Before the toolkit starts, which a start begun again would start twice.
    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    roster::beginAgainWithLargeHeap(argv, cacheFolder);
    qtHandler = qInstallMessageHandler(holdMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& held : std::as_const(heldMessages))
        qtHandler(held.type, QMessageLogContext(), held.text);
    installTranslations(app);
    setUpApplication();

    const profile::FolderChoice choice = chooseProfilesFolder(parser.value(options.profiles));
    WebFetch webFetch;
    Program program({
        .profiles = choice.folder,
        .programFolder = QCoreApplication::applicationDirPath(),
        .dataFolder = profile::userDataFolder(),
        .cacheFolder = cacheFolder,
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
