#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades, locks or lets taps through a whole subtree at once. Groups multiply down the hierarchy
// until one that ignores its parents. A switched-off group has no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of every group on an object and above it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& obj);
    // One step down the hierarchy: what the groups on `obj` make of its parent's effect.
    static Effect Apply(const Effect& parent, const GameObject& obj);
};

}  // namespace engine
