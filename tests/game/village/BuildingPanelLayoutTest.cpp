// The building panels' shared layout rule and their bonus-slot and star looks.
#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "village/BuildingPanelLayout.h"

namespace {

constexpr float kFont = 40;  // one line of description measures 50 units

}  // namespace

// The panel is built by hand so that expected numbers derive from a few design values: panel
// height 1450, top group at -380, bottom group at 170 and a description box 70 high.
class BuildingPanelLayoutTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame(false);
        auto* panel = engine::GameObject::Create("Panel");
        panel->transform.sizeDelta = {920, 1450};
        auto* top = engine::GameObject::Create("Top", panel);
        top->transform.anchoredPosition = {0, -380};
        auto* bottom = engine::GameObject::Create("Bottom", panel);
        bottom->transform.anchoredPosition = {0, 170};
        auto* descObj = engine::GameObject::Create("Desc", top);
        descObj->transform.sizeDelta = {820, 70};
        desc = descObj->AddComponent<engine::Text>();
        desc->fontSize = kFont;
        layout.panel = panel;
        layout.topGroup = top;
        layout.bottomGroup = bottom;
        layout.description = desc;
        layout.ribbonRare = engine::GameObject::Create("Rare", panel);
        layout.ribbonHoly = engine::GameObject::Create("Holy", panel);
        // Record runs after the sizes and positions above are set, because Reset goes back to what
        // it captured. A size changed after this call would be lost at the next opening.
        layout.Record();
    }
    // One opening of a panel, as each of them runs the rule.
    void Open(int rank, int height, const std::string& description, float landmarkShorter) {
        // Reset comes first because the later steps shift the current sizes, and without it two
        // openings would add up. The text is set before ApplyDescription, which fits the box to
        // the text and changes the panel height by the difference.
        layout.Reset();
        layout.ApplyRank(rank);
        desc->SetText(description);
        layout.ApplyHeight(height);
        layout.ApplyDescription();
        // Zero stands for a building that is no landmark, so the landmark step is left out.
        if (landmarkShorter > 0) layout.ApplyLandmark(landmarkShorter);
    }
    engine::Vec2 Size() const { return layout.panel->transform.sizeDelta; }
    float TopY() const { return layout.topGroup->transform.anchoredPosition.y; }
    float BottomY() const { return layout.bottomGroup->transform.anchoredPosition.y; }

    BuildingPanelLayout layout;
    engine::Text* desc = nullptr;
};

TEST_F(BuildingPanelLayoutTest, RankHeightDescriptionAndLandmarkSetSizeAndGroups) {
    // The expected values are written as the design value plus one term per rule, so a failing row
    // shows which rule moved.
    struct Case {
        int rank, height;
        const char* description;
        float landmark;
        float panelHeight, topY, bottomY;
    };
    // The last row runs the rules together: 24 m adds 24 x 10 = 240, two lines measure 100 and so
    // add 30 over the designed 70, and the landmark takes 142. The panel ends at 1578, the top
    // group at -620 and the bottom group at 28.
    const Case cases[] = {
        // rare, short building, one line (50: 20 under the designed 70)
        {1, 6, "One line", 0, 1450 - 20, -380, 170},
        {2, 6, "One line", 0, 1450 - 20, -380, 170},
        // normal rank: 80 shorter; 8 m grows by 8 x 4
        {0, 8, "One line", 0, 1450 - 80 + 32 - 20, -380 - 32, 170},
        {0, 11, "One line", 0, 1450 - 80 + 44 - 20, -380 - 44, 170},
        // from 12 m the growth is h x 10
        {1, 12, "One line", 0, 1450 + 120 - 20, -380 - 120, 170},
        // capped at 250
        {0, 30, "One line", 0, 1450 - 80 + 250 - 20, -380 - 250, 170},
        {0, 40, "One line", 0, 1450 - 80 + 250 - 20, -380 - 250, 170},
        // a three-line description: 150, 80 over the designed height
        {1, 6, "One\nTwo\nThree", 0, 1450 + 80, -380, 170},
        // landmarks: shorter, and the bottom group goes down as much
        {0, 6, "One line", BuildingPanelLayout::kLandmarkShorterOther, 1450 - 80 - 20 - 142, -380, 170 - 142},
        {0, 6, "One line", BuildingPanelLayout::kLandmarkShorterPlacement, 1450 - 80 - 20 - 140, -380, 170 - 140},
        {2, 24, "One\nTwo", BuildingPanelLayout::kLandmarkShorterOther, 1450 + 240 + 30 - 142, -380 - 240, 170 - 142},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << " height " << c.height << " landmark " << c.landmark);
        Open(c.rank, c.height, c.description, c.landmark);
        EXPECT_FLOAT_EQ(Size().y, c.panelHeight);
        // The rules work on height alone, so the width stays at the designed 920.
        EXPECT_FLOAT_EQ(Size().x, 920);
        EXPECT_FLOAT_EQ(TopY(), c.topY);
        EXPECT_FLOAT_EQ(BottomY(), c.bottomY);
        EXPECT_FLOAT_EQ(desc->gameObject().transform.sizeDelta.y, desc->PreferredHeight());
        EXPECT_EQ(layout.ribbonRare->activeSelf(), c.rank == 1);
        EXPECT_EQ(layout.ribbonHoly->activeSelf(), c.rank == 2);
    }
}

