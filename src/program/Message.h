#pragma once

#include <QString>
#include <QStringList>

struct Failure;

// What a modal message box is asked to show: always plain text, never markup.
struct Message {
    enum class Icon { None, Information, Question, Warning, Critical };

    QString caption;
    QString text;
    Icon icon = Icon::None;

    bool operator==(const Message&) const = default;
};

// The report of a failure: its number and description under the application's title.
Message failureMessage(const Failure& failure);

// A message box with buttons of its own; the answer is the index of the button chosen, or
// `escape` when the box is closed without choosing.
struct Question {
    Message message;
    QStringList buttons;
    int defaultButton = 0;
    int escape = 0;

    bool operator==(const Question&) const = default;
};
