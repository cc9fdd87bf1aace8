/*
 * Shows another player's village in two steps. TakeVisitedVille copies one village of a public
 * summary into GameManager's otherPlayer fields and TileSave_Other, checking values on the way;
 * Start then reads those fields, fills the visit interface and has LoadBuilding place the
 * buildings. GameManager carries the data between the steps, so the village must be taken before
 * Start runs with visitMode set. Without visitMode, Start only shows the player's own canvas.
 */
#include "online/VisitModeManager.h"

#include <vector>

#include "buildings/Building_Control.h"
#include "buildings/List_BuildingPrefabs.h"
#include "core/GameManager.h"
#include "core/JsonBuildInfoData.h"
#include "engine/base/Log.h"
#include "engine/save/Preferences.h"
#include "platform/NameEntryRule.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/TileEntry.h"
#include "village/VilleCommon.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

// A whole number of another player's summary used as a level: outside 0..top it reads as 0.
int CheckedLevel(int value, int top, const char* what, int villeNum) {
    // Values outside the range drop to 0 instead of being clamped: with a top of 3, a 3 stays 3,
    // while 4 and -1 both give 0.
    if (value >= 0 && value <= top) return value;
    engine::Log::Error("visited village {}: {} {} is outside 0..{}; read as 0", villeNum, what, value, top);
    return 0;
}

}  // namespace

// Start compares the open id stored under this key with the visited player's, so each village
// number has its own like mark.
std::string VisitModeManager::LikeKeyOf(const std::string& villeCode) {
    if (villeCode == "V001") return "TodayVille_1_001";
    if (villeCode == "V002") return "TodayVille_2_001";
    if (villeCode == "V003") return "TodayVille_3_001";
    return "";
}

bool VisitModeManager::TakeVisitedVille(GameManager& gm, const JsonBuildInfoData& info, int villeNum, int tileCount) {
    // Tested before anything is written, so a refused number leaves the earlier visit fields as
    // they were; it also keeps the index v inside the three-element arrays below.
    if (villeNum < 1 || villeNum > 3) {
        engine::Log::Error("a visit takes village 1, 2 or 3, not {}", villeNum);
        return false;
    }
    // The summary has separate members for each village; parallel arrays let one index pick them
    // all. Village 2 gives v = 1 and so Name_V002, Lv_V002 and TileSave_V002. Names and tile maps
    // are held by pointer to avoid copying them.
    const NoneOrText* names[] = {&info.Name_V001, &info.Name_V002, &info.Name_V003};
    const int levels[] = {info.Lv_V001, info.Lv_V002, info.Lv_V003};
    const int scores[] = {info.Score_V001, info.Score_V002, info.Score_V003};
    const int trophies[] = {info.LvTrophy_V001, info.LvTrophy_V002, info.LvTrophy_V003};
    const TileSaveMap* tiles[] = {&info.TileSave_V001, &info.TileSave_V002, &info.TileSave_V003};
    const auto v = static_cast<size_t>(villeNum - 1);

    gm.otherPlayer_OpenID = info.OpenID;
    gm.otherPlayer_UserName = info.UserName;
    gm.otherPlayer_TotalLevel = info.TotalLevel;
    // Shown as plain text; a name that fails the village-name check reads as empty.
    gm.otherPlayer_VilleName = *names[v];
    // A missing name stays none; only a present name that fails the check becomes an empty string.
    // The none test must come first, as the second dereference needs a value.
    if (!IsNoneOrEmpty(*names[v]) && !platform::NameEntryRule::IsVillageName(**names[v])) {
        engine::Log::Error("visited village {}: its name is not a village name; shown empty", villeNum);
        gm.otherPlayer_VilleName = std::string();
    }
    gm.otherPlayer_VilleLevel = CheckedLevel(levels[v], ville::LevelCapOf(villeNum), "level", villeNum);
    gm.otherPlayer_VilleScore = scores[v];
    gm.otherPlayer_VilleTrophyLv = CheckedLevel(trophies[v], 3, "trophy level", villeNum);
    // Emptied first, so no tile of an earlier visit is left among the new ones.
    gm.TileSave_Other.clear();
    for (const auto& [tile, record] : *tiles[v]) {
        std::string why;
        if (tile < 1 || tile > tileCount) {
            engine::Log::Error("visited village {}: tile {} is outside 1..{}; left out", villeNum, tile, tileCount);
        } else if (!TileEntry::Parse(record, &why)) {
            engine::Log::Error("visited village {}: tile {} left out: {}", villeNum, tile, why);
        } else {
            // The record is kept as text, not as the parsed entry, so LoadBuilding parses it
            // again.
            gm.TileSave_Other[tile] = record;
        }
    }
    return true;
}

