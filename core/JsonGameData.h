#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/StoreTypes.h"

// The private cloud snapshot of the whole game: the ten game-data rows, the stores and the timer
// stamps kept in the preferences. Its JSON text has one member per field, in the order below and
// named exactly as the field, so the cloud copy reads the same on every device and build.
class JsonGameData {
public:
    using Json = nlohmann::ordered_json;
    static constexpr int kDepartureCount = 50;

    NoneOrText UUID;
    int TotalLevel = 0;
    double TotalGold = 0;
    int TotalLava = 0;
    int TotalMati = 0;
    std::vector<std::string> GameData;
    InventoryMap Inventory;
    BuildingCountMap BuildingCount;
    std::vector<std::string> FlightsList;
    FriendListMap FriendList;
    ToDoDataMap dickList_ToDoData;
    TileSaveMap TileSave_V001;
    TileSaveMap TileSave_V002;
    TileSaveMap TileSave_V003;
    NoneOrText time_Stamp_AppFocus;
    NoneOrText time_TimerCheck_V1;
    NoneOrText time_TimerCheck_V2;
    NoneOrText time_TimerCheck_V3;
    NoneOrText time_TimerCheck_Farm;
    NoneOrText time_TimerCheck_Lava;
    NoneOrText time_TimerCheck_Recycle;
    NoneOrText time_TimerCheck_Ruin1;
    NoneOrText time_TimerCheck_Ruin2;
    NoneOrText time_TimerCheck_Ruin3;
    NoneOrText time_TimerCheck_LH_FreeInviteCruise;
    NoneOrText time_TimerCHeck_LH_Slot1;
    NoneOrText time_TimerCHeck_LH_Slot2;
    NoneOrText time_TimerCHeck_LH_Slot3;
    NoneOrText time_TimerCheck_AirportArrival;
    NoneOrText time_DepartureList;
    NoneOrText time_Purchased_FreeDailyPack;
    NoneOrText time_Purchased_FreeGoldPack;
    NoneOrText time_Purchased_FreeLavaPack;
    NoneOrText time_friendGiftTimer;
    NoneOrText time_ToDoTimer;
    NoneOrText todayVille_OpenID_1;
    NoneOrText todayVille_OpenID_2;
    NoneOrText todayVille_OpenID_3;
    NoneOrText test_str;
    int status_pushAllowReward = 0;
    int test_int = 0;

    // Empty: maps and lists empty, texts none, numbers 0.
    JsonGameData();
    // Filled from the live game: the game state, the hub that is loaded (world map, else village,
    // else the stored files), the friend map (friend manager, else homestay manager, else the
    // friends store), the missions (list manager, else its store), the three tile files and the
    // preferences. `isSet` is not looked at.
    explicit JsonGameData(bool isSet);

    Json ToJson() const;
    std::string ToJsonText() const;

    // Reads the members present (others are ignored). A present member of the wrong shape refuses
    // the whole text; with `requireAll` so does a missing member. The reason goes to `why`.
    static std::optional<JsonGameData> FromJson(const Json& json, std::string* why = nullptr,
                                                bool requireAll = false);
    static std::optional<JsonGameData> FromJsonText(const std::string& text, std::string* why = nullptr,
                                                    bool requireAll = false);

    // Preference key and member of each timer stamp that the snapshot carries one to one, in the
    // record's order (from "Stamp_AppFocus" to "TimerCheck_AirportArrival", then the free packs).
    struct StampField {
        const char* preference;
        NoneOrText JsonGameData::*member;
    };
    static const std::vector<StampField>& TimerStamps();
    static const std::vector<StampField>& PackStamps();
    // "TimerCheck_AirportDeparture" followed by i in decimal.
    static std::string DepartureKey(int i);
};
