/*
 * Tests a list and a grid that create objects only for the items in view and reuse them while
 * scrolling. Init() takes the item count and a binder; the binder asks for a row with NewItem(),
 * fills it and returns it. The fixture's Bind() does this from the data vector, logs each index in
 * bound and counts first uses in inits, so a test can tell a kept row from one bound again.
 * Templates and layout settings are in place before Init(), and the pool's created count shows how
 * many row objects were really made.
 */
#include "engine/ui/RecyclingList.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/ui/ListRow.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A 300-high view of 100-high rows: rows 0..2 in view at the top.
class RecyclingListTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = Box("List", canvasObj, {0, 0}, {400, 300});
        auto* sr = view->AddComponent<ScrollRect>();
        GameObject* content = Box("Content", view, {0, 0}, {400, 0});
        // The content starts with no height; Init() sizes it from the item count. Its offset
        // within this view is what scrolling changes.
        sr->content = content;
        list = view->AddComponent<RecyclingList>();
        list->itemSize = 100;
        list->AddTemplate("Item_Row", [](GameObject& root) {
            root.transform.sizeDelta = {400, 100};
            GameObject::Create("Label", &root)->AddComponent<Text>();
        });
    }

    GameObject* Bind(RecyclingList& v, int index) {
        // The data may be shorter than the list's count. Returning no row leaves the slot empty,
        // and the index isn't logged in bound.
        if (index >= static_cast<int>(data.size())) return nullptr;
        GameObject* row = v.NewItem("Item_Row");
        auto* tag = row->GetComponent<ListRow>();
        // The flag lives on the row object, not on the item, so it survives recycling. Work that
        // is needed once per object, such as hooking up handlers, belongs in this branch;
        // everything that depends on the item has to be set on every bind.
        if (!tag->initRan) {
            tag->initRan = true;
            ++inits;
        }
        row->FindChild("Label")->GetComponent<Text>()->SetText(data[index]);
        bound.push_back(index);
        return row;
    }
    std::string Shown(int index) {
        GameObject* row = list->ShownRow(index);
        return row ? row->FindChild("Label")->GetComponent<Text>()->text() : "<none>";
    }

    GameObject* view = nullptr;
    RecyclingList* list = nullptr;
    std::vector<std::string> data;
    std::vector<int> bound;
    int inits = 0;
};

TEST_F(RecyclingListTest, BindsOnlyTheRowsInView) {
    for (int i = 0; i < 50; ++i) data.push_back("row " + std::to_string(i));
    list->Init(50, [this](RecyclingList& v, int i) { return Bind(v, i); });
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->pool().CreatedCount("Item_Row"), 3);
    // 50 rows of 100: the content takes the full length although three rows exist, so the scroll
    // range is right from the start.
    EXPECT_FLOAT_EQ(list->scrollRect->content->transform.sizeDelta.y, 5000);
    // Row 1 sits 100 below the view's top.
    EXPECT_FLOAT_EQ(list->ShownRow(1)->transform.anchoredPosition.y, -100);
    // A list is initialised once; later changes of the count go through SetCount().
    EXPECT_THROW(list->Init(5, [this](RecyclingList& v, int i) { return Bind(v, i); }), std::logic_error);
}

TEST_F(RecyclingListTest, ScrollingRecyclesRowsAndRebindsThem) {
    for (int i = 0; i < 50; ++i) data.push_back("row " + std::to_string(i));
    list->Init(50, [this](RecyclingList& v, int i) { return Bind(v, i); });
    bound.clear();
    // Drag up by 250: rows 2..5 in view.
    list->scrollRect->ScrollBy({0, 250});
    engine.Step(0.016f);
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{2, 3, 4, 5}));
    // Row 2 stayed in view and keeps its binding. Rows 0 and 1 left and give their objects to two
    // of the three new rows.
    EXPECT_EQ(bound, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Shown(4), "row 4");  // a recycled row shows its new item
    EXPECT_EQ(list->pool().CreatedCount("Item_Row"), 4);  // two reused, one new
    EXPECT_EQ(inits, 4);  // first-use work once per row object
    // Jump to row 40 with the row 50 units down from the top.
    list->JumpTo(40, 50);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 3950);
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{39, 40, 41, 42}));
    EXPECT_EQ(Shown(39), "row 39");
    // Past the end the offset clamps to the last full view.
    list->JumpTo(49);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 4700);
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{47, 48, 49}));
}

