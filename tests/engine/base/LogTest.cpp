/*
 * Checks that log lines are formatted, captured and filtered by level. The sink and minimum level
 * are shared by the whole process, so the tests set them again before they end.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogLevel;

namespace {

TEST(LogTest, CaptureSeesFormattedLinesAndRestoresTheSink) {
    std::vector<std::string> outer;
    Log::SetSink([&](LogLevel, std::string_view m) { outer.emplace_back(m); });
    {
        Log::Capture capture;
        Log::Info("loaded {} rows from {}", 281, "buildings");
        // 1.25 is an exact tie in binary, and the formatter rounds it to the even digit, 1.2.
        Log::Warn("slow {:.1f}s", 1.25);
        Log::Error("broken");
        EXPECT_TRUE(capture.Contains("loaded 281 rows from buildings"));
        EXPECT_TRUE(capture.Contains("slow 1.2s"));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_EQ(capture.Lines().size(), 3u);
    }
    EXPECT_TRUE(outer.empty());
    Log::Info("after");
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
    // The sink refers to the local vector, so it must go first.
    Log::SetSink(nullptr);
}

TEST(LogTest, MinLevelDropsLowerLines) {
    Log::Capture capture;
    Log::SetMinLevel(LogLevel::Warn);
    Log::Info("hidden");
    Log::Warn("shown");
    Log::SetMinLevel(LogLevel::Info);
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_TRUE(capture.Contains("shown"));
}

}  // namespace
