// The inventory panel over the shipped tables: list order and filters, the cells, the tabs, the
// two opening modes and the sale of an unplaced copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/SoundFixture.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectLayout.h"
#include "village/BuildingPanelLayout.h"
#include "scenes/InventoryPanel.h"
#include "scenes/UiBuild.h"
#include "village/CopyRecord.h"
#include "village/System_VilleU1.h"
#include "village_features/InventoryListManager.h"
#include "village_features/Item_Inven.h"
#include "village_features/UI_Inventory.h"

namespace {

// Each test starts with a village manager, the inventory panel built for it on a fresh canvas, and
// a cleared log. Tests write copy records straight into the inventory store and then call
// RefreshInventoryList, which filters and sorts them into newInventoryList and feeds the list
// manager, whose rows the recycled cells display. The helpers read that path at its three stages:
// the record texts, the manager's items and the cells on screen. The panel must exist before a
// refresh, and cells must be fetched again after one.
class InventoryPanelTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        ASSERT_TRUE(localization_.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv"));
        StartSound(1, 100);
        gm = gm_;
        engine::GameObject::Instantiate([&](engine::GameObject& root) {
            v = root.AddComponent<System_VilleU1>();
            v->villeCode = "V001";
        });
        scenes::BuildInventoryPanel(scenes::MakeCanvas("Canvas"), *v);
        Seconds(0.1f);
        ClearLog();
    }

    // The first building number of a type and rank.
    int NumberOf(int type, int rank = 0) const {
        // Building numbers start at 1 while the catalogue vectors start at 0, so a match at index
        // 0 returns 1. A result of 0 is no building number and means that no such type and rank
        // exist.
        for (size_t i = 0; i < v->bld_Type.size(); ++i)
            if (v->bld_Type[i] == type && v->bld_Rank[i] == rank) return static_cast<int>(i) + 1;
        return 0;
    }
    // Puts a copy straight into the inventory (the count store covering its serial).
    void Add(int bldNum, int serial, int global, int status, double returnGold = 0) {
        CopyRecord copy;
        copy.bldNum = bldNum;
        copy.serial = serial;
        copy.globalSerial = global;
        copy.status = status;
        copy.returnGold = returnGold;
        // The bracket operator creates the building's list on its first copy. The text goes in
        // unchecked, so the caller picks serials and global serials that do not clash.
        v->DATAS_Inventory[bldNum].push_back(copy.ToText());
        // The count is raised to the highest serial seen and not lowered, so adding serial 3 and
        // then serial 1 leaves it at 3. New serials are derived from this count, not from the
        // list's size.
        auto& count = v->DATAS_BuildingCount[bldNum];
        count = std::max(count, serial);
    }
    // Global serials are distinct within each test, so this list of numbers fixes both which
    // copies were listed and in what order, even when two buildings share a serial.
    std::vector<int> ListedGlobals() const {
        std::vector<int> out;
        for (const auto& r : v->newInventoryList) out.push_back(std::stoi(CopyRecord::FieldOf(r, CopyRecord::GlobalSerial)));
        return out;
    }
    InventoryListManager* Manager() const { return v->obj_InventoryManager->GetComponent<InventoryListManager>(); }
    engine::RecyclingList* List() const { return v->inven_scrollView->GetComponent<engine::RecyclingList>(); }
    // Gives null when the row is not on screen, so callers assert before using it. The cell
    // belongs to the recycling list and can be refilled for another row by the next refresh.
    Item_Inven* Cell(int row) const {
        auto* obj = List()->ShownRow(row);
        return obj ? obj->GetComponent<Item_Inven>() : nullptr;
    }
    // An unset reference reads as inactive, so a false result does not tell a hidden object from a
    // missing one.
    static bool Active(const engine::Ref<engine::GameObject>& o) { return o.get() && o->activeSelf(); }

    GameManager* gm = nullptr;
    System_VilleU1* v = nullptr;
};

}  // namespace

