#pragma once

#include "platform/DesktopUrl.h"

#include <QList>

// Stands in for the desktop: records the URLs it was handed instead of opening them.
struct UrlLog {
    QList<QUrl> opened;

    UrlHandler recorder()
    {
        return [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
    }
};
