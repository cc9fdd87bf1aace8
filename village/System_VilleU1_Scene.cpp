// The village scene's start-up: graphics, the clean snapshot, the rebuild of every placed building
// and timer overlay from the tile store, and the start sequence with the first computation.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "buildings/Building_Control.h"
#include "buildings/List_BuildingPrefabs.h"
#include "buildings/UI_OverDestroy.h"
#include "buildings/UI_OverInfo.h"
#include "buildings/UI_OverLevelUp.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Rounding.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/QualitySettings.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveLibrary.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/BuildingPanelLayout.h"
#include "village/CopyRecord.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

using namespace ville;

namespace {

// Inclusive limit: Start still shows the buy-building hint with 12 buildings and stops at 13.
constexpr int kHintMaxBuildings = 12;
// Also inclusive, and tested twice in Start: once for the hint and once for the delayed guide.
constexpr int kGuideMaxLevel = 4;
constexpr float kGuideDelay = 2;

// Size and content-group positions of a panel as laid out in the scene.
BuildingPanelLayout::Origin Measure(const engine::Ref<engine::GameObject>& panel,
                                    const engine::Ref<engine::GameObject>& top,
                                    const engine::Ref<engine::GameObject>& bottom) {
    // A throwaway layout object does the measuring, so Record's way of reading a panel is the one
    // used here too and nothing of the helper outlives the call.
    BuildingPanelLayout layout;
    layout.panel = panel;
    layout.topGroup = top;
    layout.bottomGroup = bottom;
    return layout.Record();
}

// The overlay template of a status, with the position field it reads when it is made.
enum class Overlay { None, Construction, LevelUp, Demolition };
// The lower number of each pair is the running timer (1, 4, 6) and the higher one the finished
// timer (2, 5, 7). Statuses 3 and 9 fall to None: a building without a timer.
Overlay OverlayOf(int status) {
    switch (status) {
        case 1: case 2: return Overlay::Construction;
        case 4: case 5: return Overlay::LevelUp;
        case 6: case 7: return Overlay::Demolition;
        default: return Overlay::None;
    }
}

// True for 3 to 7 and 9. Statuses 1 and 2 have an overlay but no building yet, while 4 to 7 have
// both, so this test and OverlayOf are asked separately in the rebuild.
bool HasBuilding(int status) { return status >= 3 && status != 8 && status <= 9; }

// The building switches a rebuilt status gives (the table of the rebuild; 3 only turns it on).
void SetSwitches(Building_Control& b, int status) {
    // While a level-up (4) or demolition (6) runs, the building is switched off; it is on again
    // once that timer has finished (5, 7).
    b.switchOn = status == 3 || status == 5 || status == 7 || status == 9;
    // Status 3 returns early, so the other switches keep whatever the model's component came with.
    if (status == 3) return;
    b.switchReward = false;
    b.switchLevelUp = status == 5;
    b.switchDestroy = status == 7;
    b.switchGarbage = status == 9;
    b.timerStopSwitch = true;
}

}  // namespace

// ---- Creation

void System_VilleU1::SetTileCount(int count) {
    // The test comes before the cast to size_t, where a negative count would turn into a huge
    // size.
    if (count < 1) {
        engine::Log::Error("SetTileCount: {} tiles is no village; the containers keep {} slots", count,
                           Container_Building_VilleU1.size());
        return;
    }
    // Both containers must keep the same length, because tile t uses slot t - 1 in each of them.
    // With 200 tiles the last slot is 199.
    Container_Building_VilleU1.resize(static_cast<size_t>(count));
    Container_Timer_VilleU1.resize(static_cast<size_t>(count));
}

void System_VilleU1::SetSceneGraphic() {
    auto* prefs = engine::Preferences::Current();
    if (!prefs) return;
    bool depthOfField = false;
    int frameRate = 0;
    // An unset preference reads as 0 and lands in the default branch, which returns before the
    // engine settings are touched.
    switch (prefs->GetInt("Config_Grpahic", 0)) {
        case 1: depthOfField = true; frameRate = 60; break;
        case 2: depthOfField = true; frameRate = 30; break;
        case 3: depthOfField = false; frameRate = 30; break;
        default: return;
    }
    engine::PostProcess::Current().depthOfField = depthOfField;
    engine::QualitySettings::targetFrameRate = frameRate;
}

