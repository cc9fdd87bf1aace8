#pragma once
#include <vector>

namespace engine {
class GameObject;
}
class Tutorial_Worldmap;

namespace scenes {

// The world-map tutorial's objects: the dark screen with its hole and the mission banner on the
// map's canvas (under the modals, so the entry modal stays tappable), and the arrow, the guide's
// dialogue, the skip button and its modal on a canvas above the modals. `targets` are the
// tutorial's target objects in their order.
void BuildWorldMapTutorial(engine::GameObject* canvas, engine::GameObject* camera, Tutorial_Worldmap& tutorial,
                           const std::vector<engine::GameObject*>& targets);

}  // namespace scenes
