// The building collection (the book, its headers, its opening states and new-mark) and its
// building-info screens in a village and on the world map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../village/PanelTestHelpers.h"
#include "../village/VillageFixture.h"
#include "core/PopupManager.h"
#include "engine/base/NumberCulture.h"
#include "engine/base/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingGrid.h"
#include "missions/CollectionInfo.h"
#include "missions/CollectionManager.h"
#include "scenes/BuildingInfoPanel.h"
#include "scenes/CollectionScreen.h"
#include "scenes/PopupLayer.h"
#include "scenes/UiBuild.h"
#include "village/BuildingPanelLayout.h"
#include "village/CopyRecord.h"
#include "village_features/Item_UnlockContent.h"
#include "worldmap/System_World.h"

namespace {

constexpr int kHouse = 1;        // a normal residence
constexpr int kRestaurant = 96;  // a restaurant

// A copy record of `bldNum` at `level`.
std::string Record(int bldNum, int serial, int level) {
    // Only these three fields are set; the others keep the defaults of CopyRecord. Tests that need
    // a score, workers, food or gold make a copy with NewCopy and write the field with
    // EditInvenData.
    CopyRecord c;
    c.bldNum = bldNum;
    c.serial = serial;
    c.level = level;
    return c.ToText();
}

}  // namespace

// Builds a village with its popup layer, collection and building-info panel on one canvas. The
// village is made first because the builders after it are given it to work on. The tests then
// drive the collection through `manager` and the info screen through `v` and Info().
class CollectionTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        Frames(1);
        gm_->stepTutorial = 100;
        v = MakeVillage();
        popups = scenes::BuildPopupLayer(scenes::PopupLayerKind::Village);
        v->obj_popupManager = &popups->gameObject();
        canvas = scenes::MakeCanvas("Canvas");
        v->OverUI_Container = engine::GameObject::Create("OverUI_Container", canvas);
        manager = scenes::BuildVillageCollection(canvas, *v, {100, -455});
        scenes::BuildBuildingInfoPanel(canvas, *v);
        RecordPanel(v->modal_BldInfo, v->group_bldInfoTopContent, v->group_bldInfoBotContent,
                    {v->originSize_BldInfo_x, v->originSize_BldInfo_y, v->originPos_BldInfoContentTop_x,
                     v->originPos_BldInfoContentTop_y, v->originPos_BldInfoContentBot_x, v->originPos_BldInfoContentBot_y});
        GivePanelIcons(*v);
        GiveTypeNames(*v, canvas);
        Frames(1);
    }
    void TearDown() override {
        // The tween manager is a single shared instance, so tweens started here could run on after
        // the test; they are stopped before the base fixture tears down.
        engine::TweenManager::Instance().KillAll();
        VillageFixture::TearDown();
    }
    void Settle() { Frames(6); }  // past the tap guard
    // The open and close helpers end with Settle, so that the next call does not meet a tap guard
    // that is still up.
    void OpenCollection() {
        manager->ActiveModalCollection();
        Settle();
    }
    CollectionInfo_Ville* Info() { return manager->obj_CollectionInfo->GetComponent<CollectionInfo_Ville>(); }
    // Level 0 asks for the catalogue view of a building that is not owned. A higher level asks for
    // the owned view, which takes its values from a copy in the inventory.
    void OpenInfo(int bldNum, int level) {
        Info()->ActiveBldInfoModal(bldNum, level);
        Settle();
    }
    void CloseInfo() {
        // The info is opened through the collection's info component but closed through the
        // village.
        v->DeactiveBldInfoModal();
        Settle();
    }
    // An unset reference counts as hidden, so a negative check passes for it as well.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    // A cell gets this name when SetItemData fills it, so the lookup works only once the grid has
    // made the cell.
    engine::GameObject* Cell(int bldNum) { return engine::GameObject::Find("Collection_" + std::to_string(bldNum)); }

    System_VilleU1* v = nullptr;
    PopupManager* popups = nullptr;
    engine::GameObject* canvas = nullptr;
    CollectionManager* manager = nullptr;
};

