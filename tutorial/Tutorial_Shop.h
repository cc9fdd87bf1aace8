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

// The shop's share of the guided start. Opened at step 14: the guide's line, then the free rare
// box (step 15, not saved); the box opened (step 16, saved) and its screen closed, three lines and
// the close button; closing the shop hands back to the village guide's last line. While the step
// is 98 or less the rare box is labelled free. What the player does comes back as a flow code.
class Tutorial_Shop : public engine::Component {
public:
    static constexpr int kStep = 15;
    static constexpr int kBoxOpenedStep = 16;
    static constexpr int kTargets = 5;

    engine::Ref<engine::DialogueBox> DialogManager;
    std::string character_guide = "Vera";
    engine::Ref<engine::GameObject> obj_tutorial;     // root of the overlay
    engine::Ref<engine::GameObject> obj_dialogAsset;
    engine::Ref<engine::GameObject> obj_screenBlack;  // the dimmer (refuses taps: code 0)
    engine::Ref<engine::GameObject> obj_unmaskArea;   // the hole over what to tap (Image + Unmask)
    engine::Ref<engine::GameObject> obj_hand;
    engine::Ref<engine::GameObject> obj_circlePointer, obj_arrowPointer, obj_arrowPointer_hori;
    engine::Ref<engine::GameObject> FX_closeBtnFocus;
    // [0], [1] the rare box card's two faces ([1] while it is to be tapped), [2] its purchase
    // modal's window, [4] the shop's close button.
    std::vector<engine::Ref<engine::GameObject>> target_object;
    engine::Ref<engine::GameObject> modal_mission;
    engine::Ref<engine::Text> txt_missionText;
    // The rare box's price and free labels, on its card and in its purchase modal.
    engine::Ref<engine::GameObject> obj_rareBoxPrice, obj_rareBoxPriceFree;
    engine::Ref<engine::GameObject> obj_rareBoxModalPrice, obj_rareBoxModalPriceFree;
    int _indexCloseShopBtn = 0;

    void Awake() override;
    void Start() override;

    void Tutorial_ShopStep01();
    void Tutorial_ShopStep02();
    // 0 a refused action, 1 the rare box's modal opened, 2 hide the arrow, 3 the box opened,
    // 4 its screen closed, 5 the shop closed.
    void Flow_Action(int num);
    void ControlObject(const std::string& id);
    void ControlHand(const std::string& what);
    void CloseMission();
    void ShowUI_V001();
    void ShowUI_V002();
    // The shop closed (its close button): code 5 while the shop's guide runs (steps 15 and 16).
    void ShopClosed();
    // The rare box shows its prices again (the free labels hidden).
    void InitShopUI();
    // The free labels (true) or the prices (false) on the rare box.
    void FreeLabels(bool free);

private:
    void StepChange(int step, bool save);
    void Say(std::vector<std::pair<std::string, std::function<void()>>> lines);
    void FitHole(int target, const std::string& sprite);
};
