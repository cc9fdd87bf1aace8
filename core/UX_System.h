#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Holds the index of the scene the loading scene opens next. It sits on the kept managers
// object, so the value outlives every scene change.
class UX_System : public engine::Component {
public:
    static engine::Ref<UX_System> instance;
    int sceneNum = 0;

    void Awake() override;
};