TEST_F(CollectionTest, TheBookHoldsEveryBuildingInTypeOrder) {
    ASSERT_EQ(manager->mTotalDataCount, 281);
    ASSERT_EQ(manager->_bldIndex.size(), 281u);
    ASSERT_EQ(manager->TotalItemCount(), 281);
    // Starting values that let the first item pass: type 1 is the lowest expected, and index 0 is
    // greater than -1.
    int lastType = 1, lastIndex = -1;
    for (int i = 0; i < 281; ++i) {
        const auto item = manager->GetItemDataByIndex(i);
        ASSERT_TRUE(item);
        // The index list counts from 0 and building numbers from 1, so index 95 stands for
        // building 96.
        const int b = manager->_bldIndex[static_cast<size_t>(i)];
        EXPECT_EQ(item->_item_BldNum, b + 1);
        EXPECT_EQ(item->_item_bldType, v->bld_Type[static_cast<size_t>(b)]);
        // Types ascend; within a type, the catalogue order.
        ASSERT_GE(item->_item_bldType, lastType) << i;
        if (item->_item_bldType == lastType) {
            // Strictly greater, not just equal or greater: together with the ascending types this
            // means that no building can be in the 281 entries twice.
            EXPECT_GT(b, lastIndex) << i;
        }
        lastType = item->_item_bldType;
        lastIndex = b;
    }
    // One step outside either end gives an empty result rather than a neighbouring item.
    EXPECT_FALSE(manager->GetItemDataByIndex(-1));
    EXPECT_FALSE(manager->GetItemDataByIndex(281));
}

TEST_F(CollectionTest, BestLevelsAndHeaders) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::vector<int>>> inventory;  // building number -> copy levels
        int stars;
        const engine::NumberCulture* culture;
        std::vector<std::pair<int, int>> best;  // building number -> best level
        const char* count;
        const char* starText;
    };
    const auto& en = engine::NumberCulture::ForCode("en-US");
    const auto& de = engine::NumberCulture::ForCode("de-DE");
    std::vector<std::pair<int, std::vector<int>>> many;
    // Buildings 1 to 37 get one copy at level 1 each, so the count must be 37 and building 38 must
    // stay at 0.
    for (int n = 1; n <= 37; ++n) many.push_back({n, {1}});
    const Case cases[] = {
        {"no entry", {}, 0, &en, {{kHouse, 0}, {kRestaurant, 0}}, "0 / 281", "0 / 1,405"},
        {"levels 2, 5, 3 and an empty list", {{kRestaurant, {2, 5, 3}}, {kHouse, {}}}, 120, &en,
         {{kRestaurant, 5}, {kHouse, 1}, {2, 0}}, "2 / 281", "120 / 1,405"},
        {"37 buildings, a dot as separator", many, 1200, &de, {{37, 1}, {38, 0}}, "37 / 281", "1.200 / 1.405"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The inventory is shared by the cases, so entries of the case before would raise the
        // count.
        v->DATAS_Inventory.clear();
        for (const auto& [num, levels] : c.inventory) {
            std::vector<std::string> copies;
            // Copies are numbered from 1 in list order. The best level must not depend on that
            // order: of 2, 5, 3 the middle copy counts. An entry with no copies still counts as
            // collected, at level 1.
            for (size_t k = 0; k < levels.size(); ++k) copies.push_back(Record(num, static_cast<int>(k + 1), levels[k]));
            v->DATAS_Inventory[num] = copies;
        }
        gm_->totalStar = c.stars;
        gm_->cultureCode = c.culture;
        // The levels are gathered from the inventory first, since the header's count and the item
        // list are both checked against them afterwards.
        manager->SetCollectionData();
        manager->SetCollectionUI();
        manager->DoRefreshDataSource();
        for (const auto& [num, level] : c.best) {
            EXPECT_EQ(manager->collectionData[static_cast<size_t>(num - 1)], level) << num;
            for (const auto& item : manager->mItemDataList)
                if (item._item_BldNum == num) {
                    EXPECT_EQ(item._item_BldLevel, level) << num;
                    // The status only says whether the building was collected; it is 1 at any
                    // level above 0.
                    EXPECT_EQ(item._item_BldStatus, level != 0 ? 1 : 0) << num;
                }
        }
        EXPECT_EQ(manager->txt_collectCount->text(), c.count);
        EXPECT_EQ(manager->txt_starCount->text(), c.starText);
        // The bonus is one percent per star, grouped in the culture's way: 1200 stars read
        // "+1.200%" in German and 120 stars "+120%" in English.
        const std::string grouped = engine::NumberText::Format(c.stars, "#,0", *c.culture);
        EXPECT_EQ(manager->txt_starBonus->text(),
                  "Gold bonus from stars:<b><color=#0085FF> +" + grouped + "%</color></b>");
        // Without rich text the bold and colour tags in the string would be drawn as plain
        // characters.
        EXPECT_TRUE(manager->txt_starBonus->richText);
    }
}

