// The village tutorial in village 1's scene as the game builds it: flow codes, the resume by the
// saved step, the step change's reports and the completion.
#include <gtest/gtest.h>

#include <sstream>

#include "../RecordingAnalytics.h"
#include "../village/VillageFixture.h"
#include "buildings/UI_TileGuide.h"
#include "core/PopupManager.h"
#include "engine/core/CameraGestures.h"
#include "engine/core/CameraRig.h"
#include "engine/save/Preferences.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/Unmask.h"
#include "missions/ToDoListManager.h"
#include "platform/RecordingOfferWall.h"
#include "services/Firebase_Events.h"
#include "engine/ui/Button.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ShopScreen.h"
#include "shop/Menu_Shop.h"
#include "shop/ShopManager.h"
#include "shop/Shop_PopupManager.h"
#include "tutorial/Tutorial_Shop.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/List_TilesVilleU1.h"

namespace {

// What the tutorial reported, in order, with the step the save on disk held at that moment.
struct Report {
    std::string what;
    // Minus one when there is no save yet or it has no rows, as SavedStep returns.
    int savedStep;
};
// Both globals are filled in SetUp. The doubles below check gReports first, so while it is null
// they still forward each call but log nothing and never touch gSavedStep.
std::vector<Report>* gReports = nullptr;
int (*gSavedStep)() = nullptr;

// Reads the step back from the stored game data, not from the running game manager, so a test can
// tell a step that was saved from one that only changed in memory.
int SavedStep() {
    const auto rows = DataManager::ReadStoreValue<std::vector<std::string>>(DataManager::kGamedataKey,
                                                                           DataManager::kGamedataFile);
    if (!rows || rows->empty()) return -1;
    std::stringstream row((*rows)[0]);
    std::string field;
    // The loop reads fields 0 to 5 and keeps the last, so the step is the sixth comma-separated
    // field of the first row: "a,b,c,d,e,14,f" gives 14. If the save's field order changes, this
    // index must change with it, or stoi throws on text or returns some other number.
    for (int i = 0; i <= 5 && std::getline(row, field, ','); ++i) {
    }
    return std::stoi(field);
}

// Logs the variable and the step on disk, then hands the call to the recording wall, so
// userVariables() still works in the tests.
class LoggingWall : public platform::RecordingOfferWall {
public:
    using RecordingOfferWall::RecordingOfferWall;
    void SetUserVariable(const std::string& name, UserValue value) override {
        // The value is a variant. Text is logged as it is and any other type as "?", so a cohort
        // sent as a number shows up as "cohort 1=?" and fails the comparison.
        const auto* text = std::get_if<std::string>(&value);
        // The save is read during the call itself. That is what lets a test tell a report sent
        // before the save from one sent after it.
        if (gReports) gReports->push_back({"cohort " + name + "=" + (text ? *text : "?"), gSavedStep()});
        RecordingOfferWall::SetUserVariable(name, std::move(value));
    }
};

class LoggingAnalytics : public RecordingAnalytics {
public:
    // Both overloads are overridden, since overriding one alone would hide the other by name and
    // let its events pass unlogged. For events with parameters only the name goes into the log.
    void LogEvent(const std::string& name) override {
        if (gReports) gReports->push_back({name, gSavedStep()});
        RecordingAnalytics::LogEvent(name);
    }
    void LogEvent(const std::string& name, const std::vector<Param>& params) override {
        if (gReports) gReports->push_back({name, gSavedStep()});
        RecordingAnalytics::LogEvent(name, params);
    }
};

// A null reference counts as not shown, so a test may pass optional objects without checking them
// first.
bool On(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeInHierarchy(); }

}  // namespace

