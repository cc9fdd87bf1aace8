/*
 * Starts the title scene on a simulated phone and checks what it leaves behind: quality settings,
 * stored preferences, the title picture shown and the village built behind it. The fixture tests
 * set the phone's system values and the preferences first, then start or restart the title,
 * because the scene's choices are read back only after that start. The component is looked up by
 * name on each use. Two plain tests call static functions of the title component and need no
 * scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "StartupFixture.h"
#include "core/TitleScene_Manager.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/QualitySettings.h"
#include "village/BuildingMap.h"
#include "village/List_TilesVilleU1.h"

namespace {

class TitleSceneTest : public StartupFixture {
protected:
    // The result of Find is used unchecked, so a test must have started the title before it calls
    // this.
    TitleScene_Manager* Title() { return engine::GameObject::Find("TitleScene_Manager")->GetComponent<TitleScene_Manager>(); }
    // Which title images are shown, by language number.
    std::vector<int> ShownTitles() {
        std::vector<int> shown;
        auto* title = Title();
        for (size_t i = 0; i < title->image_LocTitle.size(); ++i)
            if (title->image_LocTitle[i]->activeSelf()) shown.push_back(static_cast<int>(i) + 1);
        return shown;
    }
};

TEST_F(TitleSceneTest, GraphicsPresetBySdkLevelAndPreference) {
    const struct {
        int sdk;
        int preset;  // 0: no preference
        int fps;
        float shadow;
        engine::ShadowResolution resolution;
        bool dof;
        int presetAfter;
    } cases[] = {
        {33, 0, 60, 150, engine::ShadowResolution::Medium, true, 0},
        {33, 1, 60, 48, engine::ShadowResolution::Medium, true, 1},
        {33, 2, 60, 42, engine::ShadowResolution::Medium, true, 2},
        {33, 3, 30, 36, engine::ShadowResolution::Low, false, 3},
        {29, 1, 60, 48, engine::ShadowResolution::Medium, true, 1},
        {28, 1, 30, 36, engine::ShadowResolution::Low, false, 3},  // old systems always start low
        {21, 0, 30, 36, engine::ShadowResolution::Low, false, 3},
    };
    for (const auto& c : cases) {
        // These settings are static and outlive a restart, so without the resets a row could pass
        // on values left by the row before.
        engine::QualitySettings::Reset();
        engine::PostProcess::Reset();
        phone_->version.sdkInt = c.sdk;
        prefs_->DeleteKey("Config_Grpahic");
        if (c.preset) prefs_->SetInt("Config_Grpahic", c.preset);
        RestartTitle(false, 0.1);
        EXPECT_EQ(engine::QualitySettings::targetFrameRate, c.fps) << c.sdk << "/" << c.preset;
        EXPECT_EQ(engine::QualitySettings::shadowDistance, c.shadow) << c.sdk << "/" << c.preset;
        EXPECT_EQ(engine::QualitySettings::shadowResolution, c.resolution) << c.sdk << "/" << c.preset;
        EXPECT_EQ(engine::PostProcess::Current().depthOfField, c.dof) << c.sdk << "/" << c.preset;
        EXPECT_EQ(engine::QualitySettings::vSyncCount, 0);
        EXPECT_EQ(engine::QualitySettings::sleepTimeout, engine::QualitySettings::NeverSleep);
        // A missing key reads as 0 here, matching a row without a preference. The row {28, 1} goes
        // in with 1 and comes out with 3, so the low start also overwrites the stored choice.
        EXPECT_EQ(prefs_->HasKey("Config_Grpahic") ? prefs_->GetInt("Config_Grpahic") : 0, c.presetAfter);
    }
}

TEST_F(TitleSceneTest, TitleImageFollowsTheLanguage) {
    const struct {
        const char* system;
        int preference;  // 0: none
        int shown;
    } cases[] = {{"en", 0, 1}, {"ko", 0, 2}, {"tr", 0, 11}, {"zh", 0, 9}, {"xx", 0, 1}, {"ko", 5, 5}, {"en", 11, 11}};
    for (const auto& c : cases) {
        phone_->language = c.system;
        prefs_->DeleteKey("Config_Language");
        if (c.preference) prefs_->SetInt("Config_Language", c.preference);
        RestartTitle(false, 0.1);
        // Comparing the whole list also proves that no second picture is shown. In {"ko", 5, 5}
        // the stored preference wins over the phone's Korean, which alone would give 2.
        EXPECT_EQ(ShownTitles(), std::vector<int>{c.shown}) << c.system << "/" << c.preference;
    }
    // The language buttons switch the picture, the preference and the terms.
    Title()->SetLanguage(3);
    EXPECT_EQ(ShownTitles(), std::vector<int>{3});
    EXPECT_EQ(prefs_->GetInt("Config_Language"), 3);
    EXPECT_EQ(localization_.Language(), 3);
    Title()->SetLanguage(12);  // not a language: nothing changes
    EXPECT_EQ(ShownTitles(), std::vector<int>{3});
    EXPECT_EQ(prefs_->GetInt("Config_Language"), 3);
}

// Without a language setting the title picture follows the phone's language.
TEST(TitleLanguageTest, SystemLanguagePicksTheTitleImage) {
    // Indexes count from 0 here, while ShownTitles counts from 1: "ko" is 1 here and 2 there.
    // Chinese splits by region or script, case is ignored, and unknown or empty codes fall back to
    // 0.
    const std::pair<const char*, int> cases[] = {
        {"en", 0},      {"en-GB", 0}, {"ko", 1},      {"ko-KR", 1},   {"es", 2},      {"es-MX", 2},
        {"pt-BR", 3},   {"pt", 3},    {"fr-CA", 4},   {"ru", 5},      {"ja", 6},      {"de-AT", 7},
        {"zh", 8},      {"zh-CN", 8}, {"zh-Hans", 8}, {"zh-TW", 9},   {"zh-Hant", 9}, {"zh-HK", 9},
        {"zh-MO", 9},   {"tr", 10},   {"TR", 10},     {"it", 0},      {"", 0},        {"x", 0},
    };
    for (const auto& [code, index] : cases)
        EXPECT_EQ(TitleScene_Manager::TitleIndexForSystemLanguage(code), index) << code;
}

TEST_F(TitleSceneTest, VibrationStartsOffUnlessChosen) {
    StartTitle(0.1);
    // The default of -1 tells a stored 0 from a missing key, so the start itself must have written
    // the 0.
    EXPECT_EQ(prefs_->GetInt("Config_Vibration", -1), 0);
    prefs_->SetInt("Config_Vibration", 1);
    RestartTitle(false, 0.1);
    EXPECT_EQ(prefs_->GetInt("Config_Vibration"), 1);
    EXPECT_FALSE(engine::GameObject::Find("LanguageTest")) << "the language panel is for test builds";
}

TEST_F(TitleSceneTest, TitleVillageStandsOnVillageThreeTiles) {
    StartTitle(0.1);
    auto* title = Title();
    auto* map = title->obj_buildingMap->GetComponent<BuildingMap>();
    const auto placed = title->container_prefab->ChildCount();
    // A 0 in the preset marks a tile without a building, so just the other entries have a child.
    EXPECT_EQ(placed, std::count_if(map->bldNum_Preset.begin(), map->bldNum_Preset.end(), [](int n) { return n != 0; }));
    EXPECT_GT(placed, 100);

    // The generator covers all 196 tiles with a shuffled set of the first 196 catalogue entries.
    for (auto& child : std::vector(title->container_prefab->children())) engine::GameObject::Destroy(child.get());
    Play(0.1);
    // Emptied so that the 196 entries counted next can come only from the generator.
    map->bldNum_Preset.clear();
    title->VilleBuildingGenerator();
    ASSERT_EQ(map->bldNum_Preset.size(), 196u);
    auto sorted = map->bldNum_Preset;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(196);
    std::iota(all.begin(), all.end(), 0);
    // Sorted, the numbers must be exactly 0 to 195, which rules out both repeats and gaps.
    EXPECT_EQ(sorted, all);
    EXPECT_NE(map->bldNum_Preset, all) << "shuffled";
    // The generator's numbers count from 0, so unlike in the preset above, its 0 is a building and
    // gets a child too.
    ASSERT_EQ(title->container_prefab->ChildCount(), 196);
    auto* tiles = title->obj_villeTileManager[2]->GetComponent<List_TilesVilleU1>();
    // Children follow the tile order whatever building was drawn: child 5 stands on tile 5.
    EXPECT_EQ(title->container_prefab->GetChild(5)->WorldPosition(), tiles->tile_VilleU1[5]->WorldPosition());
}

TEST(TitleShuffleTest, ShuffleKeepsEveryElement) {
    // A fixed seed makes the shared random generator give the same order on every run.
    engine::Random::Shared().Seed(3);
    std::vector<int> one{42};
    TitleScene_Manager::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{42});
    std::vector<int> none;
    TitleScene_Manager::ShuffleList(none);
    EXPECT_TRUE(none.empty());
    std::vector<std::string> words{"a", "b", "c", "d", "e", "f"};
    auto copy = words;
    TitleScene_Manager::ShuffleList(words);
    // The words began in ascending order, so sorting must restore the copy; a lost or doubled word
    // would show.
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, copy);
}

}  // namespace