TEST_F(CollectionTest, OpeningStatesAndTheNewMark) {
    prefs_->SetInt(CollectionManager::kNewMarkKey, 1);
    v->DATAS_Inventory[kRestaurant] = {Record(kRestaurant, 1, 4)};
    // Reads level 4 into the book now, so that the 5 stored below can appear only if the opening
    // reads the inventory again.
    manager->SetCollectionData();
    // Closed: modal and backdrop hidden.
    EXPECT_FALSE(manager->isModalCollection);
    EXPECT_FALSE(Shown(manager->modal_Collection));

    // Open by the full path: the book read again, the new-mark cleared for good.
    v->DATAS_Inventory[kRestaurant] = {Record(kRestaurant, 1, 5)};
    // Switched on by hand, so that finding it hidden after the opening means the opening hid it.
    v->alarmIcon_menuCollection->SetActive(true);
    OpenCollection();
    EXPECT_TRUE(manager->isModalCollection);
    EXPECT_TRUE(Shown(manager->modal_Collection));
    EXPECT_TRUE(Shown(manager->screen_Black));
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_FALSE(Shown(v->OverUI_Container));
    EXPECT_FALSE(Shown(v->alarmIcon_menuCollection));
    // The default of -1 makes sure that the key was set to 0 and not merely deleted.
    EXPECT_EQ(prefs_->GetInt(CollectionManager::kNewMarkKey, -1), 0);
    EXPECT_EQ(manager->collectionData[kRestaurant - 1], 5);
    // The grid starts with the modal's first showing; its cells are named by building.
    auto* first = Cell(manager->mItemDataList[0]._item_BldNum);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetComponent<engine::Button>());

    // A cell's tap: the info screen over the hidden collection.
    auto* cell = first->GetComponent<Item_Collection>();
    cell->OpenBldInfoModal();
    Settle();
    EXPECT_TRUE(v->isCollectionInfoActive);
    // The flag stays true while the modal itself is hidden. A collection covered by the info
    // screen thus differs from a closed one, and the info's close can bring it back.
    EXPECT_TRUE(manager->isModalCollection);
    EXPECT_FALSE(Shown(manager->modal_Collection));
    EXPECT_FALSE(gm_->_depth1);
    // The info takes the second level and frees the first; its close swaps the two back. Both
    // flags have to be right, as a first-level flag left on would refuse the next opening.
    EXPECT_TRUE(gm_->_depth2);
    EXPECT_FALSE(Shown(v->disableDeleteBld));

    // Back by the short path: the levels of the last full opening, though a copy went up.
    v->DATAS_Inventory[kHouse] = {Record(kHouse, 1, 3)};
    CloseInfo();
    EXPECT_FALSE(v->isCollectionInfoActive);
    EXPECT_TRUE(Shown(v->disableDeleteBld));
    EXPECT_TRUE(Shown(manager->modal_Collection));
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_FALSE(gm_->_depth2);
    // The house has a level 3 copy by now, but this way back does not gather the levels again, so
    // its slot still holds 0.
    EXPECT_EQ(manager->collectionData[kHouse - 1], 0);

    // Closed again; another first-level panel refuses the opening.
    manager->DeactiveModalCollection();
    Settle();
    EXPECT_FALSE(manager->isModalCollection);
    EXPECT_FALSE(Shown(manager->modal_Collection));
    EXPECT_FALSE(Shown(manager->screen_Black));
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_TRUE(Shown(v->OverUI_Container));
    // Set by hand to stand for some other open panel. The refused opening must leave the
    // collection's own flag false.
    gm_->_depth1 = true;
    OpenCollection();
    EXPECT_FALSE(manager->isModalCollection);
    gm_->_depth1 = false;

    // The next full opening reads the book again.
    OpenCollection();
    EXPECT_EQ(manager->collectionData[kHouse - 1], 3);
}

// Closing the info comes straight after some other tap (the tap guard still up): the way back is
// part of that close, so the collection shows again rather than leaving its dark screen alone.
TEST_F(CollectionTest, ClosingTheInfoRightAfterAnotherTapStillBringsTheCollectionBack) {
    OpenCollection();
    Cell(manager->mItemDataList[0]._item_BldNum)->GetComponent<Item_Collection>()->OpenBldInfoModal();
    Settle();
    ASSERT_TRUE(v->isCollectionInfoActive);
    // Raises the guard by hand, with no frames before the close, so the close runs while it is up.
    gm_->SetMultiOpen();
    // Called directly instead of through CloseInfo, whose frames would let the guard pass before
    // the checks.
    v->DeactiveBldInfoModal();
    EXPECT_TRUE(Shown(manager->modal_Collection));
    EXPECT_TRUE(Shown(manager->screen_Black));
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_FALSE(gm_->_depth2);
    Settle();
    manager->DeactiveModalCollection();
    EXPECT_FALSE(Shown(manager->screen_Black));
    EXPECT_FALSE(gm_->_depth1 || gm_->_depth2);
}

