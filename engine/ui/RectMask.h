#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips what the object's children draw, and where they can be tapped, to the object's
// rectangle while the component is on. A ScrollRect's viewport clips the same way by itself.
class RectMask : public Component {};

}  // namespace engine
