// The village tutorial's steps: the scene start and its resume by the saved step, the main path
// from the first hotel to the shop, the lessons of steps 17 to 28 and the completion.
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/save/Preferences.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/ScrollRect.h"
#include "missions/ToDoListManager.h"
#include "services/AttributionTokens.h"
#include "services/Firebase_Events.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/System_VilleU1.h"

namespace {

// Runs the tutorial's steps: Start prepares the overlay and hands the saved step to Resume, which
// restores the camera and marker and re-enters the matching step. A step method usually records
// its step through StepChange, then either speaks lines whose last callback calls ControlObject or
// calls it directly. The step value in GameManager is the state they share, and it decides where a
// restart continues. Complete sets it to 100, after which Start only hides the overlay.
void Set(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->SetActive(shown);
}

Firebase_Events* Events() { return Firebase_Events::Find(); }

}  // namespace

// Without a GameManager the step counts as 100, so the village opens as if the tutorial were over.
// Otherwise everything is put into a known state before Resume, because the resumed step switches
// on only what it needs.
void Tutorial_Ville::Start() {
    auto* gm = GameManager::instance.get();
    Set(obj_arrowPointer_ToDo, false);
    const int step = gm ? gm->stepTutorial : 100;
    if (step > 98) {
        Set(obj_tutorial, false);
        Set(obj_itemGuide, false);
        return;
    }
    CameraBlock();
    // Must come before Resume, whose camera moves would otherwise be remembered as the scene's own
    // view.
    RememberCamera();
    Set(obj_tutorial, true);
    for (const auto* obj : {&image_missionType[1], &obj_circlePointer, &obj_arrowPointer, &obj_arrowPointer_hori,
                            &obj_rerollGuide, &obj_buyBldGuide, &obj_closePickboxGuide, &obj_tileBuildGuide,
                            &obj_goWorldmapGuide, &obj_tileEmptyUI, &obj_unmaskArea, &FX_Particle})
        Set(*obj, false);
    Set(obj_screenBlack, true);
    Set(obj_dialogAsset, true);
    // The layer is switched on but its frame and icons are hidden right after, so a step can open
    // a guide without caring about the layer.
    Set(obj_itemGuide, true);
    CloseItemGuide();
    if (auto* box = DialogManager.get()) {
        auto* prefs = engine::Preferences::Current();
        // Set before Resume starts the first dialogue, so that its lines already use the
        // language's speed.
        box->characterDelay = TypingDelay(prefs ? prefs->GetInt("Config_Language", 0) : 0);
    }
    if (step >= 2) Circle(500);
    Resume(step);
}

// Several saved values share one entry, because a guidance cut off halfway has to be started again
// from its beginning. The camera jumps instead of gliding, as the moves of the earlier steps did
// not run in this session. For example, a saved 4 puts the camera at -11.4, marks tile 6 and
// enters Tutorial_Step05, which records 5.
void Tutorial_Ville::Resume(int saved) {
    auto* ville = System_VilleU1::instance.get();
    // The marker over a tile with the round hole on it, grown to `size`.
    auto markAndGrow = [this](int tile, float xOffset, float size) {
        MarkerHeight(120);
        MarkTile(tile, xOffset);
        Set(obj_unmaskArea, true);
        MarkerTween(size);
    };
    switch (saved) {
    case 1: Tutorial_Step01(); break;
    case 2: Tutorial_Step02(); break;
    case 3:
        CameraTo(-11.4f, false);
        Tutorial_Step03();
        break;
    case 4:
        CameraTo(-11.4f, false);
        markAndGrow(6, 0, 550);
        Tutorial_Step05();
        break;
    case 5:
    case 6:
        CameraTo(-11.4f, false);
        if (saved == 5) Tutorial_Step05();
        else Tutorial_Step06();
        break;
    case 7:
        CameraTo(-13.9f, false);
        Tutorial_Step07();
        break;
    case 8:
        CameraTo(-12.9f, false);
        markAndGrow(5, 1.25f, 650);
        Tutorial_Step09();
        break;
    case 9:
        CameraTo(-12.9f, false);
        Tutorial_Step09();
        break;
    case 10:
    case 11:
        CameraTo(-12.9f, false);
        // A saved 11 goes back to 10: the building has to be guided again before the lines of step
        // 11.
        Tutorial_Step10();
        break;
    case 12:
        CameraHigh(false);
        Tutorial_Step12();
        break;
    case 13:
    case 14:
    case 15:
        CameraHigh(false);
        // Tutorial_Step13 records 14, so 13, 14 and 15 all continue as 14.
        Tutorial_Step13();
        break;
    case 16:
    case 17:
    // A save at 16 or 17 goes straight to the closing lines, like one at 30.
    case 30: Tutorial_Step22(); break;
    case 18:
        Set(obj_dialogAsset, false);
        CameraTo(-8.7f, false);
        // No step method stands for 18; the guidance sets the step itself. The dialogue window is
        // hidden since no line is spoken.
        ControlObject("V_017");
        break;
    case 19:
    case 20:
        Set(obj_dialogAsset, true);
        CameraTo(-9.5f, false);
        markAndGrow(7, -1.25f, 650);
        Tutorial_Step17();
        break;
    case 21:
        Set(obj_dialogAsset, false);
        CameraTo(-9.5f, false);
        Flow_Action(21);
        break;
    case 22:
        CameraTo(-9.5f, false);
        // V_019 sets the marker's size but not its height, so the height is given here. Step 27
        // needs the same for V_022.
        MarkerHeight(120);
        Tutorial_Step18();
        break;
    case 23:
    case 28:
        Set(obj_dialogAsset, false);
        CameraTo(-11.4f, false);
        // Rebuilds the upgrade guidance by hand, with the marker at 400 where V_019 uses 500.
        // There is no StepChange, so the step stays 23 or 28.
        ShowBanner("Tutorial/Mission_Upgrade");
        HoleImage(false);
        Set(obj_circlePointer, false);
        Set(obj_arrowPointer, false);
        MarkerHeight(120);
        MarkerSize(400);
        MarkTile(6);
        Later("ShowUI_V021", 0.1f);
        break;
    case 24:
        CameraTo(-11.4f, false);
        Tutorial_Step19();
        break;
    case 25:
        Set(obj_dialogAsset, false);
        CameraTo(-11.4f, false);
        // The pick modal is opened before the guidance puts its hole over a button. The step is
        // already 25, so V_021 does not give its gold again.
        if (ville) ville->ActivePickModal();
        ControlObject("V_021");
        break;
    case 26:
        Set(obj_dialogAsset, false);
        CameraTo(-11.4f, false);
        if (ville) {
            // The offers are refreshed before the modal that shows them is opened.
            ville->RefreshPickbox();
            ville->ActivePickModal();
        }
        Flow_Action(28);
        break;
    case 27:
        CameraTo(-11.4f, false);
        MarkerHeight(120);
        Tutorial_Step21();
        break;
    default:
        engine::Log::Warn("tutorial: saved step {} has no place to resume; the village waits", saved);
        break;
    }
}

