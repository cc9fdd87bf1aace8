#pragma once
#include "engine/core/Component.h"

// Frame settings every scene wants: no vertical sync, no anti-aliasing, the screen never sleeps.
class FrameManager : public engine::Component {
public:
    void Awake() override;
};
