#include "scenes/SceneRegistry.h"

#include "engine/core/Engine.h"
#include "scenes/LoadingScreen.h"
#include "scenes/TitleScene.h"
#include "scenes/VillageScene.h"
#include "scenes/WorldMapScene.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene("Title", 0, BuildTitleScene);
    engine.RegisterScene("Loading", 1, BuildLoadingScene);
    engine.RegisterScene("WorldMap", 2, BuildWorldMapScene);
    engine.RegisterScene("Ville001", 3, [](engine::Scene& s) { BuildVillageScene(s, 1); });
    engine.RegisterScene("Ville002", 4, [](engine::Scene& s) { BuildVillageScene(s, 2); });
    engine.RegisterScene("Ville003", 5, [](engine::Scene& s) { BuildVillageScene(s, 3); });
    // Loaded once per run beside the map; it holds what serves the map and the villages alike.
    engine.RegisterScene("Scene_Multi", 6, [](engine::Scene&) {});
}

}  // namespace scenes
