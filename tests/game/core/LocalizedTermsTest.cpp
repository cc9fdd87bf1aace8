/*
 * Covers the path from a term to the text a player reads. A small table with deliberate gaps tests
 * the generated accessors, which follow the current language, fall back to English and then to the
 * term itself, and leave placeholders unfilled. The parameter provider is tested against live game
 * state, both called directly and through Translate, which replaces the placeholders. The last two
 * tests read the shipped table and the game's source folders, so they fail when a text, a
 * placeholder or a named term is out of step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <set>

#include "GameFixture.h"
#include "core/GlobalParameters.h"
#include "core/ScriptLocalization.h"
#include "engine/base/TextUtil.h"
#include "engine/services/Localization.h"

namespace {

// The gaps matter: an empty cell tests the fallback to English, and the absent restaurant,
// shopping and landmark rows test the fallback to the term. The trophy row is quoted because its
// text contains a comma, and the last row holds a name in the wrong case and an unknown one.
const char* kSmallTable =
    "Key,en-US,ko,es-ES,pt-BR,fr-FR,ru,ja,de-DE,zh-CN,zh-TW,tr\n"
    "UI/Hour_Short,h,시간,h,h,h,ч,時間,Std.,小时,小時,sa\n"
    "UI/Type_Hotel,Hotel,호텔,,,Hôtel,,,,,,\n"
    "UI/Level_Full,Level,레벨,,,,,,,,,\n"
    "UI/Level_Short,Lv,,,,,,,,,,\n"
    "UI/Type_Residence,Residence,주택,,,,,,,,,\n"
    "UI/Title_FriendCode,Code {[Type1]},,,,,,,,,,\n"
    "UI/Mail_FriendGift,A gift from {[FriendNick]},{[FriendNick]}님의 선물,,,,,,,,,\n"
    "Village/Info,Next: {[Level_Short]} {[NextVilleLevel]},,,,,,,,,,\n"
    "Village/Trophy,\"{[SpecialBld_Count]} of {[Type5]}, {[Level_Full]} {[SpecialBldLv_Ville]}\",,,,,,,,,,\n"
    "Village/Odd,{[type1]} {[Unknown]},,,,,,,,,,\n";

// Makes its own Localization the current one, which is where the static accessors look for their
// texts.
class ScriptLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(localization_.LoadText(kSmallTable)) << localization_.LastError();
        engine::Localization::SetCurrent(&localization_);
    }
    // The current pointer is global while the object belongs to the fixture, so it is cleared
    // before the fixture goes away.
    void TearDown() override { engine::Localization::SetCurrent(nullptr); }
    engine::Localization localization_;
};

TEST_F(ScriptLocalizationTest, AccessorsFollowTheLanguageFallBackToEnglishThenToTheTerm) {
    EXPECT_EQ(ScriptLocalization::UI::Hour_Short(), "h");
    EXPECT_EQ(ScriptLocalization::UI::Type_Hotel(), "Hotel");
    ASSERT_TRUE(localization_.SetLanguage(2));
    EXPECT_EQ(ScriptLocalization::UI::Hour_Short(), "시간");  // nothing else to do after a change
    ASSERT_TRUE(localization_.SetLanguage(5));
    EXPECT_EQ(ScriptLocalization::UI::Type_Hotel(), "Hôtel");
    ASSERT_TRUE(localization_.SetLanguage(8));
    EXPECT_EQ(ScriptLocalization::UI::Type_Hotel(), "Hotel");  // no German text: English
    // A fallback is recorded as a pair of language and term; a term with no row at all goes into
    // the separate set checked below.
    EXPECT_TRUE(localization_.MissingTranslations().count({8, "UI/Type_Hotel"}));
    EXPECT_EQ(ScriptLocalization::WorldMap::Title_Ruin1(), "WorldMap/Title_Ruin1");  // not in this table
    EXPECT_TRUE(localization_.MissingTerms().count("WorldMap/Title_Ruin1"));

    // With no current localization the accessor still answers, giving its term.
    engine::Localization::SetCurrent(nullptr);
    EXPECT_EQ(ScriptLocalization::UI::Hour_Short(), "UI/Hour_Short");
}

TEST_F(ScriptLocalizationTest, AccessorsFillInNoParameters) {
    localization_.AddParameterProvider("GlobalParameters", &GlobalParameters::GetParameterValue);
    // The provider is registered, yet the accessor returns the text as written. Translate on the
    // same term fills it in: Type1 leads to UI/Type_Residence, which gives "Residence".
    EXPECT_EQ(ScriptLocalization::UI::Title_FriendCode(), "Code {[Type1]}");
    EXPECT_EQ(localization_.Translate("UI/Title_FriendCode"), "Code Residence");
}

TEST_F(ScriptLocalizationTest, EachAccessorReadsItsOwnTerm) {
    const auto& terms = ScriptLocalization::AllTerms();
    EXPECT_EQ(terms.size(), 39u);
    // A set drops duplicates, so equal sizes mean that no term is listed twice.
    EXPECT_EQ(std::set<std::string>(terms.begin(), terms.end()).size(), terms.size());
    // With an empty table every accessor gives back its term, so each can be matched to its name.
    engine::Localization empty;
    ASSERT_TRUE(empty.LoadText("Key,en-US,ko,es-ES,pt-BR,fr-FR,ru,ja,de-DE,zh-CN,zh-TW,tr\n"));
    engine::Localization::SetCurrent(&empty);
    EXPECT_EQ(ScriptLocalization::Config::Desc_CouponInputGuide(), "Config/Desc_CouponInputGuide");
    EXPECT_EQ(ScriptLocalization::UI::Desc_InputFriendcodeLimit(), "UI/Desc_InputFriendcodeLimit");
    EXPECT_EQ(ScriptLocalization::UI::Desc_PlaceholderFriendcode(), "UI/Desc_PlaceholderFriendcode");
    EXPECT_EQ(ScriptLocalization::Village::Desc_VilleNameInputGuide(), "Village/Desc_VilleNameInputGuide");
    EXPECT_EQ(ScriptLocalization::WorldMap::Ref_DisableRuinDayC(), "WorldMap/Ref_DisableRuinDayC");
    EXPECT_EQ(ScriptLocalization::WorldMap::Ref_EnableRuinDayA(), "WorldMap/Ref_EnableRuinDayA");
    // Six different accessors were called, so six missing terms must be recorded; two accessors
    // reading the same term would leave fewer.
    EXPECT_EQ(empty.MissingTerms().size(), 6u);
}

// The provider against the game state.
class GlobalParametersTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(localization_.LoadText(kSmallTable)) << localization_.LastError();
    }
    // Adding the component enables it, and enabling is what registers the provider, so no further
    // call is needed.
    GlobalParameters* AddProvider() {
        auto* object = engine::GameObject::Create("GlobalParameters");
        return object->AddComponent<GlobalParameters>();
    }
};

TEST_F(GlobalParametersTest, AnswersTheElevenNamesFromTermsAndGameState) {
    auto* gm = StartGame(false);
    gm->_nextVilleLevel = 12345;  // plain digits, no group separators
    gm->_spcialBldCount = 3;
    gm->_specialBldVilleLv = -1;
    gm->_friendNickname = std::string("Mina");
    ASSERT_TRUE(localization_.SetLanguage(2));
    // Expected values are for Korean. Level_Short has no Korean text and falls back to "Lv", while
    // Type3 to Type5 have no row in the small table and come back as their terms.
    const std::pair<const char*, const char*> cases[] = {
        {"Type1", "주택"},          {"Type2", "호텔"},       {"Type3", "UI/Type_Restaurant"},
        {"Type4", "UI/Type_Shopping"}, {"Type5", "UI/Type_Landmark"}, {"Level_Full", "레벨"},
        {"Level_Short", "Lv"},     {"NextVilleLevel", "12345"}, {"SpecialBldLv_Ville", "-1"},
        {"SpecialBld_Count", "3"}, {"FriendNick", "Mina"},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        auto got = GlobalParameters::GetParameterValue(name);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, value);
    }
    // Ties the list of names to the cases above, so a new parameter needs a case here.
    EXPECT_EQ(GlobalParameters::ParameterNames().size(), std::size(cases));
    // Names match exactly: a lower-case letter, a trailing space or an empty name gives no value
    // instead of a near match.
    for (const char* name : {"type1", "Type6", "", "FriendNick ", "Unknown"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(GlobalParameters::GetParameterValue(name).has_value());
    }
    gm->_friendNickname.reset();  // no nickname is no value, as an unknown name
    EXPECT_FALSE(GlobalParameters::GetParameterValue("FriendNick").has_value());
}

TEST_F(GlobalParametersTest, GameValuesHaveNoValueBeforeTheGameStateExists) {
    // The game has not been started here. Parameters that read the game state must give no value,
    // while those that read a term still work.
    ASSERT_EQ(GameManager::instance.get(), nullptr);
    EXPECT_FALSE(GlobalParameters::GetParameterValue("NextVilleLevel").has_value());
    EXPECT_FALSE(GlobalParameters::GetParameterValue("FriendNick").has_value());
    EXPECT_EQ(GlobalParameters::GetParameterValue("Type2"), std::optional<std::string>("Hotel"));
}

TEST_F(GlobalParametersTest, RegistersOnceWhileEnabledAndRelocalizesOnEveryEnable) {
    auto* gm = StartGame(false);
    gm->_friendNickname = std::string("Mina");
    gm->_nextVilleLevel = 7;
    gm->_spcialBldCount = 2;
    gm->_specialBldVilleLv = 4;
    int refreshes = 0;
    localization_.SubscribeLanguageChanged([&] { ++refreshes; });

    EXPECT_EQ(localization_.Translate("UI/Mail_FriendGift"), "A gift from {[FriendNick]}");
    auto* provider = AddProvider();
    EXPECT_TRUE(localization_.HasParameterProvider(GlobalParameters::kProviderName));
    // The count rises although the language has not changed: enabling the provider announces a
    // change so that texts already on screen are built again with their parameters.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(localization_.Translate("UI/Mail_FriendGift"), "A gift from Mina");
    EXPECT_EQ(localization_.Translate("Village/Info"), "Next: Lv 7");
    // Both kinds of parameter meet in one text: 2 and 4 come from the game state, Level from the
    // table, and Type5 has no row and shows its term.
    EXPECT_EQ(localization_.Translate("Village/Trophy"), "2 of UI/Type_Landmark, Level 4");
    EXPECT_EQ(localization_.Translate("Village/Odd"), "{[type1]} {[Unknown]}");  // left as written
    ASSERT_TRUE(localization_.SetLanguage(2));
    EXPECT_EQ(localization_.Translate("UI/Mail_FriendGift"), "Mina님의 선물");

    provider->SetEnabled(false);
    EXPECT_FALSE(localization_.HasParameterProvider(GlobalParameters::kProviderName));
    EXPECT_EQ(localization_.Translate("UI/Mail_FriendGift"), "{[FriendNick]}님의 선물");

    // Taken here so that refreshes from the earlier steps, including the language switch, stay out
    // of the count.
    const int before = refreshes;
    provider->SetEnabled(true);
    provider->OnEnable();  // a second enable without a disable in between: still one provider
    EXPECT_EQ(refreshes, before + 2);
    // One removal has to be enough. Had the second enable added another entry under the same name,
    // the provider would still be found.
    localization_.RemoveParameterProvider(GlobalParameters::kProviderName);
    EXPECT_FALSE(localization_.HasParameterProvider(GlobalParameters::kProviderName));
}

// The shipped table: it loads, English is complete, and no translation loses or invents a
// placeholder, so a parameter shows in every language.
TEST(TermsTable, LoadsWithEnglishForEveryTermAndTheSamePlaceholdersInEveryLanguage) {
    engine::Localization terms;
    ASSERT_TRUE(terms.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv")) << terms.LastError();
    const std::regex placeholder(R"(\{\[[^\]]*\]\})");
    // Collects placeholders in a multiset, so a translation may put them in another order but must
    // use each one as often as the English text does.
    auto placeholders = [&](const std::string& text) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    for (const auto& term : terms.Terms()) {
        SCOPED_TRACE(term);
        const std::string english = terms.GetIn(term, 1);
        EXPECT_FALSE(english.empty());
        for (int language = 2; language <= engine::Localization::kLanguageCount; ++language) {
            const std::string text = terms.GetIn(term, language);
            // An empty cell is allowed, because the game shows the English text in its place.
            if (!text.empty()) {
                EXPECT_EQ(placeholders(text), placeholders(english)) << "language " << language;
            }
        }
    }
    for (const auto& term : ScriptLocalization::AllTerms()) EXPECT_TRUE(terms.HasTerm(term)) << term;
    for (int tip = 1; tip <= 25; ++tip) EXPECT_TRUE(terms.HasTerm("Tip/Desc_Tip" + std::to_string(tip))) << tip;
    for (const char* term : {"System/SingleFont", "System/GlobalFont", "System/LanguageName", "UI/Title_Free",
                             "UI/Mail_FriendGift", "Alert/NetworkFail", "Alert/StepTutorialLimit"})
        EXPECT_TRUE(terms.HasTerm(term)) << term;
    // Each language's own name, as the language option shows it.
    EXPECT_EQ(terms.GetIn("System/LanguageName", 2), "한국어");
    EXPECT_EQ(terms.GetIn("System/LanguageName", 11), "Türkçe");
    EXPECT_TRUE(engine::TextUtil::StartsWith(terms.GetIn("System/LanguageName", 6), "P"));  // Latin P
}

// Every term the game's code names outright has an English text, so no player ever sees a raw
// term. Terms built at run time ("Tip/Desc_Tip" + n) are checked above.
TEST(TermsTable, HoldsEveryTermTheGameCodeNames) {
    engine::Localization terms;
    ASSERT_TRUE(terms.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv")) << terms.LastError();
    // A sprite name may share a term's prefix ("UI/guide_worker"); what is given to a sprite is no term.
    const std::regex literal(
        R"re((sprite\s*=\s*|Sprite\(\s*)?"((?:UI|Alert|Config|Tip|Village|WorldMap|Push|Shop|System)/[A-Za-z0-9_]+)"(?!\s*\+))re");
    namespace fs = std::filesystem;
    const fs::path root(VEL_SOURCE_DIR);
    for (const char* folder : {"core", "village", "buildings", "village_features", "shop", "worldmap", "missions",
                               "online", "services", "tutorial", "scenes"}) {
        // A listed folder that does not exist is skipped, since iterating over it would throw.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The regex iterators and their matches point into this string, so it needs a name and
            // must outlive the loop.
            const std::string source = text.str();
            // The pattern takes in an optional sprite assignment before the quoted term, and skips
            // a literal followed by a plus sign, because that is only the first part of a longer
            // term.
            for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator();
                 ++it) {
                // Group 1 is present only when the text is assigned to a sprite, as in sprite =
                // "UI/guide_worker"; such a name needs no translation.
                if ((*it)[1].matched) continue;
                const std::string term = (*it)[2];
                EXPECT_FALSE(terms.GetIn(term, 1).empty())
                    << term << " (named in " << fs::relative(entry.path(), root).string() << ")";
            }
        }
    }
}

}  // namespace
