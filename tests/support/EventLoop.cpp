#include "EventLoop.h"

#include <QApplication>
#include <QTimer>

int runEventLoop()
{
    QTimer watchdog; // stopped with the loop, so it cannot end a later test's loop
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
    watchdog.start(10000);
    return QApplication::exec();
}
