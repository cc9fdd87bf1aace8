#include "missions/ToDoListManager.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/TextUtil.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "missions/Item_ToDoList.h"
#include "missions/Ratio_PickArray.h"
#include "services/AdsManager.h"
#include "services/Firebase_Events.h"
#include "village/System_VilleU1.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

// The first manager to wake holds this; OnDestroy clears it only for that same object, so
// destroying a second one does not unset it.
engine::Ref<ToDoListManager> ToDoListManager::instance;

void ToDoListManager::Awake() {
    if (!instance) instance = this;
    // An object already wired in is kept, so its own weights are not overwritten with the shipped
    // ones.
    if (!obj_pickRatio) {
        // As the scene holds it: the weights on their own object under the mission list.
        auto* holder = engine::GameObject::Create("obj_pickRatio", &gameObject());
        holder->AddComponent<Ratio_PickArray>()->SetShipped();
        obj_pickRatio = holder;
    }
}

// The manager's own pickRatio wins when it has entries, otherwise the weights come from the
// component on obj_pickRatio. The empty fallback is static because a reference is returned and
// must outlive the call.
const std::vector<int>& ToDoListManager::DrawWeights() const {
    static const std::vector<int> kNone;
    if (!pickRatio.empty()) return pickRatio;
    auto* holder = obj_pickRatio.get();
    auto* ratio = holder ? holder->GetComponent<Ratio_PickArray>() : nullptr;
    return ratio ? ratio->pickRatio : kNone;
}

// The order matters: AddListMax sets the cap, the store is loaded, and only then does LoadTodoList
// build the group lists from it.
void ToDoListManager::Start() {
    // The screen at a scene start: closed, the badge as the player left it, the content's size.
    for (auto* obj : {&modal_TodoList, &obj_none, &screen_black})
        if (auto* o = obj->get()) o->SetActive(false);
    if (auto* badge = icon_new.get()) {
        auto* prefs = engine::Preferences::Current();
        badge->SetActive(prefs && prefs->GetInt(kBadgeKey, 0) == 1);
    }
    if (auto* content = rect_scrollView.get()) {
        width_x = content->transform.sizeDelta.x;
        height_y = content->transform.sizeDelta.y;
    }
    // Another player's village shows no missions of ours.
    if (auto* gm = GameManager::instance.get(); gm && gm->visitMode) return;
    AddListMax();
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_ToDoList("load");
    LoadTodoList();
}

void ToDoListManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Gives the village number used as the group field of records, or 0 when no village is running or
// its code is not one of the three.
int ToDoListManager::CurrentVille() {
    auto* village = System_VilleU1::instance.get();
    if (!village) return 0;
    const std::string& code = village->villeCode;
    return code == "V001" ? 1 : code == "V002" ? 2 : code == "V003" ? 3 : 0;
}

namespace {

// Kinds that advance by one per report, wherever the event happens.
bool IsCountedKind(int kind) {
    return (kind >= 1 && kind <= 5) || kind == 11 || (kind >= 17 && kind <= 19) || (kind >= 23 && kind <= 28) ||
           kind == 34 || (kind >= 36 && kind <= 38);
}

// Kinds that also advance by one per report, but only while the player is in the village named in
// the record's first field.
bool IsVillageCountedKind(int kind) { return (kind >= 6 && kind <= 10) || kind == 12 || kind == 13 || kind == 35; }

// The level a kind 20..22 or 29..31 mission waits for, read now.
std::optional<int> LevelOfKind(const GameManager& gm, int kind) {
    switch (kind) {
        case 20: return gm.level_donkeyRoad_VilleU1;
        case 21: return gm.level_parasol_VilleU2;
        case 22: return gm.level_oldCastle_VilleU3;
        case 29: return gm.spotRecycle_level;
        case 30: return gm.spotNewHarbor_level;
        case 31: return gm.spotAirport_level;
        default: return std::nullopt;
    }
}

}  // namespace

