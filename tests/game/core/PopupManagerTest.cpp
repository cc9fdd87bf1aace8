/*
 * Runs the popup manager on a popup layer made by the scene builder, with a small head-up display
 * supplying the buttons that tooltips and bubbles are placed against. Calls on the manager open or
 * close modals, and the stepped clock drives both the tweens that move them and the delayed calls
 * that hide them. Build() comes first in a test, because the layer records its anchors and hides
 * its modals on its first frame. The tests then read active flags, terms, sizes and positions,
 * with attention to which call may cancel another's pending hide.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "../RecordingAnalytics.h"
#include "GameFixture.h"
#include "core/PopupManager.h"
#include "core/SaveNotices.h"
#include "services/Firebase_Events.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "scenes/PopupLayer.h"
#include "scenes/UiBuild.h"
#include "worldmap/System_World.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// The game state, the shipped terms, tweens stepped each frame, and a scene's head-up display
// with four village menu buttons, two world-map buttons and the bubbles' anchors, under a popup
// layer built as the scene builders build it.
class PopupManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Replaces whatever table the base fixture loaded, since these tests name alert terms and
        // measure real messages.
        ASSERT_TRUE(localization_.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv"));
        auto analytics = std::make_unique<RecordingAnalytics>();
        // The raw pointer is taken before the move; the platform owns the recorder from then on,
        // and the tests only read from it.
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        // The tween manager is a singleton, so tweens left by an earlier test would otherwise go
        // on running in this one.
        engine::TweenManager::Instance().Clear();
        // Without this system no tween would advance, and modals would stay at the starting point
        // of their slide.
        engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
        StartGame();
    }

    void TearDown() override {
        // Cleared before the base fixture shuts down, so that no tween outlasts the scene objects
        // it moves.
        engine::TweenManager::Instance().Clear();
        GameFixture::TearDown();
    }

    // Builds the display first, because the layer needs its buttons as anchors, and then the layer
    // of the given kind. The returned pointer is also kept in pm_ for the helpers below.
    PopupManager* Build(scenes::PopupLayerKind kind) {
        GameObject* hud = scenes::MakeCanvas("Canvas_HUD");
        scenes::PopupLayerAnchors anchors;
        for (int i = 0; i < 4; ++i)
            anchors.menuButtons.push_back(
                &scenes::MakeButton(hud, "Menu_" + std::to_string(i), {0, 1}, {80, -300.0f - 150 * i}, {120, 120},
                                    engine::Color::White())
                     ->gameObject());
        for (int i = 0; i < 2; ++i)
            anchors.worldmapButtons.push_back(
                &scenes::MakeButton(hud, "Map_" + std::to_string(i), {0, 1}, {300.0f * i + 200, -150}, {200, 100},
                                    engine::Color::White())
                     ->gameObject());
        anchors.aroundBonusTips.push_back(scenes::MakeRect(hud, "Tip_0", {0.5f, 0}, {0, 600}, {80, 80}));
        anchors.starBonusButton = &scenes::MakeButton(hud, "Btn_Star", {0.5f, 0}, {-200, 400}, {100, 100},
                                                      engine::Color::White())
                                       ->gameObject();
        anchors.airportHelpButton = &scenes::MakeButton(hud, "Btn_Airport", {0.5f, 0}, {200, 400}, {100, 100},
                                                        engine::Color::White())
                                         ->gameObject();
        menu_ = anchors.menuButtons;
        pm_ = scenes::BuildPopupLayer(kind, anchors);
        Frames(1);  // Start: hides, records the anchors
        return pm_;
    }

    // A reference that was never set counts as hidden, so this also works for modals that the
    // chosen kind of layer does not have.
    bool Shown(const engine::Ref<GameObject>& obj) const { return obj && obj->activeSelf(); }
    std::string BannerTerm() const { return pm_->txt_alertMessage->term(); }
    float Height(const engine::Ref<GameObject>& obj) const { return engine::CanvasRect(*obj).height; }
    Vec2 Screen(const engine::Ref<GameObject>& obj) const { return engine::ScreenPosition(*obj); }
    void Seconds(float s) {
        // Steps of 0.05 s, and a length between two steps rounds up. The small margin stops float
        // error from adding a step: 0.2 s gives four steps, not five.
        for (float t = 0; t < s - 1e-4f; t += 0.05f) engine_->Step(0.05f);
    }

    RecordingAnalytics* analytics_ = nullptr;
    PopupManager* pm_ = nullptr;
    std::vector<GameObject*> menu_;
};

TEST_F(PopupManagerTest, EveryAlertNumberShowsItsTermAndOthersKeepTheLastMessage) {
    const std::pair<int, const char*> samples[] = {
        {0, "Alert/SoldOutBuilding"}, {1, "Alert/OutOfGold"}, {5, "Alert/OutOfLavaWorker"},
        {12, "Alert/BuildingUpgradeMaterialOverflow"}, {13, "Alert/MaxLeveUpgradeLimit"},
        {14, "Alert/NetworkFail"}, {23, "Alert/MaxLeveUpgradeLimit"}, {29, "Alert/FullOfAirplanes"},
        {31, "Alert/OutOfMails"}, {37, "Alert/FriendCodeInvalid"}, {44, "Alert/NewsNoContent"},
        {46, "Alert/StepTutorialLimit"},
    };
    for (const auto& [n, term] : samples) EXPECT_STREQ(PopupManager::AlertTerm(n), term) << n;

    Build(scenes::PopupLayerKind::Village);
    for (int n = 0; n <= 46; ++n) {
        // Number 30 lies inside the range but has no message; it is tested with the other unknown
        // numbers below.
        if (n == 30) continue;
        SCOPED_TRACE(n);
        pm_->ActiveModalAlert(n);
        EXPECT_EQ(BannerTerm(), PopupManager::AlertTerm(n));
        EXPECT_TRUE(localization_.HasTerm(BannerTerm())) << "every alert has its text";
        EXPECT_TRUE(Shown(pm_->modal_alertMessage));
    }
    for (int n : {30, 47, -1, 100}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(PopupManager::AlertTerm(n), nullptr);
        // Closed first, so that finding the banner shown proves that an unknown number still opens
        // it. Its text is the one left by 46, the last alert of the loop above.
        pm_->DeactiveModalAlert();
        pm_->ActiveModalAlert(n);
        EXPECT_EQ(BannerTerm(), "Alert/StepTutorialLimit");
        EXPECT_TRUE(Shown(pm_->modal_alertMessage));
    }
}

TEST_F(PopupManagerTest, BannerHidesFiveSecondsAfterTheLatestAlert) {
    Build(scenes::PopupLayerKind::Village);
    pm_->ActiveModalAlert(1);
    Seconds(4.9f);
    EXPECT_TRUE(Shown(pm_->modal_alertMessage));
    Seconds(0.2f);
    EXPECT_FALSE(Shown(pm_->modal_alertMessage));

    // A second alert 2 s after the first: its message, and 5 s from it (7 s from the first).
    pm_->ActiveModalAlert(1);
    Seconds(2);
    // The first alert's hide falls due 3 s from here, inside the 4.9 s wait below, so it has to be
    // cancelled when the second alert opens.
    pm_->ActiveModalAlert(3);
    EXPECT_EQ(BannerTerm(), "Alert/OutOfMati");
    Seconds(4.9f);
    EXPECT_TRUE(Shown(pm_->modal_alertMessage));
    Seconds(0.2f);
    EXPECT_FALSE(Shown(pm_->modal_alertMessage));
}

// What happened to the saves is told once a run: a notice raised before any popup layer exists
// (at the title) shows on the first one, waits while the player reads another alert, and a
// notice raised again changes nothing.
TEST_F(PopupManagerTest, SaveNoticesShowOnceARunWhenTheBannerIsFree) {
    // Raised before Build(), so the notice has to be kept until a layer exists to show it.
    SaveNotices::Raise(SaveNotices::Kind::Restored);
    Build(scenes::PopupLayerKind::WorldMap);
    EXPECT_TRUE(Shown(pm_->modal_alertMessage));
    EXPECT_EQ(BannerTerm(), "Alert/SaveRestored");
    Seconds(5.1f);
    EXPECT_FALSE(Shown(pm_->modal_alertMessage));

    pm_->ActiveModalAlert(1);
    SaveNotices::Raise(SaveNotices::Kind::NotSaved);
    // Already told above, so this one is dropped; only the failed save is waiting for the banner.
    SaveNotices::Raise(SaveNotices::Kind::Restored);
    Frames(2);
    EXPECT_EQ(BannerTerm(), "Alert/OutOfGold") << "the player's own alert is not replaced";
    Seconds(5.1f);
    // One more frame after the banner has closed gives the waiting notice its chance to open.
    Frames(1);
    EXPECT_TRUE(Shown(pm_->modal_alertMessage));
    EXPECT_EQ(BannerTerm(), "Alert/SaveFailed");
    Seconds(5.1f);
    SaveNotices::Raise(SaveNotices::Kind::NotSaved);
    Seconds(1);
    EXPECT_FALSE(Shown(pm_->modal_alertMessage)) << "once a run";
    for (auto kind : {SaveNotices::Kind::NotSaved, SaveNotices::Kind::Restored, SaveNotices::Kind::Reset})
        EXPECT_TRUE(localization_.HasTerm(SaveNotices::Term(kind))) << SaveNotices::Term(kind);
}

TEST_F(PopupManagerTest, BannerFitsItsMessageAndSlidesInBelowTheTop) {
    Build(scenes::PopupLayerKind::Village);
    // Positions are compared in screen pixels: the banner starts 280 below the top and comes to
    // rest 180 below it, a slide of 100 that is under way at 0.1 s and finished by 0.3 s.
    const Vec2 screen = engine::ScreenPixelSize();
    pm_->ActiveModalAlert(1);  // one short line
    EXPECT_FLOAT_EQ(Height(pm_->modal_alertMessage), 200);
    EXPECT_FLOAT_EQ(Screen(pm_->modal_alertMessage).y, screen.y - 280);
    Seconds(0.1f);
    const float mid = Screen(pm_->modal_alertMessage).y;
    EXPECT_GT(mid, screen.y - 280);
    EXPECT_LT(mid, screen.y - 180);
    EXPECT_FLOAT_EQ(mid, std::round(mid));  // whole pixels
    Seconds(0.2f);
    // Half the width is taken in whole numbers, so an odd width such as 1125 gives 562 and not
    // 562.5.
    EXPECT_FLOAT_EQ(Screen(pm_->modal_alertMessage).x, static_cast<float>(static_cast<int>(screen.x) / 2));
    EXPECT_FLOAT_EQ(Screen(pm_->modal_alertMessage).y, screen.y - 180);

    // A message of several lines: its rectangle takes the text's height, the banner 100 more.
    pm_->ActiveModalAlert(10);
    const float h = pm_->txt_alertMessage->PreferredHeight();
    // A text taller than 100 is needed here: at 100 the rule of text plus 100 gives the same 200
    // as the one-line banner, and the two cases could not be told apart.
    ASSERT_GT(h, 100);
    EXPECT_FLOAT_EQ(engine::CanvasRect(pm_->txt_alertMessage->gameObject()).height, h);
    EXPECT_FLOAT_EQ(Height(pm_->modal_alertMessage), h + 100);
}

TEST_F(PopupManagerTest, LackAlertsSendTheirAnalyticsEventOncePerAlert) {
    Build(scenes::PopupLayerKind::Village);
    gm_->gameObject().AddComponent<Firebase_Events>();  // as the title scene places it
    // The manager's events go out through this object, so it has to be set before the first alert.
    gm_->obj_FirebaseEvent = &gm_->gameObject();
    gm_->totalLevel = 12;
    for (int n : {1, 2, 3, 4, 10, 30, 5}) pm_->ActiveModalAlert(n);
    using Param = platform::Analytics::Param;
    const std::vector<Param> level{{"Velmorine_Lv", int64_t{12}}};
    // Seven alerts give four events, so three of them send nothing. The events come in the order
    // of the alerts, each with the player's level at that time.
    ASSERT_EQ(analytics_->events.size(), 4u);
    EXPECT_EQ(analytics_->events[0], std::make_pair(std::string("alert_noLava"), level));
    EXPECT_EQ(analytics_->events[1], std::make_pair(std::string("alert_noMati"), level));
    EXPECT_EQ(analytics_->events[2], std::make_pair(std::string("alert_noWorker"), level));
    EXPECT_EQ(analytics_->events[3], std::make_pair(std::string("alert_noWorker"), level));
}

TEST_F(PopupManagerTest, AnAlertCancelsAnOpenTooltipsAutoHide) {
    Build(scenes::PopupLayerKind::Village);
    pm_->ActiveModalGray(2);
    EXPECT_TRUE(Shown(pm_->modal_gray));
    Seconds(1);
    pm_->ActiveModalAlert(1);
    // Long enough for both timers: the banner's 5 s, and the 15 s of a tooltip opened one second
    // earlier. The tooltip is still up, so the alert must have cancelled its hide.
    Seconds(20);
    EXPECT_FALSE(Shown(pm_->modal_alertMessage));
    EXPECT_TRUE(Shown(pm_->modal_gray));  // until its own button or the close-all
    pm_->DeactiveAllModal();
    EXPECT_FALSE(Shown(pm_->modal_gray));
}

TEST_F(PopupManagerTest, VillageTooltipByIndexAtItsButton) {
    Build(scenes::PopupLayerKind::Village);
    struct Case {
        int index;
        const char* term;
        bool worker, visitor;
    } cases[] = {{0, "Alert/Guide_Worker", true, false},
                 {1, "Alert/Guide_Visitor", false, true},
                 {2, "Alert/Guide_Festival", false, false},
                 {3, "Alert/Guide_Cruise", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Opening a tooltip sets the 0.15 s guard, so without this wait the next click in the loop
        // would be ignored.
        Seconds(0.2f);  // past the tap guard
        // Through the scene's own button, bound by name with its index.
        auto* button = menu_[static_cast<size_t>(c.index)]->GetComponent<engine::Button>();
        ASSERT_EQ(button->onClick.Bindings().size(), 1u);
        EXPECT_EQ(button->onClick.Bindings()[0].handler, "PopupManager::ActiveModalGray");
        EXPECT_EQ(button->onClick.Bindings()[0].ArgText(), std::to_string(c.index));
        // Goes through the button's binding and not straight to the method, so a wrong handler
        // name or index in the builder also fails the test.
        button->Click();
        EXPECT_TRUE(Shown(pm_->modal_gray));
        EXPECT_EQ(pm_->txt_modalGray->term(), c.term);
        EXPECT_EQ(Shown(pm_->modal_guideType1), c.worker);
        EXPECT_EQ(Shown(pm_->modal_guideVisitor), c.visitor);
        const float h = pm_->txt_modalGray->PreferredHeight();
        // The bubble is the text's height plus 60, and 180 more for the two indexes that also show
        // a guide picture.
        EXPECT_FLOAT_EQ(Height(pm_->modal_gray), h + 60 + (c.worker || c.visitor ? 180 : 0));
        Seconds(0.3f);
        const auto corners = engine::WorldCorners(*menu_[static_cast<size_t>(c.index)]);
        // The corner is converted through the first button for every index, which works because
        // all four buttons sit on the same canvas.
        const Vec2 anchor = engine::CanvasToScreen(*menu_[0], {corners[2].x, corners[2].y});
        EXPECT_EQ(pm_->pos_targetObject[static_cast<size_t>(c.index)], anchor);
        EXPECT_NEAR(Screen(pm_->modal_gray).x, anchor.x + 25, 1e-3);
        EXPECT_NEAR(Screen(pm_->modal_gray).y, anchor.y, 1e-3);
    }
    // The 0.3 s spent on the slide counts too: 0.3 plus 14.5 is 14.8 s, and the next step reaches
    // 15.1 s, just past the 15 s limit.
    Seconds(14.5f);  // 14.8 s after the last one opened
    EXPECT_TRUE(Shown(pm_->modal_gray));
    Seconds(0.3f);
    EXPECT_FALSE(Shown(pm_->modal_gray));
    // An index with no anchor opens nothing.
    Seconds(0.2f);
    pm_->ActiveModalGray(9);
    EXPECT_FALSE(Shown(pm_->modal_gray));
}

TEST_F(PopupManagerTest, VillageTooltipRespectsTheTapGuardAndFirstLevelModals) {
    Build(scenes::PopupLayerKind::Village);
    int inventoryCloses = 0;
    bool inventoryOpen = true;
    // Stands in for the village's inventory panel. It counts every request to close, but clears
    // the first-level flag only if the panel was really open, so the tests can tell the inventory
    // apart from another modal.
    pm_->villageCloseInventory = [&] {
        ++inventoryCloses;
        if (inventoryOpen) gm_->_depth1 = false;
        inventoryOpen = false;
    };
    pm_->modal_guideVisitor->SetActive(true);

    // Tap guard set: nothing at all.
    gm_->SetMultiOpen();
    pm_->ActiveModalGray(1);
    EXPECT_EQ(inventoryCloses, 0);
    // The guide was shown by hand above, so finding it still active proves that the guard returned
    // before any hiding was done.
    EXPECT_TRUE(Shown(pm_->modal_guideVisitor));
    Seconds(0.2f);

    // Another first-level modal open: the inventory closes, the guides hide, nothing opens.
    inventoryOpen = false;
    gm_->_depth1 = true;
    pm_->ActiveModalGray(1);
    EXPECT_EQ(inventoryCloses, 1);
    EXPECT_FALSE(Shown(pm_->modal_guideVisitor));
    EXPECT_FALSE(Shown(pm_->modal_gray));
    Seconds(0.2f);

    // Only the inventory panel open: closing it clears the flag and the tooltip opens.
    inventoryOpen = true;
    // The flag is still set from the step above. The tooltip opens only because the inventory is
    // closed before the flag is checked; the other order would refuse the tap.
    pm_->ActiveModalGray(1);
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_TRUE(Shown(pm_->modal_gray));
    EXPECT_TRUE(Shown(pm_->modal_guideVisitor));
}

TEST_F(PopupManagerTest, WorldMapTooltipRisesFromItsButton) {
    Build(scenes::PopupLayerKind::WorldMap);
    pm_->ActiveModalGrayWorldmap(1);
    EXPECT_EQ(pm_->txt_modalGrayWorldmap->term(), "Alert/Guide_TotalVisitor");
    // Checked before any time passes: the bubble starts level with its button, and the tween then
    // lifts it to 320.
    EXPECT_FLOAT_EQ(pm_->modal_grayWorldmap->transform.anchoredPosition.y,
                    pm_->rect_menuWorldmap[1]->transform.anchoredPosition.y);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(pm_->modal_grayWorldmap->transform.anchoredPosition.y, 320);
    // Lets the tap guard from the first tooltip run out before the second is opened.
    Seconds(0.2f);
    pm_->ActiveModalGrayWorldmap(0);
    EXPECT_EQ(pm_->txt_modalGrayWorldmap->term(), "Alert/Guide_TotalPoint");
    Seconds(15.1f);
    EXPECT_FALSE(Shown(pm_->modal_grayWorldmap));
}

TEST_F(PopupManagerTest, InformationBubblesRiseAboveTheirAnchorAndCloseAfterFifteenSeconds) {
    Build(scenes::PopupLayerKind::WorldMap);
    // Each case pairs an opening call with its bubble, anchor, text and the pixels it must rise
    // above the anchor. The references are copied after Build(), when they have been filled in.
    struct Case {
        std::function<void()> open;
        engine::Ref<GameObject> bubble;
        engine::Ref<GameObject> anchor;
        engine::Ref<engine::Text> text;
        const char* term;
        float offset;
    } cases[] = {
        {[&] { pm_->ActiveModalAroundBonus(0); }, pm_->modal_aroundBonus, pm_->rect_arroundBonusTip[0],
         pm_->txt_aroundBonus, "Alert/NearByBonus", 45},
        {[&] { pm_->ActiveModalStarBonus(); }, pm_->modal_starBonus, pm_->rect_btnStarBonus, pm_->txt_starBonus,
         "Alert/StarBonus", 50},
        {[&] { pm_->ActiveModalAirportInfo(); }, pm_->modal_airportInfo, pm_->rect_btnAirportHelp,
         pm_->txt_airportHelp, "Alert/Guide_Airplane", 55},
    };
    const float centre = static_cast<float>(static_cast<int>(engine::ScreenPixelSize().x) / 2);
    for (auto& c : cases) {
        SCOPED_TRACE(c.term);
        c.open();
        EXPECT_EQ(c.text->term(), c.term);
        EXPECT_FLOAT_EQ(Height(c.bubble), c.text->PreferredHeight() + 60);
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(Screen(c.bubble).x, centre);
        // The height follows the anchor plus the case's own offset of 45, 50 or 55, rounded to
        // whole pixels, while the x is the middle of the screen whatever the anchor's position.
        EXPECT_NEAR(Screen(c.bubble).y, std::round(Screen(c.anchor).y + c.offset), 1e-3);
        Seconds(14.5f);
        EXPECT_TRUE(Shown(c.bubble));
        // This reaches 15.1 s from the opening, so the bubble is closed and the tap guard has long
        // run out before the next case starts.
        Seconds(0.3f);
        EXPECT_FALSE(Shown(c.bubble));
    }
}

TEST_F(PopupManagerTest, CloseAllInAVillageKeepsTheRewardPopupDuringTheTutorialOrThePickInfo) {
    Build(scenes::PopupLayerKind::Village);
    bool pickInfoShown = false;
    // The manager asks this callback when it closes everything, so changing the captured flag is
    // enough to switch cases.
    pm_->villagePickInfoShown = [&] { return pickInfoShown; };
    struct Case {
        int step;
        bool pickInfo;
        bool rewardStays;
    } cases[] = {{50, false, true}, {99, false, true}, {100, true, true}, {100, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        gm_->stepTutorial = c.step;
        pickInfoShown = c.pickInfo;
        // Shown again for every case, since the close-all of the previous one hid them.
        for (auto* m : {&pm_->modal_rewardBuilding, &pm_->modal_resultVIP, &pm_->modal_starBonus,
                        &pm_->modal_homestayBonus, &pm_->modal_aroundBonus})
            (*m)->SetActive(true);
        pm_->ActiveModalAlert(1);
        pm_->DeactiveAllModal();
        EXPECT_EQ(Shown(pm_->modal_rewardBuilding), c.rewardStays);
        EXPECT_FALSE(Shown(pm_->modal_alertMessage));
        EXPECT_FALSE(Shown(pm_->modal_resultVIP));
        EXPECT_FALSE(Shown(pm_->modal_starBonus));
        EXPECT_FALSE(Shown(pm_->modal_aroundBonus));
        EXPECT_TRUE(Shown(pm_->modal_homestayBonus));  // not the close-all's
        // The alert above had started its five-second hide. The close-all must cancel that too, or
        // it would fire later and hide a newer alert early.
        EXPECT_FALSE(pm_->IsInvoking());
    }
}

TEST_F(PopupManagerTest, CloseAllOnTheWorldMapHidesItsOwnPopupsButNotTheAirportHelp) {
    GameObject::Create("System_World")->AddComponent<System_World>();
    Build(scenes::PopupLayerKind::WorldMap);
    // In a village this step would keep the reward popup open, so seeing it closed below shows
    // that the map follows its own rule.
    gm_->stepTutorial = 10;  // the tutorial does not matter on the map
    for (auto* m : {&pm_->modal_rewardBuilding, &pm_->modal_weather, &pm_->modal_airportInfo})
        (*m)->SetActive(true);
    pm_->ActiveModalGrayWorldmap(0);
    pm_->DeactiveAllModal();
    EXPECT_FALSE(Shown(pm_->modal_grayWorldmap));
    EXPECT_FALSE(Shown(pm_->modal_rewardBuilding));
    EXPECT_FALSE(Shown(pm_->modal_weather));
    EXPECT_TRUE(Shown(pm_->modal_airportInfo));
}

TEST_F(PopupManagerTest, LayerStartsHiddenAndItsButtonsAreBoundByName) {
    Build(scenes::PopupLayerKind::Village);
    for (auto* m : {&pm_->modal_alertMessage, &pm_->modal_gray, &pm_->modal_aroundBonus, &pm_->modal_starBonus,
                    &pm_->modal_rewardBuilding, &pm_->modal_resultVIP, &pm_->modal_homestayBonus})
        EXPECT_FALSE(Shown(*m));
    // These two belong to the world map, so in a village layer the references stay empty instead
    // of pointing at hidden objects.
    EXPECT_FALSE(pm_->modal_grayWorldmap);
    EXPECT_FALSE(pm_->modal_weather);
    EXPECT_EQ(pm_->pos_targetObject.size(), 4u);
    // Gives the name of the first handler bound to the object itself, or to the named child when
    // one is given.
    auto handler = [](const engine::Ref<GameObject>& obj, const char* child) {
        GameObject* target = child ? obj->FindChild(child) : obj.get();
        return target->GetComponent<engine::Button>()->onClick.Bindings().at(0).handler;
    };
    EXPECT_EQ(handler(pm_->modal_gray, nullptr), "PopupManager::DeactiveModalGray");
    EXPECT_EQ(handler(pm_->modal_starBonus, nullptr), "PopupManager::DeactiveModalStarBonus");
    EXPECT_EQ(handler(pm_->modal_rewardBuilding, "Btn_Close"), "GameObject::SetActive");
    EXPECT_EQ(handler(pm_->rect_btnStarBonus, nullptr), "PopupManager::ActiveModalStarBonus");
    pm_->modal_rewardBuilding->SetActive(true);
    // The close button is bound directly to the popup's SetActive, so it works without going
    // through the manager.
    pm_->modal_rewardBuilding->FindChild("Btn_Close")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(Shown(pm_->modal_rewardBuilding));
}

}  // namespace

// A bubble opened or closed while the banner shows leaves the banner's own hide: the banner never
// stays over the screen for good.
TEST_F(PopupManagerTest, ABubbleOverTheBannerLeavesTheBannersHide) {
    Build(scenes::PopupLayerKind::WorldMap);
    // One round for each call that opens a bubble on the map. This is the reverse of the tooltip
    // test above: an alert cancels a tooltip's hide, but a bubble must not cancel the banner's.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        pm_->ActiveModalAlert(45);
        Seconds(1);
        if (k == 0) pm_->ActiveModalStarBonus();
        if (k == 1) pm_->ActiveModalAirportInfo();
        if (k == 2) pm_->ActiveModalGrayWorldmap(0);
        // With the second before the bubble this makes 4.9 s, and the next wait passes 5 s, so the
        // banner keeps the time of its own opening.
        Seconds(3.9f);
        EXPECT_TRUE(Shown(pm_->modal_alertMessage));
        Seconds(0.2f);
        EXPECT_FALSE(Shown(pm_->modal_alertMessage));
        // Clears the bubble and its pending hide, so the next round starts with nothing open.
        pm_->DeactiveAllModal();
    }
}
