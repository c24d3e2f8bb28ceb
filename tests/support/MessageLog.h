#pragma once

#include "platform/Message.h"

#include <QList>

// Stands in for the message box: records what it was asked to show and returns at once.
struct MessageLog {
    QList<Message> shown;

    ShowMessage recorder()
    {
        return [this](const Message& message) {
            shown.append(message);
        };
    }
};
