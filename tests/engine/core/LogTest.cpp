/*
 * Checks that log lines reach the captures alive at the time, and that silencing standard error
 * can be nested and undone.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Engine {
namespace {

using Tapstride::Testing::LogCapture;
using Tapstride::Testing::QuietLog;

TEST(Log, EveryLiveSinkHearsEveryLineWithItsLevelUntilItIsRemoved) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("one");
        Log::Warning("two");
        EXPECT_EQ(inner.Lines().size(), 2u);
        EXPECT_EQ(inner.Count(LogLevel::Warning), 1u);
    }
    Log::Error("three");
    // This has to stop the test when it fails, because the checks below index the third line.
    ASSERT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.Lines()[2].level, LogLevel::Error);
    EXPECT_EQ(outer.Lines()[2].message, "three");
    // Contains matches part of a message: "wo" is found in "two".
    EXPECT_TRUE(outer.Contains("wo"));
}

TEST(Log, AQuietLogPutsBackWhatItFoundAlsoWhenNested) {
    // The call returns the setting it replaces. The test reads the state that way, and the last
    // line uses the saved value to restore what was there before.
    const bool speaking = Log::SetStandardErrorEnabled(true);
    {
        QuietLog outer;
        EXPECT_FALSE(Log::SetStandardErrorEnabled(false)); // already quiet
        {
            QuietLog inner;
        }
        EXPECT_FALSE(Log::SetStandardErrorEnabled(false)) << "the inner one must not let it speak";
    }
    EXPECT_TRUE(Log::SetStandardErrorEnabled(speaking));
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
