#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/StoreTypes.h"

// The JSON forms the two cloud records share: texts as strings (none as null), lists as arrays of
// strings, maps as objects whose member names are the keys (integer keys in decimal). Each reader
// takes one member's value and refuses the wrong shape with a reason, so a record is either read
// whole or not at all.
class SnapshotJson {
public:
    using Json = nlohmann::ordered_json;

    static Json Text(const NoneOrText& text);
    static Json TextList(const std::vector<std::string>& list);
    static Json Inventory(const InventoryMap& map);
    static Json BuildingCount(const BuildingCountMap& map);
    static Json FriendList(const FriendListMap& map);
    static Json ToDoData(const ToDoDataMap& map);
    static Json TileSave(const TileSaveMap& map);

    // Each returns false and sets `why` (naming `member`) when the value has another shape.
    static bool ReadText(const Json& value, const char* member, NoneOrText& out, std::string& why);
    static bool ReadInt(const Json& value, const char* member, int& out, std::string& why);
    static bool ReadDouble(const Json& value, const char* member, double& out, std::string& why);
    static bool ReadTextList(const Json& value, const char* member, std::vector<std::string>& out,
                             std::string& why);
    static bool ReadInventory(const Json& value, const char* member, InventoryMap& out, std::string& why);
    static bool ReadBuildingCount(const Json& value, const char* member, BuildingCountMap& out,
                                  std::string& why);
    static bool ReadFriendList(const Json& value, const char* member, FriendListMap& out, std::string& why);
    static bool ReadToDoData(const Json& value, const char* member, ToDoDataMap& out, std::string& why);
    static bool ReadTileSave(const Json& value, const char* member, TileSaveMap& out, std::string& why);

    // The tile map stored for a village ("V001".."V003") as both records carry it: read through the
    // save stores' scratch map, so a village never entered gives an empty map.
    static TileSaveMap StoredTiles(const char* villeCode);

    // A map key written as decimal text: digits with an optional minus, no leading zeros, in int
    // range; so two spellings can never name one key.
    static std::optional<int> IntKey(const std::string& text);
};