class TutorialVilleTest : public VillageSceneFixture {
protected:
    void SetUp() override {
        // The base goes first: the lines below replace services in platform_ and add a component
        // to gm_, both of which it provides.
        VillageSceneFixture::SetUp();
        gReports = &reports_;
        gSavedStep = &SavedStep;
        platform_.analytics = std::make_unique<LoggingAnalytics>();
        platform_.offerWall = std::make_unique<LoggingWall>(engine_->dispatcher());
        gm_->gameObject().AddComponent<Firebase_Events>();
        // The game manager's own object carries the Firebase_Events component, so the reference
        // points back at that object and no separate one is built.
        gm_->obj_FirebaseEvent = &gm_->gameObject();
    }
    void TearDown() override {
        // Cleared before the base tears down, so that nothing reported while the scene and
        // services go away is logged or reads the save.
        gReports = nullptr;
        VillageSceneFixture::TearDown();
    }
    // Village 1 with `step` saved, started; its tutorial.
    Tutorial_Ville* Start(int step) {
        // The step is set in memory and written to disk before the scene loads, so both agree when
        // the tutorial picks its resume point. A test that wants them to differ changes
        // gm_->stepTutorial after Start.
        gm_->stepTutorial = step;
        gm_->SaveData();
        LoadVillageScene(1);
        // Taken anew after each load. A test that calls Start again must use these members, not a
        // pointer it copied before the call.
        t = Tutorial_Ville::instance.get();
        v = System_VilleU1::instance.get();
        return t;
    }
    // Thirty frames to the second, plus one because the cast drops the fraction: Play(3) runs 91
    // frames and Play(0.5f) 16.
    void Play(float seconds) { Frames(static_cast<int>(seconds * 30) + 1); }
    void TapDialogue(int lines) {
        for (int i = 0; i < lines; ++i) {
            Play(3);  // typed out whole
            t->DialogManager->Tap();
        }
    }
    // Tiles are numbered from 1 while the list starts at 0, so tile 6 is entry 5. Passing 0 would
    // read before the start of the list.
    engine::Vec3 TilePos(int tile) const { return List_TilesVilleU1::instance->tile_VilleU1[tile - 1]->WorldPosition(); }
    // The object the cut-out in the dark mask is set on. It can be read while the mask is hidden,
    // so tests check separately that the mask is active.
    engine::GameObject* HoleTarget() const { return t->obj_unmaskArea->GetComponent<engine::Unmask>()->target(); }
    std::string Line() const { return t->DialogManager->CurrentLineText(); }
    std::string Text(const char* term) { return localization_.Translate(term); }
    bool AlertShown() const {
        // Before the first Start there is no village, and the answer is then false.
        auto* popups = v ? v->obj_popupManager->GetComponent<PopupManager>() : nullptr;
        return popups && On(popups->modal_alertMessage);
    }

    std::vector<Report> reports_;
    Tutorial_Ville* t = nullptr;
    System_VilleU1* v = nullptr;
};

