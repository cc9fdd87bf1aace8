#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class DialogueBox;
}

// The world map's share of the guided start. At step 1 the guide greets the player and points at
// the first village; at steps 2 to 98 she says two lines and takes the player back to the first
// village, where the village tutorial goes on. A skip ends the whole tutorial with a fixed purse.
// Its objects are set by the map's scene.
class Tutorial_Worldmap : public engine::Component {
public:
    static constexpr int kTargets = 8;
    static constexpr double kSkipGold = 400;

    engine::Ref<engine::DialogueBox> DialogManager;
    std::string character_guide = "Vera";
    engine::Ref<engine::GameObject> obj_tutorial;        // the overlay above the map's modals
    engine::Ref<engine::GameObject> obj_tutorialUnder;   // the dark screen's layer, under the modals
    engine::Ref<engine::GameObject> obj_dialogAsset;
    engine::Ref<engine::GameObject> obj_hand;
    engine::Ref<engine::GameObject> obj_screenBlack;
    engine::Ref<engine::GameObject> obj_unmaskArea;  // Image + Unmask
    engine::Ref<engine::GameObject> obj_circlePointer;
    engine::Ref<engine::GameObject> obj_arrowPointer;
    engine::Ref<engine::GameObject> obj_mainCamera;
    // [0] what the go-to-village guidance points at, [1]..[6] hidden during the tutorial,
    // [7] what the arrow moves to once the village's entry modal is open.
    std::vector<engine::Ref<engine::GameObject>> target_object;
    engine::Ref<engine::GameObject> modal_mission;
    engine::Ref<engine::Text> txt_missionText;
    engine::Ref<engine::GameObject> obj_printer;  // the dialogue's text, hidden under the skip modal
    engine::Ref<engine::GameObject> btn_skipTutorial;
    engine::Ref<engine::GameObject> modal_skipTutorial;
    engine::Ref<engine::GameObject> screen_black;  // the skip modal's backdrop, also behind the dialogue
    engine::Ref<engine::GameObject> UI_sideLeft;
    engine::Ref<engine::GameObject> obj_itemGuide;
    // Puts the shop's rare-box price labels back (the shop is kept across scenes); set by the scene.
    std::function<void()> resetShopLabels;

    int startRequests = 0;  // Tutorial_Step00 calls that got past the conflict gate

    void Awake() override;
    void Start() override;
    // The tutorial ended while the map is up (the skip's reload aside: a restored game, say): the
    // overlay goes with it.
    void Update() override;

    void Tutorial_Step00();
    void Tutorial_Step01();
    void Tutorial_Step02();
    void ControlObject(const std::string& id);
    void ControlHand(const std::string& what);
    void ShowUI_W001();
    void ShowUI_W002();
    // 1: the first village's entry modal opened; 2: it closed again.
    void Flow_Action(int num);
    void CloseMission();

    void ActiveSkipModal();
    void DeactiveSkipModal();
    void SkipTutorial();

private:
    void Say(std::vector<std::pair<std::string, std::function<void()>>> lines);
    void ShowBanner(const std::string& term);
    void ArrowAt(int target, float dx, float dy);
    void PointersOff();
};
