/*
 * Builds a full snapshot of a player's progress and converts it to and from JSON. The bool
 * constructor gathers the data, preferring objects alive in memory and falling back to the saved
 * stores for some of it, then adds the timer texts kept in the preferences. ToJson and FromJson
 * both walk the Members table, which ties each JSON name to a writer and a reader for one field.
 * The timer and pack stamps have tables of their own, which tie a preference key to the field that
 * carries it.
 */
#include "core/JsonGameData.h"

#include <functional>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/BoundedJson.h"
#include "online/SnapshotJson.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveLibrary.h"
#include "missions/ToDoListManager.h"
#include "online/System_Friend.h"
#include "online/System_Homestay.h"
#include "worldmap/System_World.h"

using Json = JsonGameData::Json;
using SJ = SnapshotJson;

namespace {

// One member of the record: its name, its writer and its reader, in the record's order.
struct Member {
    const char* name;
    std::function<Json(const JsonGameData&)> write;
    std::function<bool(const Json&, JsonGameData&, std::string&)> read;
};

// Joins a field, through its pointer to member, with a writer from field to JSON and a reader from
// JSON to field. The reader returns false and sets why when the value does not fit.
template <class T, class W, class R>
Member Field(const char* name, T JsonGameData::*field, W writer, R reader) {
    return Member{name, [field, writer](const JsonGameData& r) { return writer(r.*field); },
                  [name, field, reader](const Json& v, JsonGameData& r, std::string& why) {
                      return reader(v, name, r.*field, why);
                  }};
}

Member TextField(const char* name, NoneOrText JsonGameData::*field) {
    return Field(name, field, [](const NoneOrText& t) { return SJ::Text(t); }, &SJ::ReadText);
}
Member IntField(const char* name, int JsonGameData::*field) {
    return Field(name, field, [](int v) { return Json(v); }, &SJ::ReadInt);
}

// Built once, on first use, by the lambda below. Names and order are the saved format: a renamed
// entry is no longer found in older snapshots, and FromJson then skips it or, with requireAll,
// refuses the whole text.
const std::vector<Member>& Members() {
    using G = JsonGameData;
    static const std::vector<Member> members = [] {
        std::vector<Member> m;
        m.push_back(TextField("UUID", &G::UUID));
        m.push_back(IntField("TotalLevel", &G::TotalLevel));
        m.push_back(Field("TotalGold", &G::TotalGold, [](double v) { return Json(v); }, &SJ::ReadDouble));
        m.push_back(IntField("TotalLava", &G::TotalLava));
        m.push_back(IntField("TotalMati", &G::TotalMati));
        m.push_back(Field("GameData", &G::GameData, &SJ::TextList, &SJ::ReadTextList));
        m.push_back(Field("Inventory", &G::Inventory, &SJ::Inventory, &SJ::ReadInventory));
        m.push_back(Field("BuildingCount", &G::BuildingCount, &SJ::BuildingCount, &SJ::ReadBuildingCount));
        m.push_back(Field("FlightsList", &G::FlightsList, &SJ::TextList, &SJ::ReadTextList));
        m.push_back(Field("FriendList", &G::FriendList, &SJ::FriendList, &SJ::ReadFriendList));
        m.push_back(Field("dickList_ToDoData", &G::dickList_ToDoData, &SJ::ToDoData, &SJ::ReadToDoData));
        m.push_back(Field("TileSave_V001", &G::TileSave_V001, &SJ::TileSave, &SJ::ReadTileSave));
        m.push_back(Field("TileSave_V002", &G::TileSave_V002, &SJ::TileSave, &SJ::ReadTileSave));
        m.push_back(Field("TileSave_V003", &G::TileSave_V003, &SJ::TileSave, &SJ::ReadTileSave));
        m.push_back(TextField("time_Stamp_AppFocus", &G::time_Stamp_AppFocus));
        m.push_back(TextField("time_TimerCheck_V1", &G::time_TimerCheck_V1));
        m.push_back(TextField("time_TimerCheck_V2", &G::time_TimerCheck_V2));
        m.push_back(TextField("time_TimerCheck_V3", &G::time_TimerCheck_V3));
        m.push_back(TextField("time_TimerCheck_Farm", &G::time_TimerCheck_Farm));
        m.push_back(TextField("time_TimerCheck_Lava", &G::time_TimerCheck_Lava));
        m.push_back(TextField("time_TimerCheck_Recycle", &G::time_TimerCheck_Recycle));
        m.push_back(TextField("time_TimerCheck_Ruin1", &G::time_TimerCheck_Ruin1));
        m.push_back(TextField("time_TimerCheck_Ruin2", &G::time_TimerCheck_Ruin2));
        m.push_back(TextField("time_TimerCheck_Ruin3", &G::time_TimerCheck_Ruin3));
        m.push_back(TextField("time_TimerCheck_LH_FreeInviteCruise", &G::time_TimerCheck_LH_FreeInviteCruise));
        // The capital H in CHeck is part of the JSON name and must stay. The matching preference
        // keys in TimerStamps are spelled TimerCheck.
        m.push_back(TextField("time_TimerCHeck_LH_Slot1", &G::time_TimerCHeck_LH_Slot1));
        m.push_back(TextField("time_TimerCHeck_LH_Slot2", &G::time_TimerCHeck_LH_Slot2));
        m.push_back(TextField("time_TimerCHeck_LH_Slot3", &G::time_TimerCHeck_LH_Slot3));
        m.push_back(TextField("time_TimerCheck_AirportArrival", &G::time_TimerCheck_AirportArrival));
        m.push_back(TextField("time_DepartureList", &G::time_DepartureList));
        m.push_back(TextField("time_Purchased_FreeDailyPack", &G::time_Purchased_FreeDailyPack));
        m.push_back(TextField("time_Purchased_FreeGoldPack", &G::time_Purchased_FreeGoldPack));
        m.push_back(TextField("time_Purchased_FreeLavaPack", &G::time_Purchased_FreeLavaPack));
        m.push_back(TextField("time_friendGiftTimer", &G::time_friendGiftTimer));
        m.push_back(TextField("time_ToDoTimer", &G::time_ToDoTimer));
        m.push_back(TextField("todayVille_OpenID_1", &G::todayVille_OpenID_1));
        m.push_back(TextField("todayVille_OpenID_2", &G::todayVille_OpenID_2));
        m.push_back(TextField("todayVille_OpenID_3", &G::todayVille_OpenID_3));
        // The live constructor sets neither test_str nor test_int, but both are written and count
        // as members that requireAll asks for.
        m.push_back(TextField("test_str", &G::test_str));
        m.push_back(IntField("status_pushAllowReward", &G::status_pushAllowReward));
        m.push_back(IntField("test_int", &G::test_int));
        return m;
    }();
    return members;
}

// Without a preferences service each text comes back empty, so a snapshot can still be built.
std::string PrefText(const std::string& key) {
    auto* prefs = engine::Preferences::Current();
    return prefs ? prefs->GetString(key) : std::string();
}

// An absent value becomes an empty T, so the caller cannot tell a missing store from an empty one.
// The move spares a copy of what may be a large map.
template <class T>
T StoredOrEmpty(const char* key, const std::string& path) {
    if (auto value = DataManager::ReadStoreValue<T>(key, path)) return std::move(*value);
    return T{};
}

// The friend map the game holds now: the friend manager's, else the homestay manager's, else the
// friends store as saved.
FriendListMap CurrentFriendMap() {
    // The result is returned by value, so later changes to a manager's map do not reach the
    // record.
    if (auto* friends = System_Friend::instance.get()) return friends->DATAS_FriendList;
    if (auto* homestay = System_Homestay::instance.get()) return homestay->DATAS_FriendList;
    return StoredOrEmpty<FriendListMap>(DataManager::kFriendsListKey, DataManager::kFriendsListFile);
}


}  // namespace