TEST_F(TutorialVilleTest, FlowCodesThatMustDoNothing) {
    Start(100);
    ASSERT_TRUE(t);
    EXPECT_FALSE(On(t->obj_tutorial));
    // At step 100 every code, 0 included; off their own steps 20, 24, 25 and 26.
    const struct {
        // Code 15 is missing from the step 100 row. It is tried at step 50 instead, together with
        // 30 and -1.
        int step;
        std::vector<int> codes;
    } cases[] = {
        {100, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
        {19, {20, 24, 25, 26}},
        {21, {20, 24, 25, 26}},
        {23, {24, 25, 26}},
        {28, {24, 25, 26}},
        {50, {15, 30, -1}},
    };
    for (const auto& c : cases) {
        for (int code : c.codes) {
            SCOPED_TRACE("step " + std::to_string(c.step) + " code " + std::to_string(code));
            // Set in memory without reloading, so every case runs in the one scene loaded above.
            // That is why the objects are reset before each code.
            gm_->stepTutorial = c.step;
            for (auto* obj : {&t->obj_unmaskArea, &t->obj_arrowPointer, &t->obj_circlePointer, &t->modal_mission})
                (*obj)->SetActive(false);
            // A marker position. If a code moves the arrow without showing it, the comparison with
            // (11, 22) below still catches it.
            t->obj_arrowPointer->transform.anchoredPosition = {11, 22};
            const float gold = static_cast<float>(gm_->totalGold);
            t->Flow_Action(code);
            EXPECT_EQ(gm_->stepTutorial, c.step);
            // No frames are played between the call and the checks, so a delayed action would not
            // have shown its effect yet. Asking for pending calls catches it here.
            EXPECT_FALSE(t->IsInvoking());
            EXPECT_FALSE(AlertShown());
            EXPECT_FALSE(On(t->obj_unmaskArea) || On(t->obj_arrowPointer) || On(t->modal_mission));
            EXPECT_EQ(t->obj_arrowPointer->transform.anchoredPosition, (engine::Vec2{11, 22}));
            EXPECT_FLOAT_EQ(static_cast<float>(gm_->totalGold), gold);
            EXPECT_FALSE(v->isPickBoxOpen);
        }
    }
}

// Runs codes 0, 1 and 3 in one scene and sets the step by hand before each, so the outcome depends
// on the step and not on how the player got there.
TEST_F(TutorialVilleTest, PickBoxCodesFollowTheStep) {
    Start(100);
    gm_->stepTutorial = 50;
    t->Flow_Action(0);
    EXPECT_TRUE(AlertShown());

    // Code 1: the card pointer only up to step 23, and at 24 the buying lesson instead.
    const struct {
        // One row per step: whether the pointer appears, and which object the hole must then be
        // on. The null targets are never compared, because the target is checked only where
        // pointer is true.
        int step;
        bool pointer;
        engine::GameObject* target;
    } cards[] = {
        {2, true, t->target_object[1].get()},  {5, true, t->target_object[5].get()},
        {9, true, t->target_object[6].get()},  {12, true, t->target_object[0].get()},
        {25, false, nullptr},                  {40, false, nullptr},
    };
    for (const auto& c : cards) {
        SCOPED_TRACE("code 1 at step " + std::to_string(c.step));
        gm_->stepTutorial = c.step;
        // The hole, the arrow and the frame sprite get known values first, so that a change can be
        // seen. The step 12 row expects the seeded target and the seeded (7, 7) again: there the
        // pointer is shown but the arrow is not moved.
        t->obj_unmaskArea->GetComponent<engine::Unmask>()->SetTarget(t->target_object[0].get());
        t->obj_arrowPointer->transform.anchoredPosition = {7, 7};
        t->obj_unmaskArea->GetComponent<engine::Image>()->sprite = "atlas_global/Frame_PickButton";
        t->Flow_Action(1);
        // Code 1 hides the mask and the circle at once and brings the mask back only after a
        // delay. It is therefore checked twice, right after the call and again 0.7 seconds later.
        EXPECT_FALSE(t->obj_unmaskArea->activeSelf());
        EXPECT_FALSE(t->obj_circlePointer->activeSelf());
        EXPECT_EQ(t->obj_circlePointer->transform.sizeDelta, (engine::Vec2{500, 500}));
        Play(0.7f);
        EXPECT_EQ(t->obj_unmaskArea->activeSelf(), c.pointer);
        if (c.pointer) {
            EXPECT_EQ(HoleTarget(), c.target);
        }
        // The sprite started as the pick button's frame, so finding the card window's frame proves
        // the delayed part ran. At steps 25 and 40 it must not have run.
        EXPECT_EQ(t->obj_unmaskArea->GetComponent<engine::Image>()->sprite == "atlas_global/Frame_CardWindow", c.pointer);
        if (c.step == 12) {
            EXPECT_EQ(t->obj_arrowPointer->transform.anchoredPosition, (engine::Vec2{7, 7}));
        }
        // Hidden again so that the next row does not start with this row's mask on screen.
        t->obj_unmaskArea->SetActive(false);
    }
    gm_->stepTutorial = 24;
    const double gold = gm_->totalGold;
    t->Flow_Action(1);
    EXPECT_EQ(gm_->stepTutorial, 25);  // the lesson's guidance ran
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + 200);
    EXPECT_EQ(HoleTarget(), t->target_object[12].get());
    // Long enough for the card pointer's delay to pass. Had code 1 also scheduled it at step 24,
    // the hole would have left target 12 by now.
    Play(0.7f);
    EXPECT_EQ(HoleTarget(), t->target_object[12].get());  // no card pointer after it

    // Code 3 off its steps closes the pick box and shows the dialogue, nothing more.
    gm_->stepTutorial = 7;
    // The pick box has to be open and the dialogue hidden before code 3, otherwise the checks
    // after it would hold without the code doing anything.
    v->ActivePickModal();
    Play(0.5f);
    ASSERT_TRUE(v->isPickBoxOpen);
    t->obj_dialogAsset->SetActive(false);
    t->Flow_Action(3);
    EXPECT_FALSE(v->isPickBoxOpen);
    EXPECT_TRUE(t->obj_dialogAsset->activeSelf());
    EXPECT_TRUE(t->obj_screenBlack->activeSelf());
    EXPECT_EQ(gm_->stepTutorial, 7);
}

