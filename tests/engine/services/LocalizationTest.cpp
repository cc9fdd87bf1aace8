/*
 * Exercises the term table from the outside: lookup with fallback, language choice, parameter
 * substitution, change signals and rejected input. The fixture parses one small in-memory CSV
 * before each test, so those tests begin with the same terms and with language 1 selected. Lookups
 * also leave records behind (missing terms, missing translations, log lines), and the fallback
 * test reads these after the calls that cause them. The last test uses no fixture and loads the
 * data file below VEL_SOURCE_DIR instead.
 */
#include "engine/services/Localization.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

using engine::Localization;

namespace {

// The columns after Key are the language numbers, counted from 1: en-US is 1, ko is 2, de-DE is 8
// and tr is 11. Each row sets up a different case: translated everywhere, English alone, no text,
// a quoted comma, a quoted line break with doubled quotes, and no key. Keep eleven cells after the
// key when adding a row.
constexpr const char* kTable =
    "Key,en-US,ko,es-ES,pt-BR,fr-FR,ru,ja,de-DE,zh-CN,zh-TW,tr\n"
    "UI/Hour_Short,h,\xEC\x8B\x9C\xEA\xB0\x84,h,h,h,ch,ji,Std.,xs,xs,sa\n"
    "UI/OnlyEnglish,Only English,,,,,,,,,,\n"
    "UI/Nothing,,,,,,,,,,,\n"
    "UI/Gift,\"A gift from {[FriendNick]}, {[Unknown]}!\",,,,,,,,,,\n"
    "UI/Multi,\"Line one,\nline \"\"two\"\"\",,,,,,,,,,\n"
    ",ignored,,,,,,,,,,\n";

class LocalizationTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so a table that does not parse is
    // reported once, with its reason, and not as a string of failed lookups.
    void SetUp() override { ASSERT_TRUE(loc.LoadText(kTable)) << loc.LastError(); }
    // Declared before loc, so the capture is constructed first and destroyed last and covers the
    // whole life of the object under test.
    engine::Log::Capture log;
    Localization loc;
};

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheTerm) {
    ASSERT_TRUE(loc.SetLanguage(8));
    EXPECT_EQ(loc.Get("UI/Hour_Short"), "Std.");
    EXPECT_EQ(loc.Get("UI/OnlyEnglish"), "Only English");
    // A known term with no text in either language is treated like an unknown one: the key comes
    // back and is recorded as missing.
    EXPECT_EQ(loc.Get("UI/Nothing"), "UI/Nothing");
    EXPECT_EQ(loc.Get("UI/NoSuchTerm"), "UI/NoSuchTerm");
    EXPECT_EQ(loc.MissingTerms(), (std::set<std::string>{"UI/Nothing", "UI/NoSuchTerm"}));
    // Falling back to English is recorded separately, as a pair of language and term. Hour_Short
    // has its own German text, so it leaves no pair.
    EXPECT_TRUE(loc.MissingTranslations().count({8, "UI/OnlyEnglish"}));
    EXPECT_FALSE(loc.MissingTranslations().count({8, "UI/Hour_Short"}));
    EXPECT_TRUE(log.Contains("UI/NoSuchTerm"));
    // Inside quotes the line break is kept and each doubled quote becomes a single one.
    EXPECT_EQ(loc.Get("UI/Multi"), "Line one,\nline \"two\"");
    EXPECT_FALSE(loc.HasTerm(""));
    loc.ClearMissing();
    EXPECT_TRUE(loc.MissingTerms().empty());
}

TEST_F(LocalizationTest, LanguageNumbersAndCodes) {
    EXPECT_EQ(loc.Language(), 1);
    // Valid numbers run from 1 to 11. The values just outside are refused and leave the current
    // language alone.
    EXPECT_FALSE(loc.SetLanguage(0));
    EXPECT_FALSE(loc.SetLanguage(12));
    EXPECT_EQ(loc.Language(), 1);
    // The table has "ko" but no "ko-KR", so the match is made on the language part, and
    // LanguageCode then reports the table's own code.
    EXPECT_TRUE(loc.SetLanguageCode("ko-KR"));
    EXPECT_EQ(loc.Language(), 2);
    EXPECT_EQ(loc.LanguageCode(), "ko");
    EXPECT_EQ(loc.Get("UI/Hour_Short"), "\xEC\x8B\x9C\xEA\xB0\x84");
    EXPECT_FALSE(loc.SetLanguageCode("it-IT"));
    EXPECT_EQ(Localization::LanguageForCode("tr"), 11);
    EXPECT_EQ(Localization::CodeForLanguage(6), "ru");
    // GetIn reads German while Korean is the current language.
    EXPECT_EQ(loc.GetIn("UI/Hour_Short", 8), "Std.");
}

