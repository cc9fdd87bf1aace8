// The village info panel and its name editor in the village scene as the game builds it, and the
// panel's number rules on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../village/VillageFixture.h"
#include "engine/base/NumberText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "online/TextEntryLine.h"
#include "platform/NameEntryRule.h"
#include "village/List_TilesVilleU1.h"
#include "village_features/Item_UnlockContent.h"
#include "village_features/UI_VilleInfo.h"
#include "village_features/VilleName_Keypad.h"

namespace {

// A missing object counts as hidden, so a check for "not shown" also passes on a null reference.
// This reads the object's own flag, while Tap asks about the whole hierarchy.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

}  // namespace

TEST(VilleInfoRules, PercentTextsNeverCarryAPlus) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An exact 0 prints without a decimal, while 0.04 rounds to "0.0%". From 100 upwards the
    // decimal goes, but 99.96 lies below 100 and keeps it as "100.0%". A half rounds up, 1234.5 to
    // "1,235%", and a NaN gives an empty text instead of a number.
    const struct {
        float x;
        const char* text;
    } cases[] = {{87.24f, "87.2%"}, {0, "0%"},        {100, "100%"},  {-3.5f, "-3.5%"}, {nan, ""},
                 {150.4f, "150%"},  {99.96f, "100.0%"}, {0.04f, "0.0%"}, {1234.5f, "1,235%"}};
    for (const auto& c : cases) EXPECT_EQ(UI_VilleInfo::TextPercent(c.x), c.text) << c.x;
}