// Saves a step, loads the village and checks where the tutorial picks up. Several steps do not
// resume as saved: 4 becomes 5, 8 becomes 9, 15 goes back to 14, and 16 and 17 jump to 30.
TEST_F(TutorialVilleTest, TheSceneResumesAtTheSavedStep) {
    const auto cameraX = [] { return engine::GameObject::Find("Main Camera")->transform.localPosition.x; };
    // A village with the tutorial over gives the reference view: the camera's x and the x it looks
    // at. The later steps are compared with these two values.
    Start(100);
    const float freeX = cameraX();
    const float lookX = engine::CameraRig::For(*engine::GameObject::Find("Main Camera")).target.x;

    Start(1);
    EXPECT_EQ(gm_->stepTutorial, 1);
    EXPECT_EQ(Line(), Text("Tutorial/V001_01"));
    EXPECT_FLOAT_EQ(cameraX(), freeX);
    EXPECT_TRUE(On(t->obj_hand));
    // Dragging is off while the guide talks. The completion test checks that the gesture comes
    // back at the end.
    EXPECT_FALSE(engine::GameObject::Find("Main Camera")->GetComponent<engine::DragGesture>()->enabled());

    Start(4);
    EXPECT_EQ(gm_->stepTutorial, 5);
    EXPECT_EQ(SavedStep(), 5);
    // The camera must shift by the distance from the old look point to the tile, which keeps its
    // angle. With the camera at 10 looking at 2 and the tile at 5, it ends at 10 + 5 - 2 = 13.
    EXPECT_NEAR(cameraX(), freeX + TilePos(6).x - lookX, 1e-3f) << "the view centred on tile 6";
    EXPECT_TRUE(On(t->obj_tileEmptyUI));
    EXPECT_EQ(t->obj_tileEmptyUI->GetComponent<UI_TileGuide>()->tilePos, TilePos(6));
    EXPECT_EQ(HoleTarget(), t->obj_tileEmptyUI.get());

    Start(8);
    EXPECT_EQ(gm_->stepTutorial, 9);
    engine::Vec3 beside = TilePos(5);
    // At this step the marker stands 1.25 units along x from tile 5 and not on the tile, so the
    // offset is added to the tile's own position before comparing.
    beside.x += 1.25f;
    EXPECT_EQ(t->obj_tileEmptyUI->GetComponent<UI_TileGuide>()->tilePos, beside);
    EXPECT_EQ(Line(), Text("Tutorial/V009_02"));

    Start(15);
    // Step 15 belongs to the shop's guide, so a village loaded at 15 returns to 14 and its lines,
    // from which the shop button can be pressed again.
    EXPECT_EQ(gm_->stepTutorial, 14);
    EXPECT_EQ(Line(), Text("Tutorial/V013_01"));

    // Opening the free box saves 16, so a player who quits inside the shop after that lands here:
    // the rest is passed over and the last line is shown.
    for (int saved : {16, 17}) {
        Start(saved);
        EXPECT_EQ(gm_->stepTutorial, 30);
        EXPECT_EQ(Line(), Text("Tutorial/V022_03"));
    }

    Start(26);
    EXPECT_TRUE(v->isPickBoxOpen);
    EXPECT_EQ(gm_->stepTutorial, 26);
    // The pick box is open at once, but the pointer on the card comes with a delay, so the hole is
    // checked only after this wait.
    Play(0.8f);
    EXPECT_EQ(HoleTarget(), t->target_object[5].get());
    EXPECT_TRUE(On(t->obj_arrowPointer));

    // The demolition lesson's pointer makes step 20 without saving it: a restart is at 19 again.
    Start(19);
    EXPECT_EQ(gm_->stepTutorial, 19);
    TapDialogue(3);
    Play(0.2f);
    EXPECT_EQ(gm_->stepTutorial, 20);
    EXPECT_EQ(SavedStep(), 19);
    // Reads the save back into the game manager, which drops the 20 held in memory. Without it the
    // reload would start from 20 and prove nothing about a restart.
    LoadSavedGame(*gm_);
    LoadVillageScene(1);
    EXPECT_EQ(gm_->stepTutorial, 19);
    // The scene was loaded directly and not through Start, so t still points at the tutorial of
    // the scene before; the instance is read instead.
    EXPECT_EQ(Tutorial_Ville::instance->DialogManager->CurrentLineText(), Text("Tutorial/V017_02"));
}

TEST_F(TutorialVilleTest, AStepChangeReportsOnceInOrder) {
    Start(12);
    // A step operation saves last; the change inside a flow code saves first.
    reports_.clear();
    t->Tutorial_Step13();
    std::vector<std::string> what;
    for (const auto& r : reports_) what.push_back(r.what);
    // Tutorial_Step13 takes the step from 12 to 14. The cohort goes out under the name "1" with
    // the new step as its value, then the two events follow in this order.
    EXPECT_EQ(what, (std::vector<std::string>{"cohort 1=14", "tutorial_step", "tutorial_Tova_Lv2"}));
    for (const auto& r : reports_) EXPECT_EQ(r.savedStep, 12) << r.what;
    EXPECT_EQ(SavedStep(), 14);

    // Only the memory goes back to 12; the disk still holds 14 from the call above. Reading 13 at
    // the first report therefore proves that the flow code saved before it reported.
    gm_->stepTutorial = 12;
    reports_.clear();
    t->Flow_Action(13);
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_EQ(reports_[0].what, "cohort 1=13");
    EXPECT_EQ(reports_[1].what, "tutorial_step");
    EXPECT_EQ(reports_[0].savedStep, 13);

    // The village's own level-up cohort keeps its form: the level names the variable.
    auto* wall = static_cast<platform::RecordingOfferWall*>(platform_.offerWall.get());
    // The tutorial's cohort must not come through under a name of its own.
    EXPECT_FALSE(wall->userVariables().contains("TutorialStep"));
}

