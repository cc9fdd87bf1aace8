#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The first scene. Until the start-up flow arrives it is a plain title screen whose start button
// answers with a line of text.
void BuildTitleScene(engine::Scene& scene);

}  // namespace scenes
