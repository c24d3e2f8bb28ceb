/*
 * Starts an opener program on a URL without waiting for it. It calls `failed` once, at most, when
 * the program cannot be found, cannot start, or exits badly while the single-shot timer is still
 * running. The process belongs to the application object and deletes itself; the timer belongs to
 * the process.
 */
#include "DesktopOpener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

void openWithDesktop(const QUrl& url, std::function<void()> failed, std::chrono::milliseconds watch,
                     const QString& opener)
{
    // Searched for on the PATH; when it is not found, failed is called at once and no process is
    // made.
    const QString program = QStandardPaths::findExecutable(opener);
    if (program.isEmpty()) {
        failed();
        return;
    }
    // Lives until the opener ends, however long after the watch that is.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);

    auto* watching = new QTimer(process);
    watching->setSingleShot(true);
    // Calls failed only while the watch runs, then stops the timer, so a late failure is ignored
    // and a second signal cannot report again.
    const auto report = [watching, failed] {
        if (watching->isActive())
            failed();
        watching->stop();
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, report](int exitCode, QProcess::ExitStatus exitStatus) {
                         if (exitStatus != QProcess::NormalExit || exitCode != 0)
                             report();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, report](QProcess::ProcessError error) {
                         // Other errors are followed by finished, which deletes the process; after
                         // FailedToStart no finished comes, so it is deleted here.
                         if (error == QProcess::FailedToStart) {
                             report();
                             process->deleteLater();
                         }
                     });
    // Started before the process, so the watch also covers the start itself.
    watching->start(watch);
    process->start();
}
