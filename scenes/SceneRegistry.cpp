#include "scenes/SceneRegistry.h"

#include "engine/core/Engine.h"
#include "scenes/TitleScene.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene("Title", 0, BuildTitleScene);
}

}  // namespace scenes
