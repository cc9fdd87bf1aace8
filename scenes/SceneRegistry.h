#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// Registers every scene of the game by name and build index; index 0 is the first scene.
void RegisterScenes(engine::Engine& engine);

}  // namespace scenes
