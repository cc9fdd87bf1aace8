#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/OrderedMap.h"

// The value kinds of the save stores. Every map keeps insertion order: the friends' gift stamps
// and the cloud snapshot's JSON members rely on it.
using InventoryMap = engine::OrderedMap<int, std::vector<std::string>>;  // building number -> copy records
using BuildingCountMap = engine::OrderedMap<int, int>;                   // building number -> copies ever obtained
using TileRecord = std::array<std::string, 5>;
using TileSaveMap = engine::OrderedMap<int, TileRecord>;                   // tile number -> tile record
using FriendListMap = engine::OrderedMap<std::string, std::vector<std::string>>;
using ToDoDataMap = engine::OrderedMap<int, std::string>;                 // mission kind -> "group,target,progress"

// A text that may be absent. Readers treat absent and empty alike unless they say otherwise; the
// cloud snapshot writes an absent one as null.
using NoneOrText = std::optional<std::string>;

inline const std::string& TextOrEmpty(const NoneOrText& text) {
    static const std::string empty;
    return text ? *text : empty;
}
inline bool IsNoneOrEmpty(const NoneOrText& text) { return !text || text->empty(); }
