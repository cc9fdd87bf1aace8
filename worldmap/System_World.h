#pragma once
#include <vector>

#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The world-map hub. Here what the save stores and the map-side building adds reach: its live
// copies of the shared inventory and building counts, read from their stores when the map's scene
// object is created, and its share of the building catalogue. A set `instance` means the world
// map is the loaded scene.
class System_World : public engine::Component {
public:
    static engine::Ref<System_World> instance;

    InventoryMap DATAS_Inventory;
    BuildingCountMap DATAS_BuildingCount;

    // Catalogue lists, one entry per building number - 1, read by the village's table reader.
    std::vector<int> bld_Num, bld_Type, bld_Rank, bld_Score, bld_Earn_Gold;
    // The alarm badge of the map's collection button (may be unset).
    engine::Ref<engine::GameObject> alarmIcon_menuCollection;

    void Awake() override;
    void OnDestroy() override;

    // Reads the catalogue lists; a broken table leaves them empty and throws, as in a village.
    void LoadCatalogue();
};
