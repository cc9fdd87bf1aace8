// The mission list's screen and its buttons: the rules of a row as tables (section order,
// progress and alarm texts, descriptions, the button, the reward's roll and gold, the ruin of the
// day, the shortcut's target), then the screen in a village: sections in the scene's order with the
// content's size, claims, the locked reward, a shortcut, a kill between the claim's saves, and the
// screen's texts in every language.
#include <gtest/gtest.h>


#include "../village/VillageFixture.h"
#include "core/DataManager.h"
#include "core/PopupManager.h"
#include "engine/base/NumberCulture.h"
#include "engine/save/SaveLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "missions/Item_ToDoList.h"
#include "missions/Tag_TodoGroup.h"
#include "missions/ToDoListManager.h"
#include "scenes/VillageScene.h"
#include "village/System_VilleU1.h"

namespace {

using Reward = ToDoListManager::Reward;
using Shortcut = ToDoListManager::Shortcut;

// Tests the mission list from its row rules up to the finished screen. The rules are pure
// functions checked as tables, with Decimal and Comma standing in for the number format of a
// language. The screen tests then load a village scene, put in missions through Add and read rows,
// sections and panels back from the manager. Claims are also interrupted at their save writes, and
// finally every text is measured in each language. A scene load brings a new manager, so pointers
// have to be fetched again after it.
std::string Decimal(const std::string& s) { return s; }
// Changes every decimal point, which shows whether a text really passes through the converter it
// was given.
std::string Comma(const std::string& s) {
    std::string out = s;
    for (auto& c : out)
        if (c == '.') c = ',';
    return out;
}

}  // namespace