TEST_F(TutorialVilleTest, TheGuideTypesSlowerInLanguagesWithDenseScripts) {
    const struct {
        int language;  // 0: unset
        float delay;
    } cases[] = {{2, 0.025f}, {7, 0.025f}, {9, 0.025f}, {10, 0.025f}, {1, 0.015f}, {11, 0.015f}, {0, 0.015f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The setting has to be in place before Start, since the delay is checked on the scene
        // that Start loads. For the unset case the key is deleted, as otherwise the 11 from the
        // row before would still be there.
        if (c.language) prefs_->SetInt("Config_Language", c.language);
        else prefs_->DeleteKey("Config_Language");
        Start(1);
        EXPECT_FLOAT_EQ(t->DialogManager->characterDelay, c.delay);
    }
}

TEST_F(TutorialVilleTest, TheLessonGoldComesOnlyAtStepTwentyFour) {
    // At 24 the call gives 200 gold and moves the step to 25. At 25 it gives nothing and the step
    // stays, so repeating it cannot pay twice.
    for (int step : {24, 25}) {
        SCOPED_TRACE(step);
        Start(100);
        // Set after a start at 100, so no lesson has begun by itself and the gold read next is the
        // amount before ControlObject.
        gm_->stepTutorial = step;
        const double gold = gm_->totalGold;
        t->ControlObject("V_021");
        EXPECT_DOUBLE_EQ(gm_->totalGold, gold + (step == 24 ? 200 : 0));
        EXPECT_EQ(gm_->stepTutorial, 25);
    }
}

TEST_F(TutorialVilleTest, TheLastDialogueCompletesTheTutorial) {
    Start(30);
    ASSERT_EQ(Line(), Text("Tutorial/V022_03"));
    // The mission list must be empty first. Finding it filled after the last tap then shows that
    // the completion created the missions.
    ASSERT_TRUE(ToDoListManager::instance->dickList_ToDoData.empty());
    v->AddPickToInven(12);  // a copy to place: the markers, not the buy bubble
    TapDialogue(1);
    EXPECT_EQ(gm_->stepTutorial, 100);
    EXPECT_EQ(SavedStep(), 100);
    EXPECT_FALSE(On(t->obj_tutorial));
    EXPECT_FALSE(ToDoListManager::instance->dickList_ToDoData.empty());
    // An ordinary pick box: not the tutorial's three fixed offers.
    EXPECT_NE((std::vector<int>{v->pickNum[0], v->pickNum[1], v->pickNum[2]}), (std::vector<int>{12, 35, 144}));
    auto* camera = engine::GameObject::Find("Main Camera");
    EXPECT_TRUE(camera->GetComponent<engine::DragGesture>()->enabled());
    EXPECT_TRUE(camera->GetComponent<engine::PitchYawGesture>()->enabled());
    EXPECT_TRUE(camera->GetComponent<engine::PinchZoomGesture>()->enabled());
    if (v->alarmIcon_menuPhotomode) {  // the photo mode's badge, where the scene has one
        EXPECT_TRUE(v->alarmIcon_menuPhotomode->activeSelf());
    }
    EXPECT_TRUE(t->guideTileBuildOn);
    // The markers come up after a delay. How many there are depends on the tiles, so the test asks
    // just for more than none.
    Play(1.2f);
    int shown = 0;
    for (auto& marker : t->obj_TileSelectGroup) shown += On(marker) ? 1 : 0;
    EXPECT_GT(shown, 0);
}

// The shop button at step 14 opens the shop with its guide (step 15); a tap on its dimmer is
// refused with toast 13, and closing the shop leads on to the village guide's last line and the
// end, never leaving a new player under the dark screen.
TEST_F(TutorialVilleTest, TheShopButtonAtStepFourteenOpensTheShopAndClosingItLeadsOnToTheEnd) {
    // The shop is loaded alongside and kept for the run before Start loads the village, so its
    // manager is there when the village's button is clicked.
    engine_->RegisterScene("Scene_Multi", 6, [](engine::Scene& s) {
        scenes::BuildShopScene(s);
        scenes::KeepForTheRun(s);
    });
    engine_->LoadScene("Scene_Multi", engine::LoadMode::Additive);
    Frames(2);
    Start(14);
    // The three lines of step 14 have to be tapped away before the shop button is pressed.
    TapDialogue(3);
    auto* button = engine::GameObject::Find("Canvas/Btn_MenuShop")->GetComponent<engine::Button>();
    ASSERT_TRUE(button);
    button->Click();
    auto* shop = ShopManager::instance.get();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->isShopActive);
    EXPECT_EQ(gm_->stepTutorial, 15);
    EXPECT_EQ(SavedStep(), 14);  // 15 is never saved: a restart opens the shop's guide again
    auto* guide = shop->obj_tutorialShop->GetComponent<Tutorial_Shop>();
    EXPECT_TRUE(On(guide->obj_tutorial));
    EXPECT_TRUE(On(guide->obj_rareBoxPriceFree));
    EXPECT_FALSE(On(guide->obj_rareBoxPrice));
    Play(6);
    guide->DialogManager->Tap();
    EXPECT_FALSE(guide->DialogManager->IsOpen());
    Play(0.5);
    // The free gift: the hole over the rare box's lit face.
    EXPECT_EQ(guide->obj_unmaskArea->GetComponent<engine::Unmask>()->target(), guide->target_object[1].get());
    EXPECT_TRUE(On(guide->target_object[1]));
    EXPECT_FALSE(On(guide->target_object[0]));
    EXPECT_TRUE(On(guide->obj_arrowPointer));
    EXPECT_EQ(guide->txt_missionText->term(), "Tutorial/Mission_FreeGift");
    // The dimmer refuses.
    guide->obj_screenBlack->GetComponent<engine::Button>()->Click();
    auto* toasts = shop->obj_alertManager->GetComponent<Shop_PopupManager>();
    EXPECT_EQ(toasts->toast.text->term(), "Alert/StepTutorialLimit");
    EXPECT_TRUE(toasts->toast.modal->activeSelf());

    // The card: its modal (code 1), the hole over its window; the box opened there (code 3).
    gm_->_tempMultiSwitch = false;
    shop->card_rareBox->GetComponent<engine::Button>()->Click();
    Play(0.5);
    EXPECT_TRUE(On(shop->modal_rareBox));
    EXPECT_EQ(guide->obj_unmaskArea->GetComponent<engine::Unmask>()->target(), guide->target_object[2].get());
    EXPECT_TRUE(On(guide->obj_rareBoxModalPriceFree));
    const size_t before = v->DATAS_Inventory.size();
    gm_->_tempMultiSwitch = false;
    shop->modal_rareBox->FindChild("Btn_Open")->GetComponent<engine::Button>()->Click();
    // Opening the box is the point of no return: 16 is saved at once, and a village loaded at 16
    // goes to the last line and does not offer the gift again.
    EXPECT_EQ(gm_->stepTutorial, 16);
    EXPECT_EQ(SavedStep(), 16);
    EXPECT_TRUE(On(shop->screen_randomBox));
    // Inventory keys are one above the numbers in the pick list, so a pick of 11 is looked up as
    // key 12.
    for (int pick : ShopManager::kTutorialRarePicks) EXPECT_TRUE(v->DATAS_Inventory.contains(pick + 1)) << pick;
    // Not a strict increase, because a pick the player already has need not add an entry.
    EXPECT_GE(v->DATAS_Inventory.size(), before);
    // The box screen closed (code 4): three lines, then the close button.
    gm_->_tempMultiSwitch = false;
    shop->screen_randomBox->FindChild("Btn_Close")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(guide->DialogManager->CurrentLineText(), Text("Tutorial/S002_01"));
    for (int i = 0; i < 3; ++i) {
        Play(6);
        guide->DialogManager->Tap();
    }
    EXPECT_FALSE(guide->DialogManager->IsOpen());
    EXPECT_EQ(guide->obj_unmaskArea->GetComponent<engine::Unmask>()->target(), guide->target_object[4].get());
    EXPECT_TRUE(On(guide->FX_closeBtnFocus));
    EXPECT_TRUE(On(guide->obj_arrowPointer_hori));

    gm_->_tempMultiSwitch = false;
    // The click goes to the very object under the hole, so the way out that the guide points at is
    // also shown to work.
    guide->target_object[4]->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(shop->isShopActive);
    EXPECT_FALSE(On(guide->obj_tutorial));
    EXPECT_TRUE(On(guide->obj_rareBoxPrice));  // prices back, the step being 30
    EXPECT_FALSE(On(guide->obj_rareBoxPriceFree));
    EXPECT_EQ(gm_->stepTutorial, 30);
    EXPECT_EQ(SavedStep(), 30);
    ASSERT_EQ(Line(), Text("Tutorial/V022_03"));
    TapDialogue(1);
    EXPECT_EQ(gm_->stepTutorial, 100);
    EXPECT_FALSE(On(t->obj_tutorial));
    // Past the tutorial the button opens the shop without its guide.
    Play(1);
    button->Click();
    EXPECT_TRUE(shop->isShopActive);
    EXPECT_EQ(gm_->stepTutorial, 100);
    EXPECT_FALSE(On(guide->obj_tutorial));
}

