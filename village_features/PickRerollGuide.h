#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The guide that points at the reroll buttons once the three gold slots are sold: it shows
// itself and spreads its two groups apart by `offsetY` to make room for the pointer.
class PickRerollGuide : public engine::Component {
public:
    engine::Ref<engine::GameObject> obj_rerollGuide;
    engine::Ref<engine::GameObject> group_top, group_bottom;
    float offsetY = 70;

    // Only once the tutorial is done; a second opening does not move the groups again.
    void OpenRerollGuide();
    void CloseRerollGuide();
    bool IsOpen() const;

private:
    bool moved_ = false;
};
