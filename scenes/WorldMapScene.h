#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// Scene 2, the island map: the island in 3D with each village's entrance over it, the map's hub
// and friend manager, the backend manager with its update screen, data-conflict question and
// menu badges, and the popup layer.
void BuildWorldMapScene(engine::Scene& scene);

}  // namespace scenes
