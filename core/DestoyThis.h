#pragma once
#include "engine/core/Component.h"

// Hides its own object (bound to a button or an animation's end).
class DestoyThis : public engine::Component {
public:
    void DestroyObject();
};
