#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The shop's canvas and its managers (shop, clock, toasts, guide), built once per run into the
// scene kept beside the map, so one shop serves the map and every village.
void BuildShopScene(engine::Scene& scene);

}  // namespace scenes