TEST_F(CollectionTest, TheNewMarkFollowsThePreferenceAtEachSceneStart) {
    for (int pref : {1, 0, -1}) {
        SCOPED_TRACE(pref);
        // The -1 pass stands for a missing key, which must behave like 0: only a stored 1 shows
        // the mark.
        if (pref < 0) prefs_->DeleteKey(CollectionManager::kNewMarkKey);
        else prefs_->SetInt(CollectionManager::kNewMarkKey, pref);
        // The preference is read when the component starts, so each pass needs a new one and a
        // frame for it to start in.
        auto* holder = engine::GameObject::Create("Info");
        holder->AddComponent<CollectionInfo_Ville>();
        Frames(1);
        EXPECT_EQ(Shown(v->alarmIcon_menuCollection), pref == 1);
    }
    // A first copy sets it.
    prefs_->SetInt(CollectionManager::kNewMarkKey, 0);
    // Takes the index from 0, not the building number: 95 for building 96. Nothing was owned
    // before, so this is a first copy.
    v->AddPickToInven(kRestaurant - 1);
    EXPECT_EQ(prefs_->GetInt(CollectionManager::kNewMarkKey, -1), 1);
}

TEST_F(CollectionTest, CellsShowTheirStarsRankAndCover) {
    struct Case {
        int level, status;
        int lit;
        bool cover;
    };
    // Finds the first building of rank 1, which the checks below expect to carry the rare icon and
    // not the holy one. It yields 0 when there is none, and the assertion below stops the test
    // before 0 - 1 is used as an index.
    const int rare = [&] {
        for (size_t i = 0; i < v->bld_Rank.size(); ++i)
            if (v->bld_Rank[i] == 1) return static_cast<int>(i) + 1;
        return 0;
    }();
    ASSERT_GT(rare, 0);
    // Level 0 still lights one star, but the cover is up and the star group is hidden, so that
    // star is not seen.
    for (const Case& c : {Case{0, 0, 1, true}, Case{1, 1, 1, false}, Case{3, 1, 3, false}, Case{5, 1, 5, false}}) {
        SCOPED_TRACE(c.level);
        auto* cell = engine::GameObject::Create("Cell")->AddComponent<Item_Collection>();
        cell->group_stars = engine::GameObject::Create("Stars");
        cell->screen_unlock = engine::GameObject::Create("Cover");
        cell->icon_gradeRare = engine::GameObject::Create("Rare");
        cell->icon_gradeHoly = engine::GameObject::Create("Holy");
        // This cell is built by hand and not by the grid, so it needs its five star images before
        // the item data colours them.
        for (auto& star : cell->itemStarLv) star = engine::GameObject::Create("Star")->AddComponent<engine::Image>();
        ItemData item;
        item._item_BldNum = rare;
        item._item_bldType = v->bld_Type[static_cast<size_t>(rare - 1)];
        item._item_BldLevel = c.level;
        item._item_BldStatus = c.status;
        cell->SetItemData(item, 7, 1, 3);
        EXPECT_EQ(cell->gameObject().name(), "Collection_" + std::to_string(rare));
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(cell->itemStarLv[static_cast<size_t>(s)]->color,
                      s < c.lit ? BuildingPanelLayout::StarLit() : BuildingPanelLayout::StarUnlit()) << s;
        EXPECT_EQ(Shown(cell->screen_unlock), c.cover);
        EXPECT_EQ(Shown(cell->group_stars), !c.cover);
        EXPECT_TRUE(Shown(cell->icon_gradeRare));
        EXPECT_FALSE(Shown(cell->icon_gradeHoly));
    }
}

// ---- The village's building-info screen