TEST(ToDoListRulesTest, SectionOrderByScene) {
    // The scene's own group comes first and the others follow in rising order. On the world map,
    // scene 0, the island is already in front.
    EXPECT_EQ(ToDoListManager::SectionOrder(0), (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(ToDoListManager::SectionOrder(1), (std::array<int, 4>{1, 0, 2, 3}));
    EXPECT_EQ(ToDoListManager::SectionOrder(2), (std::array<int, 4>{2, 0, 1, 3}));
    EXPECT_EQ(ToDoListManager::SectionOrder(3), (std::array<int, 4>{3, 0, 1, 2}));
}

TEST(ToDoListRulesTest, ProgressAndAlarmTexts) {
    struct Case {
        int kind;
        double ratio;
        const char* progress;
        const char* target;
        bool comma;
        const char* text;
    };
    // Kind 14 shows a percentage with one decimal, so 0.4526 gives 45.3%. It stops at 100% for
    // 1.2, and 0 is written without decimals. Kinds 15, 16, 20, 29 and 33 are all or nothing: 0.99
    // still reads 0 / 1. The remaining rows print the record's own progress and target.
    const Case cases[] = {
        {14, 0.4526, "", "", false, "45.3%"},  {14, 0.4526, "", "", true, "45,3%"},
        {14, 1.2, "", "", false, "100%"},      {14, 0, "", "", false, "0%"},
        {15, 0.5, "", "", false, "0 / 1"},     {16, 1, "", "", false, "1 / 1"},
        {20, 0, "", "", false, "0 / 1"},       {33, 1, "", "", false, "1 / 1"},
        {29, 0.99, "", "", false, "0 / 1"},    {11, 0.5, "1", "2", false, "1 / 2"},
        {38, 0, "0", "3", false, "0 / 3"},     {23, 1, "7", "7", false, "7 / 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Item_ToDoList::ProgressText(c.kind, c.ratio, c.progress, c.target, c.comma ? &Comma : &Decimal),
                  c.text);
    }
    // The single 0.9f is slightly below 0.9 and 0.7f slightly below 0.7, so cutting off instead of
    // rounding would show 89% and 69%.
    EXPECT_EQ(Item_ToDoList::AlarmText(0.9f, &Decimal), "90%");
    EXPECT_EQ(Item_ToDoList::AlarmText(0.7f, &Decimal), "70%");
}

TEST(ToDoListRulesTest, DescriptionsFillTheirTargetByKindAndBreakOnlyAtLineBreaksInEastAsianLanguages) {
    struct Case {
        int kind;
        const char* term;
        const char* target;
        int language;
        const char* text;
    };
    // Kind 33 puts in the building's name in place of its number, and kind 14 shortens 1500 to 1.5
    // A. Languages 2, 7, 9 and 10 get no-break spaces, the bytes C2 A0, so their lines cannot
    // break at a space. The literals are split after \xA0 because a following 2 or b would be read
    // as another hex digit of the escape.
    const Case cases[] = {
        {1, "Get {0} now", "2", 1, "Get 2 now"},
        {7, "Build {0} here", "1", 1, "Build {0} here"},  // no target in its text
        {38, "Watch {0}", "3", 1, "Watch 3"},
        {14, "Earn {0}", "1500", 1, "Earn 1.5 A"},
        {14, "Earn {0}", "950", 1, "Earn 950"},
        {33, "Another {0}", "42", 1, "Another Pine Palace Hotel"},
        {1001, "View below 90%", "0.9", 1, "View below 90%"},
        {1, "Get {0} now", "2", 2, "Get\xC2\xA0" "2\xC2\xA0now"},
        {7, "a b", "1", 7, "a\xC2\xA0" "b"},
        {7, "a b", "1", 9, "a\xC2\xA0" "b"},
        {7, "a b", "1", 10, "a\xC2\xA0" "b"},
        {7, "a b", "1", 3, "a b"},
        {7, "a b", "1", 11, "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " in " + std::to_string(c.language));
        EXPECT_EQ(Item_ToDoList::Description(c.kind, c.term, c.target, "Pine Palace Hotel", c.language), c.text);
    }
}

TEST(ToDoListRulesTest, TheButtonByKindGroupSceneAndRatio) {
    struct Case {
        int kind, group, ville;
        float ratio;
        int button;
    };
    // Button 3 is the claim, 0 the shortcut, 2 the locked reward, and -1 means that an alarm shows
    // none. A ratio of 0.9 is still locked. Kind 35 has a shortcut only in the village of its
    // group, and kind 6 has none even in its own village.
    const Case cases[] = {
        {1, 0, 1, 1.0f, 3},   {6, 2, 1, 1.0f, 3},  // complete: the claim, wherever it is
        {34, 0, 0, 0, 0},     {37, 0, 2, 0, 0},    // the shop, anywhere
        {1, 0, 1, 0, 0},      {5, 0, 3, 0, 0},     {32, 0, 2, 0, 0}, {33, 0, 1, 0.5f, 0},
        {1, 0, 0, 0, 2},      {23, 0, 1, 0, 2},    // island kinds of the other scene type
        {23, 0, 0, 0, 0},     {31, 0, 0, 0, 0},    {36, 0, 0, 0, 0}, {14, 0, 0, 0.9f, 2}, {11, 0, 1, 0, 2},
        {35, 2, 2, 0, 0},     {35, 2, 1, 0, 2},    {35, 2, 0, 0, 2},
        {20, 1, 1, 0, 0},     {21, 2, 2, 0, 0},    {22, 3, 3, 0, 0}, {21, 2, 1, 0, 2}, {20, 1, 2, 0, 2},
        {6, 1, 1, 0, 2},      {1001, 1, 1, 1.0f, -1}, {1031, 1, 1, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.group) + " in " + std::to_string(c.ville));
        EXPECT_EQ(Item_ToDoList::ButtonFor(c.kind, c.group, c.ville, c.ratio), c.button);
    }
}

TEST(ToDoListRulesTest, TheClaimsRollGoldAndRuinOfTheDay) {
    struct Case {
        int tl, draw;
        Reward reward;
    };
    // Draws 0 to 599 pay gold and 600 to 909 lava. From 910 the runes follow: earth up to 939,
    // fire up to 969 and wind up to 999.
    const Case cases[] = {
        {9, 0, Reward::Gold},        {9, 599, Reward::Gold},       {9, 600, Reward::Lava},
        {9, 909, Reward::Lava},      {10, 599, Reward::Gold},      {10, 909, Reward::Lava},
        {10, 910, Reward::RuneEarth}, {10, 925, Reward::RuneEarth}, {10, 939, Reward::RuneEarth},
        {10, 969, Reward::RuneFire}, {10, 970, Reward::RuneWind},  {10, 999, Reward::RuneWind},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tl) + " at " + std::to_string(c.draw));
        EXPECT_EQ(ToDoListManager::RewardOfDraw(c.tl, c.draw), c.reward);
    }
    // Below level 10 the span ends at 910, so the draw cannot reach the runes at all.
    EXPECT_EQ(ToDoListManager::RewardDrawSpan(9), 910);
    EXPECT_EQ(ToDoListManager::RewardDrawSpan(10), 1000);
    // 1 x 75 x 0.1f is just above 7.5; 25 x 50 x 0.1f just above 125.
    EXPECT_EQ(ToDoListManager::RewardGold(0.5, 75), 8);
    // Rates below 1 count as 1, so a rate of 0 pays the same as 0.5: 1 x 75 x 0.1 is 7.5, which
    // rounds up to 8.
    EXPECT_EQ(ToDoListManager::RewardGold(0, 75), 8);
    EXPECT_EQ(ToDoListManager::RewardGold(25, 50), 125);
    EXPECT_EQ(ToDoListManager::RewardGold(1, 50), 5);
    const int ruins[7] = {1, 2, 3, 1, 2, 3, 0};
    // Days 1 to 6 repeat ruins 1, 2, 3 and ignore the draw: day 4 gives 1 although 3 was drawn.
    // Only day 7 uses the draw, so the table's last entry is not read.
    for (int day = 1; day <= 6; ++day) EXPECT_EQ(ToDoListManager::RuinOfDay(day, 3), ruins[day - 1]) << day;
    for (int draw : {1, 2, 3}) EXPECT_EQ(ToDoListManager::RuinOfDay(7, draw), draw);
}

