// The spot buttons over the map: the able icon by each spot's condition, the locked look and the
// unlock-level modal, the tap's guards, the frame sizes and the label following its spot.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SpotsFixture.h"
#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"
#include "village_features/SpecialBldTapPoints.h"
#include "worldmap/SpotButton.h"
#include "worldmap/SpotPosition.h"

namespace {

class SpotButtonTest : public SpotsFixture {
protected:
    SpotButton* Button(size_t index) {
        // A slot of the list can be empty, and then there is no button to return.
        auto* obj = world->btn_spotUI[index].get();
        return obj ? obj->GetComponent<SpotButton>() : nullptr;
    }
    bool Able(size_t index) {
        auto* b = Button(index);
        // The icons are worked out again from the present game data before they are read, so a
        // test may change the data and ask at once. Exactly one of the two icons must show; the
        // index has to be one that holds a button.
        b->IconStatus();
        EXPECT_NE(b->icon_spotStatus->activeSelf(), b->icon_spotStatusAble->activeSelf());
        return b->icon_spotStatusAble->activeSelf();
    }
};

TEST_F(SpotButtonTest, EachSpotsIconIsAbleByItsOwnCondition) {
    OpenMap();
    gm_->totalLevel = 10;
    // The prices are copied here so that the cases can capture plain numbers. Index 0 is the price
    // at level 1 and index 99 the price at level 100.
    const double price1 = world->world_Recycle_upgradeCost[0], price100 = world->world_Recycle_upgradeCost[99];
    struct Case {
        const char* what;
        size_t button;
        std::function<void(GameManager&)> set;
        bool able;
    };
    // The cases run in this order on the same data and build on each other. The two at level 100
    // do not set the garbage and rely on the 0 left by the cases before them; with garbage and a
    // charge the button would be able whatever the gold.
    const Case cases[] = {
        {"farm with a harvest", 0, [](GameManager& g) { g.spotFarm_count = 1; }, true},
        {"farm empty", 0, [](GameManager& g) { g.spotFarm_count = 0; }, false},
        {"quarry with a charge", 1, [](GameManager& g) { g.spotLava_count = 5; }, true},
        {"quarry empty", 1, [](GameManager& g) { g.spotLava_count = 0; }, false},
        {"garbage and a charge", 2, [](GameManager& g) { g.totalGarbage = 1, g.spotRecycle_count = 1, g.totalGold = 0; }, true},
        {"garbage, no charge, poor", 2, [](GameManager& g) { g.totalGarbage = 50, g.spotRecycle_count = 0, g.totalGold = 0; }, false},
        {"no garbage, the price", 2,
         [=](GameManager& g) { g.totalGarbage = 0, g.spotRecycle_count = 5, g.spotRecycle_level = 1, g.totalGold = price1; }, true},
        {"no garbage, a gold short", 2,
         [=](GameManager& g) { g.totalGarbage = 0, g.spotRecycle_level = 1, g.totalGold = price1 - 1; }, false},
        // At the top level the current level's price still decides.
        {"level 100, its price", 2, [=](GameManager& g) { g.spotRecycle_level = 100, g.totalGold = price100; }, true},
        {"level 100, short", 2, [=](GameManager& g) { g.spotRecycle_level = 100, g.totalGold = price100 - 1; }, false},
    };
    for (const Case& c : cases) {
        // The data is changed in place, and the button is asked right after, without opening the
        // map again.
        c.set(*gm_);
        EXPECT_EQ(Able(c.button), c.able) << c.what;
    }
}

// At island level 1 the farm, which needs 2, and the recycling, which needs 3, are locked, while
// the quarry needs 1 and is open. A tap on a locked spot must lead to the unlock modal with that
// spot's level and leave the spot's own modal closed.
TEST_F(SpotButtonTest, ALockedButtonShowsItsLockAndItsTapTellsTheLevel) {
    gm_->totalLevel = 1;
    gm_->SaveData();
    OpenMap();
    Modal_UnlockInfo* info = unlockInfo->GetComponent<Modal_UnlockInfo>();
    struct Case {
        size_t button;
        int level;        // its unlock level
        bool lockedAtOne;
    };
    for (const Case& c : {Case{0, 2, true}, Case{1, 1, false}, Case{2, 3, true}}) {
        SCOPED_TRACE(c.button);
        SpotButton* b = Button(c.button);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->unlockLevel, c.level);
        EXPECT_EQ(b->icon_spotLocker->activeSelf(), c.lockedAtOne);
        EXPECT_EQ(b->obj_textSpotName->activeSelf(), !c.lockedAtOne);
        const engine::Vec2 frame = b->image_frame->transform.sizeDelta;
        if (c.lockedAtOne) {
            EXPECT_EQ(frame, (engine::Vec2{180, 80}));
            // A locked button hides both status icons. They are two separate objects, so showing
            // the lock is not enough to cover them.
            EXPECT_FALSE(b->icon_spotStatus->activeSelf() || b->icon_spotStatusAble->activeSelf());
        } else {
            // An open button's frame follows its name: the width of the text plus 130. The locked
            // one has the fixed size of 180 by 80, as its name is hidden.
            EXPECT_FLOAT_EQ(frame.x, b->txt_spotName->PreferredWidth() + 130);
            EXPECT_FLOAT_EQ(frame.y, 80);
        }
        // The pause is longer than the 0.15 seconds in which a second tap is ignored, so the tap
        // of this round is not lost to the one before.
        Play(0.2);
        ClickOn(world->btn_spotUI[c.button]);
        if (c.lockedAtOne) {
            EXPECT_TRUE(info->modal_unlockInfo->activeSelf());
            EXPECT_EQ(TextOf(info->txt_unlockLevel), std::to_string(c.level));
            EXPECT_FALSE(world->isSpotFarmActive || world->isSpotRecycleActive);
            // The unlock modal has to be closed again, since a modal left open would block the
            // next spot's tap. The flag checked at the end of the round shows that nothing stayed
            // open.
            info->DeactiveUnlockInfoModal();
        } else {
            EXPECT_TRUE(world->isSpotLavaActive);
            Play(0.2);
            world->DeactiveModalLava();
        }
        EXPECT_FALSE(gm_->_depth1);
    }
    // The island level rises: the status checks unlock the farm.
    gm_->totalLevel = 2;
    // The new level is picked up by this call on the map already open. Level 2 frees the farm,
    // which then shows its able icon, and leaves the recycling locked until 3.
    world->UnlockNewSpot();
    EXPECT_FALSE(Button(0)->icon_spotLocker->activeSelf());
    EXPECT_TRUE(Button(0)->icon_spotStatusAble->activeSelf());
    EXPECT_TRUE(Button(2)->icon_spotLocker->activeSelf());
}