TEST_F(CollectionTest, LayoutThroughTheInfoScreen) {
    // Taken before the first opening, because opening changes the panel's size and positions.
    // Every expected value below is measured from these and not from the opening before, so a
    // shift that added up over the rows would fail.
    const float designed = v->originSize_BldInfo_y;
    const float top = v->originPos_BldInfoContentTop_y, bottom = v->originPos_BldInfoContentBot_y;
    const auto i = static_cast<size_t>(kHouse - 1);
    ASSERT_EQ(v->bld_Rank[i], 0);
    v->bld_Descrition[i] = std::string(80, 'a') + " " + std::string(20, 'b');  // two lines
    struct Case {
        int height;
        float growth;
    };
    for (const Case& c : {Case{6, 0}, Case{11, 44}, Case{12, 120}, Case{30, 250}}) {
        SCOPED_TRACE(c.height);
        v->bld_Bld_Height[i] = c.height;
        OpenInfo(kHouse, 0);
        const float p = v->txt_bldInfoDesc->PreferredHeight();
        EXPECT_GT(p, 70);
        // The panel is 80 shorter than designed, then grows with the building's height and with
        // the description beyond 70. At height 12 with a description of 100 it is designed - 80 +
        // 120 + 30, so 70 taller.
        EXPECT_FLOAT_EQ(v->modal_BldInfo->transform.sizeDelta.y, designed - 80 + c.growth + (p - 70));
        // The upper group moves down by the height's growth alone; the longer description has no
        // part in it.
        EXPECT_FLOAT_EQ(v->group_bldInfoTopContent->transform.anchoredPosition.y, top - c.growth);
        EXPECT_FLOAT_EQ(v->group_bldInfoBotContent->transform.anchoredPosition.y, bottom);
        EXPECT_FALSE(Shown(v->bldInfo_RibbonRare));
        CloseInfo();
        // Closing the info opens the collection even if it was not open before, so it is closed
        // here to let the next row start from the same state.
        manager->DeactiveModalCollection();
        Settle();
    }
    // A landmark in both views: no yield group, 142 shorter, the lower group 142 lower.
    int landmark = 0;
    // The loop ends at the first match. Rank 0 is asked for so that a plain landmark is measured,
    // as the house was.
    for (size_t b = 0; b < v->bld_Type.size() && !landmark; ++b)
        if (v->bld_Type[b] == 5 && v->bld_Rank[b] == 0) landmark = static_cast<int>(b) + 1;
    ASSERT_GT(landmark, 0);
    v->bld_Bld_Height[static_cast<size_t>(landmark - 1)] = 6;
    // The level 2 pass is an owned view, so it needs a copy to take its values from.
    v->DATAS_Inventory[landmark] = {Record(landmark, 1, 2)};
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        OpenInfo(landmark, level);
        const float p = v->txt_bldInfoDesc->PreferredHeight();
        // Height 6 adds no growth, as in the first row above, which leaves just the description's
        // part and the missing yield group.
        EXPECT_FLOAT_EQ(v->modal_BldInfo->transform.sizeDelta.y, designed - 80 + (p - 70) - 142);
        EXPECT_FLOAT_EQ(v->group_bldInfoBotContent->transform.anchoredPosition.y, bottom - 142);
        for (const auto& group : v->bldInfo_TypeResource) EXPECT_FALSE(Shown(group));
        CloseInfo();
        manager->DeactiveModalCollection();
        Settle();
    }
}

TEST_F(CollectionTest, SlotsAndValuesInBothViews) {
    const auto i = static_cast<size_t>(kHouse - 1);
    // Clears the catalogue's own bonuses, so that only the three set next can show.
    for (size_t k = 0; k < 8; ++k) SetBonusSlot(*v, i, k, 0, 0, 0);
    // The last three arguments are the bonus type, its value and the level that unlocks it: type 2
    // with 5% from level 1, type 3 with 10% from level 2, type 4 with 10% from level 4.
    SetBonusSlot(*v, i, 0, 2, 0.05f, 1);
    SetBonusSlot(*v, i, 1, 3, 0.1f, 2);
    SetBonusSlot(*v, i, 2, 4, 0.1f, 4);
    // Adds a tenth to the bonuses in the owned view: 5% becomes 5.5% and 10% becomes 11%. The
    // catalogue view leaves it out and keeps 5%.
    gm_->level_Type1[1] = 10;
    const int serial = NewCopy(*v, kHouse, 2);
    v->EditInvenData(kHouse, serial, CopyRecord::Workers, "8");
    v->EditInvenData(kHouse, serial, CopyRecord::Score, "4321");
    struct Expect {
        const char* icon;  // "" hidden
        const char* text;  // "" no value
        engine::Color box;
    };
    struct Case {
        int level, lang;
        std::array<Expect, 3> slots;
        const char* score;
        const char* workers;
    };
    // Slots open up to the view's level, the first one above it shows its lock, and those after it
    // stay hidden. Level 0 counts as 1, so slot two shows "Lock2" and slot three nothing; at level
    // 2 the lock moves to slot three. The last row repeats level 2 in language 8, where the
    // decimal sign and the digit grouping swap.
    const Case cases[] = {
        {0, 1,
         {{{"T2", "5%", BuildingPanelLayout::SlotBoxLit()},
           {"Lock2", "", BuildingPanelLayout::SlotBoxLocked()},
           {"", "", BuildingPanelLayout::SlotBoxRest()}}},
         nullptr, "+3"},
        {2, 1,
         {{{"T2", "5.5%", BuildingPanelLayout::SlotBoxLit()},
           {"T3", "11%", BuildingPanelLayout::SlotBoxLit()},
           {"Lock4", "", BuildingPanelLayout::SlotBoxLocked()}}},
         "4,321", "+8"},
        {2, 8,
         {{{"T2", "5,5%", BuildingPanelLayout::SlotBoxLit()},
           {"T3", "11%", BuildingPanelLayout::SlotBoxLit()},
           {"Lock4", "", BuildingPanelLayout::SlotBoxLocked()}}},
         "4.321", "+8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " language " << c.lang);
        gm_->currentLangNum = c.lang;
        OpenInfo(kHouse, c.level);
        ASSERT_TRUE(v->isCollectionInfoActive);
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const Expect& e = c.slots[k];
            // Tests the first character, so an empty string stands for a hidden icon; the text
            // below works the same way.
            EXPECT_EQ(v->bldInfo_BonusTypeIcon[k]->enabled(), *e.icon != 0);
            if (*e.icon) {
                EXPECT_EQ(v->bldInfo_BonusTypeIcon[k]->sprite, e.icon);
            }
            EXPECT_EQ(v->bldInfo_BonusText[k]->enabled(), *e.text != 0);
            if (*e.text) {
                EXPECT_EQ(v->bldInfo_BonusText[k]->text(), e.text);
            }
            EXPECT_EQ(v->bldInfo_BonusTypeBox[k]->color, e.box);
        }
        for (size_t k = 3; k < 8; ++k) EXPECT_FALSE(v->bldInfo_BonusTypeIcon[k]->enabled()) << k;
        // A null score means that the catalogue's score is expected, as no copy is read at level
        // 0.
        EXPECT_EQ(v->txt_bldInfoScore->text(), c.score ? c.score : System_VilleU1::TextComma(v->bld_Score[i]));
        EXPECT_TRUE(Shown(v->bldInfo_TypeResource[0]));
        EXPECT_EQ(v->txt_bldInfoResType1_Worker->text(), c.workers);
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(v->bldInfo_LvStars[static_cast<size_t>(s)]->color,
                      s < std::max(1, c.level) ? BuildingPanelLayout::StarLit() : BuildingPanelLayout::StarUnlit());
        CloseInfo();
        manager->DeactiveModalCollection();
        Settle();
    }
    gm_->currentLangNum = 1;
}

