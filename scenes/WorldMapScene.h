#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// Scene 2, the island map: a way into each of the three villages, the map's hub and friend
// manager, the backend manager with its update screen, data-conflict question and menu badges,
// and the popup layer.
void BuildWorldMapScene(engine::Scene& scene);

}  // namespace scenes
