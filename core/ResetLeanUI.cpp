/*
 * Both hooks run the same reset, which does nothing on an object without a ButtonAnimation.
 */
#include "core/ResetLeanUI.h"

#include "engine/ui/ButtonAnimation.h"

void ResetLeanUI::OnEnable() { Reset(); }
void ResetLeanUI::OnApplicationFocus(bool) { Reset(); }

void ResetLeanUI::Reset() {
    if (auto* anim = GetComponent<engine::ButtonAnimation>()) anim->ResetState();
}
