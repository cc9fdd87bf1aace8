// The construction overlay over a tile.
#include <gtest/gtest.h>

#include <string>

#include "../village/VillageFixture.h"
#include "buildings/UI_OverInfo.h"
#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "village/TileEntry.h"

namespace {

TEST(UI_OverInfoPriceTest, MatiPriceOfTheTimeLeft) {
    struct Case {
        float seconds;
        int price;
    };
    // The expected prices fit one Mati per started 540 s up to 16200 s, so 3600 / 540 = 6.67 costs
    // 7. From there to 86400 s they fit one more per started 600 s, so 20000 costs 30 + 3800 / 600
    // = 30 + 6.33, rounded up to 37. Past 86400 s the step is 1200 s: 147 + 3600 / 1200 = 150.
    // Zero and negative times cost nothing.
    const Case cases[] = {{-5, 0},     {0, 0},         {1, 1},         {540, 1},       {541, 2},
                          {3600, 7},   {16199, 30},    {16200, 30},    {20000, 37},    {86399, 147},
                          {86400, 147}, {90000, 150},  {150.83f, 1}};
    for (const auto& k : cases) EXPECT_EQ(UI_OverInfo::MatiPrice(k.seconds), k.price) << k.seconds;
}

class UI_OverInfoTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        engine_->Step(0.02f);  // the game state's first start
        // From step 99 on a price is charged, so 100 keeps the tutorial's free finish out of the
        // tests that don't set a step themselves.
        gm_->stepTutorial = 100;
        village_ = MakeVillage();
        // The position, the dust maker and the container have to be in place before the overlay is
        // instantiated below, because it takes them from the village while it is being made.
        village_->tempTilePositon = {4, 1, -3};
        village_->FX_Construct = [](engine::GameObject& root) { root.SetName("Dust"); };
        village_->BuildingObject_Container = engine::GameObject::Create("Buildings");
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        overlay_ = engine::GameObject::Instantiate(UI_OverInfo::Template(), canvas_);
        info_ = overlay_->GetComponent<UI_OverInfo>();
    }
    System_VilleU1* village_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
    engine::GameObject* overlay_ = nullptr;
    UI_OverInfo* info_ = nullptr;
};

// No frame runs between SetUp and these checks, so the position, the dust object and the starting
// panels must all come from the instantiation itself.
TEST_F(UI_OverInfoTest, MadeOverTheHandedTilePosition) {
    ASSERT_TRUE(info_);
    // The overlay floats at height 3.5 while the dust stays at the tile's own height of 1; x and z
    // are the same for both.
    EXPECT_EQ(info_->thisPos, (engine::Vec3{4, 3.5f, -3}));
    EXPECT_EQ(info_->dustPos, (engine::Vec3{4, 1, -3}));
    ASSERT_TRUE(info_->FX_Construct);
    EXPECT_EQ(info_->FX_Construct->parent(), village_->BuildingObject_Container.get());
    EXPECT_EQ(info_->FX_Construct->WorldPosition(), (engine::Vec3{4, 1, -3}));
    for (const auto& icon : info_->icon_spotType) EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(info_->UI_Timer->activeSelf());
    EXPECT_FALSE(info_->UI_TimerFinish->activeSelf());
    EXPECT_FALSE(info_->UI_TimerFreeFinish->activeSelf());
    EXPECT_EQ(info_->txt_remainTime->text(), "");
    // Types count from 1 and the icons from 0, so type 4 lights icon_spotType[3]; the check on [2]
    // would catch an index that is off by one.
    info_->ShowTypeIcon(4);
    info_->ShowTypeIcon(9);  // no such type: nothing
    EXPECT_TRUE(info_->icon_spotType[3]->activeSelf());
    EXPECT_FALSE(info_->icon_spotType[2]->activeSelf());
}

