/*
 * Answers whether a tap may act, joining the component's own state with the effect of the canvas
 * groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(gameObject()).interactable;
}

bool Selectable::CanBeClicked() const { return isActiveAndEnabled() && IsInteractable(); }

}  // namespace engine
