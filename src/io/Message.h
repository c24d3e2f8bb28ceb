#pragma once

#include <QString>

struct Failure;

// What a modal message box is asked to show: always plain text, never markup.
struct Message {
    enum class Icon { None, Information, Critical };

    QString caption;
    QString text;
    Icon icon = Icon::None;

    bool operator==(const Message&) const = default;
};

// The report of a failure: its number and description under the application's title.
Message failureMessage(const Failure& failure);

// A text from outside (a name, an address, a server's words) cut to a length a message can
// show, never inside a character.
QString elided(const QString& text, qsizetype length);