TEST_F(UI_OverInfoTest, RemainingTimeTextFontAndFrame) {
    struct Case {
        int language;
        int seconds;
        const char* text;
        const char* fontTerm;
        float fontSize, frameWidth;
    };
    // Widths: 0.55 x the font size a character; the frame is 220 wide up to a 120-wide text.
    const Case cases[] = {
        {1, 59, "00:59", "System/SingleFont", 32, 220},
        {1, 3599, "59:59", "System/SingleFont", 32, 220},
        {1, 3600, "1h 00m", "System/GlobalFont", 30, 220},
        {1, 86400, "1d 00h", "System/GlobalFont", 30, 220},
        {1, 864000, "10d 00h", "System/GlobalFont", 30, 220},
        {8, 36000, "10Std. 00Min.", "System/GlobalFont", 30, 13 * 0.55f * 30 + 110},
    };
    for (const auto& k : cases) {
        // The language must be set before the call, since CalculateTimer picks the unit words
        // while it builds the text.
        localization_.SetLanguage(k.language);
        info_->CalculateTimer(std::to_string(k.seconds));
        auto* text = info_->txt_remainTime.get();
        EXPECT_EQ(info_->timeValue, std::to_string(k.seconds));
        EXPECT_EQ(text->text(), k.text);
        EXPECT_EQ(text->fontTerm(), k.fontTerm) << k.seconds;
        EXPECT_EQ(text->fontSize, k.fontSize) << k.seconds;
        EXPECT_FLOAT_EQ(text->gameObject().transform.sizeDelta.x, text->PreferredWidth()) << k.seconds;
        EXPECT_FLOAT_EQ(text->gameObject().transform.sizeDelta.y, 60);
        EXPECT_FLOAT_EQ(info_->Frame_Timer->transform.sizeDelta.x, k.frameWidth) << k.text;
        EXPECT_FLOAT_EQ(info_->Frame_Timer->transform.sizeDelta.y, 56);
    }
    info_->CalculateTimer("12x");  // not a number: logged, the time shown stays
    // This is the value of the last table row, so a row added after it changes what has to be
    // expected here.
    EXPECT_EQ(info_->timeValue, "36000");
}

TEST_F(UI_OverInfoTest, FirstPriceIsFreeDuringTheTutorial) {
    struct Case {
        int step;
        float completeTime;
        int price;
        const char* label;
    };
    // Step 98 is the last free one and step 99 the first that pays, with the same 20000 s on both
    // sides of the edge. A price of 0 is shown as the word "Free" instead of a number.
    const Case cases[] = {{50, 20000, 0, "Free"}, {98, 20000, 0, "Free"}, {99, 20000, 37, "37"},
                          {100, 540, 1, "1"},    {100, 90000, 150, "150"}};
    for (const auto& k : cases) {
        gm_->stepTutorial = k.step;
        info_->completeTime = k.completeTime;
        info_->CalcInitMatiCost();
        EXPECT_EQ(info_->finishCostMati, k.price) << k.step;
        EXPECT_EQ(info_->txt_priceMati->text(), k.label) << k.step;
    }
    // The first frame after its creation sets the price itself.
    gm_->stepTutorial = 100;
    auto* other = engine::GameObject::Instantiate(UI_OverInfo::Template(), canvas_)->GetComponent<UI_OverInfo>();
    // The time has to be set before the step below, because the first frame works out the price
    // from it: 3600 s cost 7.
    other->completeTime = 3600;
    engine_->Step(1.0f / 30);
    EXPECT_EQ(other->finishCostMati, 7);
}