// The keys are those of the preferences, not the JSON names: Stamp_AppFocus is stored in
// time_Stamp_AppFocus, which Members writes under its own name. A new timer therefore needs a line
// in both tables.
const std::vector<JsonGameData::StampField>& JsonGameData::TimerStamps() {
    using G = JsonGameData;
    static const std::vector<StampField> stamps = {
        {"Stamp_AppFocus", &G::time_Stamp_AppFocus},
        {"TimerCheck_V1", &G::time_TimerCheck_V1},
        {"TimerCheck_V2", &G::time_TimerCheck_V2},
        {"TimerCheck_V3", &G::time_TimerCheck_V3},
        {"TimerCheck_Farm", &G::time_TimerCheck_Farm},
        {"TimerCheck_Lava", &G::time_TimerCheck_Lava},
        {"TimerCheck_Recycle", &G::time_TimerCheck_Recycle},
        {"TimerCheck_Ruin1", &G::time_TimerCheck_Ruin1},
        {"TimerCheck_Ruin2", &G::time_TimerCheck_Ruin2},
        {"TimerCheck_Ruin3", &G::time_TimerCheck_Ruin3},
        {"TimerCheck_LH_FreeInviteCruise", &G::time_TimerCheck_LH_FreeInviteCruise},
        {"TimerCheck_LH_Slot1", &G::time_TimerCHeck_LH_Slot1},
        {"TimerCheck_LH_Slot2", &G::time_TimerCHeck_LH_Slot2},
        {"TimerCheck_LH_Slot3", &G::time_TimerCHeck_LH_Slot3},
        {"TimerCheck_AirportArrival", &G::time_TimerCheck_AirportArrival},
    };
    return stamps;
}

