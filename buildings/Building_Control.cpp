// Building_Control's garbage. Its taps, gold and confirmations come with the placed buildings.
#include "buildings/Building_Control.h"

#include <optional>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/services/ClockService.h"
#include "missions/ToDoListManager.h"
#include "services/Firebase_Events.h"
#include "village/System_VilleU1.h"

namespace {

constexpr int kWorking = 3;
constexpr int kGarbage = 9;

struct VilleGarbage {
    float* clean = nullptr;
    int visitors = 0;
};

// The clean ratio and visitors of the loaded village; none for a code that is no village.
VilleGarbage VilleOf(const System_VilleU1* village) {
    auto* gm = GameManager::instance.get();
    if (!gm || !village) return {};
    if (village->villeCode == "V001") return {&gm->ratioClean_VilleU1, gm->visitor_VilleU1};
    if (village->villeCode == "V002") return {&gm->ratioClean_VilleU2, gm->visitor_VilleU2};
    if (village->villeCode == "V003") return {&gm->ratioClean_VilleU3, gm->visitor_VilleU3};
    return {};
}

void PlaySound(int num) {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(num);
}

PopupManager* Popups(const System_VilleU1& village) {
    auto* obj = village.obj_popupManager.get();
    return obj ? obj->GetComponent<PopupManager>() : nullptr;
}

void Alarm(int code) {
    if (auto* todo = ToDoListManager::instance.get()) todo->AddAlarmToDo(code);
}

// The village recalculated after its garbage changed.
void Recalculate(System_VilleU1& village) {
    village.CalcRatioClean();
    village.CalcRatioFood();
    village.LevelCalculator();
    village.CalcVilleVisitor();
}

}  // namespace

float Building_Control::GarbageFactor(int type) {
    switch (type) {
        case 1: return 0.008f;
        case 2: return 0.011f;
        case 3: return 0.017f;
        case 4: return 0.013f;
        case 5: return 0.025f;
        default: return 0.0f;
    }
}

float Building_Control::GarbageRatio(int type, int score) {
    const float k = GarbageFactor(type);
    return k + (static_cast<float>(score) / 100.0f) * k;
}

bool Building_Control::RecyclingFull(int visitors) {
    auto* gm = GameManager::instance.get();
    return gm && gm->spotRecycle_maxGabage < gm->totalGarbage + visitors;
}

void Building_Control::GarbageRateSet() {
    auto* village = System_VilleU1::instance.get();
    const auto i = static_cast<size_t>(builded_bldNum - 1);
    if (!village || builded_bldNum < 1 || i >= village->bld_Type.size()) {
        thisGarbageRatio = 0;
        return;
    }
    thisGarbageRatio = GarbageRatio(village->bld_Type[i], village->bld_Score[i]);
}

void Building_Control::GenerateGarbage() {
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    const auto copy = village->FindCopy(builded_bldNum, builded_bldSubNum);
    const int copyStatus = copy ? copy->status : 0;
    auto tile = village->TileAt(builded_tileNum);
    if (!tile) return;
    if (copyStatus != kWorking || tile->status != kWorking) {
        engine::Log::Info("GenerateGarbage: tile {} copy {}/{} in status {}/{}, not working; no garbage",
                          builded_tileNum, builded_bldNum, builded_bldSubNum, copyStatus, tile->status);
        return;
    }
    tile->status = kGarbage;
    if (!village->SetTilePhase(builded_tileNum, *tile, false)) return;

    switchGarbage = true;
    switchOn = true;
    GarbageRateSet();
    if (auto ville = VilleOf(village); ville.clean) {
        if (village->_boolCheckClean) village->_beforeCleanRatio = *ville.clean;
        *ville.clean -= thisGarbageRatio;
    }
    Recalculate(*village);
    village->UI_refresh();
    gm->SaveData();
}

bool Building_Control::RemoveGarbage() {
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return false;
    const auto ville = VilleOf(village);
    const int visitors = ville.visitors;
    const int held = gm->totalGarbage;
    const int capacity = gm->spotRecycle_maxGabage;

    if (capacity < held + visitors) {
        switchOn = true;
        Alarm(1017);
        if (auto* popups = Popups(*village)) popups->ActiveModalAlert(10);
        PlaySound(14);
        if (auto* events = Firebase_Events::Find()) events->Event_MaxRecycleCapacity();
        return false;
    }

    if (capacity > 0) {
        const float before = static_cast<float>(held) / static_cast<float>(capacity);
        const float after = static_cast<float>(held + visitors) / static_cast<float>(capacity);
        if (before < 0.7f && after >= 0.7f) Alarm(1016);
    }
    if (static_cast<float>(capacity) * 0.15f < static_cast<float>(visitors)) Alarm(1018);

    auto* clock = engine::ClockService::Current();
    if (auto tile = village->TileAt(builded_tileNum); tile && clock) {
        tile->status = kWorking;
        tile->stamp = clock->NowStamp();
        village->SetTilePhase(builded_tileNum, *tile, false);  // copy and tile record, both saved
    } else {
        if (!clock) engine::Log::Error("RemoveGarbage: no clock service; tile {} keeps its record", builded_tileNum);
        village->EditInvenData(builded_bldNum, builded_bldSubNum, CopyRecord::Status, std::to_string(kWorking));
        if (auto* data = DataManager::instance.get()) data->ES3_DATAS_Inventory("save");
    }

    // The garbage and a gold indicator waiting under it go; no status bubble pool exists yet, so
    // the bubble goes whole.
    Close_OverStatusUI();
    switchGarbage = false;
    timerStopSwitch = false;
    switchReward = false;
    switchOn = true;

    GarbageRateSet();
    if (ville.clean) {
        village->_beforeCleanRatio = *ville.clean;
        *ville.clean += thisGarbageRatio;
    }
    gm->totalGarbage = held + visitors;
    if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(12);

    bool anyGarbage = false;
    for (const auto& [tileNum, record] : village->DATAS_TileSave)
        if (auto entry = village->TileAt(tileNum); entry && entry->status == kGarbage) anyGarbage = true;
    if (!anyGarbage && ville.clean) {
        GarbageRateSet();
        *ville.clean = 1.0f;  // clears the drift the clamped additions leave
    }

    Recalculate(*village);
    village->SearchNum_UpgradeAbleBuilding(builded_bldNum);
    village->UI_refresh();
    gm->SaveData();
    PlaySound(4);
    gm->Haptic(1);
    return true;
}

void Building_Control::Close_OverStatusUI() {
    if (auto* bubble = UI_Object.get()) engine::GameObject::Destroy(bubble);
    UI_Object = nullptr;
}