// Works out the new third field without touching the store. False means leave the record as it is;
// with true, next holds the value to write. The caller must pass at least three fields and
// complete set to false, since the counting branches only ever set it to true.
bool ToDoListManager::NextProgress(int kind, const std::vector<std::string>& fields, std::string& next,
                                   bool& complete) {
    auto* gm = GameManager::instance.get();
    if (!gm) return false;
    const std::string& target = fields[1];
    auto unreadable = [&] {
        engine::Log::Warn("mission {} record '{},{},{}' does not read as numbers; not advanced", kind, fields[0],
                          fields[1], fields[2]);
        return false;
    };
    // A condition kind: complete (the target itself) while it holds, else "0".
    auto condition = [&](bool holds) {
        // A condition is judged afresh on each report, so a mission that was complete goes back to
        // "0" if the condition no longer holds.
        complete = holds;
        next = holds ? target : std::string("0");
        return true;
    };

    if (IsCountedKind(kind) || IsVillageCountedKind(kind)) {
        if (IsVillageCountedKind(kind)) {
            // Another village's event leaves the mission as it is, a complete one too.
            const auto group = engine::NumberText::ParseInt32(fields[0]);
            if (!group || *group != CurrentVille()) return false;
        }
        const auto goal = engine::NumberText::ParseInt32(target);
        const auto done = engine::NumberText::ParseInt32(fields[2]);
        if (!goal || !done) return unreadable();
        // The sum is widened to 64 bits so that a stored count at the int limit cannot overflow.
        // With "0,3,1" next becomes "2"; with "0,3,2" the sum 3 reaches the goal, so the target
        // text itself is written and the mission is complete.
        if (static_cast<int64_t>(*done) + 1 < *goal) {
            next = std::to_string(*done + 1);
        } else {
            next = target;
            complete = true;
        }
        return true;
    }
    if (kind == 14) {
        const auto goal = engine::NumberText::ParseDouble(target);
        const auto done = engine::NumberText::ParseDouble(fields[2]);
        if (!goal || !done) return unreadable();
        // Adds the gold of this report to the gold already stored. With a goal of 300, 250 stored
        // and 60 earned, the sum 310 passes the goal and "300" is written, so the record never
        // shows more than its target.
        const double sum = *done + gm->_tempEarnGold;
        if (sum < *goal) {
            next = engine::NumberText::ToStringDouble(sum);
        } else {
            next = target;
            complete = true;
        }
        return true;
    }
    if (kind == 15 || kind == 16) {
        const auto group = engine::NumberText::ParseInt32(fields[0]);
        const auto goal = engine::NumberText::ParseFloat(target);
        if (!group || !goal) return unreadable();
        const std::array<float, 3> view{gm->ratioView_VilleU1, gm->ratioView_VilleU2, gm->ratioView_VilleU3};
        const std::array<float, 3> food{gm->ratioFood_VilleU1, gm->ratioFood_VilleU2, gm->ratioFood_VilleU3};
        float ratio = 0;  // a group that is no village has no ratio
        // The village number is 1-based and the arrays are 0-based; the range check keeps a bad
        // group from indexing outside them.
        if (*group >= 1 && *group <= 3) ratio = (kind == 15 ? view : food)[static_cast<size_t>(*group - 1)];
        return condition(!(ratio < *goal));
    }
    // The level is compared with the target fixed when the mission was made, so a jump of several
    // levels completes it too.
    if (const auto level = LevelOfKind(*gm, kind)) {
        const auto goal = engine::NumberText::ParseInt32(target);
        if (!goal) return unreadable();
        return condition(*level >= *goal);
    }
    if (kind == 32) {
        const auto goal = engine::NumberText::ParseInt32(target);
        if (!goal) return unreadable();
        return condition(DistinctOwnedBuildings() >= *goal);
    }
    if (kind == 33) {
        const auto goal = engine::NumberText::ParseInt32(target);
        if (!goal) return unreadable();
        // Here the target is a building number, not an amount, so only an exact match completes
        // the mission.
        return condition(gm->_tempBuyedBldNum == *goal);
    }
    // Alarm kinds (1001 and up) match none of the branches above; they leave the list through
    // Clear_AlarmToDo or eviction, not through progress.
    engine::Log::Warn("mission report of kind {}, which is no drawn kind; nothing advanced", kind);
    return false;
}

