#pragma once
#include <string>

#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// What the loaded village's manager lends the save stores: its village code and its three maps.
// The village manager hands it to DataManager when its scene object is created; the link reads as
// "no village loaded" once that manager is gone, so a stale village is never written.
struct LoadedVillageStores {
    engine::Ref<engine::Component> owner;
    const std::string* villeCode = nullptr;
    InventoryMap* inventory = nullptr;
    BuildingCountMap* buildingCount = nullptr;
    TileSaveMap* tileSave = nullptr;

    bool loaded() const { return owner.alive() && villeCode && inventory && buildingCount && tileSave; }
};
