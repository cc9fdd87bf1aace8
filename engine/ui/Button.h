#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A tappable button. A scene wires its operations as bindings:
//   btn->onClick.Bind("System_VilleU1::ActivePickInfoModal", 2, [v] { v->ActivePickInfoModal(2); });
// so the headless runner can list them and press them by name.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Runs every binding and listener when the button is active, enabled and interactable;
    // returns whether it ran.
    bool Click();
    void OnPointerClick() override { Click(); }
};

}  // namespace engine