TEST(VilleInfoRules, LevelBarAndLandUseStayInsideTheirLists) {
    // Entry level - 1 is the score at which that level starts. Level 5 therefore runs from t[4] =
    // 1000 to t[5] = 1500, and a score of 1250 fills (1250 - 1000) / 500 = 0.5.
    const std::vector<int> t{0, 100, 300, 600, 1000, 1500, 2100};
    // At or above the cap there is no next level, so the bar shows cap - 1 and cap, full. Equal
    // neighbours leave a span of zero, which must also give a full bar and not a division by zero.
    const struct {
        const char* what;
        std::vector<int> thresholds;
        int level, score, cap;
        int left, right;
        // An empty optional means the list has no such entry. That differs from a threshold of 0,
        // which is a real value for level 1.
        std::optional<int> leftT, rightT;
        float fill;
    } cases[] = {
        {"mid level, halfway", t, 5, 1250, 7, 5, 6, 1000, 1500, 0.5f},
        {"start of a level", t, 2, 100, 7, 2, 3, 100, 300, 0},
        {"at the cap: the last two levels, full", t, 7, 2200, 7, 6, 7, 1500, 2100, 1},
        {"above the cap", t, 9, 9999, 7, 6, 7, 1500, 2100, 1},
        {"a list too short for the level", {0, 100}, 4, 150, 7, 4, 5, std::nullopt, std::nullopt, 1},
        {"equal neighbouring thresholds", {0, 100, 100}, 2, 100, 7, 2, 3, 100, 100, 1},
        {"no list at all", {}, 1, 0, 30, 1, 2, std::nullopt, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bar = UI_VilleInfo::LevelBarOf(c.thresholds, c.level, c.score, c.cap);
        EXPECT_EQ(bar.leftLevel, c.left);
        EXPECT_EQ(bar.rightLevel, c.right);
        EXPECT_EQ(bar.leftThreshold, c.leftT);
        EXPECT_EQ(bar.rightThreshold, c.rightT);
        EXPECT_FLOAT_EQ(bar.fill, c.fill);
    }
    EXPECT_EQ(UI_VilleInfo::TextPercent(UI_VilleInfo::LandUse(45, 150)), "30.0%");
    EXPECT_EQ(UI_VilleInfo::LandUse(10, 0), 0.0f);
    // Grades outside the range have no colour, so callers must test the optional before using it,
    // as the panel test below does.
    EXPECT_FALSE(UI_VilleInfo::GradeColour(0));
    EXPECT_FALSE(UI_VilleInfo::GradeColour(6));
    // The float divisor matters: 133 / 255 in integers would be 0.
    EXPECT_EQ(*UI_VilleInfo::GradeColour(5), engine::Color(0, 133 / 255.0f, 1, 1));
}

TEST(VilleInfoRules, OneCheckDecidesEveryVillageName) {
    // The length limit applies to the cleaned text: 12 units pass and 13 fail. An emoji takes two,
    // so with ten letters it makes 12 and with eleven 13. Cleaning drops spaces, tabs and commas
    // but doesn't shorten a long name or remove the \x07, which the check then refuses. The emoji
    // literals are split because a hex escape would otherwise swallow the letters a to f after it.
    const struct {
        const char* typed;
        const char* cleaned;
        bool accepted;
    } cases[] = {
        {"Blue Bay, North", "BlueBayNorth", true},
        {"A B", "AB", false},
        {"abcdefghijkl", "abcdefghijkl", true},
        {"abcdefghijklm", "abcdefghijklm", false},
        {"\xF0\x9F\x8C\x8A" "abcdefghij", "\xF0\x9F\x8C\x8A" "abcdefghij", true},     // an emoji counts two units
        {"\xF0\x9F\x8C\x8A" "abcdefghijk", "\xF0\x9F\x8C\x8A" "abcdefghijk", false},
        {"Sea\xC2\xA0Side\xE3\x80\x80Town", "SeaSideTown", true},  // no-break and ideographic spaces
        {"Bad\x07Name", "Bad\x07Name", false},                      // a control character
        {"Tab\tBay", "TabBay", true},
        {",,,", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleaning comes first and the check sees its result: "Blue Bay, North" has 15 characters
        // as typed and fits with exactly 12 once cleaned.
        const std::string cleaned = platform::NameEntryRule::Clean(c.typed);
        EXPECT_EQ(cleaned, c.cleaned);
        EXPECT_EQ(platform::NameEntryRule::IsVillageName(cleaned), c.accepted);
    }
    // A text that is not UTF-8 is never a name.
    EXPECT_FALSE(platform::NameEntryRule::IsVillageName("Bay\xFF\xFEx"));
}

// Runs the panel and the editor in a loaded village scene. A test calls Open first, since it fills
// the pointers the checks use, then sets game values, and then taps its way through the interface.
class VilleInfoTest : public VillageSceneFixture {
protected:
    void SetUp() override {
        VillageSceneFixture::SetUp();
        // Tweens move only when their manager is updated, so it is tied to the frame loop here.
        // The waits with Frames rely on this to finish fills and counts.
        engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
    }
    // The ASSERT macros need a function returning void, so the results are handed over through the
    // members.
    void Open(int village) {
        LoadVillageScene(village);
        v = System_VilleU1::instance.get();
        ASSERT_TRUE(v && v->object_VilleInfo);
        info = v->object_VilleInfo->GetComponent<UI_VilleInfo>();
        editor = engine::GameObject::Find("Canvas/VilleNameEdit")->GetComponent<VilleName_Keypad>();
        ASSERT_TRUE(info && editor);
    }
    // Presses the button at a path by calling Click on it directly. The object must exist and be
    // active along with its parents, so a button on a closed panel fails the test. The frame
    // afterwards lets the effects of the click run.
    void Tap(const std::string& path) {
        Frames(6);  // past the tap guard
        auto* obj = engine::GameObject::Find(path);
        ASSERT_TRUE(obj) << path;
        ASSERT_TRUE(obj->activeInHierarchy()) << path;
        obj->GetComponent<engine::Button>()->Click();
        Frames(1);
    }
    // Replaces the whole text in the on-screen keyboard's own field, so the keyboard must be open
    // already. The frame afterwards gives the editor time to take the text over.
    void Type(const std::string& text) {
        engine::TouchScreenKeyboard::Current()->gameObject().GetComponent<engine::InputField>()->SetText(text);
        Frames(1);
    }
    // Formats a whole number with the separators of the language set at the moment of the call, or
    // with the invariant ones if none is set. A zero still prints as "0".
    std::string Counted(int value) const {
        return engine::NumberText::Format(static_cast<std::int32_t>(value), "#,0",
                                          gm_->cultureCode ? *gm_->cultureCode : engine::NumberCulture::Invariant());
    }
    // Plain pointers into the scene that Open loaded; the fixture doesn't own or free them.
    System_VilleU1* v = nullptr;
    UI_VilleInfo* info = nullptr;
    VilleName_Keypad* editor = nullptr;
};

TEST_F(VilleInfoTest, ThePanelShowsTheVillageAsReadBeforeTheRecompute) {
    Open(1);
    const auto& t = v->table_scoreLevel_Ville1;
    // t[5], the start of level 6, is read below, so the table needs six entries.
    ASSERT_GE(t.size(), 6u);
    // Halfway between the starts of levels 5 and 6, so the level bar should end near 0.5. The
    // integer division can drop half a point, which the tolerance below allows for.
    gm_->totalScore_VilleU1 = (t[4] + t[5]) / 2;
    gm_->currentLevel_VilleU1 = 5;
    gm_->reachedLevel_VilleU1 = 5;
    // Slightly over full: both the text and the circle must stop at 100%.
    gm_->ratioView_VilleU1 = 1.02f;
    gm_->ratioFood_VilleU1 = 0;
    gm_->ratioClean_VilleU1 = 0.8724f;
    gm_->buildingScore_VilleU1 = 12345;
    gm_->totalBuildings_VilleU1 = 45;
    gm_->villeName_VilleU1 = std::string("Tova");
    Tap("Canvas/Hud/Btn_VilleInfo");
    EXPECT_TRUE(info->isVilleInfoActive);
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_FALSE(Shown(v->OverUI_Container));
    Frames(60);  // every fill, the count and the badge's pop have run

    EXPECT_EQ(info->txt_VilleName->text(), "Tova");
    EXPECT_EQ(info->txt_VilleLv->text(), "5");
    EXPECT_EQ(info->txt_SumScore->text(), "12,345");
    EXPECT_EQ(info->txt_RatioBeauty->text(), "100%");
    EXPECT_FLOAT_EQ(info->Img_CircleBeauty->fillAmount(), 1);
    EXPECT_EQ(info->txt_RatioFood->text(), "0%");
    EXPECT_FLOAT_EQ(info->Img_CircleFood->fillAmount(), 0);
    EXPECT_EQ(info->txt_RatioClean->text(), "87.2%");
    EXPECT_NEAR(info->Img_CircleClean->fillAmount(), 0.8724f, 1e-4);
    // Coloured by the grades computed fresh.
    if (const auto c = UI_VilleInfo::GradeColour(v->gradeView)) {
        EXPECT_EQ(info->Img_CircleBeauty->color, *c);
    }
    if (const auto c = UI_VilleInfo::GradeColour(v->gradeClean)) {
        EXPECT_EQ(info->Img_CircleClean->color, *c);
    }
    EXPECT_EQ(info->txt_TotalSC->text(), Counted(gm_->totalScore_VilleU1));
    EXPECT_EQ(info->txt_LV_L->text(), gm_->Text_LevelShort(5));
    EXPECT_EQ(info->txt_Huddle_L->text(), System_VilleU1::TextComma(t[4]));
    EXPECT_EQ(info->txt_LV_R->text(), gm_->Text_LevelShort(6));
    EXPECT_EQ(info->txt_Huddle_R->text(), System_VilleU1::TextComma(t[5]));
    EXPECT_NEAR(info->Img_LvGraph->fillAmount(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(info->object_LV->transform.localScale.x, 1);
    const int tiles = static_cast<int>(List_TilesVilleU1::instance->tile_VilleU1.size());
    // With 150 tiles, for example, this would read "30.0% (45/150)".
    EXPECT_EQ(info->txt_Achivement->text(),
              UI_VilleInfo::TextPercent(UI_VilleInfo::LandUse(45, tiles)) + " (45/" + std::to_string(tiles) + ")");

    // The next level's buildings of this village, in catalogue order.
    EXPECT_TRUE(Shown(info->Layout_Content));
    EXPECT_FALSE(Shown(info->Group_MaxLevel));
    EXPECT_EQ(info->txt_UnlockLv->term(), "UI/Title_NextLvUnlock");
    EXPECT_EQ(gm_->_nextVilleLevel, 6);
    // The bld_ lists run in parallel, one index per building. Comparing the two vectors checks the
    // order of the cards as well as which buildings appear.
    std::vector<int> expected, shown;
    for (size_t j = 0; j < v->bld_VilleGroup.size(); ++j)
        if (v->bld_VilleGroup[j] == 1 && v->bld_Unlock_Lv[j] == 6) expected.push_back(v->bld_Num[j]);
    for (const auto& card : info->object_UnlockContents)
        if (Shown(card)) shown.push_back(card->GetComponent<Item_UnlockContent>()->item_BldNum);
    EXPECT_EQ(shown, expected);

    // Refreshed while open, not once closed.
    gm_->buildingScore_VilleU1 = 777;
    v->RefreshVilleInfoModal();
    // Read without waiting for a frame: a refresh writes this score at once.
    EXPECT_EQ(info->txt_SumScore->text(), "777");
    Tap("Canvas/VilleInfo/Modal_VilleInfo/Btn_Close");
    EXPECT_FALSE(info->isVilleInfoActive);
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_TRUE(Shown(v->OverUI_Container));
    for (const auto& card : info->object_UnlockContents) EXPECT_FALSE(Shown(card));
    gm_->buildingScore_VilleU1 = 5;
    // The stored score is now 5, so a text still at 777 shows that the closed panel ignored the
    // refresh.
    v->RefreshVilleInfoModal();
    EXPECT_EQ(info->txt_SumScore->text(), "777");
}

TEST_F(VilleInfoTest, AVillageAtItsTopLevelShowsTheLastTwoLevelsAndTheNotice) {
    Open(2);
    const auto& t = v->table_scoreLevel_Ville2;
    ASSERT_GE(t.size(), 15u);
    gm_->currentLevel_VilleU2 = 15;
    gm_->reachedLevel_VilleU2 = 15;
    // t[14] is where level 15 starts, so this score is past the last threshold the bar shows.
    gm_->totalScore_VilleU2 = t[14] + 10;
    Tap("Canvas/Hud/Btn_VilleInfo");
    Frames(60);
    EXPECT_EQ(info->txt_LV_L->text(), gm_->Text_LevelShort(14));
    EXPECT_EQ(info->txt_Huddle_L->text(), System_VilleU1::TextComma(t[13]));
    EXPECT_EQ(info->txt_LV_R->text(), gm_->Text_LevelShort(15));
    EXPECT_EQ(info->txt_Huddle_R->text(), System_VilleU1::TextComma(t[14]));
    EXPECT_FLOAT_EQ(info->Img_LvGraph->fillAmount(), 1);
    EXPECT_FALSE(Shown(info->Layout_Content));
    EXPECT_TRUE(Shown(info->Group_MaxLevel));
    EXPECT_EQ(info->txt_UnlockLv->term(), "UI/MaxLevel");
}

TEST_F(VilleInfoTest, TheCountUpUsesTheLanguagesSeparatorsAsTextCommaDoes) {
    Open(1);
    gm_->totalScore_VilleU1 = 2345678;
    const struct {
        int lang;
        const char* text;
    } cases[] = {{1, "2,345,678"}, {3, "2.345.678"}, {5, "2 345 678"}, {9, "2,345,678"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // SetLangauage takes no argument, so the preference has to be stored before it is called.
        prefs_->SetInt("Config_Language", c.lang);
        gm_->SetLangauage();
        Tap("Canvas/Hud/Btn_VilleInfo");
        Frames(30);
        EXPECT_EQ(info->txt_TotalSC->text(), Counted(2345678));
        EXPECT_EQ(System_VilleU1::TextComma(2345678), c.text);
        // Closed on each pass, so that the next one opens the panel anew and counts up under its
        // own language.
        Tap("Canvas/VilleInfo/Modal_VilleInfo/Btn_Close");
    }
}

TEST_F(VilleInfoTest, TheNameEditorKeepsOnlyAGoodNameAndThePanelWaitsForIt) {
    Open(1);
    Tap("Canvas/Hud/Btn_VilleInfo");
    Tap("Canvas/VilleInfo/Modal_VilleInfo/Btn_Rename");
    EXPECT_TRUE(editor->IsOpen());
    EXPECT_TRUE(gm_->_depth2);
    EXPECT_TRUE(engine::TouchScreenKeyboard::Current()->active());
    // The info panel can't close under the editor.
    Frames(6);
    info->DeactiveVilleInfoModal();
    EXPECT_TRUE(info->isVilleInfoActive);

    // The name may be unset. Reading that as an empty text lets the loop compare it the same way
    // in both cases.
    const std::string before = gm_->villeName_VilleU1.value_or("");
    // (The keyboard's field never takes a control character; the rule's table covers those.)
    for (const char* refused : {"A B", "abcdefghijklm", "a,,,b"}) {
        SCOPED_TRACE(refused);
        Type(refused);
        Tap("Canvas/VilleNameEdit/Modal_EditBox/Btn_Confirm");
        EXPECT_TRUE(editor->IsOpen());
        EXPECT_EQ(editor->editInfoTxt->color, TextEntryLine::kCorrection);
        EXPECT_EQ(editor->editInfoTxt->text(), localization_.Get("Village/Desc_VilleNameInputGuide"));
        EXPECT_TRUE(engine::TouchScreenKeyboard::Current()->active());
        EXPECT_EQ(gm_->villeName_VilleU1.value_or(""), before);
    }
    Type("Blue Bay, North");
    // The cleaned name already shows while typing, before Confirm is pressed.
    EXPECT_EQ(editor->editingNameTxt->text(), "BlueBayNorth");
    Tap("Canvas/VilleNameEdit/Modal_EditBox/Btn_Confirm");
    EXPECT_FALSE(editor->IsOpen());
    EXPECT_FALSE(gm_->_depth2);
    EXPECT_FALSE(engine::TouchScreenKeyboard::Current()->active());
    EXPECT_EQ(gm_->villeName_VilleU1.value_or(""), "BlueBayNorth");
    EXPECT_EQ(info->txt_VilleName->text(), "BlueBayNorth");
    EXPECT_EQ(v->txt_villeName->text(), "BlueBayNorth");
    Frames(2);
    // A separate manager loads the save, so this proves that the name was stored and not merely
    // kept in memory.
    GameManager saved;
    LoadSavedGame(saved);
    EXPECT_EQ(saved.villeName_VilleU1.value_or(""), "BlueBayNorth");
    // Now the panel closes.
    Tap("Canvas/VilleInfo/Modal_VilleInfo/Btn_Close");
    EXPECT_FALSE(info->isVilleInfoActive);
}