TEST_F(TutorialVilleTest, EveryLineAndBannerFitsItsBoxInEveryLanguage) {
    Start(1);
    const char* lines[] = {"V001_01", "V001_05", "V002_03", "V005_02", "V005_04", "V009_02", "V009_03",
                           "V011_02", "V011_04", "V013_01", "V013_02", "V013_03", "V016_02", "V017_02",
                           "V017_03", "V017_04", "V018_02", "V018_04", "V019_02", "V019_04", "V022_03"};
    const char* banners[] = {"Mission_BuyHotel",        "Mission_BuildHotel",    "Mission_BuildComplete",
                             "Mission_BuyRestaurant",   "Mission_BuildRestaurant", "Mission_BuildBuilding",
                             "Mission_DestroyBuilding", "Mission_Upgrade",       "Mission_BuyVillaIrias"};
    auto* box = t->DialogManager.get();
    auto* banner = t->txt_missionText.get();
    // Read once before any text is set, so that every language is measured against the same box.
    const engine::Vec2 bannerBox = banner->gameObject().transform.sizeDelta;
    for (int lang = 1; lang <= engine::Localization::kLanguageCount; ++lang) {
        ASSERT_TRUE(localization_.SetLanguage(lang));
        for (const char* line : lines) {
            const std::string term = std::string("Tutorial/") + line;
            SCOPED_TRACE(term + " in language " + std::to_string(lang));
            ASSERT_TRUE(localization_.HasTerm(term));
            // An empty text would fit any box, so a missing translation has to fail here and not
            // pass as a good fit.
            ASSERT_FALSE(localization_.GetIn(term, lang).empty());
            box->Show({{localization_.Translate(term), "Vera", nullptr, true}});
            // The width is fixed at 900 and the height left at 0, because the check asks for the
            // height the wrapped text wants at that width.
            box->SetTextAreaSize({900, 0});
            // Within the taller window (420 units) with its margins.
            EXPECT_LE(box->PreferredTextHeight(), 300.0f);
        }
        for (const char* name : banners) {
            const std::string term = std::string("Tutorial/") + name;
            SCOPED_TRACE(term + " in language " + std::to_string(lang));
            ASSERT_FALSE(localization_.GetIn(term, lang).empty());
            banner->SetTerm(term);
            EXPECT_TRUE(engine::LayoutFits(banner->Layout(), bannerBox.x, bannerBox.y));
        }
        for (const char* term : {"UI/Currency_Worker", "UI/Currency_Lava", "UI/Title_RatioFoods", "UI/Title_RatioBeauty"}) {
            SCOPED_TRACE(std::string(term) + " in language " + std::to_string(lang));
            ASSERT_FALSE(localization_.GetIn(term, lang).empty());
            t->txt_itemGuide->SetTerm(term);
            // The frame grows with the label; it must stay on the screen.
            EXPECT_LE(t->txt_itemGuide->PreferredWidth() + 200, 1080.0f);
        }
    }
    localization_.SetLanguage(1);
}