const std::vector<JsonGameData::StampField>& JsonGameData::PackStamps() {
    using G = JsonGameData;
    static const std::vector<StampField> stamps = {
        {"Purchased_FreeDailyPack", &G::time_Purchased_FreeDailyPack},
        {"Purchased_FreeGoldPack", &G::time_Purchased_FreeGoldPack},
        {"Purchased_FreeLavaPack", &G::time_Purchased_FreeLavaPack},
    };
    return stamps;
}

// The number counts from 0: DepartureKey(2) is TimerCheck_AirportDeparture2.
std::string JsonGameData::DepartureKey(int i) { return "TimerCheck_AirportDeparture" + std::to_string(i); }

JsonGameData::JsonGameData() = default;

// Each part picks its source on its own, so one snapshot can mix live data with stored data. The
// friend list has to be filled before the gift stamps, which are looked up by its keys.
JsonGameData::JsonGameData(bool) : JsonGameData() {
    if (auto* gm = GameManager::instance.get()) {
        UUID = gm->UUID;
        TotalLevel = gm->totalLevel;
        TotalGold = gm->totalGold;
        TotalLava = gm->totalLava;
        TotalMati = gm->totalMati;
        GameData = gm->Data_Gamemanager;
        FlightsList = gm->DATAS_ListFlights;
    } else {
        // Of the values taken from GameManager, only the flights have a store to fall back on
        // here; the id, the totals and GameData keep their defaults when no manager is alive.
        FlightsList = StoredOrEmpty<std::vector<std::string>>(DataManager::kFlightsKey, DataManager::kFlightsFile);
    }
    // The world map's copies come first, then those of the loaded village, and the files only when
    // neither is there. Inventory and building counts are taken from the same source, so they
    // belong to the same state.
    if (auto* world = System_World::instance.get()) {
        Inventory = world->DATAS_Inventory;
        BuildingCount = world->DATAS_BuildingCount;
    } else if (auto* village = DataManager::LoadedVillage()) {
        Inventory = *village->inventory;
        BuildingCount = *village->buildingCount;
    } else {
        Inventory = StoredOrEmpty<InventoryMap>(DataManager::kInventoryKey, DataManager::kInventoryFile);
        BuildingCount = StoredOrEmpty<BuildingCountMap>(DataManager::kBuildingCountKey, DataManager::kBuildingCountFile);
    }
    FriendList = CurrentFriendMap();
    if (auto* missions = ToDoListManager::instance.get())
        dickList_ToDoData = missions->dickList_ToDoData;
    else
        dickList_ToDoData = StoredOrEmpty<ToDoDataMap>(DataManager::kToDoListKey, DataManager::kToDoListFile);
    TileSave_V001 = SJ::StoredTiles("V001");
    TileSave_V002 = SJ::StoredTiles("V002");
    TileSave_V003 = SJ::StoredTiles("V003");

    // The assignment makes each of these fields a present text, even when the preference is empty,
    // so after this none of them is none.
    for (const auto& stamp : TimerStamps()) this->*stamp.member = PrefText(stamp.preference);
    std::string departures;
    // The list is positional: an empty stamp keeps its place between the commas. Stamps a, empty
    // and c give "a,,c", so the third piece still belongs to departure 2.
    for (int i = 0; i < kDepartureCount; ++i) {
        if (i > 0) departures += ',';
        departures += PrefText(DepartureKey(i));
    }
    time_DepartureList = departures;
    for (const auto& stamp : PackStamps()) this->*stamp.member = PrefText(stamp.preference);
    // Every gift stamp is followed by a comma while fewer than 49 precede it: 50 friends, the most
    // a player can have, leave no trailing comma.
    std::string gifts;
    // Counts the stamps already written. With two friends whose stamps are x and y the text is
    // "x,y,", ending in a comma; the fiftieth has index 49 and adds none. No friends give an empty
    // text.
    int index = 0;
    for (const auto& [code, fields] : FriendList) {
        (void)fields;
        // The friend's code is itself the preference key, with no prefix. The stamps follow the
        // iteration order of FriendList, so they match its entries by position.
        gifts += PrefText(code);
        if (index < 49) gifts += ',';
        ++index;
    }
    time_friendGiftTimer = gifts;
    time_ToDoTimer = PrefText("ToDoTimer");
    todayVille_OpenID_1 = PrefText("TodayVille_1_001");
    todayVille_OpenID_2 = PrefText("TodayVille_2_001");
    todayVille_OpenID_3 = PrefText("TodayVille_3_001");
    // Without preferences the field keeps its default; with them, a player who has no Allow_Push
    // entry gets 0.
    if (auto* prefs = engine::Preferences::Current()) status_pushAllowReward = prefs->GetInt("Allow_Push", 0);
}

