#pragma once

#include "platform/Message.h"

// Shows the message in a modal box with a single OK button.
void showMessageBox(const Message& message);
