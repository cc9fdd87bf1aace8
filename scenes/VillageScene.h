#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// Scenes 3, 4 and 5: a village's tiles and a way back to the map. The village manager and its
// buildings come with their own subsystem.
void BuildVillageScene(engine::Scene& scene, int village);

}  // namespace scenes
