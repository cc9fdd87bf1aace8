#pragma once
#include <string>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
}

namespace scenes {

// The 3D counterpart of the interface builders: a drawn shape ("box", "prism", "pyramid",
// "cylinder", "cone", "dome") centred at `at` in its parent, `size` its extent, in `color`. A
// sorting order below 0 makes it ground, drawn under everything else.
engine::GameObject* DressShape(engine::GameObject& obj, const char* material, engine::Vec3 at, engine::Vec3 size,
                               engine::Color color, int sortingOrder = 0);
// The same on a new child of `parent`.
engine::GameObject* MakeShape(engine::GameObject* parent, const std::string& name, const char* material,
                              engine::Vec3 at, engine::Vec3 size, engine::Color color, int sortingOrder = 0);

}  // namespace scenes