// Entry point for a game event: a kind that is not open is ignored, so callers may report events
// without checking the list first.
void ToDoListManager::Update_ToDoProgress(int _index) {
    auto found = dickList_ToDoData.find(_index);
    if (found == dickList_ToDoData.end()) return;
    const auto fields = engine::TextUtil::Split(found->second, ',');
    // NextProgress reads fields 0 to 2 without checking, so shorter records must stop here.
    if (fields.size() < 3) {
        engine::Log::Warn("mission {} record '{}' has fewer than 3 fields; not advanced", _index, found->second);
        return;
    }
    std::string next;
    bool complete = false;
    if (!NextProgress(_index, fields, next, complete)) return;
    if (complete) CheckNewIconStatus();
    // Only the third field changes; group and target are copied back as text, so their number
    // format stays exactly as the maker wrote it.
    found->second = fields[0] + "," + fields[1] + "," + next;
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_ToDoList("save");
    if (auto* row = RowOf(_index)) row->SetData();
}

// Raises the badge only while the list is closed, as an open list already shows the news. The flag
// is also kept in the preferences, from which Start restores it.
void ToDoListManager::CheckNewIconStatus() {
    if (auto* list = modal_TodoList.get(); list && list->activeSelf()) return;
    if (auto* badge = icon_new.get()) badge->SetActive(true);
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt(kBadgeKey, 1);
}

// ---- Store, add order and cap

std::vector<int>* ToDoListManager::GroupList(int group) {
    // Null for a group outside 0..3, which callers take as a mission that has no section to appear
    // in.
    switch (group) {
        case 0: return &list_group0;
        case 1: return &list_group1;
        case 2: return &list_group2;
        case 3: return &list_group3;
        default: return nullptr;
    }
}

void ToDoListManager::SaveAddOrder() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    std::string text;
    for (int kind : gm->todoList_KeyAddOrder) {
        if (!text.empty()) text += ',';
        text += std::to_string(kind);
    }
    gm->todoAddedOrder = text;
    gm->SaveData();
}

// Takes a kind out of the store, the screen and its group list, but not out of the add order or
// totalListCount; both callers handle those themselves.
void ToDoListManager::RemoveMission(int kind) {
    auto found = dickList_ToDoData.find(kind);
    if (found == dickList_ToDoData.end()) return;
    // The group is read before the erase, because erasing ends the life of the record that found
    // points to.
    auto group = engine::NumberText::ParseInt32(engine::TextUtil::Split(found->second, ',').front());
    dickList_ToDoData.erase(found);
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_ToDoList("save");
    HideRemovedMission(kind);
    if (group) RemoveList(kind, *group);
}

void ToDoListManager::Add_ToDoList() {
    const int kind = pickNumIndex;
    auto group = engine::NumberText::ParseInt32(engine::TextUtil::Split(todo_dataString, ',').front());
    dickList_ToDoData.insert_or_assign(kind, todo_dataString);
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_ToDoList("save");
    totalListCount = static_cast<int>(dickList_ToDoData.size());
    if (auto* list = group ? GroupList(*group) : nullptr) {
        // Any earlier entry is removed first, so a kind is listed once even when it is added
        // again.
        list->erase(std::remove(list->begin(), list->end(), kind), list->end());
        list->insert(list->begin(), kind);
        ShowAddedMission(kind, *group);
    }

    auto* gm = GameManager::instance.get();
    // The new kind joins the order only further down, so a newly added mission is not the one
    // taken from the front. With a cap of 8 and a ninth mission added, the front of the order goes
    // and 8 remain. At most one mission is evicted per call.
    if (static_cast<int>(dickList_ToDoData.size()) > maxListCount && gm && !gm->todoList_KeyAddOrder.empty()) {
        _oldestIndex = gm->todoList_KeyAddOrder.front();
        gm->todoList_KeyAddOrder.erase(gm->todoList_KeyAddOrder.begin());
        // The gold flag goes with its mission; the maker sets it again when a new kind 14 is made.
        if (_oldestIndex == 14) gm->_goldEarnToDo = false;
        RemoveMission(_oldestIndex);
        totalListCount = static_cast<int>(dickList_ToDoData.size());
    }
    if (gm) {
        auto& order = gm->todoList_KeyAddOrder;
        // Re-adding a kind moves it to the newest end, which also makes it the last in line for
        // eviction.
        order.erase(std::remove(order.begin(), order.end(), kind), order.end());
        order.push_back(kind);
    }
    SaveAddOrder();
}

