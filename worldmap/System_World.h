#pragma once
#include <vector>

#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The world-map hub. Here only what the save stores reach: its live copies of the shared
// inventory and building counts, read from their stores when the map's scene object is created.
// A set `instance` means the world map is the loaded scene.
class System_World : public engine::Component {
public:
    static engine::Ref<System_World> instance;

    InventoryMap DATAS_Inventory;
    BuildingCountMap DATAS_BuildingCount;
    // The catalogue lists the map-side adds read, one entry per building number - 1, read by the
    // village's table reader when the map's scene object is created.
    std::vector<int> bld_Num, bld_Type, bld_Rank, bld_Score, bld_Earn_Gold;
    // The alarm badge of the map's collection button (may be unset).
    engine::Ref<engine::GameObject> alarmIcon_menuCollection;
    // Reads the catalogue lists; a broken table leaves them empty and throws, as in a village.
    void LoadCatalogue();

    void Awake() override;

    // The island's gold per second, as the village computes it, over the inventory read again
    // from its store: each working (3..5) hotel, restaurant and shop copy's gold per collection
    // over its interval, rounded half to even, summed, times 1 + 2% per gold skill level + the
    // VIP buff (in single precision), rounded half to even. 0 when nothing earns.
    double GoldPerSec();

private:
    // The catalogue columns gold per second needs, read once from the building table.
    void LoadGoldColumns();
    std::vector<int> goldTypes_;
    std::vector<float> goldIntervals_;
};