void VisitModeManager::Start() {
    auto* gm = GameManager::instance.get();
    if (!gm || !gm->visitMode) {
        Show(canvas_Main, true);
        Show(canvas_Visitmode, false);
        return;
    }
    // LoadBuilding reads this copy, not GameManager's map, so it has to be filled before the call.
    DATAS_OtherTileSave = gm->TileSave_Other;
    LoadBuilding();
    Show(canvas_Main, false);
    Show(canvas_Visitmode, true);
    Show(camera_BackView, false);
    Show(modal_LikeLimit, false);
    Write(txt_villeName, gm->otherPlayer_VilleName.value_or(""));
    Write(txt_userName, gm->otherPlayer_UserName.value_or(""));
    Write(txt_villeLV, std::to_string(gm->otherPlayer_VilleLevel));
    Write(txt_villeScore, System_VilleU1::TextComma(gm->otherPlayer_VilleScore));
    auto* village = System_VilleU1::instance.get();
    _villeCode = village ? LikeKeyOf(village->villeCode) : "";
    auto* prefs = engine::Preferences::Current();
    // The heart is filled only if the stored open id is this player's. The tests for an empty key
    // and a missing id come first, since the last comparison dereferences the id.
    if (prefs && !_villeCode.empty() && gm->otherPlayer_OpenID && prefs->GetString(_villeCode) == *gm->otherPlayer_OpenID)
        if (auto* heart = img_Heart.get())
            heart->sprite = ville::AtlasSprite(village->atlas_global, kHeartFilled);
}

void VisitModeManager::LoadBuilding() {
    auto* tiles = List_TilesVilleU1::instance.get();
    auto* models = List_BuildingPrefabs::instance.get();
    auto* village = System_VilleU1::instance.get();
    if (!tiles) {
        engine::Log::Error("visit: the scene has no tiles; no visited building is placed");
        return;
    }
    for (const auto& [k, record] : DATAS_OtherTileSave) {
        // Checked when the visit was taken; checked again, as the record indexes the scene.
        const auto entry = TileEntry::Parse(record);
        // The bound here is the scene's own tile list. Tile numbers start at 1: with 40 tiles,
        // tile 40 takes index 39, while 0 and 41 are left out. One bad record skips only its own
        // tile.
        if (!entry || k < 1 || k > static_cast<int>(tiles->tile_VilleU1.size())) {
            engine::Log::Error("visit: tile record {} does not fit this village; left out", k);
            continue;
        }
        if (!ville::StandsOnTile(entry->status)) continue;
        auto* tile = tiles->tile_VilleU1[static_cast<size_t>(k - 1)].get();
        if (!tile) continue;
        // The bare tile is hidden because the building takes its place; its position is still read
        // below.
        tile->SetActive(false);
        // Building numbers start at 1 and prefab indexes at 0, so building 5 uses index 4. A
        // number below 1 would wrap to a huge index and fail the size test below.
        const auto b = static_cast<size_t>(entry->bldNum - 1);
        engine::GameObject* parent = village ? village->BuildingObject_Container.get() : nullptr;
        engine::GameObject* obj = nullptr;
        if (models && b < models->building_Prefabs.size() && models->building_Prefabs[b]) {
            obj = engine::GameObject::Instantiate(models->building_Prefabs[b], parent, tile->WorldPosition());
        } else {
            // Without a matching prefab a plain object named after the building number stands in,
            // so the tile still gets its Building_Control.
            obj = engine::GameObject::Create("Bld_" + std::to_string(entry->bldNum), parent);
            obj->SetWorldPosition(tile->WorldPosition());
        }
        // A prefab may already carry the control; adding one only when it is absent avoids a
        // second on the same object.
        auto* control = obj->GetComponent<Building_Control>();
        if (!control) control = obj->AddComponent<Building_Control>();
        control->builded_tileNum = k;
        control->builded_bldNum = entry->bldNum;
        control->builded_bldSubNum = entry->serial;
        control->tilePosition = tile->WorldPosition();
        control->switchOn = true;
    }
}