// Gives the starting record of an alarm kind. The first three rows carry the village passed in, so
// kind 1002 in village 2 gives "2,0.8,0"; the others have a fixed group. An empty result means the
// number is no alarm kind.
std::string ToDoListManager::AlarmRecord(int kind, int ville) {
    const std::string v = std::to_string(ville);
    switch (kind) {
        case 1001: case 1006: case 1011: return v + ",0.9,0";
        case 1002: case 1007: case 1012: return v + ",0.8,0";
        case 1003: case 1008: case 1013: return v + ",0.7,0";
        case 1016: case 1017: case 1018: case 1034: case 1035: case 1036: return "0,1,0";
        case 1031: case 1032: case 1033: return "1,1,0";
        default: return "";
    }
}

// Adds an alarm mission at most once: while it is open, further calls do nothing and its place in
// the add order stays. Before the timer preference exists no alarm is added.
void ToDoListManager::AddAlarmToDo(int _indexCode) {
    auto* prefs = engine::Preferences::Current();
    if (!prefs || !prefs->HasKey("ToDoTimer")) return;
    if (dickList_ToDoData.contains(_indexCode)) return;
    std::string record = AlarmRecord(_indexCode, CurrentVille());
    if (record.empty()) {
        engine::Log::Error("AddAlarmToDo: {} is no alarm kind; nothing added", _indexCode);
        return;
    }
    pickNumIndex = _indexCode;
    todo_dataString = std::move(record);
    Add_ToDoList();
    CheckNewIconStatus();
}

// Ends an alarm mission. RemoveMission leaves the add order alone, so the kind is taken out of it
// here and the order saved again.
void ToDoListManager::Clear_AlarmToDo(int _index) {
    if (!dickList_ToDoData.contains(_index)) return;
    RemoveMission(_index);
    totalListCount = static_cast<int>(dickList_ToDoData.size());
    if (auto* gm = GameManager::instance.get()) {
        auto& order = gm->todoList_KeyAddOrder;
        order.erase(std::remove(order.begin(), order.end(), _index), order.end());
    }
    SaveAddOrder();
}

// The cap follows the island level: 8 below level 3, 10 at 3, 12 at 4 and 15 from 5 on. Without a
// GameManager the level counts as 0. It only sets the number; a list over the cap shrinks through
// later adds.
void ToDoListManager::AddListMax() {
    const int level = GameManager::instance ? GameManager::instance->totalLevel : 0;
    maxListCount = level < 3 ? 8 : level == 3 ? 10 : level == 4 ? 12 : 15;
}

// ---- Draw and maker

#include <iterator>

#include "engine/base/Random.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

namespace {

// Draws that may fail before the draw falls back to a walk over the kinds (the weights may leave
// no kind that can be offered; the walk then proves it instead of looping for ever).
constexpr int kDrawAttempts = 2000;

// Takes the inventory of whichever scene is running, the world map before a village; null when
// neither is there.
const InventoryMap* HubInventory() {
    if (auto* world = System_World::instance.get()) return &world->DATAS_Inventory;
    if (auto* village = System_VilleU1::instance.get()) return &village->DATAS_Inventory;
    return nullptr;
}

// Counts building numbers from 1 to kTotalBuildings that are present as keys, so copies of one
// building count once and keys outside the range are ignored. A null inventory gives 0.
int DistinctOwned(const InventoryMap* inventory) {
    if (!inventory) return 0;
    int count = 0;
    for (int n = 1; n <= ToDoListManager::kTotalBuildings; ++n)
        if (inventory->contains(n)) ++count;
    return count;
}

}  // namespace

int ToDoListManager::DistinctOwnedBuildings() { return DistinctOwned(HubInventory()); }

std::vector<int> ToDoListManager::DefaultPickRatio() { return Ratio_PickArray::ShippedRatio(); }

// The number of buildings at which a village counts as full and the maker stops offering kinds 6
// to 10 for it. An unknown village gets 0 and so is always full.
int ToDoListManager::VilleBuildingCap(int ville) {
    switch (ville) {
        case 1: return 125;
        case 2: return 72;
        case 3: return 206;
        default: return 0;
    }
}

// Maps a draw to the kind whose slice of the running sum holds it. With the shipped weights kind 1
// covers 0..39 and kind 2 covers 40..79, so a draw of 45 gives 2. An entry of 0 has an empty slice
// and is passed over, unless it is the last, which takes whatever the others leave.
int ToDoListManager::KindOfDraw(const std::vector<int>& weights, int a) {
    const int n = static_cast<int>(weights.size());
    int sum = 0;
    for (int k = 1; k < n; ++k) {
        const int before = sum;
        sum += weights[static_cast<size_t>(k - 1)];
        if (before <= a && a < sum) return k;
    }
    return n;
}