// Takes the "before" value that CaclAfterCleanStatus later compares with the current ratio. It has
// to run before the clean ratio changes, or no threshold crossing can be seen. An unknown village
// code keeps the previous snapshot.
void System_VilleU1::CalcBeforeCleanStatus() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (villeCode == "V001") _beforeCleanRatio = gm->ratioClean_VilleU1;
    else if (villeCode == "V002") _beforeCleanRatio = gm->ratioClean_VilleU2;
    else if (villeCode == "V003") _beforeCleanRatio = gm->ratioClean_VilleU3;
}

// Turns the saved tile records back into scene objects. A record passes range, status, parse and
// catalogue checks first; one that fails is logged and skipped, so a bad record costs its own tile
// and not the rest of the village. What passes gets a building, an overlay or both, depending on
// its status.
void System_VilleU1::LoadSavedBuilding() {
    auto* gm = GameManager::instance.get();
    // The game state is needed further down for the VIP time reductions, so the rebuild does not
    // begin without it.
    if (!gm) {
        engine::Log::Error("LoadSavedBuilding: no game state; nothing rebuilt");
        return;
    }
    auto* tiles = List_TilesVilleU1::instance.get();
    auto* models = List_BuildingPrefabs::instance.get();
    const int slots = static_cast<int>(Container_Building_VilleU1.size());

    // The overlays' completion rewrites records while we walk, so walk a snapshot of the keys.
    std::vector<int> keys;
    for (const auto& [tile, record] : DATAS_TileSave) keys.push_back(tile);

    for (const int t : keys) {
        const auto held = DATAS_TileSave.find(t);
        // A key from the snapshot may have lost its record by the time its turn comes.
        if (held == DATAS_TileSave.end()) continue;
        // Held by value, so a completion that rewrites the stored record cannot change what this
        // pass is working from.
        const TileRecord record = held->second;
        // Tile numbers start at 1. Both container sizes are tested because both are indexed with
        // the same slot below.
        if (t < 1 || t > slots || t > static_cast<int>(Container_Timer_VilleU1.size())) {
            engine::Log::Error("tile record {} of {}: the village has tiles 1..{}; left out of the rebuild", t,
                               villeCode, slots);
            continue;
        }
        const auto slot = static_cast<size_t>(t - 1);
        engine::GameObject* tileObj =
            tiles && slot < tiles->tile_VilleU1.size() ? tiles->tile_VilleU1[slot].get() : nullptr;
        // Every recorded tile is hidden, whatever its record holds, so nothing is placed on it.
        if (tileObj) tileObj->SetActive(false);
        else engine::Log::Warn("tile record {} of {}: no tile object in the scene; rebuilt at the origin", t, villeCode);
        const engine::Vec3 at = tileObj ? tileObj->WorldPosition() : engine::Vec3{};

        // The status is read on its own before the full parse, so a status that places nothing
        // gets its own warning and is not judged by the other fields.
        const auto status = engine::NumberText::ParseInt32(record[2]);
        if (!status) {
            engine::Log::Error("tile record {} of {}: status \"{}\" unreadable; left out of the rebuild", t, villeCode,
                               record[2]);
            continue;
        }
        if (*status < 1 || *status > 9 || *status == 8) {
            engine::Log::Warn("tile record {} of {}: status {} places nothing; the tile stays hidden and empty", t,
                              villeCode, *status);
            continue;
        }
        std::string why;
        const auto entry = TileEntry::Parse(record, &why);
        if (!entry) {
            engine::Log::Error("tile record {} of {} left out of the rebuild: {}", t, villeCode, why);
            continue;
        }
        const int b = entry->bldNum;
        // Building b sits in catalogue row b - 1, so a number equal to the row count is still
        // valid.
        if (b > static_cast<int>(bld_Type.size())) {
            engine::Log::Error("tile record {} of {}: building {} has no catalogue row; left out of the rebuild", t,
                               villeCode, b);
            continue;
        }
        const auto bi = static_cast<size_t>(b - 1);
        const int s = entry->serial;
        const int st = entry->status;
        // May be empty when the inventory has no such copy. The building is placed regardless;
        // what suffers is a running timer, which then has no level to compute a time from.
        const auto copy = FindCopy(b, s);

        if (HasBuilding(st)) {
            const engine::Prefab* model = models && bi < models->building_Prefabs.size() && models->building_Prefabs[bi]
                                              ? &models->building_Prefabs[bi]
                                              : nullptr;
            engine::GameObject* obj = nullptr;
            if (model) {
                obj = engine::GameObject::Instantiate(*model, BuildingObject_Container.get(), at);
            } else {
                // Without its picture the building still stands, so its taps and gold keep working.
                engine::Log::Warn("tile {} of {}: no model for building {}; a bare building stands in", t, villeCode, b);
                obj = engine::GameObject::Create("Bld_" + std::to_string(b), BuildingObject_Container.get());
                obj->SetWorldPosition(at);
            }
            auto* control = obj->GetComponent<Building_Control>();
            if (!control) control = obj->AddComponent<Building_Control>();
            control->builded_tileNum = t;
            control->builded_bldNum = b;
            control->builded_bldSubNum = s;
            control->tilePosition = at;
            SetSwitches(*control, st);
            // Statuses 1 and 2 never get here, so their building slot is left as it was.
            Container_Building_VilleU1[slot] = obj;
        }

        const Overlay kind = OverlayOf(st);
        if (kind == Overlay::None) continue;
        const engine::Prefab& group = kind == Overlay::Construction ? UI_OverInfoGroup
                                      : kind == Overlay::LevelUp    ? UI_OverLevelUpGroup
                                                                    : UI_OverDestroyGroup;
        if (!group) {
            engine::Log::Warn("tile {} of {}: no overlay template in the scene; status {} shows no timer", t, villeCode,
                              st);
            continue;
        }
        // The position has to be in place before Instantiate, since the overlay reads it while
        // being made. Set afterwards, the overlay would appear at the spot of the one made before
        // it. Construction reads one field, the other two kinds read the other.
        if (kind == Overlay::Construction) tempTilePositon = at;
        else tempBuildingPosition = at;
        auto* overlay = engine::GameObject::Instantiate(group, OverUI_Container.get());
        Container_Timer_VilleU1[slot] = overlay;
        // Finished timers (2, 5, 7) need no copy here, so a missing one is reported just for the
        // running statuses.
        const bool running = st == 1 || st == 4 || st == 6;
        if (running && !copy)
            engine::Log::Error("tile {} of {}: copy {}/{} is not in the inventory; its timer shows no time", t,
                               villeCode, b, s);
        // The 0 is a filler: the time formulas below run solely when the copy exists.
        const int level = copy ? copy->level : 0;
        const int type = bld_Type[bi];

        // Component and kind must both fit. A construction template without UI_OverInfo fails the
        // three tests and ends in the error branch.
        if (auto* info = overlay->GetComponent<UI_OverInfo>(); info && kind == Overlay::Construction) {
            if (st == 1) info->ShowTypeIcon(type);
            // The tile number goes in first, so that TimerCompleted and CalculateTimer run on an
            // overlay that already knows its tile.
            info->tileNum = t;
            if (st == 2) {
                info->TimerCompleted();
            } else if (copy) {
                // The VIP value is the share taken off: a build time of 600 with a buff of 0.2
                // gives 480. The text gets the rounded number, while completeTime keeps the
                // unrounded one.
                const float T = CalcBuildTime(b, level) * (1.0f - gm->vipBuff_build);
                info->CalculateTimer(std::to_string(engine::RoundToInt(T)));
                info->completeTime = T;
            }
        } else if (auto* up = overlay->GetComponent<UI_OverLevelUp>(); up && kind == Overlay::LevelUp) {
            if (st == 4) up->ShowTypeIcon(type);
            up->tileNum = t;
            if (st == 5) {
                up->TimerCompleted();
            } else if (copy) {
                // Same calculation as for construction, but with the upgrade buff and the level
                // stored in the copy.
                const float T = CalcBuildTime(b, level) * (1.0f - gm->vipBuff_upgrade);
                up->CalculateTimer(std::to_string(engine::RoundToInt(T)));
                up->completeTime = T;
            }
        } else if (auto* down = overlay->GetComponent<UI_OverDestroy>(); down && kind == Overlay::Demolition) {
            down->tileNum = t;
            if (st == 7) {
                down->TimerCompleted();
            } else if (copy) {
                // A first text only; the clock's next tick shows the record's own remaining time.
                const float T = static_cast<float>(bld_Unlock_Lv[bi] + 60 * level) * (1.0f - gm->vipBuff_destroy);
                // completeTime, which the other two kinds receive, is not set for a demolition.
                down->CalculateTimer(std::to_string(engine::RoundToInt(T)));
            }
        } else {
            engine::Log::Error("tile {} of {}: the overlay template for status {} carries no overlay component", t,
                               villeCode, st);
        }
    }
}

