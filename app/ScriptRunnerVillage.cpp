// The runner's village commands: `touch PATH`, `visit FILE VILLE` and what `print scene` tells of
// the loaded village.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "core/GameManager.h"
#include "core/JsonBuildInfoData.h"
#include "core/SceneMover.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiTree.h"
#include "online/VisitModeManager.h"
#include "scenes/VillageMaps.h"
#include "village/System_VilleU1.h"
#include "village_features/CableCar_Control.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "village_features/UnlockManager_VilleU2.h"
#include "village_features/UnlockManager_VilleU3.h"
#include "worldmap/System_World.h"

namespace app {

void ScriptRunner::SetScriptFolder(std::string folder) { scriptFolder_ = std::move(folder); }

void ScriptRunner::Touch(const std::string& path) {
    auto* obj = engine::UiDump::FindActiveByPath(path);
    if (!obj) throw ScriptError("no active object at '" + path + "'");
    auto* camera = engine::Camera::main();
    if (!camera) throw ScriptError("touch needs a scene with a main camera");
    // The middle of what takes the tap: the object's box when it has one, else its position.
    engine::Vec3 at = obj->WorldPosition();
    if (auto* box = obj->GetComponent<engine::BoxCollider>()) at = obj->TransformPoint(box->center);
    const engine::Vec3 p = camera->WorldToScreenPoint(at);
    const float height = static_cast<float>(app_.engine().screenHeight());
    const float x = p.x, y = height - p.y;
    if (p.z <= 0 || x < 0 || y < 0 || x > static_cast<float>(app_.engine().screenWidth()) || y > height)
        throw ScriptError("'" + path + "' is not on the screen");
    Click(std::round(x), std::round(y));
}

void ScriptRunner::Visit(const std::string& file, const std::string& villeWord) {
    if (villeWord != "1" && villeWord != "2" && villeWord != "3") throw ScriptError("visit takes village 1, 2 or 3, not '" + villeWord + "'");
    const int ville = villeWord[0] - '0';
    if (!System_World::instance) throw ScriptError("a visit starts from the world map");
    auto* gm = GameManager::instance.get();
    if (!gm) throw ScriptError("no game is running");
    std::filesystem::path path(file);
    if (path.is_relative() && !scriptFolder_.empty()) path = std::filesystem::path(scriptFolder_) / path;
    std::ifstream in(path);
    if (!in) throw ScriptError("cannot read the village summary " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    const auto info = JsonBuildInfoData::FromJsonText(text.str(), &why);
    if (!info) throw ScriptError("not a village summary: " + why);
    const auto* map = scenes::VillageMapOf(ville);
    const int tiles = map ? static_cast<int>(map->tiles.size()) : 0;
    if (!VisitModeManager::TakeVisitedVille(*gm, *info, ville, tiles)) throw ScriptError("the visit was refused");
    gm->visitMode = true;
    SceneMover::MoveThroughLoading(2 + ville);
}

namespace {

template <class Manager>
bool PutUnlock(const engine::GameObject& holder, nlohmann::ordered_json& j) {
    auto* m = holder.GetComponent<Manager>();
    if (!m) return false;
    nlohmann::ordered_json sections = nlohmann::ordered_json::array(), trophy = nlohmann::ordered_json::array();
    for (const auto& s : m->sectionGroup)
        if (s && s->activeSelf()) sections.push_back(s->name());
    for (const auto& t : m->rewardGroup)
        if (t && t->activeSelf()) trophy.push_back(t->name());
    j["level"] = m->userLevel;
    j["sections"] = std::move(sections);
    j["trophy"] = std::move(trophy);
    return true;
}

}  // namespace

nlohmann::ordered_json ScriptRunner::VillageScene() {
    auto* village = System_VilleU1::instance.get();
    if (!village) return nullptr;
    nlohmann::ordered_json j;
    j["code"] = village->villeCode;
    auto* gm = GameManager::instance.get();
    j["visit"] = gm && gm->visitMode;
    if (auto* unlock = village->unlockManager.get())
        PutUnlock<UnlockManager_VilleU1>(*unlock, j) || PutUnlock<UnlockManager_VilleU2>(*unlock, j) ||
            PutUnlock<UnlockManager_VilleU3>(*unlock, j);
    // The cabins on the line and whether each shows its gold bubble.
    nlohmann::ordered_json cabins = nlohmann::ordered_json::array();
    engine::UiTree::ForEachActive([&](engine::GameObject& obj) {
        auto* cabin = obj.GetComponent<CableCar_Control>();
        if (!cabin) return;
        auto* reward = cabin->UI_Reward.get();
        auto* bubble = reward ? reward->GetComponent<UI_CablecarReward>() : nullptr;
        cabins.push_back({{"name", obj.name()},
                          {"bubble", bubble && bubble->UI_RewardGold && bubble->UI_RewardGold->activeInHierarchy()}});
    });
    if (!cabins.empty()) j["cabins"] = std::move(cabins);
    return j;
}

}  // namespace app
