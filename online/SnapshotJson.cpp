/*
 * Turns the save stores into JSON values and reads them back with strict checks. The writers can't
 * refuse anything; the readers return false and put the member's name and the reason in `why`. A
 * reader assigns `out` only once the whole value has passed, so a refused value leaves the
 * caller's data as it was. Integer keys travel as decimal text, written by std::to_string and read
 * by IntKey.
 */
#include "online/SnapshotJson.h"

#include <charconv>
#include <limits>

#include "core/DataManager.h"
#include "engine/save/SaveLibrary.h"

using Json = SnapshotJson::Json;

namespace {

// The result is false in every case, so a reader can record the reason and refuse in one return
// statement.
bool Fail(std::string& why, const char* member, const std::string& what) {
    why = std::string(member) + ": " + what;
    return false;
}

bool ReadStrings(const Json& value, std::vector<std::string>& out) {
    if (!value.is_array()) return false;
    std::vector<std::string> list;
    list.reserve(value.size());
    for (const auto& item : value) {
        if (!item.is_string()) return false;
        list.push_back(item.get<std::string>());
    }
    out = std::move(list);
    return true;
}

// An object with integer keys, each value read by `read`; a key given twice is refused.
template <class Map, class Read>
bool ReadIntKeyed(const Json& value, const char* member, Map& out, std::string& why, Read read) {
    if (!value.is_object()) return Fail(why, member, "not an object");
    // Filled apart from `out` and moved over at the end: a bad entry halfway through can't leave a
    // half-read store.
    Map map;
    for (const auto& [name, item] : value.items()) {
        auto key = SnapshotJson::IntKey(name);
        if (!key) return Fail(why, member, "key \"" + name + "\" is not an integer");
        if (map.contains(*key)) return Fail(why, member, "key " + name + " given twice");
        typename Map::mapped_type mapped{};
        if (!read(item, mapped)) return Fail(why, member, "value of key " + name + " has the wrong form");
        map.insert_or_assign(*key, std::move(mapped));
    }
    out = std::move(map);
    return true;
}

// Goes by the stored number type, not the value: 3 passes, while 3.0 is a floating-point number
// and fails.
bool IsWholeNumber(const Json& value) { return value.is_number_integer(); }

}  // namespace

// Accepts just the spelling std::to_string gives, so each integer has a single key text. "0", "12"
// and "-5" pass; an empty text, "-", "007" and "-0" don't.
std::optional<int> SnapshotJson::IntKey(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* digits = *begin == '-' ? begin + 1 : begin;
    // Three refusals in turn: a lone minus sign, a leading zero with more digits after it ("007",
    // "-05"), and a zero behind a minus sign ("-0").
    if (digits == end || (*digits == '0' && digits + 1 != end) || (*digits == '0' && digits != begin))
        return std::nullopt;
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it can't use, so "12a" parses as 12 but leaves ptr
    // short of the end. A number too large for int, such as "2147483648", sets ec instead.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// ---- Writers

Json SnapshotJson::Text(const NoneOrText& text) { return text ? Json(*text) : Json(nullptr); }

Json SnapshotJson::TextList(const std::vector<std::string>& list) {
    // Starts as an array so that an empty list is written as [] and not as null, which ReadStrings
    // would refuse.
    Json out = Json::array();
    for (const auto& item : list) out.push_back(item);
    return out;
}

Json SnapshotJson::Inventory(const InventoryMap& map) {
    Json out = Json::object();
    for (const auto& [key, records] : map) out[std::to_string(key)] = TextList(records);
    return out;
}

Json SnapshotJson::BuildingCount(const BuildingCountMap& map) {
    Json out = Json::object();
    for (const auto& [key, count] : map) out[std::to_string(key)] = count;
    return out;
}

Json SnapshotJson::FriendList(const FriendListMap& map) {
    Json out = Json::object();
    for (const auto& [key, fields] : map) out[key] = TextList(fields);
    return out;
}

Json SnapshotJson::ToDoData(const ToDoDataMap& map) {
    Json out = Json::object();
    for (const auto& [key, record] : map) out[std::to_string(key)] = record;
    return out;
}

// The fields carry no names, only their position in the record. Changing their order or number
// changes what stored snapshots mean, and ReadTileSave refuses a different number.
Json SnapshotJson::TileSave(const TileSaveMap& map) {
    Json out = Json::object();
    for (const auto& [key, record] : map) {
        Json fields = Json::array();
        for (const auto& field : record) fields.push_back(field);
        out[std::to_string(key)] = std::move(fields);
    }
    return out;
}

// ---- Readers

bool SnapshotJson::ReadText(const Json& value, const char* member, NoneOrText& out, std::string& why) {
    // Null means no text at all and clears `out`; an empty text is a value of its own and stays
    // one.
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) return Fail(why, member, "not a text");
    out = value.get<std::string>();
    return true;
}