// Villages open with the island level: one up to level 7, two from 8 and three from 16. The same
// limits guard kinds 18, 19, 21 and 22 in the maker.
int ToDoListManager::CalcUnlockedVilleCount() const {
    const int tl = GameManager::instance ? GameManager::instance->totalLevel : 0;
    return tl <= 7 ? 1 : tl <= 15 ? 2 : 3;
}

void ToDoListManager::ToDoList_Maker() {
    auto* gm = GameManager::instance.get();
    if (!gm) {
        rePick = true;
        return;
    }
    auto& random = engine::Random::Shared();
    const int tl = gm->totalLevel;
    const int kind = pickNumIndex;
    // The draw is 0..999 and values from 800 up take the high target, so it comes up in 200 of
    // 1000 cases.
    auto chance = [&](const char* low, const char* high) { return std::string(random.Range(0, 1000) > 799 ? high : low); };
    auto drawVille = [&] { return random.RangeInclusive(1, CalcUnlockedVilleCount()); };
    // The last field starts at 0, so make(2, "3") gives "2,3,0", the layout that NextProgress
    // reads.
    auto make = [&](int group, const std::string& target) {
        todo_dataString = std::to_string(group) + "," + target + ",0";
    };
    auto refuse = [&] { rePick = true; };
    auto range = [&](int lo, int hi) { return std::to_string(random.RangeInclusive(lo, hi)); };

    switch (kind) {
        case 1: case 2: case 3: case 4:
            make(0, gm->reachedLevel_VilleU1 >= 4 ? chance("1", "2") : std::string("1"));
            break;
        case 5: tl >= 4 ? make(0, "1") : refuse(); break;
        case 6: case 7: case 8: case 9: case 10: {
            const int v = drawVille();
            // Only the drawn village is tested: if it is full the kind is refused, even when
            // another village has room, and a later draw may pick that one.
            const std::array<int, 3> built{gm->totalBuildings_VilleU1, gm->totalBuildings_VilleU2, gm->totalBuildings_VilleU3};
            if (built[static_cast<size_t>(v - 1)] >= VilleBuildingCap(v) || (kind == 10 && tl < 4)) refuse();
            else make(v, "1");
            break;
        }
        case 11: make(0, chance("2", "3")); break;
        case 12: {
            if (tl < 4) { refuse(); break; }
            const int v = drawVille();
            make(v, chance("2", "3"));
            break;
        }
        case 13: case 35: {
            if (tl < 4) { refuse(); break; }
            make(drawVille(), "1");
            break;
        }
        case 14: {
            double gps = 0;
            if (auto* world = System_World::instance.get()) gps = world->GoldPerSec();
            else if (auto* village = System_VilleU1::instance.get()) gps = village->GoldPerSec();
            // An income below 1, or no running scene, counts as 1, so the target is never under
            // 120. At 50 gold per second and a draw of 200 the target is 10000.
            if (gps <= 1) gps = 1;
            make(0, engine::NumberText::ToStringDouble(gps * random.RangeInclusive(120, 300)));
            // Kind 14 has no way to be refused, so once this flag is set the mission is certain to
            // be added by RandomPick.
            gm->_goldEarnToDo = true;
            break;
        }
        case 15: case 16: {
            const int v = drawVille();
            const std::array<float, 3> view{gm->ratioView_VilleU1, gm->ratioView_VilleU2, gm->ratioView_VilleU3};
            const std::array<float, 3> food{gm->ratioFood_VilleU1, gm->ratioFood_VilleU2, gm->ratioFood_VilleU3};
            const float ratio = (kind == 15 ? view : food)[static_cast<size_t>(v - 1)];
            // From 0.95 up there is too little room left for a higher goal. Below it the goal is
            // 0.010 to 0.030 above the present ratio: 0.80 with a draw of 20 gives 0.82.
            if (!(ratio < 0.95f)) { refuse(); break; }
            const float target = ratio + 0.001f * static_cast<float>(random.RangeInclusive(10, 30));
            make(v, engine::NumberText::ToStringFloat(target));
            break;
        }
        case 17: gm->reachedLevel_VilleU1 >= 5 ? make(1, chance("2", "3")) : refuse(); break;
        case 18: tl >= 8 ? make(2, chance("2", "3")) : refuse(); break;
        case 19: tl >= 16 ? make(3, chance("2", "3")) : refuse(); break;
        case 20:
            // Kinds 20 to 22 and 29 to 31 ask for the level after the present one, so the bound in
            // the test is one below the highest target: a level of 99 still gives 100.
            gm->reachedLevel_VilleU1 >= 5 && gm->level_donkeyRoad_VilleU1 <= 99
                ? make(1, std::to_string(gm->level_donkeyRoad_VilleU1 + 1)) : refuse();
            break;
        case 21:
            tl >= 8 && gm->level_parasol_VilleU2 <= 99 ? make(2, std::to_string(gm->level_parasol_VilleU2 + 1)) : refuse();
            break;
        case 22:
            tl >= 16 && gm->level_oldCastle_VilleU3 <= 99 ? make(3, std::to_string(gm->level_oldCastle_VilleU3 + 1))
                                                         : refuse();
            break;
        case 23: tl >= 2 ? make(0, range(3, 7)) : refuse(); break;
        case 24: gm->totalLava <= 149 ? make(0, range(3, 7)) : refuse(); break;
        case 25: tl >= 3 ? make(0, range(3, 7)) : refuse(); break;
        case 26: tl >= 6 ? make(0, range(1, 2)) : refuse(); break;
        case 27: tl >= 10 ? make(0, range(1, 2)) : refuse(); break;
        case 28: tl >= 13 ? make(0, "1") : refuse(); break;
        case 29: tl >= 3 && gm->spotRecycle_level <= 99 ? make(0, std::to_string(gm->spotRecycle_level + 1)) : refuse(); break;
        case 30:
            tl >= 4 && gm->spotNewHarbor_level <= 299 ? make(0, std::to_string(gm->spotNewHarbor_level + 1)) : refuse();
            break;
        case 31:
            tl >= 10 && gm->spotAirport_level <= 299 ? make(0, std::to_string(gm->spotAirport_level + 1)) : refuse();
            break;
        case 32: {
            const int owned = DistinctOwnedBuildings();
            // The goal is one more distinct building than now, so owning 40 gives "0,41,0"; with
            // all of them owned there is nothing left to ask for.
            owned < kTotalBuildings ? make(0, std::to_string(owned + 1)) : refuse();
            break;
        }
        case 33: {
            const InventoryMap* inventory = HubInventory();
            // A missing inventory counts as 0 and is refused here, before it is dereferenced. Map
            // iterators cannot jump to an index, so the random entry is reached by stepping from
            // the start.
            if (DistinctOwned(inventory) <= 4) { refuse(); break; }
            const int at = random.Range(0, static_cast<int>(inventory->size()));
            auto it = inventory->begin();
            std::advance(it, at);
            make(0, std::to_string(it->first));
            break;
        }
        case 34: case 36: make(0, "1"); break;
        case 37: tl >= 5 ? make(0, "1") : refuse(); break;
        case 38:
            if (tl < 5) { refuse(); break; }
            make(0, range(2, 3));
            // Set only once the kind has passed its level test, so a refusal leaves it as it was.
            isPickToDoAdWatch = true;
            break;
        default:
            // Weights longer than the kinds the maker knows must not add a mission it cannot make.
            refuse();
            break;
    }
}

