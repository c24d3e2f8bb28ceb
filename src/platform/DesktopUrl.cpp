/*
 * Passes a URL to the desktop through QDesktopServices.
 */
#include "DesktopUrl.h"

#include <QDesktopServices>

bool openWithDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