bool SnapshotJson::ReadInt(const Json& value, const char* member, int& out, std::string& why) {
    if (!IsWholeNumber(value)) return Fail(why, member, "not a whole number");
    // Unsigned values are compared as unsigned first. Read as a signed 64-bit number,
    // 18446744073709551615 would turn into -1 and slip through the range check below.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return Fail(why, member, "out of range");
        out = static_cast<int>(v);
        return true;
    }
    const auto v = value.get<std::int64_t>();
    // The range is checked before narrowing: -2147483648 still fits, -2147483649 is refused rather
    // than wrapped.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return Fail(why, member, "out of range");
    out = static_cast<int>(v);
    return true;
}

bool SnapshotJson::ReadDouble(const Json& value, const char* member, double& out, std::string& why) {
    // Whole numbers are accepted too, so 5 is read as 5.0.
    if (!value.is_number()) return Fail(why, member, "not a number");
    out = value.get<double>();
    return true;
}

bool SnapshotJson::ReadTextList(const Json& value, const char* member, std::vector<std::string>& out,
                                std::string& why) {
    if (!ReadStrings(value, out)) return Fail(why, member, "not a list of texts");
    return true;
}

bool SnapshotJson::ReadInventory(const Json& value, const char* member, InventoryMap& out, std::string& why) {
    return ReadIntKeyed(value, member, out, why,
                        [](const Json& item, std::vector<std::string>& records) { return ReadStrings(item, records); });
}

bool SnapshotJson::ReadBuildingCount(const Json& value, const char* member, BuildingCountMap& out,
                                     std::string& why) {
    return ReadIntKeyed(value, member, out, why, [](const Json& item, int& count) {
        // ReadInt's own reason is dropped here, because ReadIntKeyed reports the failure with the
        // key it belongs to.
        std::string ignored;
        return ReadInt(item, "", count, ignored);
    });
}

bool SnapshotJson::ReadFriendList(const Json& value, const char* member, FriendListMap& out, std::string& why) {
    // Friend keys are plain texts, so IntKey's rules don't apply and the loop is written out here,
    // with the same fill-then-move order as ReadIntKeyed.
    if (!value.is_object()) return Fail(why, member, "not an object");
    FriendListMap map;
    for (const auto& [name, item] : value.items()) {
        if (map.contains(name)) return Fail(why, member, "key " + name + " given twice");
        std::vector<std::string> fields;
        if (!ReadStrings(item, fields)) return Fail(why, member, "value of key " + name + " has the wrong form");
        map.insert_or_assign(name, std::move(fields));
    }
    out = std::move(map);
    return true;
}

bool SnapshotJson::ReadToDoData(const Json& value, const char* member, ToDoDataMap& out, std::string& why) {
    return ReadIntKeyed(value, member, out, why, [](const Json& item, std::string& record) {
        if (!item.is_string()) return false;
        record = item.get<std::string>();
        return true;
    });
}

bool SnapshotJson::ReadTileSave(const Json& value, const char* member, TileSaveMap& out, std::string& why) {
    return ReadIntKeyed(value, member, out, why, [](const Json& item, TileRecord& record) {
        std::vector<std::string> fields;
        // The record's size is fixed, so the count has to match exactly before the loop below may
        // index `fields` by the record's positions.
        if (!ReadStrings(item, fields) || fields.size() != record.size()) return false;
        for (size_t i = 0; i < record.size(); ++i) record[i] = std::move(fields[i]);
        return true;
    });
}

// With a DataManager the tiles are loaded through its temporary store and the caller gets a copy;
// without one the file is read directly. An unknown village code, an absent file and an absent
// value all give an empty map, so the caller can't tell them from a village without tiles.
TileSaveMap SnapshotJson::StoredTiles(const char* villeCode) {
    if (auto* data = DataManager::instance.get()) {
        data->ES3_DATAS_TempTileSave("load", villeCode);
        return data->_TempDATAS_TileSave ? *data->_TempDATAS_TileSave : TileSaveMap{};
    }
    const auto file = DataManager::TileFileOf(villeCode);
    if (!file || !engine::SaveLibrary::FileExists(*file)) return {};
    auto value = DataManager::ReadStoreValue<TileSaveMap>(DataManager::kTileSaveKey, *file);
    return value ? std::move(*value) : TileSaveMap{};
}
