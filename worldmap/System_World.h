#pragma once
#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The world-map hub. Here only what the save stores reach: its live copies of the shared
// inventory and building counts, read from their stores when the map's scene object is created.
// A set `instance` means the world map is the loaded scene.
class System_World : public engine::Component {
public:
    static engine::Ref<System_World> instance;

    InventoryMap DATAS_Inventory;
    BuildingCountMap DATAS_BuildingCount;

    void Awake() override;
};
