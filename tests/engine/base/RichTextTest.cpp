/*
 * Checks that bold and colour tags are taken out of a text and turned into styled runs over what
 * is left. Each case compares the visible text, then walks the runs along it.
 */
#include "engine/base/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// 0x85 is 133, so this is #0085FF with full alpha.
const Color kBlue{0, 133.0f / 255.0f, 1, 1};

TEST(RichTextTest, BoldAndColourTagsBecomeRunsOfTheVisibleText) {
    struct Run {
        std::string text;
        bool bold, colored;
    };
    struct Case {
        const char* markup;
        const char* visible;
        std::vector<Run> runs;
    };
    // A colour takes six or eight hex digits; "#12" leaves the tag as text, and so does a closing
    // tag with nothing open. An unclosed <b> still styles the rest.
    const Case cases[] = {
        {"plain", "plain", {{"plain", false, false}}},
        {"Bonus:<b><color=#0085FF> +120%</color></b>", "Bonus: +120%",
         {{"Bonus:", false, false}, {" +120%", true, true}}},
        {"<color=#0085FFFF>a<b>b</b></color>c", "abc", {{"a", false, true}, {"b", true, true}, {"c", false, false}}},
        // Not ours: kept as typed, so a label never loses what it was given.
        {"<i>x</i> 3 < 4 > 2", "<i>x</i> 3 < 4 > 2", {{"<i>x</i> 3 < 4 > 2", false, false}}},
        {"</b>a<color=#12>b", "</b>a<color=#12>b", {{"</b>a<color=#12>b", false, false}}},
        {"<b>open", "open", {{"open", true, false}}},
        {"a<", "a<", {{"a<", false, false}}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const RichText r = RichText::Parse(c.markup);
        EXPECT_EQ(r.visible, c.visible);
        ASSERT_EQ(r.runs.size(), c.runs.size());
        // Runs store only lengths, so a run starts at the sum of those before it.
        size_t at = 0;
        for (size_t k = 0; k < c.runs.size(); ++k) {
            EXPECT_EQ(r.visible.substr(at, r.runs[k].length), c.runs[k].text) << k;
            EXPECT_EQ(r.runs[k].bold, c.runs[k].bold) << k;
            EXPECT_EQ(r.runs[k].colored, c.runs[k].colored) << k;
            at += r.runs[k].length;
        }
    }
    const RichText bonus = RichText::Parse("x<color=#0085FF>y</color>");
    EXPECT_EQ(bonus.runs[1].color, kBlue);
    EXPECT_TRUE(bonus.Styled());
    EXPECT_FALSE(RichText::Parse("<u>x</u>").Styled());
}

}  // namespace
}  // namespace engine
