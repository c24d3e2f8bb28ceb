#include "BuildConfig.h"
#include "Desktop.h"
#include "Program.h"
#include "io/WebFetch.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The options the program takes; process() answers --help and --version, and refuses any
// other option, with a non-zero exit.
void processCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Keeps the profile card of an online gaming clan's member."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
}

// --help and --version are answered without a display.
bool asksOnlyForText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

// Qt gives up with an abort, and advice to reinstall, when it cannot reach a display. Its
// platform's own messages say why; the advice goes, and the program says what it could not
// do and exits.
QtMessageHandler qtHandler = nullptr;
void reportMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg)
        return qtHandler(type, context, text);
    std::fprintf(stderr,
                 "guildkeep: cannot open a window: no display could be reached (DISPLAY is "
                 "\"%s\", WAYLAND_DISPLAY is \"%s\").\n",
                 qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData());
    std::fflush(stderr);
    _exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    if (asksOnlyForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        setUpApplicationNames();
        processCommandLine(app);
    }

    qtHandler = qInstallMessageHandler(reportMissingDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    setUpApplication();
    processCommandLine(app);

    WebFetch webFetch;
    Program program({
        .programFolder = QCoreApplication::applicationDirPath(),
        .siteAddress = QString::fromUtf16(build::siteAddress),
        .fetch = [&webFetch](const QUrl& url) { return webFetch.get(url); },
        .openUrl = openUrl,
        .showMessage = showMessageBox,
    });
    program.mainWindow().show();
    return QApplication::exec();
}
