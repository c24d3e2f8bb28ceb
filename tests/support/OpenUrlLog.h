#pragma once

#include "program/Seams.h"

#include <QList>

// Stands in for the desktop: records the addresses it was handed instead of opening them,
// and answers as a desktop that could, or could not, open them.
struct OpenUrlLog {
    QList<QUrl> opened;
    bool desktopOpens = true;

    OpenUrl recorder()
    {
        return [this](const QUrl& url, const std::function<void()>& failed) {
            opened.append(url);
            if (!desktopOpens)
                failed();
        };
    }
};