TEST_F(LocalizationTest, ParametersFromProviders) {
    // With no provider registered, placeholders stay in the text as written.
    EXPECT_EQ(loc.Translate("UI/Gift"), "A gift from {[FriendNick]}, {[Unknown]}!");
    std::string nick = "Mira";
    loc.AddParameterProvider("GlobalParameters", [&](const std::string& name) -> std::optional<std::string> {
        if (name == "FriendNick") return nick;
        return std::nullopt;
    });
    // Both providers know FriendNick. The one added first wins, so "shadowed" must not show up
    // below.
    loc.AddParameterProvider("Other", [](const std::string& name) -> std::optional<std::string> {
        if (name == "FriendNick") return std::string("shadowed");
        if (name == "Level") return std::string("{[FriendNick]}");
        return std::nullopt;
    });
    EXPECT_EQ(loc.Translate("UI/Gift"), "A gift from Mira, {[Unknown]}!");
    // Three rules in one string: names are case-sensitive, a substituted value is not scanned
    // again (Level yields a literal placeholder), and a placeholder without its closing part is
    // left as it is.
    EXPECT_EQ(loc.ApplyParameters("{[friendnick]} {[Level]} {[FriendNick"), "{[friendnick]} {[FriendNick]} {[FriendNick");
    EXPECT_EQ(loc.Get("UI/Gift"), "A gift from {[FriendNick]}, {[Unknown]}!");  // Get does not substitute

    // Adding under the same name replaces and keeps its place; removing makes the names unknown.
    loc.AddParameterProvider("GlobalParameters", [](const std::string&) -> std::optional<std::string> {
        return std::string("X");
    });
    // Had the replacement moved behind "Other", this would give "shadowed".
    EXPECT_EQ(loc.ApplyParameters("{[FriendNick]}"), "X");
    loc.RemoveParameterProvider("GlobalParameters");
    loc.RemoveParameterProvider("Other");
    EXPECT_FALSE(loc.HasParameterProvider("Other"));
    EXPECT_EQ(loc.Translate("UI/Gift"), "A gift from {[FriendNick]}, {[Unknown]}!");
}

TEST_F(LocalizationTest, LanguageChangedSignal) {
    int a = 0, b = 0;
    // Declared ahead of the first subscription because that callback captures it by reference. The
    // real id is filled in below, before the first signal.
    int idB = 0;
    int idA = loc.SubscribeLanguageChanged([&] {
        ++a;
        loc.UnsubscribeLanguageChanged(idB);  // b must not run in this same call
    });
    idB = loc.SubscribeLanguageChanged([&] { ++b; });
    loc.SetLanguage(5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    loc.SetLanguage(5);  // no change, no signal
    EXPECT_EQ(a, 1);
    // RefreshAll signals even though the language stays at 5.
    loc.RefreshAll();
    EXPECT_EQ(a, 2);
    loc.UnsubscribeLanguageChanged(idA);
    loc.SetLanguage(1);
    EXPECT_EQ(a, 2);
}

TEST_F(LocalizationTest, BadTablesKeepTheOldOne) {
    // Each table fails a different check: the name of the first header cell, the number of
    // language columns, and a quote still open at the end of the text.
    EXPECT_FALSE(loc.LoadText("Term,en-US\nUI/X,x\n"));
    EXPECT_NE(loc.LastError().find("Key"), std::string::npos);
    EXPECT_FALSE(loc.LoadText("Key,en-US,ko\nUI/X,x,y\n"));
    EXPECT_NE(loc.LastError().find("11 language columns"), std::string::npos);
    EXPECT_FALSE(loc.LoadText("Key,en-US,ko,es-ES,pt-BR,fr-FR,ru,ja,de-DE,zh-CN,zh-TW,tr\nUI/X,\"open\n"));
    EXPECT_NE(loc.LastError().find("unclosed quote"), std::string::npos);
    EXPECT_FALSE(loc.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/NoSuchFile.csv"));
    // After four failed loads the fixture's table still answers, and UI/X from the rejected texts
    // has not leaked in.
    EXPECT_EQ(loc.Get("UI/Hour_Short"), "h");
    EXPECT_FALSE(loc.HasTerm("UI/X"));
}

TEST(LocalizationSeed, ShippedTableHasElevenLanguages) {
    Localization loc;
    ASSERT_TRUE(loc.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv")) << loc.LastError();
    for (const char* term : {"System/SingleFont", "System/GlobalFont", "UI/Hour_Short", "UI/Level_Short"}) {
        for (int lang = 1; lang <= Localization::kLanguageCount; ++lang)
            EXPECT_NE(loc.GetIn(term, lang), "") << term << " in language " << lang;
    }
    loc.SetLanguage(11);
    // The literal is split because "c" is a hex digit: joined up, it would be read as part of the
    // \x9C escape.
    EXPECT_EQ(loc.Get("UI/Title_Free"), "\xC3\x9C" "cretsiz");
    EXPECT_TRUE(loc.MissingTerms().empty());
}

}  // namespace
