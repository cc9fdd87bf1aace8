#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "village/CopyRecord.h"

// Adds building copies to the shared inventory while the world map is loaded (shop packs, random
// boxes, VIP rewards, mail, coupons, friend rewards); in a village the village manager adds them.
// Both go through AddCopy, so the record, the counters, the save order and the mission reports are
// one code. A caller that charges for the copy saves its charge after the add returns.
class BldAddManager : public engine::Component {
public:
    // Adds one copy of catalogue index `num` (building number - 1) to the world map's inventory.
    // Nothing is added (an error logged) outside 0..280 or while the world map is not loaded.
    void AddPickToInven(int num);
    // Workers (residence), beds (hotel) or food (restaurant) of catalogue index `bldIndex` at
    // level `bldLv`, from the world map's type and rank; 0 for anything else.
    int CalcRewardCount(int bldIndex, int bldLv) const;

    // What an add works on: the hub's stores and catalogue lists, the new copy's defaults and the
    // hub's own steps after a first copy or a duplicate.
    struct Target {
        InventoryMap* inventory = nullptr;
        BuildingCountMap* counts = nullptr;
        const std::vector<int>*bld_Num = nullptr, *bld_Type = nullptr, *bld_Rank = nullptr, *bld_Score = nullptr,
                          *bld_Earn_Gold = nullptr;
        CopyRecord defaults;  // status, base time, level, upgrade count, manager, return gold, flags
        std::function<void()> onFirstCopy;           // the hub's collection badge
        std::function<void(int bldNum)> onDuplicate;  // the village re-marks its upgradable buildings
        const char* who = "AddPickToInven";
    };
    // A hub's lists and an adder's starting values of a new copy (its inven_* fields).
    template <class Hub, class Adder>
    static Target TargetOf(Hub& hub, const Adder& adder) {
        Target target;
        target.inventory = &hub.DATAS_Inventory;
        target.counts = &hub.DATAS_BuildingCount;
        target.bld_Num = &hub.bld_Num;
        target.bld_Type = &hub.bld_Type;
        target.bld_Rank = &hub.bld_Rank;
        target.bld_Score = &hub.bld_Score;
        target.bld_Earn_Gold = &hub.bld_Earn_Gold;
        target.defaults.status = adder.inven_Status;
        target.defaults.baseTime = adder.inven_BaseTime;
        target.defaults.level = adder.inven_Level;
        target.defaults.upgradeCount = adder.inven_Upgrade_Count;
        target.defaults.managerType = adder.inven_Manager_Type;
        target.defaults.managerId = adder.inven_Manager_ID;
        target.defaults.returnGold = adder.inven_Return_Gold;
        for (size_t s = 0; s < 8; ++s) target.defaults.bonusFlags[s] = adder.inven_Bonus[s] != 0;
        return target;
    }
    // The one add routine: the copy's serial is one above both the stored count and the highest
    // serial in the building's list; the building counts, then the game data, then the inventory
    // are saved, each counter before the record that uses it. Returns the record added, or none
    // (logged, nothing changed) for an index outside the catalogue or 0..280.
    static std::optional<CopyRecord> AddCopy(const Target& target, int num);
    // The highest copy serial in a building's list (0 for none; unreadable serials are skipped).
    static int HighestSerial(const std::vector<std::string>& list);

private:
    int inven_Status = 0;
    std::string inven_BaseTime = "time";
    int inven_Level = 1;
    int inven_Upgrade_Count = 0;
    int inven_Manager_Type = 0;
    std::string inven_Manager_ID = "manager";
    double inven_Return_Gold = 0.0;
    std::array<int, 8> inven_Bonus{};  // inven_Bonus_Top_L .. inven_Bonus_Bot_R
};
