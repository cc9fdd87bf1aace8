/*
 * Runs the file-backed analytics and attribution logs against a temporary folder and checks what
 * ReadBack returns. Each test builds its own TempFolder and passes its path to the logger through
 * DataFolder, so no records carry over between tests. Events go in through LogEvent or TrackEvent
 * and are compared after a round trip through the file, which pins order, value types and the
 * handling of damaged lines. Rejected input must throw std::invalid_argument and leave no record
 * behind.
 */
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/JsonLinesAnalytics.h"
#include "platform/JsonLinesAttribution.h"
#include "TempFolder.h"

using platform::Analytics;
using platform::DataFolder;
using platform::JsonLinesAnalytics;
using platform::JsonLinesAttribution;

TEST(JsonLinesAnalytics, ReadsBackTypedParamsInOrder) {
    TempFolder tmp;
    JsonLinesAnalytics analytics{DataFolder(tmp.path())};
    analytics.LogEvent(Analytics::kEventTutorialBegin, {{"tutorial_tryPlay", int64_t{1}}});
    // The integer is 2^53 + 1: passed through a double it would come back as 9007199254740992. The
    // note mixes quotes, a newline and a multi-byte UTF-8 character, since an unescaped newline
    // would split the record over two lines.
    analytics.LogEvent("buyBldg", {{"Velmorine_Lv", int64_t{12}},
                                   {"Village_id", std::string("V001")},
                                   {"gold", 2.0},
                                   {"gps", 0.1},
                                   {"big", int64_t{9007199254740993}},
                                   {"note", std::string("say \"hi\"\n\xed\x95\x9c")}});
    analytics.LogEvent("quitGame");

    auto log = analytics.ReadBack();
    ASSERT_EQ(log.events.size(), 3u);
    EXPECT_EQ(log.events[0].name, "tutorial_begin");
    const auto& p = log.events[1].params;
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], (Analytics::Param{"Velmorine_Lv", int64_t{12}}));
    EXPECT_EQ(p[1], (Analytics::Param{"Village_id", std::string("V001")}));
    // A whole double stays a double, an int beyond 2^53 stays exact.
    EXPECT_EQ(p[2], (Analytics::Param{"gold", 2.0}));
    EXPECT_EQ(p[3], (Analytics::Param{"gps", 0.1}));
    EXPECT_EQ(p[4], (Analytics::Param{"big", int64_t{9007199254740993}}));
    EXPECT_EQ(p[5], (Analytics::Param{"note", std::string("say \"hi\"\n\xed\x95\x9c")}));
    EXPECT_TRUE(log.events[2].params.empty());
    EXPECT_EQ(log.brokenLines, 0);
}

TEST(JsonLinesAnalytics, AppendsAcrossInstancesAndKeepsLastUserProperty) {
    TempFolder tmp;
    {
        // The inner scope destroys this instance before the next one opens the same folder, so
        // "first" can only come back from disk.
        JsonLinesAnalytics a{DataFolder(tmp.path())};
        a.LogEvent("first");
        a.SetUserProperty("cohort", "A");
    }
    JsonLinesAnalytics b{DataFolder(tmp.path())};
    b.LogEvent("second");
    b.SetUserProperty("cohort", "B");
    auto log = b.ReadBack();
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[0].name, "first");
    EXPECT_EQ(log.events[1].name, "second");
    EXPECT_EQ(log.userProperties.at("cohort"), "B");
}

TEST(JsonLinesAnalytics, TornLineIsSkippedAndCounted) {
    TempFolder tmp;
    JsonLinesAnalytics a{DataFolder(tmp.path())};
    a.LogEvent("kept");
    {
        // Append mode keeps the "kept" record, as a plain ofstream would truncate the file.
        // Leaving the scope flushes the fragment before ReadBack runs.
        std::ofstream out(tmp.Sub(JsonLinesAnalytics::kFileName), std::ios::app);
        out << "{\"event\":\"torn\",\"par";  // a crash in the middle of a write
    }
    auto log = a.ReadBack();
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].name, "kept");
    EXPECT_EQ(log.brokenLines, 1);
}

TEST(JsonLinesAnalytics, BadNamesThrowAndLogNothing) {
    TempFolder tmp;
    JsonLinesAnalytics a{DataFolder(tmp.path())};
    // One character over the longest accepted name, the 40 logged below.
    const std::string tooLong(41, 'a');
    for (const std::string& bad : {std::string(""), std::string("1st"), std::string("has space"),
                                   std::string("dash-ed"), tooLong}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(a.LogEvent(bad), std::invalid_argument);
        // A valid event name doesn't excuse a bad parameter key: the whole event is refused.
        EXPECT_THROW(a.LogEvent("ok", {{bad, int64_t{1}}}), std::invalid_argument);
    }
    EXPECT_NO_THROW(a.LogEvent(std::string(40, 'a')));
    EXPECT_EQ(a.ReadBack().events.size(), 1u);
}

TEST(JsonLinesAttribution, TokensInOrderAndBadTokensRefused) {
    TempFolder tmp;
    JsonLinesAttribution attribution{DataFolder(tmp.path())};
    attribution.TrackEvent("ab12CD");
    attribution.TrackEvent("zz9zz9");
    attribution.TrackEvent("ab12CD");
    // Lengths 0, 5 and 7 miss the required six; the last two have six characters but contain a
    // space or a quote.
    for (const char* bad : {"", "abc12", "abc1234", "ab 12c", "ab\"12c"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(attribution.TrackEvent(bad), std::invalid_argument);
    }
    // The repeated token is listed twice, so nothing is deduplicated.
    EXPECT_EQ(attribution.ReadBack(),
              (std::vector<std::string>{"ab12CD", "zz9zz9", "ab12CD"}));
}