TEST_F(TutorialVilleTest, TheLessonsRunFromStepSixteenToTheEnd) {
    // The lessons as their senders drive them: each row is what the player does (a flow code, or
    // 0 for the guide's lines tapped through) and the step saved after it.
    Start(14);
    TapDialogue(3);
    Play(0.2f);
    const double gold = gm_->totalGold;
    // Called directly in place of the visit to the shop. It saves 17, from which the rows below go
    // on in the same scene.
    t->Tutorial_Step16();
    EXPECT_EQ(SavedStep(), 17);
    struct Row {
        int code;  // -n: tap through n lines
        // The two differ only on the three rows at step 20, which is held in memory while the disk
        // keeps 19. Code 21 brings them together again.
        int step, saved;
    };
    const Row rows[] = {
        {-1, 17, 17}, {16, 17, 17}, {17, 17, 17}, {6, 18, 18},   // build on tile 7
        {18, 19, 19}, {-3, 20, 19}, {19, 20, 19}, {20, 20, 19},  // its pointer: 20, not saved
        {21, 21, 21}, {22, 22, 22}, {-2, 22, 22},                // demolished
        {23, 22, 22}, {24, 22, 22}, {25, 22, 22}, {26, 23, 23}, {27, 24, 24}, {-2, 24, 24},  // upgraded
        {1, 25, 25},  {28, 26, 26}, {2, 26, 26},  {3, 27, 27},                               // bought
        {23, 27, 27}, {24, 27, 27}, {25, 27, 27}, {26, 28, 28}, {29, 30, 30}, {-1, 100, 100},
    };
    // The rows depend on each other and must stay in order. Codes 23 to 26 appear twice and act by
    // the step: the first time 26 leads from 22 to 23, the second time from 27 to 28.
    for (const auto& r : rows) {
        SCOPED_TRACE("code " + std::to_string(r.code) + " to step " + std::to_string(r.step));
        if (r.code < 0) TapDialogue(-r.code);
        else t->Flow_Action(r.code);
        Play(0.8f);
        EXPECT_EQ(gm_->stepTutorial, r.step);
        EXPECT_EQ(SavedStep(), r.saved);
    }
    // Over the whole run the gold is paid once, by code 1 at step 24.
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + 200);
    EXPECT_FALSE(On(t->obj_tutorial));
}

