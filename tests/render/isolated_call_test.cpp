/*
 * Checks what an isolated call returns and what reaches the caller's stderr, once for a call that
 * succeeds and once for one that is killed.
 */
#include "render/isolated_call.h"

#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>

using namespace tarvelo;

TEST(IsolatedCall, ALibrarysWarningsAreShownOnlyWhenTheCallFails)
{
    testing::internal::CaptureStderr();
    const std::optional<QByteArray> worked = run_isolated(
        [] {
            std::fputs("library warning\n", stderr);
            return QByteArray("result");
        },
        10000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(worked, QByteArray("result"));

    testing::internal::CaptureStderr();
    const std::optional<QByteArray> crashed = run_isolated(
        [] {
            std::fputs("library error\n", stderr);
            std::fflush(stderr);
            // SIGKILL can't be caught and ends the process at once, so the message is flushed
            // first and the return below isn't reached.
            std::raise(SIGKILL);
            return QByteArray();
        },
        10000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "library error\n");
    EXPECT_FALSE(crashed);
}
