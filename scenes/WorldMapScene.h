#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// Scene 2, the island map. For now a plain map with a way into each of the three villages.
void BuildWorldMapScene(engine::Scene& scene);

}  // namespace scenes