// Only a shop opened at exactly step 14 starts the shop's guide; no code does anything after the
// tutorial (no toast either); the cloud restore's hook puts the prices back.
TEST_F(TutorialVilleTest, TheShopGuideStartsOnlyAtStepFourteenAndItsCodesStopAfterTheTutorial) {
    engine_->RegisterScene("Scene_Multi", 6, [](engine::Scene& s) {
        scenes::BuildShopScene(s);
        scenes::KeepForTheRun(s);
    });
    engine_->LoadScene("Scene_Multi", engine::LoadMode::Additive);
    Frames(2);
    Start(100);
    auto* shop = ShopManager::instance.get();
    ASSERT_TRUE(shop);
    auto* guide = shop->obj_tutorialShop->GetComponent<Tutorial_Shop>();
    auto* menu = engine::GameObject::Find("Canvas/Btn_MenuShop")->GetComponent<Menu_Shop>();
    ASSERT_TRUE(menu);
    struct Case {
        // The step is set in memory before the shop is opened; the other fields are what must be
        // true after opening and after closing.
        int step;
        bool guided, cardShown;
        int afterClose;  // 15 is the shop guide's own step: its close hands back to the village guide
    };
    // Step 14 comes last because its guide starts and its shop is left open. That leaves the step
    // at 15 with the free prices showing, which the InitShopUI check after the loop needs.
    for (const Case c : {Case{13, false, true, 13}, Case{15, false, true, 30}, Case{100, false, false, 100},
                         Case{14, true, true, 15}}) {
        SCOPED_TRACE(c.step);
        gm_->stepTutorial = c.step;
        gm_->_tempMultiSwitch = gm_->_depth1 = false;
        menu->OpenShop();
        EXPECT_TRUE(shop->isShopActive);
        EXPECT_EQ(On(guide->obj_tutorial), c.guided);
        EXPECT_EQ(gm_->stepTutorial, c.guided ? 15 : c.step);
        EXPECT_EQ(On(shop->card_rareBox), c.cardShown);
        // The free price depends on the step alone and not on the guide: it shows at 13, 14 and 15
        // and is gone at 100.
        EXPECT_EQ(On(guide->obj_rareBoxPriceFree), c.step <= 98);
        gm_->_tempMultiSwitch = false;
        if (!c.guided) shop->CloseShop();
        EXPECT_EQ(gm_->stepTutorial, c.afterClose);
    }
    // The cloud copy taken mid-guide: the prices come back first.
    guide->InitShopUI();
    EXPECT_TRUE(On(guide->obj_rareBoxPrice));
    EXPECT_FALSE(On(guide->obj_rareBoxPriceFree));
    // After the tutorial every code is nothing, the refusal's toast included.
    gm_->stepTutorial = 100;
    auto* toasts = shop->obj_alertManager->GetComponent<Shop_PopupManager>();
    // The toast is hidden by hand first, so that finding it hidden after the six codes means none
    // of them raised it.
    toasts->toast.modal->SetActive(false);
    for (int code = 0; code <= 5; ++code) guide->Flow_Action(code);
    EXPECT_FALSE(toasts->toast.modal->activeSelf());
    EXPECT_EQ(gm_->stepTutorial, 100);
}

TEST_F(TutorialVilleTest, TheShopAndMapGuidesLinesFitTheirBoxInEveryLanguage) {
    Start(1);
    // The shop's and the map's texts are measured in the village guide's dialogue box and banner,
    // with the same width and height limits as the village lines.
    auto* box = t->DialogManager.get();
    const char* lines[] = {"S001_04", "S002_01", "S002_02", "S002_03", "W001_01", "W001_07", "W002_01", "W002_02"};
    auto* banner = t->txt_missionText.get();
    const engine::Vec2 bannerBox = banner->gameObject().transform.sizeDelta;
    for (int lang = 1; lang <= engine::Localization::kLanguageCount; ++lang) {
        ASSERT_TRUE(localization_.SetLanguage(lang));
        for (const char* line : lines) {
            const std::string term = std::string("Tutorial/") + line;
            SCOPED_TRACE(term + " in language " + std::to_string(lang));
            ASSERT_FALSE(localization_.GetIn(term, lang).empty());
            box->Show({{localization_.Translate(term), "Vera", nullptr, true}});
            box->SetTextAreaSize({900, 0});
            EXPECT_LE(box->PreferredTextHeight(), 300.0f);
        }
        for (const char* name : {"Tutorial/Mission_GoVille", "Tutorial/Mission_FreeGift"}) {
            SCOPED_TRACE(std::string(name) + " in language " + std::to_string(lang));
            ASSERT_FALSE(localization_.GetIn(name, lang).empty());
            banner->SetTerm(name);
            EXPECT_TRUE(engine::LayoutFits(banner->Layout(), bannerBox.x, bannerBox.y));
        }
    }
    localization_.SetLanguage(1);
}
