#include "Message.h"

#include "BuildConfig.h"
#include "Failure.h"

#include <QCoreApplication>

namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Message)
};

} // namespace

Message failureMessage(const Failure& failure)
{
    return {QString::fromUtf16(build::applicationTitle),
            //: %1 is the failure's number, %2 says what failed.
            Words::tr("Error %1: %2").arg(int(failure.number)).arg(failure.description),
            Message::Icon::Critical};
}
