// The village's side of finished timers: a completed construction placed and counted, the
// effects and the overlay slots the confirmations share.
#include <string>
#include <vector>

#include "buildings/Building_Control.h"
#include "buildings/List_BuildingPrefabs.h"
#include "core/DataManager.h"
#include "core/FX_Collect.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/services/ClockService.h"
#include "missions/ToDoListManager.h"
#include "services/Firebase_Events.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

using namespace ville;

namespace {

// Finishes a construction once its timer has run out, in two separate steps:
// PlaceCompletedBuilding puts the model on the tile and plays the effects, while
// CompleteConstruction does the bookkeeping. The bookkeeping order matters: score first, then the
// village counters, then what the building yields, and only then the tile record's turn to
// working, followed by the recalculations and the save. The small helpers look up the village's
// counters and manage one overlay slot per tile, where tile numbers start at 1 and slot indexes at
// 0.
constexpr float kDustSeconds = 3;
// A collect icon without a pool hides itself when it lands; it is removed well after that.
constexpr float kCollectLifetime = 10;
constexpr int kGarbageFromBuilding = 6;  // the village's garbage timer starts with its sixth building

}  // namespace

// Returns pointers into the game state, so writing through them changes the village's totals
// directly. Without a game state or for an unknown village code the pointers are all null, and
// callers must test before writing.
System_VilleU1::VilleCounters System_VilleU1::CountersOfVille() {
    auto* gm = GameManager::instance.get();
    if (!gm) return {};
    const auto f = FieldsOf(*gm, villeCode);
    if (!f) return {};
    return {f->totalBuildings, f->uniqueBuildings, f->totalBed, f->totalFood, f->bonusLandmark, f->stampedGarbageTime};
}

// Counts the tiles that hold a standing building of this number, whatever its serial. Records that
// fail to parse are skipped.
int System_VilleU1::CountWorkingTiles(int bldNum) const {
    int count = 0;
    for (const auto& [tile, record] : DATAS_TileSave)
        if (auto entry = TileEntry::Parse(record); entry && entry->bldNum == bldNum && StandsOnTile(entry->status))
            ++count;
    return count;
}

// The returned object is already scheduled for destruction, so a caller must not keep the pointer
// beyond the given seconds. An unset model gives null.
engine::GameObject* System_VilleU1::PlayEffect(const engine::Prefab& model, engine::Vec3 at, float seconds) {
    if (!model) return nullptr;
    auto* fx = engine::GameObject::Instantiate(model, BuildingObject_Container.get(), at);
    fx->SetActive(true);
    for (auto* particles : fx->GetComponentsInChildren<engine::ParticleEffect>()) particles->Play();
    engine::GameObject::Destroy(fx, seconds);
    return fx;
}

// The tile number must lie within the overlay container, since it is used as an index directly.
// The slot is emptied even when no template is given, so a null result also means the previous
// overlay is gone. tempBuildingPosition takes the tile's position, or the building's if there is
// no tile object, and keeps its old value if there is neither.
engine::GameObject* System_VilleU1::ReplaceTimerOverlay(const engine::Prefab& group, int tile) {
    if (auto* tileObj = TileObject(tile)) tempBuildingPosition = tileObj->WorldPosition();
    else if (auto* obj = Container_Building_VilleU1[static_cast<size_t>(tile - 1)].get())
        tempBuildingPosition = obj->WorldPosition();
    auto& slot = Container_Timer_VilleU1[static_cast<size_t>(tile - 1)];
    if (auto* stale = slot.get()) engine::GameObject::Destroy(stale);
    slot = nullptr;
    if (!group) return nullptr;
    auto* overlay = engine::GameObject::Instantiate(group, OverUI_Container.get());
    slot = overlay;
    return overlay;
}

// The target and the source are set before SpawnObject is called. The icon is destroyed after its
// lifetime even if the model lacks the component.
void System_VilleU1::SpawnCollectEffect(engine::GameObject* from) {
    if (!FX_Collect) return;
    auto* obj = engine::GameObject::Instantiate(FX_Collect, FX_CollectContainer.get());
    obj->SetAsLastSibling();
    if (auto* effect = obj->GetComponent<::FX_Collect>()) {
        effect->targetUI = obj_LevelIcon;
        effect->baseObject = from;
        effect->SpawnObject();
    } else {
        engine::Log::Error("SpawnCollectEffect: the collect model carries no FX_Collect");
    }
    engine::GameObject::Destroy(obj, kCollectLifetime);
}

void System_VilleU1::RemoveTimerOverlay(int tileNum) {
    // An out of range tile is ignored, and an already empty slot is harmless, so this may be
    // called more than once for a tile.
    if (tileNum < 1 || tileNum > static_cast<int>(Container_Timer_VilleU1.size())) return;
    auto& slot = Container_Timer_VilleU1[static_cast<size_t>(tileNum - 1)];
    if (auto* overlay = slot.get()) engine::GameObject::Destroy(overlay);
    slot = nullptr;
}

