/*
 * Holds an on/off value and passes its changes to the check mark, the group and the listeners, in
 * that order, through the single path Apply.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Apply(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
    // Set before the equality check, so a repeated value still corrects the graphic.
    if (GameObject* g = graphic.get()) g->SetActive(on);
    if (on == isOn_) return;
    isOn_ = on;
    if (on)
        if (ToggleGroup* g = group_.get()) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        // Joining while on turns the others off, so the group keeps a single one on.
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick() {
    if (!CanBeClicked()) return;
    ToggleGroup* g = group_.get();
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

}  // namespace engine