TEST_F(RecyclingListTest, SetCountKeepsOrResetsThePositionAndRefreshRebinds) {
    for (int i = 0; i < 20; ++i) data.push_back("row " + std::to_string(i));
    list->Init(20, [this](RecyclingList& v, int i) { return Bind(v, i); });
    list->JumpTo(10);
    data[11] = "changed";
    bound.clear();
    // The list can't see that data[11] changed, so the old text stays until RefreshAllShown()
    // binds the visible rows again.
    list->SetCount(20, false);  // same rows shown: nothing bound again
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 1000);
    EXPECT_TRUE(bound.empty());
    EXPECT_EQ(Shown(11), "row 11");
    list->RefreshAllShown();
    EXPECT_EQ(bound, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(Shown(11), "changed");
    // Fewer rows: the position clamps, rows past the end go back to the pool.
    data.resize(12);
    // 12 * 100 - 300 = 900 is the new furthest offset, below the old 1000.
    list->SetCount(12, false);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 900);
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{9, 10, 11}));
    list->SetCount(12, true);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{0, 1, 2}));
    // Three rows fit exactly at every offset used here, so the pool never had to grow beyond the
    // first three objects.
    EXPECT_EQ(list->pool().CreatedCount("Item_Row"), 3);
    // A binder that returns no row leaves the slot empty.
    data.resize(1);
    // The count is still 12, but the binder now has data for index 0 only and returns nothing for
    // 1 and 2.
    list->RefreshAllShown();
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{0}));
    EXPECT_THROW(list->NewItem("Item_Unknown"), std::invalid_argument);
}

TEST_F(RecyclingListTest, HorizontalListMeasuresItsFirstRowAndScrollsLeft) {
    list->vertical = false;
    list->itemSize = 0;  // taken from the first row: 100 wide
    list->spacing = 20;
    list->paddingStart = 10;
    // The size set here is what the list measures when itemSize is 0, so a template used that way
    // needs a real width.
    list->AddTemplate("Item_Column", [](GameObject& root) { root.transform.sizeDelta = {100, 300}; });
    list->Init(10, [](RecyclingList& v, int) { return v.NewItem("Item_Column"); });
    EXPECT_TRUE(list->scrollRect->horizontal);
    EXPECT_FALSE(list->scrollRect->vertical);
    EXPECT_FLOAT_EQ(list->itemSize, 100);
    // Lead, ten rows and the nine gaps between them: 10 + 1000 + 180 = 1190.
    EXPECT_FLOAT_EQ(list->scrollRect->content->transform.sizeDelta.x, 10 + 10 * 100 + 9 * 20);
    // 400 wide with 120-unit strides after a 10-unit lead: rows 0..3 in view.
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(list->ShownRow(2)->transform.anchoredPosition.x, 250);
    list->JumpTo(5);
    // Row 5 starts at 10 + 5 * 120 = 610. The content moves left, so its x is the negative offset,
    // while a vertical list moves its content up with a positive y.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 610);
    EXPECT_FLOAT_EQ(list->scrollRect->content->transform.anchoredPosition.x, -610);
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{5, 6, 7, 8}));
    list->JumpTo(9);  // clamps to 1190 - 400
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 790);
    EXPECT_EQ(list->ShownIndices(), (std::vector<int>{6, 7, 8, 9}));
}

TEST_F(RecyclingListTest, GridProvidesRowAndColumn) {
    GameObject* gview = Box("Grid", canvasObj, {0, 0}, {300, 250});
    auto* sr = gview->AddComponent<ScrollRect>();
    sr->content = Box("Content", gview, {0, 0}, {300, 0});
    auto* grid = gview->AddComponent<RecyclingGrid>();
    grid->columnCount = 3;
    grid->cellSize = {100, 100};
    grid->spacing = {0, 20};
    grid->AddTemplate("Item_Cell", [](GameObject& root) { root.transform.sizeDelta = {100, 100}; });
    std::vector<std::array<int, 3>> calls;
    grid->Init(10, [&](RecyclingGrid& g, int index, int row, int col) {
        calls.push_back({index, row, col});
        return g.NewItem("Item_Cell");
    });
    // 250 high with 120-unit rows: rows 0..2 (items 0..8) in view.
    ASSERT_EQ(calls.size(), 9u);
    // With three columns, item 4 is at row 4 / 3 = 1 and column 4 % 3 = 1.
    EXPECT_EQ(calls[4], (std::array<int, 3>{4, 1, 1}));
    // Ten items in three columns need four rows, the last with a single cell.
    EXPECT_FLOAT_EQ(sr->content->transform.sizeDelta.y, 4 * 100 + 3 * 20);
    GameObject* cell5 = grid->ShownCell(5);
    EXPECT_EQ(cell5->transform.anchoredPosition, (Vec2{200, -120}));
    calls.clear();
    grid->JumpTo(9);  // last row; offset clamps to 460 - 250 = 210: rows 1..3
    EXPECT_FLOAT_EQ(grid->ScrollOffset(), 210);
    // Row 1 covers 120 to 220 and still shows its last 10 units at offset 210. Items 3 to 8 keep
    // their cells, so only item 9 is bound.
    EXPECT_EQ(grid->ShownIndices(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::array<int, 3>{9, 3, 0}));
}

}  // namespace
}  // namespace engine
