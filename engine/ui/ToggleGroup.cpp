/*
 * Tracks member toggles through Refs and turns the rest off when one goes on; Toggle registers
 * itself and calls back in here.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    if (!toggle) return;
    for (auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also clears out Refs whose toggle is gone.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Loops over a copy, since a listener run by SetIsOn may register or unregister toggles and
    // upset iteration over toggles_.
    auto members = toggles_;
    for (auto& t : members)
        if (t && t.get() != on) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    auto members = toggles_;
    for (auto& t : members)
        if (t) t->SetIsOn(false);
}

}  // namespace engine