TEST_F(InventoryPanelTest, ListsUnplacedCopiesFirstNewestFirstAndFiltersByType) {
    const int home = NumberOf(1), hotel = NumberOf(2), shop = NumberOf(4);
    Add(home, 1, 3, 3);   // placed
    Add(hotel, 1, 7, 0);  // unplaced
    Add(home, 2, 5, 0);   // unplaced
    Add(hotel, 2, 9, 1);  // placed (under construction)
    Add(hotel, 3, 2, 0);
    Add(shop, 1, 4, 9);   // carrying garbage
    struct Case {
        int typeNum;
        std::vector<int> globals;
    };
    // Status 0 goes first and the larger global serial wins within each group. For type 0 the
    // unplaced copies give 7, 5, 2 and the others 9, 4, 3: copy 9 is the newest of all, yet its
    // status 1 puts it behind copy 2.
    const Case cases[] = {
        {0, {7, 5, 2, 9, 4, 3}},
        {1, {5, 3}},
        {2, {7, 2, 9}},
        {4, {4}},
    };
    for (const auto& c : cases) {
        v->RefreshInventoryList(c.typeNum);
        EXPECT_EQ(ListedGlobals(), c.globals) << "type " << c.typeNum;
        // The filter is remembered in tempTypeNum. A later refill, such as the one after a sale,
        // depends on it to show the same type again.
        EXPECT_EQ(v->tempTypeNum, c.typeNum);
        EXPECT_TRUE(Active(v->inven_scrollView));
        EXPECT_FALSE(Active(v->inven_emptyInfo));
        ASSERT_EQ(Manager()->TotalItemCount(), static_cast<int>(c.globals.size()));
    }
    // The rows are the records whole: number, serial, catalogue type, status.
    v->RefreshInventoryList(2);
    // The hotel rows are the global serials 7, 2, 9, so index 2 is the copy with global serial 9,
    // which was added as serial 2 with status 1.
    const InvenItem* row = Manager()->GetItemDataByIndex(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_invenItem_BldNum, hotel);
    EXPECT_EQ(row->_invenItem_BldSubNum, 2);
    EXPECT_EQ(row->_invenItembldType, 2);
    EXPECT_EQ(row->_invenItemBldStatus, 1);
    // Three rows make 2 the last valid index. One past the end and a negative index both answer
    // null instead of wrapping or throwing.
    EXPECT_EQ(Manager()->GetItemDataByIndex(3), nullptr);
    EXPECT_EQ(Manager()->GetItemDataByIndex(-1), nullptr);
}

TEST_F(InventoryPanelTest, AFilterWithNothingShowsTheNoticeAndKeepsTheOldRows) {
    Add(NumberOf(2), 1, 1, 0);
    v->RefreshInventoryList(0);
    ASSERT_EQ(Manager()->TotalItemCount(), 1);
    // No copy of type 5 exists. The notice replaces the scroll view, but the manager keeps its one
    // row, so emptiness has to be read from newInventoryList and not from TotalItemCount.
    v->RefreshInventoryList(5);
    EXPECT_TRUE(v->newInventoryList.empty());
    EXPECT_FALSE(Active(v->inven_scrollView));
    EXPECT_TRUE(Active(v->inven_emptyInfo));
    EXPECT_EQ(Manager()->TotalItemCount(), 1);  // not rebuilt
    // The only copy of a building sold: its number stays with an empty list.
    v->DATAS_Inventory.clear();
    // The bare bracket access is there for its side effect: it creates the key with an empty list.
    // The empty notice must therefore depend on the copies found, not on whether the map has keys.
    v->DATAS_Inventory[NumberOf(2)];
    v->RefreshInventoryList(0);
    EXPECT_TRUE(Active(v->inven_emptyInfo));
}