TEST_F(UI_OverInfoTest, TimeUpTurnsTheConstructionToWaitingAndShowsTheFinishButton) {
    // AddPickToInven takes an index from 0, while the tile entry and FindCopy use the building
    // number from 1; hence 37 - 1 here and 37 below. The copy it adds is serial 1.
    village_->AddPickToInven(37 - 1);
    TileEntry entry;
    entry.bldNum = 37;
    entry.serial = 1;
    entry.stamp = "2026-12-26T09:00:00Z";
    entry.seconds = 167.5f;
    struct Case {
        int status;  // of the tile record; 0 for none
        int after;
    };
    // Only a running construction (1) moves on, to 2. A tile already at 2 or 3 keeps its status,
    // so a late or repeated completion can't set it back.
    const Case cases[] = {{1, 2}, {2, 2}, {3, 3}, {0, 0}};
    for (const auto& k : cases) {
        // Without this the record of the round before would still stand on tile 3, and the last
        // case, which needs an empty tile, would not be tested.
        village_->DATAS_TileSave.clear();
        if (k.status) {
            entry.status = k.status;
            ASSERT_TRUE(village_->SetTilePhase(3, entry, false));
        }
        // A new overlay for every case, since TimerCompleted leaves its timer panel switched off.
        auto* info = engine::GameObject::Instantiate(UI_OverInfo::Template(), canvas_)->GetComponent<UI_OverInfo>();
        info->tileNum = 3;
        // The free finish takes the place of the paid button; TimerCompleted then has to hide the
        // free panel as well.
        info->TimerFreeFinish();
        EXPECT_FALSE(info->Btn_FinishViaMati->activeSelf());
        EXPECT_TRUE(info->UI_TimerFreeFinish->activeSelf());
        info->TimerCompleted();
        EXPECT_FALSE(info->UI_Timer->activeSelf()) << k.status;
        EXPECT_FALSE(info->UI_TimerFreeFinish->activeSelf()) << k.status;
        EXPECT_TRUE(info->UI_TimerFinish->activeSelf()) << k.status;
        // With no record the finish button still appears, but no record may be created. The checks
        // after this need one, so the round ends here.
        if (!k.status) {
            EXPECT_FALSE(village_->TileAt(3));
            continue;
        }
        EXPECT_EQ(village_->TileAt(3)->status, k.after) << k.status;
        EXPECT_EQ(village_->FindCopy(37, 1)->status, k.after) << k.status;
        // The new status has to agree in three places: the tile in memory, the inventory copy and
        // the stored tiles, where field 2 of a record holds the status.
        const auto saved = SavedTiles();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->at(3)[2], std::to_string(k.after)) << k.status;
    }
}

TEST_F(UI_OverInfoTest, FollowsItsTileOnScreen) {
    // The camera comes after the overlay, so the overlay can find it and take its place on screen
    // only in the frame stepped below.
    auto* cameraObj = engine::GameObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    cameraObj->transform.localPosition = {0, 16, -10};
    cameraObj->transform.localEulerAngles = {50, 0, 0};
    engine_->Step(1.0f / 30);
    const engine::Vec3 screen = camera->WorldToScreenPoint(info_->thisPos);
    const engine::Vec2 at = engine::ScreenPosition(*overlay_);
    EXPECT_NEAR(at.x, screen.x, 0.01f);
    EXPECT_NEAR(at.y, screen.y, 0.01f);
}

}  // namespace

// The finish button shows what it costs: the Mati gem beside the price, side by side.
TEST_F(UI_OverInfoTest, TheFinishPriceShowsTheMatiGemBesideItsNumber) {
    auto* button = info_->Btn_FinishViaMati.get();
    ASSERT_TRUE(button);
    auto* gem = button->FindChild("Icon_Mati");
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->GetComponent<engine::Image>()->sprite, "atlas_global/Mati_s");
    const engine::Rect g = engine::CanvasRect(*gem), price = engine::CanvasRect(info_->txt_priceMati->gameObject()),
                       frame = engine::CanvasRect(*button);
    // Read from left to right: frame edge, gem, price, frame edge. The gem may overlap the price
    // by at most one unit.
    EXPECT_LE(g.x + g.width, price.x + 1);
    EXPECT_GE(g.x, frame.x);
    EXPECT_LE(price.x + price.width, frame.x + frame.width);
}
