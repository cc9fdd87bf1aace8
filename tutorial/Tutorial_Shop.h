#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class DialogueBox;
}

// The shop's share of the guided start. Step 15: the dimmer, the pointing hand and the guide's
// line over the shop; a tap on the dimmer is refused with toast 13. While the shop has no
// random boxes, the guide then points at the shop's close button, and closing the shop hands
// back to the village tutorial's last line.
class Tutorial_Shop : public engine::Component {
public:
    static constexpr int kStep = 15;

    engine::Ref<engine::DialogueBox> DialogManager;
    engine::Ref<engine::GameObject> obj_tutorial;     // root of the overlay
    engine::Ref<engine::GameObject> obj_screenBlack;  // the dimmer (refuses taps)
    engine::Ref<engine::GameObject> obj_unmaskArea;   // the hole over what to tap
    engine::Ref<engine::GameObject> obj_hand;
    engine::Ref<engine::GameObject> target_close;     // the shop's close button
    // The rare box's price and free labels, on its card and in its purchase modal.
    engine::Ref<engine::GameObject> obj_rareBoxPrice, obj_rareBoxPriceFree;
    engine::Ref<engine::GameObject> obj_rareBoxModalPrice, obj_rareBoxModalPriceFree;

    void Start() override;

    void Tutorial_ShopStep01();
    // 0: an action refused during the shop's guide (toast 13, sound 14); 4: the next step.
    void Flow_Action(int num);
    // The shop closed: at step 15 the village tutorial goes on to its last line.
    void ShopClosed();
    // The rare box shows its prices again (the free labels hidden).
    void InitShopUI();

private:
    void PointAtClose();
    void HideOverlay();
};