TEST_F(InventoryPanelTest, CellsShowTheirRowsAndForgetThePreviousOnes) {
    const int normal = NumberOf(3, 0), rare = NumberOf(3, 1), holy = NumberOf(3, 2);
    ASSERT_TRUE(normal && rare && holy);
    Add(normal, 1, 1, 0);
    Add(rare, 1, 2, 4);  // levelling up
    Add(holy, 1, 3, 0);
    v->RefreshInventoryList(0);
    struct Case {
        int row, bldNum;
        bool rareBadge, holyBadge, buildAble;
    };
    // The rare copy has global serial 2, between the other two, but its status 4 sends it to the
    // last row. Only status 0 lights the buildable icon, and the built icon shows the opposite.
    const Case cases[] = {{0, holy, false, true, true}, {1, normal, false, false, true}, {2, rare, true, false, false}};
    for (const auto& c : cases) {
        Item_Inven* cell = Cell(c.row);
        ASSERT_NE(cell, nullptr) << c.row;
        EXPECT_EQ(cell->_item_BldNum, c.bldNum);
        EXPECT_EQ(Active(cell->icon_gradeRare), c.rareBadge) << c.row;
        EXPECT_EQ(Active(cell->icon_gradeHoly), c.holyBadge) << c.row;
        EXPECT_EQ(Active(cell->icon_buildAble), c.buildAble) << c.row;
        EXPECT_EQ(Active(cell->icon_builded), !c.buildAble) << c.row;
        // Type icons are indexed by type minus one, so type 3 uses entry 2.
        EXPECT_EQ(cell->typeIcon->sprite, v->icon_BldType[2]);
    }
    // A rebuild with fewer rows: row 0 on top with its new content, no row left over.
    v->RefreshInventoryList(0);  // same rows, then one placed copy only
    // Going from three rows to one is the hard case for recycling. Row 0 last showed the holy
    // building with its buildable icon on, and both must give way to the rare, placed copy.
    v->DATAS_Inventory.clear();
    Add(rare, 1, 2, 4);
    v->RefreshInventoryList(0);
    EXPECT_EQ(List()->count(), 1);
    EXPECT_EQ(List()->ShownIndices(), std::vector<int>{0});
    ASSERT_NE(Cell(0), nullptr);
    EXPECT_EQ(Cell(0)->_item_BldNum, rare);
    EXPECT_FALSE(Active(Cell(0)->icon_buildAble));
}

TEST_F(InventoryPanelTest, ACellOpensThePanelOfItsMode) {
    const int hotel = NumberOf(2);
    Add(hotel, 1, 1, 0);
    struct Case {
        int openNum;
        bool info, build;
    };
    // Mode 0 opens the information modal, mode 1 the build modal and mode 2 neither. The tap
    // records the selected building and serial in all three.
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        v->InventoryConverter(c.openNum);
        v->RefreshInventoryList(0);
        // ActiveInvenPanel refuses to open while _depth1 is set, so both depth flags are cleared
        // on each pass. The panel is also closed at the end of the pass, because a call on an open
        // panel would close it.
        gm->_depth1 = false;
        gm->_depth2 = false;
        v->ActiveInvenPanel();
        ASSERT_TRUE(v->isInvenActive);
        Seconds(0.3f);
        // Zeroed so that the selection left by the previous pass cannot satisfy the check below.
        v->select_BldNum = 0;
        Cell(0)->OpenBldInfoModal();
        EXPECT_EQ(v->select_BldNum, hotel);
        EXPECT_EQ(v->select_BldSubNum, 1);
        EXPECT_EQ(v->isBldInfoActive, c.info) << c.openNum;
        EXPECT_EQ(v->isBldBuildActive, c.build) << c.openNum;
        if (v->isBldInfoActive) v->DeactiveBldInfoModal();
        if (v->isBldBuildActive) {
            Seconds(0.3f);
            v->DeactiveBldBuildModal();
        }
        v->DeactiveInvenPanel();
        Seconds(0.3f);
    }
}

TEST_F(InventoryPanelTest, TheTabsMarkTheChosenFilter) {
    // The panel has not been opened yet, so the search is told to include inactive objects.
    auto* tabs = v->panel_Inventory->GetComponentInChildren<UI_Inventory>(true);
    ASSERT_NE(tabs, nullptr);
    tabs->BtnSelect_TypeC();
    for (int k = 0; k < UI_Inventory::kTabs; ++k) {
        const auto at = static_cast<size_t>(k);
        const bool chosen = k == 3;
        EXPECT_EQ(tabs->icon_InvenMenu[at]->color == engine::Color::White(), chosen) << k;
        // Sprite 0 is the unselected look. The All tab uses sprite 1 when chosen, while the tab
        // chosen here uses sprite 2, so one shared selected sprite would not do.
        EXPECT_EQ(tabs->btn_InvenMenu[at]->sprite, chosen ? tabs->btn_InvenSelected[2] : tabs->btn_InvenSelected[0]) << k;
    }
    // Opening the panel goes back to All.
    v->ActiveInvenPanel();
    EXPECT_EQ(tabs->btn_InvenMenu[0]->sprite, tabs->btn_InvenSelected[1]);
    EXPECT_EQ(tabs->btn_InvenMenu[3]->sprite, tabs->btn_InvenSelected[0]);
}

