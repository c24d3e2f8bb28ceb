#pragma once

#include <QString>
#include <functional>

struct Failure;

// What a modal message box is asked to show. The windows get a ShowMessage from outside,
// so that the running program shows a real box and tests record what would be shown.
struct Message {
    enum class Icon { None, Information, Critical };

    QString caption;
    QString text;
    Icon icon = Icon::None;

    bool operator==(const Message&) const = default;
};

using ShowMessage = std::function<void(const Message&)>;

// The report of a failure: its number and description under the application's title.
Message failureMessage(const Failure& failure);