TEST(ToDoListRulesTest, ShortcutsByKindAndScene) {
    struct Case {
        int kind, ville;
        Shortcut target;
    };
    // A kind's target depends on the scene as well. Kind 23 opens the farm from the world map but
    // only closes the list in a village, while kind 1 does the reverse with the pick box. The shop
    // kinds 34 and 37 work in both, and kinds 11 and 14 have nowhere to lead.
    const Case cases[] = {
        {34, 0, Shortcut::Shop},       {37, 2, Shortcut::Shop},      {23, 0, Shortcut::Farm},
        {24, 0, Shortcut::Lava},       {25, 0, Shortcut::Recycle},   {29, 0, Shortcut::Recycle},
        {26, 0, Shortcut::Lighthouse}, {27, 0, Shortcut::Airport},   {31, 0, Shortcut::Airport},
        {28, 0, Shortcut::Ruin},       {30, 0, Shortcut::Harbor},    {36, 0, Shortcut::Friends},
        {1, 1, Shortcut::PickBox},     {5, 3, Shortcut::PickBox},    {32, 2, Shortcut::PickBox},
        {33, 1, Shortcut::PickBox},    {20, 1, Shortcut::Donkey},    {21, 2, Shortcut::Parasol},
        {22, 3, Shortcut::Castle},     {35, 2, Shortcut::PhotoMode}, {1, 0, Shortcut::CloseOnly},
        {23, 1, Shortcut::CloseOnly},  {35, 0, Shortcut::CloseOnly}, {11, 1, Shortcut::CloseOnly},
        {14, 0, Shortcut::CloseOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " in " + std::to_string(c.ville));
        EXPECT_EQ(ToDoListManager::ShortcutFor(c.kind, c.ville), c.target);
    }
}

// ---- The screen in a village