TEST_F(InventoryPanelTest, OpensOnlyOverNothingAndASecondCallCloses) {
    gm->_depth1 = true;  // another first-level panel
    v->ActiveInvenPanel();
    EXPECT_FALSE(v->isInvenActive);
    EXPECT_FALSE(Active(v->panel_Inventory));

    gm->_depth1 = false;
    v->ActiveInvenPanel();
    EXPECT_TRUE(v->isInvenActive);
    EXPECT_TRUE(gm->_depth1);
    EXPECT_TRUE(Active(v->panel_Inventory));
    // The same call works as a toggle. Closing also clears _depth1, without which no other
    // first-level panel could open afterwards.
    v->ActiveInvenPanel();
    EXPECT_FALSE(v->isInvenActive);
    EXPECT_FALSE(gm->_depth1);
    EXPECT_FALSE(Active(v->panel_Inventory));
}

TEST_F(InventoryPanelTest, SellingAnUnplacedCopyPaysItsReturnGold) {
    const int hotel = NumberOf(2), home = NumberOf(1);
    Add(hotel, 1, 1, 0, 1250.5);
    Add(hotel, 2, 2, 0, 40);
    Add(home, 1, 3, 0, 10);
    gm->totalGold = 100;
    v->RefreshInventoryList(2);
    // The sale takes its target from these two temp fields, not from the list row or the
    // selection, so they must be set before the confirmation opens and reads the price.
    v->tempBldNum = hotel;
    v->tempBldSubNum = 1;

    v->ActiveDeleteModal();
    EXPECT_TRUE(Active(v->modal_ConfirmDelete));
    EXPECT_TRUE(Active(v->screenBlack_Depth2));
    EXPECT_EQ(v->txt_returnGold->text(), "+" + System_VilleU1::TextBigComma(1250.5));

    // SetUp builds only the inventory panel, so the test supplies an information modal and marks
    // it open. The sale has to close it, since it would otherwise go on showing a copy that is
    // gone.
    v->modal_BldInfo = engine::GameObject::Create("Modal_BldInfo");
    v->isBldInfoActive = true;
    v->DeleteInvenItem();
    // 100 held plus the 1250.5 of serial 1 gives 1350.5. The 40 of the other hotel copy stays out
    // of the sum.
    EXPECT_DOUBLE_EQ(gm->totalGold, 1350.5);
    EXPECT_FALSE(v->FindCopy(hotel, 1).has_value());
    EXPECT_EQ(ListedGlobals(), std::vector<int>{2});  // refilled, the hotel filter kept
    EXPECT_FALSE(v->isBldInfoActive);
    EXPECT_FALSE(Active(v->modal_BldInfo));
    EXPECT_EQ(v->DATAS_BuildingCount.at(hotel), 2);  // later copies keep counting up

    // Saved: a manager reading the store back finds the other hotel copy only.
    engine::GameObject::Destroy(&v->gameObject());
    Seconds(0.1f);
    engine::GameObject::Instantiate([&](engine::GameObject& root) {
        v = root.AddComponent<System_VilleU1>();
        v->villeCode = "V001";
    });
    data_->ES3_DATAS_Inventory("load");
    ASSERT_EQ(v->DATAS_Inventory.at(hotel).size(), 1u);
    EXPECT_EQ(CopyRecord::FieldOf(v->DATAS_Inventory.at(hotel)[0], CopyRecord::Serial), "2");
}

