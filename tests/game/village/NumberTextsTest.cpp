// The number and time texts of the village panels, in the languages whose separators differ.
#include <gtest/gtest.h>

#include "VillageFixture.h"

// Compares System_VilleU1's static text helpers with literal strings: durations shown in two
// units, then grouped integers and decimal ratios, whose separators follow the language number set
// in gm_ beforehand.
class NumberTextsTest : public VillageFixture {};

TEST_F(NumberTextsTest, TimerTextsAcrossUnits) {
    // Smaller units are cut off, not rounded: 86399 s is 23 h 59 min 59 s and stays 23h 59m.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},     {59, "00:59"},         {3599, "59:59"},         {3600, "1h 00m"},
        {36000, "10h 00m"}, {86399, "23h 59m"},  {90061, "1d 01h"},       {864000, "10d 00h"},
    };
    for (const auto& c : cases) EXPECT_EQ(System_VilleU1::TimerCalc(c.seconds), c.text) << c.seconds;
}

TEST_F(NumberTextsTest, SeparatorsFollowTheLanguage) {
    const struct {
        int lang;
        const char* comma;
        const char* ratio;
    } cases[] = {
        {1, "1,234,567", "87.5"}, {8, "1.234.567", "87,5"}, {5, "1 234 567", "87,5"}, {3, "1.234.567", "87,5"},
    };
    for (const auto& c : cases) {
        gm_->currentLangNum = c.lang;
        EXPECT_EQ(System_VilleU1::TextComma(1234567), c.comma) << c.lang;
        EXPECT_EQ(System_VilleU1::TextNumeric("87.5"), c.ratio) << c.lang;
    }
    // The loop ends on language 3, which groups with dots, so the comma expected for -1500 needs
    // language 1 again.
    gm_->currentLangNum = 1;
    EXPECT_EQ(System_VilleU1::TextComma(0), "0");
    EXPECT_EQ(System_VilleU1::TextComma(-1500), "-1,500");
}