TEST_F(CollectionTest, YieldsByTypeIntervalsAndTheRestaurantsFood) {
    const auto r = static_cast<size_t>(kRestaurant - 1);
    ASSERT_EQ(v->bld_Type[r], 3);
    // Raises the food of an owned view by half; the gold stays as recorded, so 1234 is shown as it
    // is.
    gm_->level_Type3[4] = 50;
    const int serial = NewCopy(*v, kRestaurant, 3);
    v->EditInvenData(kRestaurant, serial, CopyRecord::Food, "7");  // x 1.5 = 10.5: halves to even
    v->EditInvenData(kRestaurant, serial, CopyRecord::EarnGold, "1234");
    struct Case {
        int level;
        float cooltime;
        const char* interval;
        std::string food, gold;
    };
    // Level 0 takes food and gold from the catalogue, level 3 from the copy. The intervals are
    // whole seconds with halves going to the even number: 2.5 gives 00:02 and 3.5 gives 00:04.
    const Case cases[] = {
        {0, 2.5f, "00:02", "+" + std::to_string(v->CalcRewardCount(kRestaurant - 1, 1)),
         "+" + System_VilleU1::TextBigComma(v->bld_Earn_Gold[r])},
        {3, 3.5f, "00:04", "+10", "+" + System_VilleU1::TextBigComma(1234)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        v->bld_Earn_Gold_Cooltime[r] = c.cooltime;
        OpenInfo(kRestaurant, c.level);
        // The yield group's index is the type less one, so type 3 shows group 2 and no other.
        for (size_t g = 0; g < 5; ++g) EXPECT_EQ(Shown(v->bldInfo_TypeResource[g]), g == 2) << g;
        EXPECT_EQ(v->txt_bldInfoResType3_Food->text(), c.food);
        EXPECT_EQ(v->txt_bldInfoResType3_Gold->text(), c.gold);
        EXPECT_EQ(v->txt_bldInfoResType3_Timer->text(), c.interval);
        CloseInfo();
        manager->DeactiveModalCollection();
        Settle();
    }
}

TEST_F(CollectionTest, AnOwnedViewWithoutItsCopyShowsTheCatalogueNotTheLastScore) {
    const auto r = static_cast<size_t>(kRestaurant - 1);
    const int serial = NewCopy(*v, kRestaurant, 4);
    v->EditInvenData(kRestaurant, serial, CopyRecord::Score, "98765");
    // Leaves 98765 in the score text, so a later view that failed to write its own score would
    // still show it.
    OpenInfo(kRestaurant, 4);
    EXPECT_EQ(v->txt_bldInfoScore->text(), System_VilleU1::TextComma(98765));
    CloseInfo();
    manager->DeactiveModalCollection();
    Settle();
    // Every copy of the house gone: the book shows it at level 1, the screen its catalogue.
    v->DATAS_Inventory[kHouse] = {};
    // An entry with an empty copy list counts as level 1, so this asks for an owned view that has
    // no copy to read. It must fall back to the catalogue's score and to the yield worked out for
    // level 1.
    OpenInfo(kHouse, 1);
    EXPECT_EQ(v->txt_bldInfoScore->text(), System_VilleU1::TextComma(v->bld_Score[kHouse - 1]));
    EXPECT_EQ(v->txt_bldInfoResType1_Worker->text(), "+" + std::to_string(v->CalcRewardCount(kHouse - 1, 1)));
    (void)r;
}

TEST_F(CollectionTest, ARareResidenceYieldsItsOwnWorkersInAVillageAndOnTheMap) {
    int rare = 0;
    for (size_t b = 0; b < v->bld_Type.size() && !rare; ++b)
        if (v->bld_Type[b] == 1 && v->bld_Rank[b] == 1) rare = static_cast<int>(b) + 1;
    ASSERT_GT(rare, 0);
    OpenInfo(rare, 0);
    // The same building at the same level gives 4 here and 6 on the map below, so a screen that
    // used the other's table would fail.
    EXPECT_EQ(v->txt_bldInfoResType1_Worker->text(), "+4");
    EXPECT_TRUE(Shown(v->bldInfo_RibbonRare));
    CloseInfo();
    manager->DeactiveModalCollection();
    Settle();

    // The map: its own screen and table, reached from its own collection.
    engine::GameObject::Destroy(&v->gameObject());
    // The collection manager is reached through one static instance. The village's must be gone
    // before the map's is built, and the check after the build makes sure that the instance is the
    // new one.
    engine::GameObject::Destroy(&manager->gameObject());
    Frames(1);
    System_World* world = nullptr;
    engine::GameObject::Instantiate([&](engine::GameObject& root) { world = root.AddComponent<System_World>(); });
    CollectionManager* map = scenes::BuildWorldCollection(*world);
    Frames(2);
    ASSERT_EQ(CollectionManager::instance.get(), map);
    auto* info = map->obj_CollectionInfo->GetComponent<CollectionInfo_World>();
    ASSERT_TRUE(info);
    EXPECT_FALSE(Shown(info->modal_BldInfo));
    map->ActiveModalCollection();
    Settle();
    info->ActiveBldInfoModal(rare, 0);
    Settle();
    EXPECT_TRUE(info->isBldInfoActive);
    EXPECT_TRUE(Shown(info->modal_BldInfo));
    EXPECT_FALSE(Shown(map->modal_Collection));
    // The collection's own dark screen already lies behind, so the info does not add a second one.
    EXPECT_FALSE(Shown(info->screen_black));
    EXPECT_EQ(info->txt_bldInfoResType1_Worker->text(), "+6");
    EXPECT_TRUE(gm_->_depth2);
    // The close returns to the collection.
    info->DeactiveBldInfoModal();
    Settle();
    EXPECT_FALSE(info->isBldInfoActive);
    EXPECT_TRUE(Shown(map->modal_Collection));
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_FALSE(gm_->_depth2);

    // From outside the collection: the dark backdrop, and the close clears the flag instead.
    map->DeactiveModalCollection();
    Settle();
    // Marks the info as opened from outside the collection. The close then resets this flag and
    // leaves the collection hidden, where the close above had shown it again.
    world->isStandardOpen = true;
    info->ActiveBldInfoModal(rare, 0);
    Settle();
    EXPECT_TRUE(Shown(info->screen_black));
    // A second call while open closes it (the button openers set the tap guard just before).
    info->ActiveBldInfoModal(rare, 0);
    Settle();
    EXPECT_FALSE(info->isBldInfoActive);
    EXPECT_FALSE(Shown(info->screen_black));
    EXPECT_FALSE(world->isStandardOpen);
    EXPECT_FALSE(Shown(map->modal_Collection));
}

// The level-up modal's card: the catalogue view, and at its close the collection by its full path.
TEST_F(CollectionTest, AnUnlockCardsInfoButtonOpensTheCatalogueViewThenTheCollection) {
    const int serial = NewCopy(*v, kRestaurant, 3);
    // A score unlike the catalogue's, so that the text shows which of the two was read: the card
    // must open the catalogue view even though a level 3 copy exists.
    v->EditInvenData(kRestaurant, serial, CopyRecord::Score, "98765");
    auto* card = engine::GameObject::Create("Card")->AddComponent<Item_UnlockContent>();
    card->item_BldNum = kRestaurant;
    Settle();
    card->OpenBldInfoModal();
    Settle();
    EXPECT_TRUE(v->isCollectionInfoActive);
    EXPECT_TRUE(Shown(v->modal_BldInfo));
    EXPECT_EQ(v->txt_bldInfoScore->text(), System_VilleU1::TextComma(v->bld_Score[kRestaurant - 1]));
    EXPECT_FALSE(manager->isModalCollection);
    CloseInfo();
    EXPECT_FALSE(Shown(v->modal_BldInfo));
    EXPECT_TRUE(manager->isModalCollection);
    EXPECT_TRUE(Shown(manager->modal_Collection));
    // The collection was never opened in this test, so the 3 can only come from the close
    // gathering the levels from the inventory.
    EXPECT_EQ(manager->collectionData[kRestaurant - 1], 3);
}

// Over the village's level-up popup, a card's info lies above the popup and the popup keeps the
// first level: closing the info leads back to the popup, which can then be closed.
TEST_F(CollectionTest, ACardsInfoOverTheLevelUpPopupIsReachableAndLeadsBackToIt) {
    // Created after the info panel on the same canvas, so it starts with the higher sibling index
    // and would cover the info.
    auto* levelUp = engine::GameObject::Create("Modal_LevelUp", canvas);
    // The village is given both starting places, so that it can lift the info over the popup and
    // put it back later.
    v->order_modalBldInfo = v->modal_BldInfo->GetSiblingIndex();
    v->order_modalLevelUp = levelUp->GetSiblingIndex();
    v->isLevalUpModalActive = true;
    // The popup holds the first level, which would normally refuse another panel; the info must
    // open on the second level beside it.
    gm_->_depth1 = true;
    auto* card = engine::GameObject::Create("Card")->AddComponent<Item_UnlockContent>();
    card->item_BldNum = kRestaurant;
    Settle();
    card->OpenBldInfoModal();
    Settle();
    EXPECT_TRUE(Shown(v->modal_BldInfo));
    EXPECT_TRUE(gm_->_depth1 && gm_->_depth2);
    // Later siblings are drawn over earlier ones, so the higher index puts the info on top.
    EXPECT_GT(v->modal_BldInfo->GetSiblingIndex(), levelUp->GetSiblingIndex());
    CloseInfo();
    EXPECT_FALSE(Shown(v->modal_BldInfo));
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_FALSE(gm_->_depth2);
    // Unlike the card's close without a popup, this one must not open the collection, as the popup
    // is what lies underneath.
    EXPECT_FALSE(Shown(manager->modal_Collection));
    EXPECT_LT(v->modal_BldInfo->GetSiblingIndex(), levelUp->GetSiblingIndex());
}

// At the full book (281 collected, 1,405 stars) the header texts sit in their boxes on one line in
// every language, the bonus line at its own size.
TEST_F(CollectionTest, TheHeaderFitsAtTheFullBookInEveryLanguage) {
    for (int n = 1; n <= 281; ++n) v->DATAS_Inventory[n] = {Record(n, 1, 5)};
    // The header shows this number as it is and does not add up the copies, so it is set to match
    // them: 281 buildings at 5 stars make 1405.
    gm_->totalStar = 1405;
    manager->SetCollectionData();
    const int before = localization_.Language();
    for (int lang = 1; lang <= engine::Localization::kLanguageCount; ++lang) {
        ASSERT_TRUE(localization_.SetLanguage(lang));
        SCOPED_TRACE(engine::Localization::CodeForLanguage(lang));
        // The header texts are written in the current language when this is called, so it has to
        // follow each language change. The levels do not depend on the language and are gathered
        // once.
        manager->SetCollectionUI();
        for (engine::Text* t : {manager->txt_collectCount.get(), manager->txt_starCount.get(), manager->txt_starBonus.get()}) {
            const engine::Rect box = engine::LocalRect(t->gameObject());
            const engine::TextLayout drawn = t->Layout();
            EXPECT_EQ(drawn.lines.size(), 1u) << t->text();
            // The layout is measured as drawn, against the text's own box, so a translation that
            // is too wide or too high fails with its text in the message.
            EXPECT_TRUE(engine::LayoutFits(drawn, box.width, box.height)) << t->text();
        }
        // Equal sizes mean that the bonus line was not shrunk to fit; the other two texts are not
        // held to this.
        EXPECT_FLOAT_EQ(manager->txt_starBonus->DrawnFontSize(), manager->txt_starBonus->fontSize);
    }
    localization_.SetLanguage(before);
}
