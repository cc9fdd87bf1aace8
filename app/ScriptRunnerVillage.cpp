// The runner's village commands: `touch PATH` and `visit FILE VILLE`.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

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
#include "online/VisitModeManager.h"
#include "scenes/VillageMaps.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

namespace app {

void ScriptRunner::SetScriptFolder(std::string folder) { scriptFolder_ = std::move(folder); }

// Projects the object to window pixels and ends in Click, so whatever lies on top at that point
// gets the input, not necessarily the named object.
void ScriptRunner::Touch(const std::string& path) {
    auto* obj = engine::UiDump::FindActiveByPath(path);
    if (!obj) throw ScriptError("no active object at '" + path + "'");
    auto* camera = engine::Camera::main();
    if (!camera) throw ScriptError("touch needs a scene with a main camera");
    // The middle of what takes the tap: the object's box when it has one, else its position.
    engine::Vec3 at = obj->WorldPosition();
    // The box's center is in the object's own space, so it has to go through TransformPoint before
    // the camera can project it.
    if (auto* box = obj->GetComponent<engine::BoxCollider>()) at = obj->TransformPoint(box->center);
    const engine::Vec3 p = camera->WorldToScreenPoint(at);
    const float height = static_cast<float>(app_.engine().screenHeight());
    // The camera counts y from the bottom edge and Click from the top: on a screen 720 high, p.y =
    // 700 gives y = 20.
    const float x = p.x, y = height - p.y;
    // A point behind the camera can still project to an x and y within the window, hence the test
    // on depth as well.
    if (p.z <= 0 || x < 0 || y < 0 || x > static_cast<float>(app_.engine().screenWidth()) || y > height)
        throw ScriptError("'" + path + "' is not on the screen (at " + std::to_string(static_cast<int>(x)) + ", " +
                          std::to_string(static_cast<int>(y)) + ")");
    Click(std::round(x), std::round(y));
}

// Every refusal throws before visitMode is set, so that flag changes only once the summary has
// been accepted, and it is already set when the scene move is requested.
void ScriptRunner::Visit(const std::string& file, const std::string& villeWord) {
    if (villeWord != "1" && villeWord != "2" && villeWord != "3") throw ScriptError("visit takes village 1, 2 or 3, not '" + villeWord + "'");
    const int ville = villeWord[0] - '0';
    if (!System_World::instance) throw ScriptError("a visit starts from the world map");
    auto* gm = GameManager::instance.get();
    if (!gm) throw ScriptError("no game is running");
    std::filesystem::path path(file);
    // With no script folder set, a relative name is left as it is and opens against the current
    // folder.
    if (path.is_relative() && !scriptFolder_.empty()) path = std::filesystem::path(scriptFolder_) / path;
    std::ifstream in(path);
    if (!in) throw ScriptError("cannot read the village summary " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    const auto info = JsonBuildInfoData::FromJsonText(text.str(), &why);
    if (!info) throw ScriptError("not a village summary: " + why);
    const auto* map = scenes::VillageMapOf(ville);
    // A village without a map passes a tile count of 0.
    const int tiles = map ? static_cast<int>(map->tiles.size()) : 0;
    if (!VisitModeManager::TakeVisitedVille(*gm, *info, ville, tiles)) throw ScriptError("the visit was refused");
    gm->visitMode = true;
    // Villages 1, 2 and 3 go to scenes 3, 4 and 5.
    SceneMover::MoveThroughLoading(2 + ville);
}

}  // namespace app