// Level 5 unlocks the three spots used here, so a tap that does nothing is stopped by a guard and
// not by a lock.
TEST_F(SpotButtonTest, ATapInsideTheGuardOrOverAnOpenModalDoesNothing) {
    gm_->totalLevel = 5;
    OpenMap();
    Play(0.2);
    ClickOn(world->btn_spotUI[0]);
    ASSERT_TRUE(world->isSpotFarmActive);
    // Within 0.15 s of it, and later over the open farm: the quarry does not open.
    ClickOn(world->btn_spotUI[1]);
    EXPECT_FALSE(world->isSpotLavaActive);
    Play(0.2);
    // By now the time guard has run out, so what stops this tap is the open farm modal alone.
    ClickOn(world->btn_spotUI[1]);
    EXPECT_FALSE(world->isSpotLavaActive);
    EXPECT_TRUE(world->isSpotFarmActive);
    Play(0.2);
    world->DeactiveModalFarm();
    ASSERT_FALSE(world->isSpotFarmActive);
    Play(0.2);
    // With the farm closed and the guard over, the same kind of tap opens a spot again, so the
    // refusals above did not leave the map stuck.
    ClickOn(world->btn_spotUI[2]);
    EXPECT_TRUE(world->isSpotRecycleActive);
    EXPECT_TRUE(world->modal_spotRecycle->activeSelf());
}