// Frees copies that the inventory marks as placed although no village has a tile for them. The
// inventory covers the three villages together, so the tiles of all three are gathered before a
// single copy is judged.
void System_VilleU1::ReturnCopiesWithoutTile() {
    // Building number and serial of every tile record, read as far as those two fields go.
    std::set<std::pair<int, int>> placed;
    const auto collect = [&placed](const TileSaveMap& tiles) {
        for (const auto& [tile, record] : tiles) {
            // Building number and serial are enough to identify a copy, so a tile record damaged
            // in a later field still protects the copy it names.
            const auto bldNum = engine::NumberText::ParseInt32(record[0]);
            const auto serial = engine::NumberText::ParseInt32(record[1]);
            if (bldNum && serial) placed.insert({*bldNum, *serial});
        }
    };
    // The loaded village is taken from memory and skipped in the loop over the files.
    collect(DATAS_TileSave);
    for (const char* code : {"V001", "V002", "V003"}) {
        const auto file = DataManager::TileFileOf(code);
        // A village without a store file simply adds no tiles.
        if (code == villeCode || !file || !engine::SaveLibrary::FileExists(*file)) continue;
        const auto tiles = DataManager::ReadStoreValue<TileSaveMap>(DataManager::kTileSaveKey, *file);
        // One unreadable store stops the whole pass before the inventory is touched. Going on
        // would treat the copies placed in that village as lost and hand them back while their
        // tiles still exist.
        if (!tiles) {
            engine::Log::Warn("tile store {} unreadable; placed copies are left as they are", *file);
            return;
        }
        collect(*tiles);
    }
    bool changed = false;
    for (auto& [bldNum, copies] : DATAS_Inventory) {
        for (auto& text : copies) {
            auto copy = CopyRecord::Parse(text);
            // Text that does not parse is left as it is, and status 0 already means the copy lies
            // in the inventory.
            if (!copy || copy->status == 0 || placed.contains({copy->bldNum, copy->serial})) continue;
            engine::Log::Error("copy {}/{} is marked placed (status {}) but no village holds its tile; back to the "
                               "inventory",
                               copy->bldNum, copy->serial, copy->status);
            // Status, time and the neighbour bonus flags belong to a placement and are reset. The
            // other fields, such as the level, are written back unchanged.
            copy->status = 0;
            copy->baseTime = "time";
            copy->bonusFlags.fill(false);
            text = copy->ToText();
            changed = true;
        }
    }
    // One save after the loop covers however many copies were changed, and an untouched inventory
    // is not written.
    if (changed) SaveInventory();
}

