// The world map's guide over the map as its builder makes it: the conflict gate, the lines by
// step, the pointers and the entry modal's codes, and the skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../core/StartupFixture.h"
#include "core/Button_DataConflict.h"
#include "core/GameManager.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/Text.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/RectLayout.h"
#include "missions/ToDoListManager.h"
#include "online/PlayVorelManager.h"
#include "tutorial/Tutorial_Worldmap.h"
#include "worldmap/System_World.h"

using engine::GameObject;

class TutorialWorldmapTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_TRUE(StartTitle());
    }
    // The map entered with `step` (and a pending conflict when asked); its guide.
    Tutorial_Worldmap* EnterMap(int step, bool conflict = false) {
        // Both values are set before the scene loads, because the guide decides as it starts
        // whether to speak, wait or stay away.
        gm_->stepTutorial = step;
        gm_->_dataConflict = conflict;
        engine_->LoadScene(2);
        Play(1.5);
        return Guide();
    }
    // Follows the world's instance to the holder object and its component, and gives null if a
    // link is missing. It is looked up anew on each call, since a tap can load another scene.
    static Tutorial_Worldmap* Guide() {
        auto* world = System_World::instance.get();
        auto* holder = world ? world->obj_TutorialManager.get() : nullptr;
        return holder ? holder->GetComponent<Tutorial_Worldmap>() : nullptr;
    }
    static std::string Line(Tutorial_Worldmap& t) {
        auto* box = t.DialogManager.get();
        // A closed or absent box gives an empty string, so comparing with "" is how the tests say
        // that no line is showing.
        if (!box || !box->IsOpen()) return "";
        return box->CurrentLineText();
    }
    static std::string Text(const std::string& term) { return engine::Localization::Current()->Translate(term); }
    // `lines` times: lets the line type out, then taps past it.
    void TapThrough(int lines) {
        for (int i = 0; i < lines; ++i) {
            Play(4);
            auto* t = Guide();
            // An ASSERT only leaves the function it is in and needs a void return type, so this
            // helper returns nothing and the calling test goes on after a failure here.
            ASSERT_TRUE(t && t->DialogManager);
            t->DialogManager->Tap();
        }
        Play(0.5);
    }
    static bool On(const engine::Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
};

TEST_F(TutorialWorldmapTest, APendingConflictHoldsTheGuideUntilTheLocalGameIsKept) {
    auto* t = EnterMap(1, true);
    ASSERT_TRUE(t);
    // One second more on top of the wait in EnterMap, so that a guide which is merely late is not
    // taken for one that is held back.
    Play(1);
    EXPECT_EQ(Line(*t), "");
    auto* backend = GameObject::Find("PlayVorelManager");
    ASSERT_TRUE(backend);
    auto* modal = backend->GetComponent<PlayVorelManager>()->modal_DataConflict.get();
    auto* answer = modal ? modal->GetComponent<Button_DataConflict>() : nullptr;
    ASSERT_TRUE(answer);
    // Answers the conflict by closing its modal. The guide has to notice without a reload, and its
    // first line must be up 0.2 seconds later.
    answer->DeactiveModalDataConflict();
    Play(0.2);
    EXPECT_EQ(Line(*t), Text("Tutorial/W001_01"));
}

TEST_F(TutorialWorldmapTest, StepOneGuidesToTheFirstVillageAndItsEntryModal) {
    auto* t = EnterMap(1);
    ASSERT_TRUE(t);
    EXPECT_TRUE(On(t->btn_skipTutorial));
    EXPECT_EQ(Line(*t), Text("Tutorial/W001_01"));
    TapThrough(1);
    EXPECT_EQ(Line(*t), Text("Tutorial/W001_07"));
    TapThrough(1);
    EXPECT_EQ(t->txt_missionText->text(), Text("Tutorial/Mission_GoVille"));
    EXPECT_TRUE(On(t->obj_screenBlack));
    EXPECT_FALSE(On(t->screen_black));  // nothing but the hole between the player and the village
    auto* village = t->target_object[0].get();
    ASSERT_TRUE(village);
    EXPECT_TRUE(village->activeSelf());
    EXPECT_EQ(t->obj_unmaskArea->GetComponent<engine::Unmask>()->target(), village);
    EXPECT_TRUE(On(t->obj_circlePointer));
    EXPECT_TRUE(On(t->obj_arrowPointer));
    // The entry modal: the arrow goes to its enter button, above it; closing brings it back.
    village->parent()->GetComponent<engine::Button>()->Click();
    Play(0.5);
    EXPECT_FALSE(On(t->obj_circlePointer));
    ASSERT_TRUE(On(t->obj_arrowPointer));
    auto* enter = t->target_object[7].get();
    ASSERT_TRUE(enter && enter->activeInHierarchy());
    const auto arrow = engine::CanvasRect(*t->obj_arrowPointer), button = engine::CanvasRect(*enter);
    // The rectangles are compared by their middle: an arrow at x 90 and 20 wide has its centre at
    // 100, which must lie within one unit of the button's centre.
    EXPECT_NEAR(arrow.x + arrow.width / 2, button.x + button.width / 2, 1);
    // In these coordinates y grows upwards, so a larger y than the button's middle puts the arrow
    // above it.
    EXPECT_GT(arrow.y, button.y + button.height / 2);
    auto* close = GameObject::Find("Canvas_WorldModals/Modal_VilleEnter/Btn_Close");
    ASSERT_TRUE(close);
    close->GetComponent<engine::Button>()->Click();
    Play(0.5);
    EXPECT_TRUE(On(t->obj_circlePointer));
    EXPECT_TRUE(On(t->obj_arrowPointer));
    EXPECT_EQ(gm_->stepTutorial, 1);  // the map's guide never moves the step but by the skip
}

