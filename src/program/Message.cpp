#include "Message.h"

#include "BuildConfig.h"
#include "Failure.h"

using namespace Qt::StringLiterals;

Message failureMessage(const Failure& failure)
{
    return {QString::fromUtf16(build::applicationTitle),
            u"Error %1: %2"_s.arg(int(failure.number)).arg(failure.description),
            Message::Icon::Critical};
}
