#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The guide that points at the reroll buttons once the three gold slots are sold.
class PickRerollGuide : public engine::Component {
public:
    engine::Ref<engine::GameObject> obj_rerollGuide;

    void OpenRerollGuide();
    void CloseRerollGuide();
};