TEST_F(BuildingPanelLayoutTest, EachOpeningStartsFromTheRecordedDesign) {
    // A tall holy landmark, then a plain normal one: nothing of the first carries over.
    Open(2, 35, "One\nTwo\nThree\nFour", BuildingPanelLayout::kLandmarkShorterOther);
    // Guards against an empty proof: had the first opening changed nothing, the checks below would
    // pass without a working reset. By the rules it reaches 1450 + 250 + 130 - 142 = 1688.
    ASSERT_NE(Size().y, 1450);
    Open(1, 5, "A\nB", 0);
    // Two lines measure 100, which is 30 over the design; 5 m adds no growth and rank 1 takes
    // nothing off.
    EXPECT_FLOAT_EQ(Size().y, 1450 + 30);
    EXPECT_FLOAT_EQ(TopY(), -380);
    EXPECT_FLOAT_EQ(BottomY(), 170);
    EXPECT_TRUE(layout.ribbonRare->activeSelf());
    EXPECT_FALSE(layout.ribbonHoly->activeSelf());

    // A reset alone puts back the design and hides both ribbons.
    layout.Reset();
    EXPECT_FLOAT_EQ(Size().y, 1450);
    EXPECT_FALSE(layout.ribbonRare->activeSelf());
    EXPECT_FALSE(layout.ribbonHoly->activeSelf());
}

TEST(BuildingPanelLayoutRules, HeightGrowth) {
    // The pairs sit at the edges of the steps: nothing up to 6 m, 4 per metre from 7 to 11, 10 per
    // metre from 12, and the cap of 250 reached at 25 m. The jump from 44 to 120 between 11 and 12
    // m is expected, and a negative height gives 0.
    const std::pair<int, float> cases[] = {{0, 0},     {6, 0},     {7, 28},    {11, 44},  {12, 120},
                                           {24, 240},  {25, 250},  {30, 250},  {40, 250}, {-3, 0}};
    for (auto [h, g] : cases) EXPECT_FLOAT_EQ(BuildingPanelLayout::HeightGrowth(h), g) << h << " m";
}

TEST_F(BuildingPanelLayoutTest, PercentTextFollowsTheLanguagesDecimalMark) {
    struct Case {
        float value;
        int language;
        const char* text;
    };
    // The value is a fraction shown with at most one decimal, and a zero decimal is dropped:
    // 0.1234 becomes 12.3%, while 0.06 becomes 6%. Languages 5 and 8 use a comma.
    const Case cases[] = {
        {0.06f, 1, "6%"},    {0.05f, 1, "5%"},    {0.055f, 1, "5.5%"}, {0.125f, 1, "12.5%"},
        {0.1234f, 1, "12.3%"}, {0.0f, 1, "0%"},  {1.5f, 1, "150%"},   {0.055f, 8, "5,5%"},
        {0.055f, 5, "5,5%"}, {0.055f, 2, "5.5%"}, {0.08f, 3, "8%"},
    };
    for (const auto& c : cases) {
        // PercentText takes no language argument, so the language has to be set on the game
        // manager before the call.
        gm_->currentLangNum = c.language;
        EXPECT_EQ(BuildingPanelLayout::PercentText(c.value), c.text) << c.value << " in language " << c.language;
    }
}

TEST(BuildingPanelLayoutRules, SlotLooksAndLockMarks) {
    auto rgb = [](int r, int g, int b) {
        return engine::Color(static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1);
    };
    EXPECT_EQ(BuildingPanelLayout::SlotBoxRest(), rgb(136, 171, 218));
    EXPECT_EQ(BuildingPanelLayout::SlotBoxLit(), rgb(135, 129, 190));
    EXPECT_EQ(BuildingPanelLayout::SlotBoxLocked(), rgb(251, 175, 92));
    EXPECT_EQ(BuildingPanelLayout::StarLit(), rgb(251, 175, 92));
    EXPECT_EQ(BuildingPanelLayout::StarUnlit(), rgb(224, 224, 224));

    // The marks start at level 2, so a level's mark is at index level - 2: level 5 reads entry 3.
    // Levels outside 2 to 5 must give an empty text instead of reading past the array.
    const std::array<std::string, 4> marks{"Lv2", "Lv3", "Lv4", "Lv5"};
    EXPECT_EQ(BuildingPanelLayout::LockMark(marks, 2), "Lv2");
    EXPECT_EQ(BuildingPanelLayout::LockMark(marks, 5), "Lv5");
    for (int outside : {-1, 0, 1, 6}) EXPECT_EQ(BuildingPanelLayout::LockMark(marks, outside), "") << outside;
}
