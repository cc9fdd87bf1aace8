#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// Scene 2, the island map: the island in 3D with each village's entrance over it, the map's hub
// with its top bar, menu and "new" marks, spot camera and points, dimming screens, reward-effect
// pool, island level-up modal and new-package notice, the friend manager, the backend manager
// with its update screen, data-conflict question and menu badges, and the popup layer.
void BuildWorldMapScene(engine::Scene& scene);

}  // namespace scenes