// Draws a kind by weight until one is not open and the maker accepts it, then adds it and raises
// the badge. When nothing can be offered the list stays unchanged.
void ToDoListManager::RandomPick() {
    const std::vector<int>& weights = DrawWeights();
    if (weights.empty()) {
        engine::Log::Error("RandomPick: no draw weights; no mission drawn");
        return;
    }
    auto& random = engine::Random::Shared();
    auto tryKind = [&](int kind) {
        // Open kinds are skipped before the maker runs, since adding one again would overwrite its
        // progress with a fresh record.
        if (dickList_ToDoData.contains(kind)) return false;
        pickNumIndex = kind;
        rePick = false;
        ToDoList_Maker();
        if (rePick) {
            rePick = false;
            return false;
        }
        return true;
    };
    bool found = false;
    // The loop stops at the first success, because a further try would overwrite the kind and
    // record that Add_ToDoList is about to store.
    for (int attempt = 0; attempt < kDrawAttempts && !found; ++attempt)
        found = tryKind(KindOfDraw(weights, random.Range(0, 1000)));
    // Every draw failed: take the first kind with a share that can be offered, if there is one.
    const int n = static_cast<int>(weights.size());
    int sum = 0;
    for (int w : weights) sum += w;
    for (int kind = 1; !found && kind <= n; ++kind) {
        // The last kind also takes every value at or above the sum.
        const bool hasShare = weights[static_cast<size_t>(kind - 1)] > 0 || (kind == n && sum < 1000);
        // The walk goes by number, not weight, and uses the same test as the draw, so it still
        // respects open kinds and the maker's conditions.
        if (hasShare) found = tryKind(kind);
    }
    if (!found) {
        engine::Log::Error("RandomPick: every kind the weights can draw is open or refused; no mission drawn");
        return;
    }
    Add_ToDoList();
    CheckNewIconStatus();
}

