#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The guide that points at the reroll buttons once the three gold slots are sold: it shows
// itself and sets its two groups `offset_vert` apart from their places to make room for the
// pointer.
class PickRerollGuide : public engine::Component {
public:
    engine::Ref<engine::GameObject> obj_rerollGuide;
    engine::Ref<engine::GameObject> group_Top, group_Bottom;
    float offset_vert = 70;

    // Only once the tutorial is done: the top group at (0, offset_vert), the bottom one at
    // (0, -offset_vert).
    void OpenRerollGuide();
    // Both groups back at (0, 0); no tutorial test.
    void CloseRerollGuide();
    bool IsOpen() const;
};