TEST_F(SpotButtonTest, TheLabelStaysAtItsSpotsScreenPointPlusItsOffset) {
    auto* cameraObj = engine::GameObject::Create("Main Camera");
    // The tag is what makes this the main camera. It is set before the map opens, so the labels
    // have it from the start.
    cameraObj->SetTag("MainCamera");
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    cameraObj->transform.localPosition = {0, 60, -60};
    cameraObj->transform.localEulerAngles = {45, 0, 0};
    OpenMap();
    auto* label = world->btn_spotUI[0].get();
    auto* follow = label->GetComponent<SpotPosition>();
    ASSERT_TRUE(follow && follow->spotObject);
    const engine::Vec3 start = follow->spotObject->WorldPosition();
    // The label keeps the spot's world position as it was at the start, and from then on works
    // from that copy.
    EXPECT_EQ(follow->thisPos, start);
    // The expectation is worked out anew at each call from the camera's present place and the
    // spot's first position. Dividing by the canvas scale turns screen pixels into canvas units,
    // and the label's offsets are added after that, so they do not change with the screen size.
    auto expected = [&] {
        const engine::Vec3 p = camera->WorldToScreenPoint(start);
        const float k = engine::CanvasScaleOf(*label);
        return engine::Vec2{p.x / k + follow->xPos, p.y / k + follow->yPos};
    };
    Play(0.1);
    EXPECT_EQ(label->transform.anchoredPosition, expected());
    // It follows the camera, not a later move of the spot.
    cameraObj->transform.localPosition = {5, 60, -60};
    // The spot moves together with the camera. A label that read the spot's position each frame
    // would now land elsewhere than expected.
    follow->spotObject->transform.localPosition = {0, 0, 0};
    Play(0.1);
    EXPECT_EQ(label->transform.anchoredPosition, expected());
}

}  // namespace

namespace {

// The walk goes through an object and its children at all depths and collects the texts that have
// a term. Numbers and other texts without one are passed over. Hidden children are visited too, so
// closed groups of a modal are measured as well.
void Captions(engine::GameObject& obj, std::vector<engine::Text*>& out) {
    if (auto* t = obj.GetComponent<engine::Text>(); t && t->HasTerm()) out.push_back(t);
    for (int i = 0; i < obj.ChildCount(); ++i) Captions(*obj.GetChild(i), out);
}

TEST_F(SpotButtonTest, EveryCaptionOfTheSpotsFitsItsBoxInEveryLanguage) {
    gm_->totalLevel = 13;
    OpenMap();
    world->ActiveModalRuin(1);  // the day text takes its term
    // The labels are fitted to their boxes before anything is measured, so the checks below see
    // the sizes after fitting.
    for (const char* canvas : {"Canvas", "Canvas_WorldModals"})
        scenes::FitButtonAndTitleLabels(*engine::GameObject::Find(canvas));
    std::vector<engine::Text*> captions;
    for (auto* modal : {world->modal_spotFarm.get(), world->modal_spotLava.get(), world->modal_spotRecycle.get(),
                        world->modal_cleanUpViaMati.get(), world->modal_spotNewHarbor.get(),
                        world->modal_spotLighthouse.get(), world->modal_CallCruise.get(), world->modal_spotRuin.get()})
        Captions(*modal, captions);
    // An empty list would let the loops below pass without measuring anything, so a minimum number
    // of captions is required first.
    ASSERT_GT(captions.size(), 20u);
    for (int language = 1; language <= engine::Localization::kLanguageCount; ++language) {
        ASSERT_TRUE(localization_.SetLanguage(language));
        for (auto* t : captions) {
            const std::string& name = t->gameObject().name();
            // A text that equals its term has no entry in this language.
            EXPECT_NE(t->text(), t->term()) << name << " " << language;
            // The spot descriptions size their box to themselves when the modal opens.
            if (name == "Txt_Desc" && t->gameObject().parent() != world->modal_cleanUpViaMati.get() &&
                t->gameObject().parent() != world->modal_CallCruise.get())
                continue;
            const auto box = t->gameObject().transform.sizeDelta;
            // A wrapping text may be wider than its box on one line, so its width is given a very
            // large allowance. The height check then decides whether its lines fit.
            EXPECT_LE(t->PreferredWidth(), box.x + (t->wrap ? 1e6f : 0)) << name << " " << language << " " << t->text();
            EXPECT_LE(t->PreferredHeight(), box.y) << name << " " << language << " " << t->text();
        }
        // A name's frame is 130 wider than the name, so the name keeps its size.
        for (size_t b : {0u, 1u, 2u, 3u, 4u, 6u, 7u, 8u}) {
            // Index 5 is left out of the list. The status check sizes the frame for the name in
            // the new language, and the short play lets the layout settle before the rectangles
            // are read.
            SpotButton* spot = Button(b);
            spot->SpotStatusCheck();
            Play(0.05);
            // Both rectangles are taken in canvas units, so the edges of the name and of its frame
            // can be compared directly although they are separate objects.
            const engine::Rect frame = engine::CanvasRect(*spot->image_frame);
            const engine::Rect name = engine::CanvasRect(spot->txt_spotName->gameObject());
            // Half a unit is allowed for rounding between the laid-out width and the measured one.
            EXPECT_GE(name.width + 0.5f, spot->txt_spotName->PreferredWidth()) << b << " " << language;
            EXPECT_GE(name.x, frame.x) << b << " " << language;
            // The name, left-aligned in its box, ends inside the frame.
            EXPECT_LE(name.x + spot->txt_spotName->PreferredWidth(), frame.x + frame.width) << b << " " << language;
            EXPECT_FLOAT_EQ(frame.width, spot->txt_spotName->PreferredWidth() + 130) << b << " " << language;
        }
    }
}

TEST_F(SpotButtonTest, TheMissionShortcutsOpenTheirSpots) {
    gm_->totalLevel = 1;  // the quarry's mission is made at any level, and its shortcut opens it
    OpenMap();
    // Each kind's flag and closer, read through the hub in hand.
    struct Case {
        int kind;
        // Flag and closer take the map as an argument instead of holding on to one, because a
        // shortcut may put another map in place. A reference taken before the call could point to
        // one that is gone.
        bool& (*open)(System_World&);
        void (*close)(System_World&);
    };
    // Kinds 25 and 29 both lead to the recycling modal: one mission counts disposals and the other
    // follows the facility's level.
    const Case cases[] = {
        {23, [](System_World& w) -> bool& { return w.isSpotFarmActive; }, [](System_World& w) { w.DeactiveModalFarm(); }},
        {24, [](System_World& w) -> bool& { return w.isSpotLavaActive; }, [](System_World& w) { w.DeactiveModalLava(); }},
        {25, [](System_World& w) -> bool& { return w.isSpotRecycleActive; },
         [](System_World& w) { w.DeactiveModalRecycle(); }},
        {29, [](System_World& w) -> bool& { return w.isSpotRecycleActive; },
         [](System_World& w) { w.DeactiveModalRecycle(); }},
        {26, [](System_World& w) -> bool& { return w.isSpotLighthouseActive; },
         [](System_World& w) { w.DeactiveModalLighthouse(); }},
        {28, [](System_World& w) -> bool& { return w.isSpotRuinActive; }, [](System_World& w) { w.DeactiveModalRuin(); }},
        {30, [](System_World& w) -> bool& { return w.isSpotNewHarborActive; },
         [](System_World& w) { w.DeactiveModalNewHarbor(); }},
    };
    for (const Case& c : cases) {
        todo->ShortCut(c.kind);
        // The map is looked at again after each shortcut and must exist before its flags are read.
        ASSERT_TRUE(world) << c.kind;
        EXPECT_TRUE(c.open(*world)) << c.kind;
        // The pause lets the tap guard run out; without it the close could be ignored and the next
        // shortcut would meet an open modal.
        Play(0.2);
        c.close(*world);
        EXPECT_FALSE(c.open(*world)) << c.kind;
    }
}

}  // namespace

