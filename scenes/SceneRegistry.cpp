#include "scenes/SceneRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scenes/LoadingScreen.h"
#include "scenes/ServiceViewPlaceholder.h"
#include "scenes/ShopScreen.h"
#include "scenes/TitleScene.h"
#include "scenes/UiBuild.h"
#include "scenes/VillageScene.h"
#include "scenes/WorldMapScene.h"

namespace scenes {

namespace {

// A scene's builder, then the fitting of its buttons' and titles' labels over all it made.
template <class Build>
auto Fitted(Build build) {
    return [build](engine::Scene& scene) {
        build(scene);
        FitButtonAndTitleLabels(scene);
    };
}

}  // namespace

void KeepForTheRun(engine::Scene& scene) {
    for (engine::GameObject* root : scene.RootObjects()) root->DontDestroyOnLoad();
}

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene("Title", 0, Fitted(BuildTitleScene));
    engine.RegisterScene("Loading", 1, Fitted(BuildLoadingScene));
    engine.RegisterScene("WorldMap", 2, Fitted(BuildWorldMapScene));
    engine.RegisterScene("Ville001", 3, Fitted([](engine::Scene& s) { BuildVillageScene(s, 1); }));
    engine.RegisterScene("Ville002", 4, Fitted([](engine::Scene& s) { BuildVillageScene(s, 2); }));
    engine.RegisterScene("Ville003", 5, Fitted([](engine::Scene& s) { BuildVillageScene(s, 3); }));
    // Loaded once per run beside the map; what it holds serves the map and the villages alike
    // and is kept across every later scene change.
    engine.RegisterScene("Scene_Multi", 6, [](engine::Scene& s) {
        BuildShopScene(s);
        FitButtonAndTitleLabels(s);
        KeepForTheRun(s);
    });
    ShowServiceViewsInGame();
}

}  // namespace scenes
