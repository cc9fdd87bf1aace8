// The village the benchmarks time: village 1 opened by play, a building model on every tile and a
// timer overlay above each, as constructions leave them.
#pragma once
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "buildings/BuildingModel.h"
#include "buildings/UI_OverInfo.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"

#ifndef VEL_DATA_DIR
#define VEL_DATA_DIR "data"
#endif

namespace bench {

// A headless game in a fresh data folder under the temporary folder (a real disk here, so the
// saves' flushes cost what they cost a player), past the guided start with every section of
// village 1 open, `sets` (runner lines) played, and then in village 1.
inline std::unique_ptr<app::GameApp> InVillage(const char* folderName, const std::string& sets = "") {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / folderName;
    fs::remove_all(dir);
    app::AppOptions o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.resourcesDir = VEL_DATA_DIR;
    o.seed = 1;
    o.now = "2026-12-26T09:00:00Z";
    auto g = std::make_unique<app::GameApp>(o);
    std::istringstream script("start\nwait 2\ntap Canvas/StartButton\nwait 8\nset stepTutorial 100\n"
                              "set reachedLevel_VilleU1 30\n" + sets +
                              "press VilleEntrance::ActiveVilleEntryModal 1\npress SceneMover::SceneMoveByRef\nwait 5\n");
    std::ostringstream out, err;
    app::ScriptRunner runner(*g, out, err);
    if (runner.Run(script) != 0) throw std::runtime_error("cannot reach the village: " + err.str());
    return g;
}

// The same village with a building model on every tile.
inline std::unique_ptr<app::GameApp> FullVillage(const char* folderName) {
    auto g = InVillage(folderName);
    auto* tiles = List_TilesVilleU1::instance.get();
    auto* canvas = engine::GameObject::Find("Canvas");
    auto* camera = engine::Camera::main();
    if (!tiles || !canvas || !camera) throw std::runtime_error("the village has no tiles, canvas or camera");
    const char* models[] = {"Type1/1_0001.json", "Type2/2_0001.json", "Type3/3_0001.json", "Type4/4_0001.json",
                            "Type5/5_0001.json"};
    std::vector<engine::Prefab> prefabs;
    for (const char* m : models)
        if (auto model = BuildingModel::Load(std::string(VEL_DATA_DIR "/Models/Buildings/") + m))
            prefabs.push_back(model->ToPrefab());
    auto* village = System_VilleU1::instance.get();
    if (!village || !village->OverUI_Container) throw std::runtime_error("the village has no overlay container");
    size_t k = 0;
    for (auto& ref : tiles->tile_VilleU1) {
        engine::GameObject* tile = ref.get();
        if (!tile || prefabs.empty()) continue;
        const engine::Vec3 at = tile->WorldPosition();
        engine::GameObject::Instantiate(prefabs[k++ % prefabs.size()], nullptr, at);
        // As a construction places its timer: over the tile the village last touched.
        village->tempTilePositon = at;
        auto* over = engine::GameObject::Instantiate(village->UI_OverInfoGroup, village->OverUI_Container.get());
        over->SetActive(true);
        over->GetComponent<UI_OverInfo>()->CalculateTimer("3600");
        tile->SetActive(false);
    }
    g->Frame();
    return g;
}

}  // namespace bench