// ---- Start

void System_VilleU1::Start() {
    if (!runSceneStart) return;
    auto* gm = GameManager::instance.get();
    if (auto* sound = SoundManager::instance.get()) sound->PlayVilleThemeBGM(villeCode);
    if (gm) {
        gm->_tempMultiSwitch = false;
        gm->_depth1 = false;
        gm->_depth2 = false;
        gm->_depth3 = false;
    }

    for (const auto* object :
         {&Object_Marker, &modal_PickBox, &screen_PickBox, &panel_Inventory, &modal_PickInfo, &screen_PickInfo,
          &modal_BldInfo, &modal_BldBuild, &modal_BldManage, &screen_BldInfo, &modal_ConfirmSameBuild,
          &modal_ConfirmDestroy, &modal_ConfirmDelete, &screenBlack_Depth2, &modal_LevelUpManage, &screenBlack_Depth3,
          &modal_LevelUp, &screen_LvUP, &alarmIcon_menuPhotomode, &alarmIcon_menuWorldmap})
        Show(*object, false);

    static constexpr std::array<const char*, 5> kTypeTerms{"UI/Type_Residence", "UI/Type_Hotel", "UI/Type_Restaurant",
                                                           "UI/Type_Shopping", "UI/Type_Landmark"};
    const auto& atlas = engine::SpriteAtlas::Get(atlas_global);
    for (size_t i = 0; i < kTypeTerms.size(); ++i) {
        if (auto* text = txt_typeName[i].get()) text->SetTerm(kTypeTerms[i]);
        // Position i stands for building type i + 1, so the first term goes with Icon_BldType_1.
        // The order of the terms must follow the type numbers.
        const std::string sprite = "Icon_BldType_" + std::to_string(i + 1);
        // If the atlas has no such sprite, the field gets the path "atlas/sprite" as text in its
        // place.
        icon_BldType[i] = atlas.GetSprite(sprite).value_or(atlas_global + "/" + sprite);
    }
    RecordPickInfoLayout();
    // A panel the scene does not have yet keeps its fields as they are.
    const auto record = [](const engine::Ref<engine::GameObject>& panel, const engine::Ref<engine::GameObject>& top,
                           const engine::Ref<engine::GameObject>& bottom, float& w, float& h, float& topX, float& topY,
                           float& botX, float& botY) {
        if (!panel) return;
        const auto origin = Measure(panel, top, bottom);
        // The size is taken whenever the panel exists, the content positions just for the groups
        // that exist.
        w = origin.size.x;
        h = origin.size.y;
        if (top) topX = origin.top.x, topY = origin.top.y;
        if (bottom) botX = origin.bottom.x, botY = origin.bottom.y;
    };
    record(modal_BldInfo, group_bldInfoTopContent, group_bldInfoBotContent, originSize_BldInfo_x, originSize_BldInfo_y,
           originPos_BldInfoContentTop_x, originPos_BldInfoContentTop_y, originPos_BldInfoContentBot_x,
           originPos_BldInfoContentBot_y);
    record(modal_BldBuild, group_bldBuildTopContent, group_bldBuildBotContent, originSize_BldBuild_x,
           originSize_BldBuild_y, originPos_BldBuildContentTop_x, originPos_BldBuildContentTop_y,
           originPos_BldBuildContentBot_x, originPos_BldBuildContentBot_y);
    record(modal_BldManage, group_bldManageTopContent, group_bldManageBotContent, originSize_BldManage_x,
           originSize_BldManage_y, originPos_BldManageContentTop_x, originPos_BldManageContentTop_y,
           originPos_BldManageContentBot_x, originPos_BldManageContentBot_y);
    // Placeholders for the position arguments: this panel is passed without groups, so nothing is
    // written to them.
    float unusedX = 0, unusedY = 0;
    record(modal_LevelUpManage, nullptr, nullptr, originSize_LvUpManage_x, originSize_LvUpManage_y, unusedX, unusedY,
           unusedX, unusedY);
    if (auto* modal = modal_BldInfo.get()) order_modalBldInfo = modal->GetSiblingIndex();
    if (auto* modal = modal_LevelUp.get()) order_modalLevelUp = modal->GetSiblingIndex();

    // The set-up above works without the game state; from here on it is dereferenced.
    if (!gm) return;
    // The buy-building hint of village 1's first levels, when no copy waits in the inventory.
    if (gm->stepTutorial >= kTutorialDone && villeCode == "V001" && gm->totalBldNum <= kHintMaxBuildings &&
        gm->reachedLevel_VilleU1 <= kGuideMaxLevel) {
        // Counts building numbers with at least one idle copy, not the copies themselves: three
        // idle copies of one building add 1. What matters below is whether the count is zero.
        int unbuilt = 0;
        for (const auto& [bldNum, records] : DATAS_Inventory) {
            for (const auto& text : records)
                if (CopyRecord::FieldOf(text, CopyRecord::Status) == "0") {
                    ++unbuilt;
                    break;
                }
        }
        if (unbuilt == 0)
            if (auto* tutorial = Tutorial(*this)) tutorial->OpenBuyBldGuide();
    }
    // A visited village stops here, ahead of the calculations and saves below, so visiting does
    // not rescore it or write its state.
    if (gm->visitMode) return;

    LoadPickData();
    ShowRepickGoldPrice();
    // Must be set before CalcRatioClean, which goes on to the alarm comparison when the flag is
    // on. That comparison uses the snapshot from CalcBeforeCleanStatus.
    _boolCheckClean = true;
    CalcRatioClean();
    // The order matters from here. Total visitors feed CalcVilleVisitor, building scores and the
    // food ratio feed the village score in LevelCalculator, and the resulting level feeds
    // CalcVilleVisitor. Moving a step up would make it work with the previous values.
    gm->CalcTotalVisitor();
    CalcAllBuildingScore();
    CalcRatioFood();
    LevelCalculator();
    CalcVilleVisitor();
    gm->SaveData();
    UI_refresh();
    SearchAll_UpgradeAbleBuilding();
    // The reached level is read again because LevelCalculator may just have raised it: a village
    // that goes from 4 to 5 during this start gets no guide.
    if (villeCode == "V001" && gm->stepTutorial >= kTutorialDone && gm->reachedLevel_VilleU1 <= kGuideMaxLevel)
        Invoke("Guide_Build", kGuideDelay);
}
