#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "Loading": the progress bar with its travelling markers, the percentage, a tip and its guide
// picture, driven by LoadingScene.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
