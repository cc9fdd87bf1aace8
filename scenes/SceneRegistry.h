#pragma once

namespace engine {
class Engine;
class Scene;
}

namespace scenes {

// Every root object of `scene`, built just now, kept for the rest of the run ("Scene_Multi").
void KeepForTheRun(engine::Scene& scene);

// Registers every scene of the game by name and build index; index 0 is the first scene.
void RegisterScenes(engine::Engine& engine);

}  // namespace scenes