// ---- Load, first missions

void ToDoListManager::LoadTodoList() {
    // Rebuilt from nothing, so calling this again does not list a mission twice. The store must be
    // loaded first.
    for (auto* list : {&list_group0, &list_group1, &list_group2, &list_group3}) list->clear();
    totalListCount = static_cast<int>(dickList_ToDoData.size());
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    // The flag is derived from the store, so after a restart gold is counted again for an open
    // kind 14.
    gm->_goldEarnToDo = dickList_ToDoData.contains(14);

    // The store and the add order are saved apart: a kill between the two leaves an open kind
    // out of the order (never shown, never evicted) or the order naming a kind that is gone.
    std::vector<int> order;
    // Keeps the first mention of each kind that is still open. With the order 11,9,9,40 and the
    // store holding 6, 9 and 11, this leaves 11,9.
    for (int kind : gm->todoList_KeyAddOrder)
        if (dickList_ToDoData.contains(kind) && std::find(order.begin(), order.end(), kind) == order.end())
            order.push_back(kind);
    std::vector<int> missing;
    for (const auto& [kind, record] : dickList_ToDoData)
        if (std::find(order.begin(), order.end(), kind) == order.end()) missing.push_back(kind);
    // Kinds without a place go to the newest end, sorted so that the result does not hang on the
    // store's iteration order. The example above ends as 11,9,6.
    std::sort(missing.begin(), missing.end());
    order.insert(order.end(), missing.begin(), missing.end());
    if (order != gm->todoList_KeyAddOrder) {
        engine::Log::Warn("mission add order '{}' did not match the mission store; brought in line",
                          TextOrEmpty(gm->todoAddedOrder));
        gm->todoList_KeyAddOrder = order;
        SaveAddOrder();
    }

    for (int kind : order) {
        // The lookup cannot miss, as order now holds exactly the kinds in the store.
        const std::string& record = dickList_ToDoData.at(kind);
        const auto group = engine::NumberText::ParseInt32(engine::TextUtil::Split(record, ',').front());
        if (auto* list = group ? GroupList(*group) : nullptr) list->push_back(kind);
        else engine::Log::Warn("mission {} record '{}' names no group 0..3; not shown", kind, record);
    }
    for (int group : SectionOrder(CurrentVille())) SetGroup(group);
    Relayout();
    ShowEmptyText();
}

// Gives the first missions once per player: the timer key marks it as done, so a later call
// returns at once.
void ToDoListManager::SetStartTodo() {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (!prefs || prefs->HasKey(kTimerKey)) return;
    const std::string now = clock ? clock->NowStamp() : engine::ClockService::Stamp(engine::ClockService::Clock::now());
    // The stamp is written before any mission is added. If it cannot be stored nothing is given,
    // or the next call would hand out the same set again.
    if (!prefs->SetString(kTimerKey, now)) {
        engine::Log::Error("the mission timer could not be started; no first missions");
        return;
    }
    // Added in this order, so 11 is the oldest and the first to be evicted later. Six missions fit
    // under the smallest cap of 8.
    for (const auto& [kind, record] : std::vector<std::pair<int, const char*>>{
             {11, "0,1,0"}, {9, "1,1,0"}, {6, "1,1,0"}, {8, "1,1,0"}, {7, "1,1,0"}, {1031, "1,1,0"}}) {
        pickNumIndex = kind;
        todo_dataString = record;
        Add_ToDoList();
    }
}

// ---- The add-mission modal and its ad

