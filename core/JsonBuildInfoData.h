#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/StoreTypes.h"

// The public summary of the player's three villages that other players read for featured villages
// and visits. JSON members in the order below, named as the fields.
class JsonBuildInfoData {
public:
    using Json = nlohmann::ordered_json;

    NoneOrText OpenID;
    NoneOrText UserName;
    int TotalLevel = 0;
    int Lv_V001 = 0;
    int Lv_V002 = 0;
    int Lv_V003 = 0;
    int Score_V001 = 0;
    int Score_V002 = 0;
    int Score_V003 = 0;
    int LvTrophy_V001 = 0;
    int LvTrophy_V002 = 0;
    int LvTrophy_V003 = 0;
    NoneOrText Name_V001;
    NoneOrText Name_V002;
    NoneOrText Name_V003;
    TileSaveMap TileSave_V001;
    TileSaveMap TileSave_V002;
    TileSaveMap TileSave_V003;

    JsonBuildInfoData();
    // Filled from the live game: the open id the backend gave, the nickname, the island level,
    // each village's highest reached level, score, trophy level and name, and the three tile files
    // as stored. `isSet` is not looked at.
    explicit JsonBuildInfoData(bool isSet);

    Json ToJson() const;
    std::string ToJsonText() const;
    // Reads the members present; a member of the wrong shape refuses the whole text.
    static std::optional<JsonBuildInfoData> FromJson(const Json& json, std::string* why = nullptr);
    static std::optional<JsonBuildInfoData> FromJsonText(const std::string& text, std::string* why = nullptr);
};