class ToDoListScreenTest : public VillageSceneFixture {
protected:
    void SetUp() override {
        VillageSceneFixture::SetUp();
        prefs_->SetString(ToDoListManager::kTimerKey, "2026-12-26T09:00:00Z");
    }
    void TearDown() override {
        // The fault hook is static and outlives the test. It is removed before the base class
        // tears down, so that a test which stopped early cannot make later saves fail.
        engine::SaveLibrary::SetWriteFaultForTests(nullptr);
        VillageSceneFixture::TearDown();
    }
    ToDoListManager* Load(int village) {
        LoadVillageScene(village);
        return ToDoListManager::instance.get();
    }
    // Skips the draw and the maker's conditions, so a test can list any kind with any record. It
    // still goes through Add_ToDoList, which creates the row and, when needed, its section tag.
    void Add(ToDoListManager& todo, int kind, const std::string& record) {
        todo.pickNumIndex = kind;
        todo.todo_dataString = record;
        todo.Add_ToDoList();
    }
    // The shown sections top to bottom.
    static std::vector<int> Sections(const ToDoListManager& todo) {
        std::vector<std::pair<float, int>> at;
        for (const auto& tag : todo.Container_Tag)
            at.emplace_back(-tag->transform.anchoredPosition.y, tag->GetComponent<Tag_TodoGroup>()->typeGroup);
        std::sort(at.begin(), at.end());
        std::vector<int> groups;
        for (const auto& [y, g] : at) groups.push_back(g);
        return groups;
    }
    // True only if the given button is active and the other three are not, so two visible buttons
    // fail as well.
    static bool Shows(const Item_ToDoList& row, int button) {
        for (int b = 0; b < 4; ++b)
            if (row.typeButton[static_cast<size_t>(b)]->activeSelf() != (b == button)) return false;
        return true;
    }
};

TEST_F(ToDoListScreenTest, SectionsFollowTheVillageAndTheContentGrowsAndShrinksWithThem) {
    auto* todo = Load(2);
    ASSERT_TRUE(todo && todo->UI_Container);
    const float empty = todo->height_y;
    Add(*todo, 11, "0,2,0");
    // A section's tag takes 95 and each row 241, so the first mission adds 336.
    EXPECT_FLOAT_EQ(todo->height_y, empty + 95 + 241);
    Add(*todo, 7, "2,1,0");
    Add(*todo, 6, "2,1,0");
    // Kinds 7 and 6 share the section of village 2, so three rows need only two tags: 190 + 723
    // above the empty height.
    EXPECT_FLOAT_EQ(todo->height_y, empty + 2 * 95 + 3 * 241);
    EXPECT_EQ(Sections(*todo), (std::vector<int>{2, 0}));
    EXPECT_EQ(todo->rect_scrollView->transform.sizeDelta.y, todo->height_y);
    // Newest first within a section.
    EXPECT_GT(todo->RowOf(6)->gameObject().transform.anchoredPosition.y,
              todo->RowOf(7)->gameObject().transform.anchoredPosition.y);
    EXPECT_FALSE(todo->obj_none->activeSelf());
    todo->Clear_AlarmToDo(11);  // the island's last mission: its tag goes with it
    EXPECT_FLOAT_EQ(todo->height_y, empty + 95 + 2 * 241);
    EXPECT_EQ(Sections(*todo), (std::vector<int>{2}));

    // The next scene rebuilds the same list from the store in its own order.
    Add(*todo, 11, "0,2,0");
    // The old manager went with its scene, so the pointer is replaced before anything is read.
    todo = Load(1);
    ASSERT_TRUE(todo);
    // Village 1 has no mission and therefore no section, which puts the island on top.
    EXPECT_EQ(Sections(*todo), (std::vector<int>{0, 2}));
    EXPECT_EQ(todo->Container_List.size(), 3u);
    EXPECT_TRUE(Shows(*todo->RowOf(7), 2));  // village 2's mission seen from village 1
}

