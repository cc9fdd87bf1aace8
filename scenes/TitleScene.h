#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The first scene: the kept managers (game state, stores, next-scene holder, catalogue), the
// login, the title screen with its start button and the decorative title village.
void BuildTitleScene(engine::Scene& scene);

}  // namespace scenes