void ToDoListManager::ActivateModalAddTodo() {
    // A call while _tempMultiSwitch is set is dropped, which keeps a second tap from acting twice.
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    // Only over the open list, with no second-level modal on it.
    if (!gm->_depth1 || gm->_depth2) return;
    gm->_depth2 = true;
    if (auto* screen = screen_Depth2.get()) screen->SetActive(true);
    if (auto* modal = modal_addToDo.get()) modal->SetActive(true);
    gm->Haptic(1);
}

// The player's own way to close the modal, with the same tap guard; WatchAdToAddToDo goes straight
// to CloseModalAddTodo because it has passed the guard already.
void ToDoListManager::DeactivateModalAddTodo() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    CloseModalAddTodo();
}

void ToDoListManager::CloseModalAddTodo() {
    auto* gm = GameManager::instance.get();
    if (gm) gm->_depth2 = false;
    if (auto* modal = modal_addToDo.get()) modal->SetActive(false);
    if (auto* screen = screen_Depth2.get()) screen->SetActive(false);
    if (gm) gm->Haptic(1);
}

void ToDoListManager::WatchAdToAddToDo() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    // Holds the mission timer while the ad runs, so no timed mission is drawn meanwhile. Both ad
    // callbacks release it.
    timer_Stop = true;
    gm->_tempMultiSwitch = false;  // the ad's own buttons must answer at once
    if (auto* ads = AdsManager::instance.get()) {
        ads->ShowVideoAdsRewardable(kAdSource);
    } else {
        // No request went out, so no answer will come to start the timer again.
        engine::Log::Error("no ads manager: the mission ad is not asked for");
        timer_Stop = false;
    }
    CloseModalAddTodo();
    gm->Haptic(1);
}

// The reward for a finished ad. The new stamp is written before the timer is released, so the next
// tick counts from now and does not also pay out the old period.
void ToDoListManager::AdFinishCallBack() {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    // A full new period from the reward, whatever was left of the old one.
    if (prefs && clock && !prefs->SetString(kTimerKey, clock->NowStamp()))
        engine::Log::Error("mission timer stamp not written after the ad");
    timer_Stop = false;
    RandomPick();
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(17);
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
    if (auto* events = Firebase_Events::Find()) events->Event_AdsAddTodo();
}

// Without a reward the old stamp stays, so the time that passed during the ad still counts.
void ToDoListManager::AdFailCallBack() { timer_Stop = false; }

void ToDoListManager::ShowTimerText(const std::string& text) {
    if (auto* label = txt_ToDoTimer.get()) label->SetText(text);
}

// Updates the countdown and draws a mission when a period has run out. It returns false only if no
// period count could be made from the elapsed time, and then nothing is changed; a stopped or
// unstarted timer returns true.
bool ToDoListManager::TickMissionTimer(double maxWait, std::string (*timerText)(float)) {
    auto* prefs = engine::Preferences::Current();
    auto* clock = engine::ClockService::Current();
    if (!prefs || !clock || !prefs->HasKey(kTimerKey) || timer_Stop) return true;
    const float period = todo_rerollTime;
    const double t = clock->SecondsSince(prefs->GetString(kTimerKey), maxWait);
    const auto periods = TimeManager::WholePeriods(t, period);
    if (!periods) return false;
    // Whole seconds already spent in the current period. With a period of 100 and 250.7 seconds
    // gone, r is 50 and the label shows 50 left.
    const double r = std::trunc(std::fmod(t, static_cast<double>(period)));
    ShowTimerText(timerText(period - static_cast<float>(r)));
    if (*periods < 1) return true;
    // One mission is drawn however many periods have passed, so a long absence does not flood the
    // list.
    RandomPick();
    // The stamp is set back by r, so the started part of the period is kept: in the example the
    // next mission is due in 50 seconds, not 100.
    const auto stamp = clock->Now() - std::chrono::duration_cast<engine::ClockService::Clock::duration>(
                                          std::chrono::duration<double>(r));
    if (!prefs->SetString(kTimerKey, engine::ClockService::InvariantStamp(stamp)))
        engine::Log::Error("mission timer stamp not written");
    return true;
}

int ToDoListManager::RuinOfToday() {
    // Day 7 has no fixed ruin, so a number from 1 to 3 is drawn on each call and two calls on that
    // day may differ; callers that need one answer must keep it. On other days 0 is passed.
    const int day = TimeManager_World::GetTodayIndex();
    return RuinOfDay(day, day == 7 ? engine::Random::Shared().RangeInclusive(1, 3) : 0);
}
