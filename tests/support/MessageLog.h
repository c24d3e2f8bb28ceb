#pragma once

#include "program/Seams.h"

#include <QDebug>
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

// Whether the message reports a failure: under the program's title, with the error icon,
// "Error <number>: " and a description that names `named`. Says what differs when not.
inline bool isFailureReport(const Message& message, int number, const QString& named)
{
    const bool report = message.caption == QStringLiteral("Guildkeep") &&
                        message.icon == Message::Icon::Critical &&
                        message.text.startsWith(QStringLiteral("Error %1: ").arg(number)) &&
                        message.text.contains(named);
    if (!report)
        qWarning() << "not the report of failure" << number << "naming" << named << ":"
                   << message.caption << int(message.icon) << message.text;
    return report;
}