TEST_F(ToDoListScreenTest, AClaimPaysRemovesTheMissionAndAnEmptyListSaysSo) {
    auto* todo = Load(1);
    ASSERT_TRUE(todo);
    Add(*todo, 11, "0,2,2");
    auto* row = todo->RowOf(11);
    ASSERT_TRUE(row);
    EXPECT_TRUE(Shows(*row, 3));
    EXPECT_EQ(row->txt_ToDoCount->text(), "2 / 2");
    todo->ActivateModalToDoList();
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_EQ(row->image_barGauge->color, Item_ToDoList::kGreen);
    const double gold = gm_->totalGold;
    const int lava = gm_->totalLava;
    row->Btn_RewardOn();
    // Lava is always paid as 5 here, so anything else counts as not paid.
    const bool paidGold = gm_->totalGold > gold, paidLava = gm_->totalLava == lava + 5;
    // Exactly one of the two must be true: paying both or neither fails.
    EXPECT_TRUE(paidGold != paidLava);  // level 1: gold or lava, never a rune
    EXPECT_TRUE((paidGold ? todo->modal_rewardGold : todo->modal_rewardLava)->activeSelf());
    EXPECT_TRUE(todo->dickList_ToDoData.empty());
    EXPECT_TRUE(todo->Container_List.empty() && todo->Container_Tag.empty());
    EXPECT_TRUE(gm_->todoList_KeyAddOrder.empty());
    EXPECT_TRUE(todo->obj_none->activeSelf());
    todo->CloseAllRewardModal();
    EXPECT_FALSE(todo->modal_rewardGold->activeSelf() || todo->modal_rewardLava->activeSelf());

    // A gold mission's claim stops gold counting for it before its own reward is paid.
    Add(*todo, 14, "0,100,100");
    // Set by hand because Add bypasses the maker, which normally turns it on for kind 14.
    gm_->_goldEarnToDo = true;
    todo->RowOf(14)->Btn_RewardOn();
    EXPECT_FALSE(gm_->_goldEarnToDo);
    EXPECT_FALSE(todo->dickList_ToDoData.contains(14));

    // Closing the list from code while another panel holds the first level leaves that panel's.
    todo->CloseModalToDoList();
    gm_->_depth1 = true;
    todo->CloseModalToDoList();
    EXPECT_TRUE(gm_->_depth1);
}

TEST_F(ToDoListScreenTest, TheLockedRewardAlertsAndTheShortcutOpensThePickBox) {
    auto* todo = Load(1);
    ASSERT_TRUE(todo);
    // In village 1 this mission of village 2 shows the locked button, while the island's kind 2
    // below gets a shortcut.
    Add(*todo, 6, "2,1,0");
    Add(*todo, 2, "0,1,0");
    todo->ActivateModalToDoList();
    auto* locked = todo->RowOf(6);
    ASSERT_TRUE(locked && Shows(*locked, 2));
    locked->Btn_RewardOff();
    auto* popups = todo->obj_popupManager->GetComponent<PopupManager>();
    ASSERT_TRUE(popups && popups->txt_alertMessage);
    EXPECT_EQ(popups->txt_alertMessage->text(), localization_.Get("Alert/ToDoNoCompleted"));
    // The alert leaves the list open, unlike the shortcut, which closes it before the pick box is
    // used.
    EXPECT_TRUE(todo->IsListOpen());

    gm_->_tempMultiSwitch = false;
    auto* go = todo->RowOf(2);
    ASSERT_TRUE(go && Shows(*go, 0));
    go->Btn_ShortCut();
    EXPECT_FALSE(todo->IsListOpen());
    EXPECT_TRUE(System_VilleU1::instance->modal_PickBox->activeSelf());
}

// The process dies before write k of a claim. Whatever was saved, a mission gone from the saved
// store never leaves its reward unsaved.
class ToDoClaimKillTest : public ToDoListScreenTest, public ::testing::WithParamInterface<int> {};

