/*
 * Walks a building catalogue once and sorts the buildings that may be drawn into three lists by
 * rank. Setup_PickAbleBldList takes the columns from the world map if it is loaded, else from the
 * village, and hands them to Build with the game state. Build filters each building by village
 * group and level reached, then puts extra conditions on some rare ones. Without a game manager or
 * a hub the lists stay empty.
 */
#include "shop/RandomBoxPools.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

namespace {

// Rare VIP reward buildings: catalogue index, VIP level needed, claim flag index.
struct VipBuilding {
    int index, vipLevel, flag;
};
constexpr std::array<VipBuilding, 5> kVipBuildings{{{187, 2, 0}, {180, 4, 1}, {185, 6, 2}, {195, 8, 3}, {190, 10, 4}}};
constexpr int kOwnedRareFirst = 198, kOwnedRareLast = 244;
constexpr int kClaimed = 2;

}  // namespace

int RandomBoxPools::OpenVillages(int totalLevel) { return totalLevel < 10 ? 1 : totalLevel < 20 ? 2 : 3; }

void RandomBoxPools::Setup_PickAbleBldList() {
    list_NormalBlds.clear();
    list_RareBlds.clear();
    list_HolyBlds.clear();
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (auto* world = System_World::instance.get()) {
        // Passing the inventory is what turns on the ownership test in Build; the village passes
        // null and skips that test.
        Build({world->bld_VilleGroup, world->bld_Unlock_Lv, world->bld_Rank}, *gm, &world->DATAS_Inventory);
        return;
    }
    auto* village = System_VilleU1::instance.get();
    if (!village) return;
    Build({village->bld_VilleGroup, village->bld_Unlock_Lv, village->bld_Rank}, *gm, nullptr);
}

void RandomBoxPools::Build(const Catalogue& catalogue, const GameManager& gm, const InventoryMap* worldMapInventory) {
    list_NormalBlds.clear();
    list_RareBlds.clear();
    list_HolyBlds.clear();
    const int open = OpenVillages(gm.totalLevel);
    // A short column (a broken table) bounds the walk rather than reading past it.
    const size_t count = std::min({catalogue.bld_VilleGroup.size(), catalogue.bld_Unlock_Lv.size(),
                                   catalogue.bld_Rank.size()});
    for (size_t n = 0; n < count; ++n) {
        const int i = static_cast<int>(n);
        const int group = catalogue.bld_VilleGroup[n];
        const int unlock = catalogue.bld_Unlock_Lv[n];
        bool candidate = false;
        switch (group) {
            case 0: candidate = unlock != 999; break;
            case 1: candidate = gm.reachedLevel_VilleU1 >= unlock; break;
            // Both conditions must hold: at totalLevel 15 OpenVillages gives 2, so group 2 can
            // pass while group 3 cannot, whatever level was reached there.
            case 2: candidate = open >= 2 && gm.reachedLevel_VilleU2 >= unlock; break;
            case 3: candidate = open >= 3 && gm.reachedLevel_VilleU3 >= unlock; break;
            default: break;
        }
        if (!candidate) continue;
        switch (catalogue.bld_Rank[n]) {
            case 0: list_NormalBlds.push_back(i); break;
            case 2: list_HolyBlds.push_back(i); break;
            case 1: {
                auto vip = std::find_if(kVipBuildings.begin(), kVipBuildings.end(),
                                        [i](const VipBuilding& v) { return v.index == i; });
                // Index 185 needs VIP level 6 and vip_reward[2] equal to 2. The break leaves only
                // the switch, so the building joins no list and the walk goes on.
                if (vip != kVipBuildings.end() &&
                    (gm.vipLevel < vip->vipLevel || gm.vip_reward[static_cast<size_t>(vip->flag)] != kClaimed))
                    break;
                // The inventory is keyed by building number, one above the index: index 198 looks
                // up key 199.
                if (worldMapInventory && i >= kOwnedRareFirst && i <= kOwnedRareLast &&
                    !worldMapInventory->contains(i + 1))
                    break;
                list_RareBlds.push_back(i);
                break;
            }
            default: break;
        }
    }
}
