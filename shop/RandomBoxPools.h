#pragma once
#include <vector>

#include "core/StoreTypes.h"

class GameManager;

// The random boxes' three draw pools (catalogue indices, ascending), rebuilt from the loaded
// hub's catalogue and the game state before every use: the shop's boxes, the drawable list, the
// comeback gifts and the push-permission reward all draw from the same pools.
class RandomBoxPools {
public:
    std::vector<int> list_NormalBlds, list_RareBlds, list_HolyBlds;

    // The catalogue columns the pools read, index = building number - 1.
    struct Catalogue {
        const std::vector<int>& bld_VilleGroup;
        const std::vector<int>& bld_Unlock_Lv;
        const std::vector<int>& bld_Rank;
    };

    // Rebuilds the pools from the loaded village's catalogue. The world map carries no catalogue
    // of its own yet, so there (and with no hub) the pools are left empty.
    void Setup_PickAbleBldList();
    // The pools of one catalogue. `worldMapInventory` is given on the world map only: there the
    // rare buildings 198..244 join once their building number is owned.
    void Build(const Catalogue& catalogue, const GameManager& gm, const InventoryMap* worldMapInventory);

    // Villages open to the pools: 1 below island level 10, 2 below 20, else 3.
    static int OpenVillages(int totalLevel);
};