TEST_F(InventoryPanelTest, APlacedOrMissingCopyIsNotSold) {
    const int hotel = NumberOf(2);
    Add(hotel, 1, 1, 3, 500);  // working on a tile
    gm->totalGold = 100;
    v->RefreshInventoryList(0);
    struct Case {
        int serial;
        bool refusalSound;
    };
    // A copy on a tile is refused with one sound, while a serial that does not exist is ignored in
    // silence. The log is cleared on each pass so the first sound cannot count for the second
    // case.
    const Case cases[] = {{1, true}, {7, false}};
    for (const auto& c : cases) {
        v->tempBldNum = hotel;
        v->tempBldSubNum = c.serial;
        ClearLog();
        v->DeleteInvenItem();
        EXPECT_DOUBLE_EQ(gm->totalGold, 100);
        EXPECT_TRUE(v->FindCopy(hotel, 1).has_value());
        EXPECT_EQ(EffectClips() == std::vector<std::string>{"sfx_14"}, c.refusalSound) << c.serial;
    }
    v->tempBldNum = NumberOf(5);  // no list at all
    v->DeleteInvenItem();
    EXPECT_DOUBLE_EQ(gm->totalGold, 100);
}

// A row names its building and shows its copy's level as lit stars beside the picture; no mark,
// name or star covers the picture, and a recycled row shows its new copy's name and level.
TEST_F(InventoryPanelTest, ARowShowsItsNameAndLevelBesideAnUncoveredPicture) {
    const int hotel = NumberOf(2, 0), shop = NumberOf(4, 1);
    ASSERT_TRUE(hotel && shop);
    Add(hotel, 1, 1, 0);
    Add(shop, 1, 2, 3);
    // Added copies start at level 1, so only the hotel needs an edit. The shop keeps level 1 and,
    // having status 3, lands in the second row.
    v->EditInvenData(hotel, 1, CopyRecord::Level, "3");
    v->RefreshInventoryList(0);
    struct Case {
        int row, bldNum, level;
    };
    for (const Case& c : {Case{0, hotel, 3}, Case{1, shop, 1}}) {
        SCOPED_TRACE(c.row);
        Item_Inven* cell = Cell(c.row);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->_item_BldNum, c.bldNum);
        EXPECT_EQ(cell->txt_bldName->text(), v->bld_Name[static_cast<size_t>(c.bldNum - 1)]);
        for (size_t s = 0; s < cell->img_stars.size(); ++s) {
            const engine::Color k = cell->img_stars[s]->color;
            const engine::Color lit = BuildingPanelLayout::StarLit();
            // Star indices start at 0, so level 3 lights stars 0, 1 and 2. The comparison covers
            // red, green and blue and leaves alpha out.
            EXPECT_EQ(k.r == lit.r && k.g == lit.g && k.b == lit.b, static_cast<int>(s) < c.level) << s;
        }
        const engine::Rect picture = engine::CanvasRect(cell->image_Bld->gameObject());
        for (auto* other : cell->gameObject().GetComponentsInChildren<engine::Image>(true)) {
            // The picture itself and the cell's own background image are skipped, since both would
            // overlap the picture by design.
            if (other == cell->image_Bld.get() || &other->gameObject() == &cell->gameObject()) continue;
            const engine::Rect r = engine::CanvasRect(other->gameObject());
            // Strict comparisons mean that rectangles which merely share an edge do not count as
            // overlapping.
            const bool overlaps = r.x < picture.x + picture.width && picture.x < r.x + r.width &&
                                  r.y < picture.y + picture.height && picture.y < r.y + r.height;
            EXPECT_FALSE(overlaps) << other->gameObject().Path();
        }
        const engine::Rect name = engine::CanvasRect(cell->txt_bldName->gameObject());
        EXPECT_GE(name.x, picture.x + picture.width);
    }
    // The same cell recycled for a row of another copy forgets the old name and stars.
    v->DATAS_Inventory.clear();
    Add(shop, 1, 2, 3);
    v->RefreshInventoryList(0);
    ASSERT_NE(Cell(0), nullptr);
    EXPECT_EQ(Cell(0)->txt_bldName->text(), v->bld_Name[static_cast<size_t>(shop - 1)]);
    // The second star was lit while row 0 showed the level-3 hotel. The shop's copy is level 1, so
    // a star left over from the old row would show up here.
    EXPECT_EQ(Cell(0)->img_stars[1]->color.r, BuildingPanelLayout::StarUnlit().r);
}
