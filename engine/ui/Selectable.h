#pragma once
#include "engine/core/Component.h"

namespace engine {

// Something a tap can act on (buttons, toggles, input fields).
class Selectable : public Component {
public:
    bool interactable = true;

    // Interactable itself and under every canvas group above it.
    bool IsInteractable() const;
    // Active, enabled and interactable: a tap would act on it.
    bool CanBeClicked() const;
    // What a tap does; the input layer calls it only when CanBeClicked().
    virtual void OnPointerClick() {}
};

}  // namespace engine