// ---- Main path

void Tutorial_Ville::Tutorial_Step01() {
    StepChange(1, false);  // the first-play value: nothing to save
    // The hand is on for the opening line and switched off by that line's callback;
    // Tutorial_Step11 works the same way.
    ControlHand("Enable");
    Say({{"Tutorial/V001_01", [this] { ControlHand("Disable"); }},
         {"Tutorial/V001_05", [this] { ControlObject("V_001"); }}});
    SizeDialogWindow(120);
}

void Tutorial_Ville::Tutorial_Step02() {
    StepChange(2);
    // Opened before the dialogue and closed by V_002, which the line leads to.
    Step02_ItemGuide1();
    Say({{"Tutorial/V002_03", [this] { ControlObject("V_002"); }}});
    SizeDialogWindow(220);
}

void Tutorial_Ville::Tutorial_Step03() {
    StepChange(3);
    // Nothing is spoken at this step, so the guidance follows the step change directly. Steps 6,
    // 7, 10, 12 and 27 do the same.
    ControlObject("V_003");
}

void Tutorial_Ville::Tutorial_Step05() {
    StepChange(5);
    // Takes the marker left by the finished building down to size 0 before the guide speaks.
    MarkerTween(0);
    Say({{"Tutorial/V005_02", [this] { Step05_ItemGuide1(); }},
         {"Tutorial/V005_04", [this] { ControlObject("V_005"); }}});
}

void Tutorial_Ville::Tutorial_Step06() {
    StepChange(6);
    ControlObject("V_006");
}

void Tutorial_Ville::Tutorial_Step07() {
    StepChange(7);
    ControlObject("V_007");
}

void Tutorial_Ville::Tutorial_Step09() {
    StepChange(9);
    MarkerTween(0);
    Say({{"Tutorial/V009_02", nullptr}, {"Tutorial/V009_03", [this] { ControlObject("V_009"); }}});
}

void Tutorial_Ville::Tutorial_Step10() {
    StepChange(10);
    ControlObject("V_010");
}

void Tutorial_Ville::Tutorial_Step11() {
    StepChange(11);
    ControlHand("Enable");
    Say({{"Tutorial/V011_02", [this] { ControlHand("Disable"); }},
         {"Tutorial/V011_04", [this] { ControlObject("V_011"); }}});
}

void Tutorial_Ville::Tutorial_Step12() {
    StepChange(12);
    ControlObject("V_012");
}

