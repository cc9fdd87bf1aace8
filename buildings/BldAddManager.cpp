/*
 * Adds one copy of a building, chosen by its position in a set of catalogue lists, to an inventory
 * of text records. AddCopy does the work on whatever lists and stores its Target points to, and
 * AddPickToInven is a thin caller that aims it at the world map. The copy count, the game totals
 * and the inventory are changed and saved in that order, before any callback or to-do report runs.
 * Missing managers are tolerated, and their saves, totals or reports are then skipped.
 */
#include "buildings/BldAddManager.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/save/Preferences.h"
#include "missions/ToDoListManager.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

namespace {

void Report(int kind) {
    if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(kind);
}

template <class T>
bool Covers(const std::vector<T>* list, size_t i) {
    return list && i < list->size();
}

}  // namespace

// Serials that don't parse are skipped, and the result is 0 when none is above zero, so an empty
// list gives the next copy serial 1.
int BldAddManager::HighestSerial(const std::vector<std::string>& list) {
    int highest = 0;
    for (const auto& text : list)
        if (auto serial = engine::NumberText::ParseInt32(CopyRecord::FieldOf(text, CopyRecord::Serial)))
            highest = std::max(highest, *serial);
    return highest;
}

// Returns the record as added, or nothing, with no store touched, when a list is missing or too
// short for num.
std::optional<CopyRecord> BldAddManager::AddCopy(const Target& target, int num) {
    const auto i = static_cast<size_t>(num);
    const bool listed = num >= 0 && num < CopyRecord::kBuildingCount && Covers(target.bld_Num, i) &&
                        Covers(target.bld_Type, i) && Covers(target.bld_Rank, i) && Covers(target.bld_Score, i) &&
                        Covers(target.bld_Earn_Gold, i);
    if (!listed || !target.inventory || !target.counts) {
        engine::Log::Error("{}: catalogue index {} outside 0..{} or no catalogue; nothing added", target.who, num,
                           std::min(CopyRecord::kBuildingCount, target.bld_Num ? static_cast<int>(target.bld_Num->size())
                                                                                : 0) - 1);
        return std::nullopt;
    }
    auto* gm = GameManager::instance.get();
    auto* data = DataManager::instance.get();
    auto& inventory = *target.inventory;
    auto& counts = *target.counts;
    // From here two numbers matter: num is only a position in the lists, while bldNum keys both
    // the inventory and the counts.
    const int bldNum = (*target.bld_Num)[i];
    const int type = (*target.bld_Type)[i];

    CopyRecord copy = target.defaults;
    copy.bldNum = bldNum;
    copy.score = (*target.bld_Score)[i];
    copy.earnGold = (*target.bld_Earn_Gold)[i];
    const int yield = System_VilleU1::YieldOf(type, (*target.bld_Rank)[i], 1);
    copy.workers = type == 1 ? yield : 0;
    copy.beds = type == 2 ? yield : 0;
    copy.food = type == 3 ? yield : 0;

    // Must be looked up before the inventory is indexed below, which creates the entry and would
    // make a first copy look like a further one.
    const auto entry = inventory.find(bldNum);
    const bool further = entry != inventory.end();
    int newCount = 1;
    if (further) {
        const auto stored = counts.find(bldNum);
        const int count = stored != counts.end() ? stored->second : 0;
        // A count store lost while the inventory survived would hand out a serial a copy holds.
        const int highest = HighestSerial(entry->second);
        if (stored == counts.end() || count < highest)
            engine::Log::Warn("{}: building {} counted {} below its highest copy serial {}; the new copy takes {}",
                              target.who, bldNum, stored == counts.end() ? std::string("nothing") : std::to_string(count),
                              highest, highest + 1);
        // The larger of the two wins: count 2 with highest serial 5 gives 6, count 7 with highest
        // 5 gives 8.
        newCount = std::max(count, highest) + 1;
    }
    counts.insert_or_assign(bldNum, newCount);
    if (data) data->ES3_DATAS_BuildingCount("save");

    copy.serial = newCount;
    // Takes the total before it is raised: at 41 the copy gets 41 and the total becomes 42.
    copy.globalSerial = gm ? gm->totalBldNum : 0;
    if (gm) {
        gm->totalBldNum += 1;
        if (!further) gm->totalStar += 1;
        gm->SaveData();
    }

    inventory[bldNum].push_back(copy.ToText());
    if (data) data->ES3_DATAS_Inventory("save");

    if (further) {
        if (gm) gm->_tempBuyedBldNum = bldNum;
        if (target.onDuplicate) target.onDuplicate(bldNum);
        Report(33);
    } else {
        if (target.onFirstCopy) target.onFirstCopy();
        if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("alarm_menuCollection", 1);
        Report(32);
    }
    // Comes on top of the 32 or 33 above, so a first copy of type 2 reports 32 and then 2.
    if (type >= 1 && type <= 5) Report(type);
    return copy;
}

void BldAddManager::AddPickToInven(int num) {
    auto* world = System_World::instance.get();
    if (!world) {
        engine::Log::Error("BldAddManager::AddPickToInven({}): the world map is not loaded; nothing added", num);
        return;
    }
    Target target = TargetOf(*world, *this);
    // The callback looks the world up through this reference when it runs, so it does nothing if
    // the world is gone by then.
    engine::Ref<System_World> worldRef(world);
    target.onFirstCopy = [worldRef] {
        if (auto* w = worldRef.get())
            if (auto* icon = w->alarmIcon_menuCollection.get()) icon->SetActive(true);
    };
    target.who = "BldAddManager::AddPickToInven";
    AddCopy(target, num);
}

// Gives 0 without a world or for an index outside either list.
int BldAddManager::CalcRewardCount(int bldIndex, int bldLv) const {
    auto* world = System_World::instance.get();
    if (!world || bldIndex < 0) return 0;
    const auto i = static_cast<size_t>(bldIndex);
    if (i >= world->bld_Type.size() || i >= world->bld_Rank.size()) return 0;
    return System_VilleU1::YieldOf(world->bld_Type[i], world->bld_Rank[i], bldLv);
}