// Changes no counters and no records, and does not store the new object in a container; the caller
// gets it back for that. The building stands at its tile's position, or at dustAt if the tile
// can't be found, whereas the dust is played at dustAt in either case.
engine::GameObject* System_VilleU1::PlaceCompletedBuilding(int tileNum, int bldNum, int serial, engine::Vec3 dustAt) {
    engine::Vec3 at = dustAt;
    if (auto* tiles = List_TilesVilleU1::instance.get();
        tiles && tileNum >= 1 && tileNum <= static_cast<int>(tiles->tile_VilleU1.size()))
        if (auto* tile = tiles->tile_VilleU1[static_cast<size_t>(tileNum - 1)].get()) at = tile->WorldPosition();

    const auto bi = static_cast<size_t>(bldNum - 1);
    auto* models = List_BuildingPrefabs::instance.get();
    engine::GameObject* obj = nullptr;
    if (bldNum >= 1 && models && bi < models->building_Prefabs.size() && models->building_Prefabs[bi]) {
        obj = engine::GameObject::Instantiate(models->building_Prefabs[bi], BuildingObject_Container.get(), at);
    } else {
        // Without its model the building still stands, so its taps and gold work.
        engine::Log::Warn("tile {} of {}: no model for building {}; a bare building stands in", tileNum, villeCode,
                          bldNum);
        obj = engine::GameObject::Create("Bld_" + std::to_string(bldNum), BuildingObject_Container.get());
        obj->SetWorldPosition(at);
    }
    auto* control = obj->GetComponent<Building_Control>();
    if (!control) control = obj->AddComponent<Building_Control>();
    // The control needs its tile, number and serial before BuildBuilding runs, because this object
    // may have been created just now with none of them set.
    control->builded_tileNum = tileNum;
    control->builded_bldNum = bldNum;
    control->builded_bldSubNum = serial;
    control->BuildBuilding();

    PlayEffect(FX_Dust, dustAt, kDustSeconds);
    SpawnCollectEffect(obj);
    return obj;
}

void System_VilleU1::CompleteConstruction(int tileNum, int bldNum, int serial) {
    auto* gm = GameManager::instance.get();
    auto* clock = engine::ClockService::Current();
    const auto bi = static_cast<size_t>(bldNum - 1);
    // Checked before anything is changed, so a failure leaves counters and records as they were.
    // For building 0 the index wraps to a huge value, which is why the number itself is tested
    // first.
    if (!gm || !clock || bldNum < 1 || bi >= bld_Type.size()) {
        engine::Log::Error("CompleteConstruction: tile {} building {}: {}; not counted", tileNum, bldNum,
                           !gm ? "no game state" : !clock ? "no clock service" : "no catalogue row");
        return;
    }
    // Scored while the copy is still under construction, so its whole score joins the village.
    CalcBuildingScore(tileNum, bldNum, serial, false);

    // Read once, so the garbage timer and the tile's record carry the same moment.
    const std::string stamp = clock->NowStamp();
    auto counters = CountersOfVille();
    // The counter pointers are set together or not at all, so testing this one covers the garbage
    // stamp and the unique count below.
    if (counters.totalBuildings) {
        *counters.totalBuildings += 1;
        // Equality makes the stamp fall on the step from five to six, not on later buildings.
        // Since demolition lowers the count, climbing back to six stamps it again.
        if (*counters.totalBuildings == kGarbageFromBuilding) *counters.stampedGarbageTime = stamp;
        // This tile's record is still under construction and not among the working ones.
        if (CountWorkingTiles(bldNum) == 0) *counters.uniqueBuildings += 1;
    }
    CalcRatioView();

    const auto copy = FindCopy(bldNum, serial);
    // Type 0 stands for a missing copy: the switch then reaches its default and never reads the
    // copy, and the progress update near the end is skipped too.
    const int type = copy ? bld_Type[bi] : 0;
    if (!copy)
        engine::Log::Error("CompleteConstruction: copy {}/{} is not in the inventory; it stands but yields nothing",
                           bldNum, serial);
    switch (type) {
        case 1:
            // Workers are counted for the whole game only, while beds are added both there and to
            // the village.
            gm->totalWorker += copy->workers;
            if (auto* events = Firebase_Events::Find()) events->Event_WorkerIncreased(1);
            break;
        case 2:
            gm->totalBed += copy->beds;
            gm->CalcTotalVisitor();
            if (counters.totalBed) *counters.totalBed += copy->beds;
            break;
        case 3:
            if (counters.totalFood) *counters.totalFood += copy->food;
            break;
        case 5:
            // Each level is worth one hundredth: a level 3 landmark adds 0.03. A level outside 1
            // to 5 adds nothing, and demolition takes back the same amount.
            if (counters.bonusLandmark && copy->level >= 1 && copy->level <= 5)
                *counters.bonusLandmark += 0.01f * static_cast<float>(copy->level);
            break;
        default: break;
    }

    // The first gold interval starts now; the record's seconds are the building's cool-down.
    TileEntry entry;
    entry.bldNum = bldNum;
    entry.serial = serial;
    entry.status = 3;
    entry.stamp = stamp;
    entry.seconds = bld_Earn_Gold_Cooltime[bi];
    if (copy) {
        SetTilePhase(tileNum, entry, true);
    } else {
        // No copy to keep in step: the tile alone turns to working.
        DATAS_TileSave.insert_or_assign(tileNum, entry.ToRecord());
        if (auto* data = DataManager::instance.get()) data->ES3_DATAS_TileSave("save");
    }
    if (gm->stepTutorial > 99)
        if (auto* events = Firebase_Events::Find()) events->Event_BldgConstruct(villeCode, bldNum - 1);

    CalcRatioFood();
    // A landmark has just changed the village's bonus, so the scores are recalculated for all
    // buildings; other types only need the surroundings of this tile.
    if (type == 5) CalcAllBuildingScore();
    else CalcAroundBuildingScore(tileNum, bldNum, serial);
    LevelCalculator();
    CalcVilleVisitor();
    UnlockTrophy();
    SearchNum_UpgradeAbleBuilding(bldNum);
    // The progress number follows the type: type 1 reports 6 and type 5 reports 10.
    if (type >= 1 && type <= 5)
        if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(5 + type);
    UI_refresh();
    // Saved after the recalculations, so the stored state includes their results.
    gm->SaveData();
    gm->Haptic(2);
}
