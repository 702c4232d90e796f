// SIGTERM, SIGINT and SIGHUP reach the event loop as one request to end; the handlers
// that were there before come back afterwards.
#include "platform/ui/sessionend.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace {
void (*handlerOf(int number))(int)
{
    struct sigaction now {};
    sigaction(number, nullptr, &now);
    return now.sa_handler;
}

TEST(SessionEnd, EachSignalArrivesInTheEventLoopOnce)
{
    for (const int number : SessionEnd::kSignals) {
        SCOPED_TRACE(number);
        const auto before = handlerOf(number);
        {
            SessionEnd end;
            QSignalSpy spy(&end, &SessionEnd::endRequested);
            raise(number);
            raise(number);               // a second signal while the first is handled
            EXPECT_TRUE(spy.isEmpty());  // nothing happens inside the handler
            EXPECT_TRUE(spy.wait(2000));
            QCoreApplication::processEvents();
            ASSERT_EQ(spy.size(), 1);
            EXPECT_EQ(spy.at(0).at(0).toInt(), number);
            raise(number);
            QCoreApplication::processEvents();
            EXPECT_EQ(spy.size(), 1);
        }
        EXPECT_EQ(handlerOf(number), before);
    }
}
}  // namespace