// Every member is written, even at its default, so this output has all the names that requireAll
// looks for.
Json JsonGameData::ToJson() const {
    Json out = Json::object();
    for (const auto& member : Members()) out[member.name] = member.write(*this);
    return out;
}

// dump() without an indent gives one compact line, and it throws if a text in the record is not
// valid UTF-8.
std::string JsonGameData::ToJsonText() const { return ToJson().dump(); }

// With requireAll a single absent member refuses the snapshot; without it the member keeps its
// default. Names outside the table are ignored either way. Reading stops at the first problem, so
// why holds one reason, not a list.
std::optional<JsonGameData> JsonGameData::FromJson(const Json& json, std::string* why, bool requireAll) {
    std::string reason;
    // Sets the reason, if the caller wants one, and yields the nullopt to return, so each refusal
    // is a single statement.
    auto refuse = [&](std::string text) -> std::optional<JsonGameData> {
        if (why) *why = std::move(text);
        return std::nullopt;
    };
    if (!json.is_object()) return refuse("the snapshot is not a JSON object");
    JsonGameData record;
    for (const auto& member : Members()) {
        auto found = json.find(member.name);
        if (found == json.end()) {
            // A snapshot without TotalLava is refused here with "TotalLava: missing".
            if (requireAll) return refuse(std::string(member.name) + ": missing");
            continue;
        }
        // The record is local, so the members read before a failure are dropped with it and the
        // caller gets a whole record or none.
        if (!member.read(*found, record, reason)) return refuse(reason);
    }
    return record;
}

std::optional<JsonGameData> JsonGameData::FromJsonText(const std::string& text, std::string* why, bool requireAll) {
    Json json = engine::BoundedJson::Parse<Json>(text);
    // A discarded value is no object either, so without this test broken text would be reported as
    // "not a JSON object".
    if (json.is_discarded()) {
        if (why) *why = "the snapshot is not JSON text";
        return std::nullopt;
    }
    return FromJson(json, why, requireAll);
}