TEST_F(TutorialWorldmapTest, MidTutorialTheGuideSendsThePlayerBackToTheFirstVillage) {
    // The two ends of the range and a step between them. 98 is the last step that gets this guide;
    // the next test shows that 99 has none.
    for (int step : {2, 30, 98}) {
        SCOPED_TRACE(step);
        auto* t = EnterMap(step);
        ASSERT_TRUE(t);
        EXPECT_EQ(Line(*t), Text("Tutorial/W002_01"));
        EXPECT_FALSE(t->target_object[0]->activeSelf());
        TapThrough(1);
        EXPECT_EQ(Line(*t), Text("Tutorial/W002_02"));
        TapThrough(1);
        EXPECT_EQ(gm_->stepTutorial, step);  // left to the village's own guide
        // The second tap starts the way to the village by itself, so the test just waits for the
        // load and then asks for the active scene.
        Play(4);
        EXPECT_EQ(ActiveSceneName(), "Ville001") << "village 1 loaded";
    }
}

TEST_F(TutorialWorldmapTest, NoGuideAfterTheTutorialAndNoCodeDoesAnything) {
    for (int step : {99, 100}) {
        SCOPED_TRACE(step);
        auto* t = EnterMap(step);
        ASSERT_TRUE(t);
        Play(1);
        EXPECT_EQ(Line(*t), "");
        // Zero requests means the guide was never asked to start, which says more than an empty
        // dialogue: a start that was asked for and then stopped would count.
        EXPECT_EQ(t->startRequests, 0);
        t->Flow_Action(1);
        t->Flow_Action(2);
        // The pointers can come with a delay, so half a second passes before they are checked as
        // hidden.
        Play(0.5);
        EXPECT_FALSE(On(t->obj_arrowPointer));
        EXPECT_FALSE(On(t->obj_circlePointer));
        if (step == 100) {
            EXPECT_FALSE(On(t->obj_tutorial));
        }
    }
}

TEST_F(TutorialWorldmapTest, TheSkipSetsThePurseToFourHundredAndEndsTheTutorial) {
    auto* t = EnterMap(5);
    ASSERT_TRUE(t);
    // A purse unlike the 400 that follows: adding would give 1400, while setting gives 400.
    gm_->totalGold = 1000;
    t->ActiveSkipModal();
    EXPECT_TRUE(On(t->modal_skipTutorial));
    EXPECT_FALSE(On(t->obj_printer));
    t->DeactiveSkipModal();  // cancel: nothing changes
    EXPECT_FALSE(On(t->modal_skipTutorial));
    EXPECT_TRUE(On(t->obj_printer));
    EXPECT_EQ(gm_->stepTutorial, 5);
    EXPECT_DOUBLE_EQ(gm_->totalGold, 1000);

    // Entering the map and cancelling may have been recorded already, so both lists are emptied
    // and what is found later belongs to the skip.
    analytics_->events.clear();
    attribution_->tokens.clear();
    t->ActiveSkipModal();
    t->SkipTutorial();
    EXPECT_EQ(gm_->stepTutorial, 100);
    EXPECT_DOUBLE_EQ(gm_->totalGold, 400);  // set, not added
    EXPECT_TRUE(prefs_->HasKey(ToDoListManager::kTimerKey)) << "the first missions";
    ASSERT_FALSE(attribution_->tokens.empty());
    EXPECT_EQ(attribution_->tokens.back(), "tusk01");
    // Searched by name because other events may be sent along with it; neither its place nor their
    // number matters.
    const auto skip = std::find_if(analytics_->events.begin(), analytics_->events.end(),
                                   [](const auto& e) { return e.name == "tutorial_skip"; });
    EXPECT_NE(skip, analytics_->events.end());
    Play(4);
    EXPECT_EQ(ActiveSceneName(), "WorldMap");
    // Fetched again through the instance, as the skip may have loaded the map anew and t would
    // then belong to the old one.
    auto* again = System_World::instance.get()->obj_TutorialManager->GetComponent<Tutorial_Worldmap>();
    EXPECT_FALSE(On(again->obj_tutorial));
}