namespace {

TEST_F(SpotButtonTest, HarvestsDisposalsAndUpgradesAdvanceTheirMissions) {
    gm_->totalLevel = 5;
    OpenMap();
    for (int kind : {23, 24, 25, 29}) {
        // Adding a mission reads the kind and its text from these two fields, so both are set
        // before the call.
        todo->pickNumIndex = kind;
        todo->todo_dataString = kind == 29 ? "0,2,0" : "0,5,0";
        todo->Add_ToDoList();
        ASSERT_TRUE(todo->dickList_ToDoData.contains(kind)) << kind;
    }
    // Lava at zero, garbage in the store and plenty of gold keep the four actions below from being
    // refused, since a refusal does not advance a mission.
    gm_->totalLava = 0;
    gm_->totalGarbage = 100;
    gm_->totalGold = 1e9;
    world->GainFarmGold();
    world->GainLavaStone();
    world->RecycleGarbage();
    world->UpgradeRecyleFacility();
    // These kinds count actions, so one of each brings the last number to 1. Kind 29 takes the
    // level reached instead: a single upgrade from level 1 gives 2, not 1.
    for (int kind : {23, 24, 25}) EXPECT_EQ(todo->dickList_ToDoData.at(kind), "0,5,1") << kind;
    EXPECT_EQ(todo->dickList_ToDoData.at(29), "0,2,2");  // level 2 reached
    // A refusal advances nothing.
    gm_->spotFarm_count = 0;
    world->GainFarmGold();
    EXPECT_EQ(todo->dickList_ToDoData.at(23), "0,5,1");
}

}  // namespace