void Tutorial_Ville::Tutorial_Step13() {
    // Records 14, not 13. The level event is passed as `more`, so it goes out after the step
    // event.
    StepChange(14, true, false, [] {
        if (auto* events = Events()) events->Event_Tutorial_Level2Reached();
    });
    Set(obj_dialogAsset, true);
    Say({{"Tutorial/V013_01", [this] { Step13_ItemGuide1(); }},
         {"Tutorial/V013_02", [this] { CloseItemGuide(); }},
         {"Tutorial/V013_03", [this] { ControlObject("V_013"); }}});
}

void Tutorial_Ville::Tutorial_Step22() {
    // Saved as 30 before the last line, so quitting during it brings the line back at the next
    // start. Only Complete, reached through V_023, ends the tutorial.
    StepChange(30, true, false, [] { AttributionTokens::kVillageTutorialEnd.Track(); });
    Set(obj_dialogAsset, true);
    Say({{"Tutorial/V022_03", [this] { ControlObject("V_023"); }}});
}

// ---- Lessons of steps 17 to 28

void Tutorial_Ville::Tutorial_Step16() {
    auto* gm = GameManager::instance.get();
    // Leaves a finished tutorial alone: going on would set the step from 100 back to 17 and bring
    // the overlay up again.
    if (!gm || gm->stepTutorial > 98) return;
    // From here the method's number and the recorded step part: 16 records 17, 17 records 19, 18
    // records 22, 19 records 24 and 21 records 27.
    StepChange(17);
    Set(obj_tutorial, true);
    Set(obj_screenBlack, true);
    Set(obj_dialogAsset, true);
    Say({{"Tutorial/V016_02", [this] { ControlObject("V_016"); }}});
}

void Tutorial_Ville::Tutorial_Step17() {
    StepChange(19);
    MarkerTween(0);
    Step17_ItemGuide1();
    Say({{"Tutorial/V017_02", nullptr},
         {"Tutorial/V017_03", nullptr},
         {"Tutorial/V017_04", [this] { ControlObject("V_018"); }}});
}

void Tutorial_Ville::Tutorial_Step18() {
    StepChange(22, true, false, [] {
        if (auto* events = Events()) events->Event_Tutorial_BldgDemolish();
    });
    Step18_ItemGuide1();
    Say({{"Tutorial/V018_02", nullptr}, {"Tutorial/V018_04", [this] { ControlObject("V_019"); }}});
    CloseItemGuide();  // none stays at step 22
}

void Tutorial_Ville::Tutorial_Step19() {
    StepChange(24, true, false, [] {
        if (auto* events = Events()) events->Event_Tutorial_BldgUpgrade();
    });
    Say({{"Tutorial/V019_02", nullptr}, {"Tutorial/V019_04", [this] { ControlObject("V_020"); }}});
}

void Tutorial_Ville::Tutorial_Step20() {
    // No StepChange here: V_021 compares the step with 24 for its gift and then moves it to 25
    // itself.
    ControlHand("Enable");
    ControlObject("V_021");
}

void Tutorial_Ville::Tutorial_Step21() {
    StepChange(27);
    ControlObject("V_022");
}

// ---- Completion

void Tutorial_Ville::Complete() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    // Written directly and not through StepChange, so no step event goes out for 100. Any value
    // above 98 makes the next Start stop early.
    gm->stepTutorial = 100;
    // The pick box leaves its fixed offers only now that the step is 100.
    if (auto* time = TimeManager::instance.get()) time->ResetPickTimer();
    auto* ville = System_VilleU1::instance.get();
    if (ville) ville->RefreshPickbox();
    // Saved after the timer reset and the refresh, so the saved game has the finished step
    // together with the new offers.
    gm->SaveData();

    CameraFree();
    for (const auto* obj : {&obj_tutorial, &obj_circlePointer, &obj_arrowPointer, &obj_arrowPointer_hori,
                            &obj_tileEmptyUI, &obj_unmaskArea, &obj_screenBlack, &obj_dialogAsset})
        Set(*obj, false);
    if (auto* box = DialogManager.get()) box->Close();
    // Undoes OpenInventory, which switched the list's scrolling off.
    if (auto* view = obj_invenScrollView.get())
        if (auto* scroll = view->GetComponent<engine::ScrollRect>()) scroll->SetEnabled(true);
    if (ville) Set(ville->alarmIcon_menuPhotomode, true);

    if (auto* todo = ToDoListManager::instance.get()) {
        todo->SetStartTodo();
        todo->CheckNewIconStatus();
    }
    CreateBuildAbleTile();
    if (auto* events = Events()) events->Event_TutorialComplete();
}

// ---- Gold lessons' entry points

void Tutorial_Ville::CountGold() {
    // The flag starts false, so gold collected outside a gold lesson leaves the count at 0.
    if (!countGoldStatus) return;
    ++count_earnGold;
}

void Tutorial_Ville::EarnGold() {
    // Reports the amount and changes neither it nor the flag.
    if (!countGoldStatus) return;
    engine::Log::Info("tutorial: {} gold collected in the lesson", amount_earnGold);
}
