#pragma once

#include "program/Seams.h"

#include <QDebug>
#include <QList>

// Stands in for the message boxes: records what they were asked to show and returns at
// once, answering questions as the test said it would, in turn.
struct MessageLog {
    QList<Message> shown;
    QList<Question> asked;
    QList<int> answers; // taken from the front; the box's escape button when none is left
    // What the user does while a question is open, before answering it.
    std::function<void(const Question&)> whileAsked;
    // What happens elsewhere while a message is shown, before it is closed.
    std::function<void(const Message&)> whileShown;

    ShowMessage recorder()
    {
        return [this](const Message& message) {
            shown.append(message);
            if (whileShown)
                whileShown(message);
        };
    }

    Ask asker()
    {
        return [this](const Question& question) {
            asked.append(question);
            if (whileAsked)
                whileAsked(question);
            return answers.isEmpty() ? question.escape : answers.takeFirst();
        };
    }
};

// Stands in for the file dialogs: records what was asked and gives the files the test set.
struct FileChooser {
    QList<FileRequest> requests;
    QList<QStringList> choices; // taken from the front; nothing (cancelled) when none is left
    std::function<void(const FileRequest&)> whileAsked; // as a dialog, before it answers

    ChooseFiles chooser()
    {
        return [this](const FileRequest& request) {
            requests.append(request);
            if (whileAsked)
                whileAsked(request);
            return choices.isEmpty() ? QStringList() : choices.takeFirst();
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
