/*
 * Combines the opacity and input flags of the groups on an object and its ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

namespace engine {

CanvasGroup::Effect CanvasGroup::Apply(const Effect& parent, const GameObject& obj) {
    Effect e = parent;
    for (auto* g : obj.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // Also discards earlier groups on this same object.
        if (g->ignoreParentGroups) e = Effect{};
        // Nested alphas multiply: 0.5 inside 0.5 gives 0.25.
        e.alpha *= g->alpha;
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
    }
    return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& obj) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &obj; o; o = o->parent()) chain.push_back(o);
    Effect e;
    // Root first, so ignoreParentGroups drops only what lies above.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) e = Apply(e, **it);
    return e;
}

}  // namespace engine