// Each parameter is the number of save writes allowed to succeed before all later ones fail. The
// saved files are then read back as a new run would see them. The rule is one-sided: the mission
// may still be stored, but if it is gone the reward must have been saved.
TEST_P(ToDoClaimKillTest, AKillBetweenTheClaimsSavesNeverLosesTheReward) {
    auto* todo = Load(1);
    ASSERT_TRUE(todo);
    Add(*todo, 11, "0,2,2");
    const double gold = gm_->totalGold;
    const int lava = gm_->totalLava;
    const int survive = GetParam();
    int writes = 0;
    // The hook is called with the bytes written so far, and 0 marks the start of a new write. With
    // survive at 1, the first write counts to 1 and passes, the second counts to 2 and fails, and
    // so does every write after it.
    engine::SaveLibrary::SetWriteFaultForTests([&](std::size_t written) {
        if (written == 0) ++writes;
        return writes > survive;
    });
    todo->RowOf(11)->Btn_RewardOn();
    engine::SaveLibrary::SetWriteFaultForTests(nullptr);

    // Without this the read could be answered from memory and would not show what reached the
    // file.
    engine::SaveLibrary::ClearCache();
    const auto store = DataManager::ReadStoreValue<ToDoDataMap>(DataManager::kToDoListKey, DataManager::kToDoListFile);
    ASSERT_TRUE(store);
    LoadSavedGame(*gm_);
    // A mission that is still stored can be claimed again, so nothing is asked of the reward in
    // that case.
    if (!store->contains(11)) {
        EXPECT_TRUE(gm_->totalGold > gold || gm_->totalLava == lava + 5);
    }
}

// 0 stops the first write already, and 3 lets three through.
INSTANTIATE_TEST_SUITE_P(EachWrite, ToDoClaimKillTest, ::testing::Values(0, 1, 2, 3));

TEST_F(ToDoListScreenTest, EveryTextOfTheScreenFitsItsBoxInEveryLanguage) {
    auto* todo = Load(1);
    ASSERT_TRUE(todo);
    gm_->totalLevel = 20;
    // One row of every kind the list can show.
    for (int kind = 1; kind <= 38; ++kind) Add(*todo, kind, kind == 14 ? "0,123456789,0" : kind == 33 ? "0,42,0"
                                                             : kind == 15 || kind == 16 ? "1,0.975,0" : "1,300,0");
    todo->maxListCount = 100;
    for (int kind : {1001, 1002, 1003, 1006, 1007, 1008, 1011, 1012, 1013, 1016, 1017, 1018, 1031, 1032, 1033, 1034,
                     1035, 1036})
        Add(*todo, kind, ToDoListManager::AlarmRecord(kind, 1));
    auto* root = engine::GameObject::Find("Canvas_ToDoList");
    ASSERT_TRUE(root);
    // Buttons and titles shrink to fit, as the scene registry sets them after each build.
    scenes::FitButtonAndTitleLabels(*root);
    std::vector<engine::Text*> texts = root->GetComponentsInChildren<engine::Text>(true);
    if (auto* open = engine::GameObject::Find("Canvas/Btn_ToDoList")) {
        scenes::FitButtonAndTitleLabels(*open);
        for (auto* t : open->GetComponentsInChildren<engine::Text>(true)) texts.push_back(t);
    }
    for (int language = 1; language <= engine::Localization::kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(localization_.SetLanguage(language));
        // The rows compose their texts in code, so they are filled again after each change of
        // language before being measured.
        for (auto& row : todo->Container_List) row->GetComponent<Item_ToDoList>()->SetData();
        for (auto* text : texts) {
            if (text->text().empty()) continue;
            const auto size = text->gameObject().transform.sizeDelta;
            EXPECT_EQ(localization_.MissingTerms().count(text->term()), 0u) << text->term();
            // Shrinking texts are judged by their final layout. The others keep their size and
            // have to fit as they are, with half a unit of tolerance in both cases.
            if (text->bestFit) {
                EXPECT_TRUE(engine::LayoutFits(text->Layout(), size.x + 0.5f, size.y + 0.5f))
                    << text->gameObject().name() << ": " << text->text() << " at " << text->DrawnFontSize();
                continue;
            }
            EXPECT_LE(text->PreferredHeight(), size.y + 0.5f) << text->gameObject().name() << ": " << text->text();
            // Width matters only if the text cannot break, because wrapping is off or it has no
            // ordinary space. No-break spaces do not count as such, so descriptions in the
            // languages that use them are measured too.
            if (!text->wrap || text->text().find(' ') == std::string::npos) {
                EXPECT_LE(text->PreferredWidth(), size.x + 0.5f) << text->gameObject().name() << ": " << text->text();
            }
        }
    }
    // Also catches a term that was looked up in some language without belonging to one of the
    // measured texts.
    EXPECT_TRUE(localization_.MissingTerms().empty());
}
