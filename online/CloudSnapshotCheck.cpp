/*
 * Walks a parsed cloud snapshot from its game rows to its last flag and returns the text of the
 * first problem, so a restore can refuse the whole snapshot before it writes anything. The checks
 * run from the rows through inventory, counts, friends, missions and tiles to the stamps and
 * flights. The small helpers each judge one form, and Problem turns a failure into a message that
 * says which part of the snapshot was at fault. The snapshot itself is not changed.
 */
#include "online/CloudSnapshotCheck.h"

#include <array>
#include <memory>
#include <string_view>

#include "core/GameDataRows.h"
#include "core/GameManager.h"
#include "core/JsonGameData.h"
#include "engine/services/ClockService.h"
#include "platform/NameEntryRule.h"
#include "village/CopyRecord.h"
#include "village/TileEntry.h"
#include "worldmap/FlightEntry.h"

namespace {

bool IsBuildingNumber(int n) { return n >= 1 && n <= CopyRecord::kBuildingCount; }
// The kinds form two separate blocks, so 39 or 1000 is refused although it lies between valid
// numbers.
bool IsMissionKind(int k) { return (k >= 1 && k <= 38) || (k >= 1001 && k <= 1036); }

// Commas plus one: empty text is one piece and "a,,b" is three, because blank pieces count too.
size_t Pieces(const std::string& text) {
    size_t pieces = 1;
    for (char c : text)
        if (c == ',') ++pieces;
    return pieces;
}

// Stops at the first bad record; `member` only goes into the message, to tell the three village
// maps apart.
std::optional<std::string> TileProblem(const TileSaveMap& tiles, const char* member) {
    for (const auto& [tile, record] : tiles) {
        if (tile < 1 || tile > CloudSnapshotCheck::kMaxTileNumber)
            return std::string(member) + ": tile number " + std::to_string(tile) + " out of range";
        std::string why;
        if (!TileEntry::Parse(record, &why))
            return std::string(member) + ": tile " + std::to_string(tile) + ": " + why;
    }
    return std::nullopt;
}

// An absent text passes. Any other holds at most 64 bytes and no control character. The loop reads
// unsigned bytes because, where char is signed, UTF-8 bytes above 0x7F would compare as negative
// and be refused.
bool IsShortText(const NoneOrText& text) {
    if (!text) return true;
    if (text->size() > CloudSnapshotCheck::kMaxStampLength) return false;
    for (unsigned char c : *text)
        if (c < 0x20) return false;
    return true;
}

}  // namespace

bool CloudSnapshotCheck::IsRelationshipCode(const std::string& code) {
    if (code.size() < 8 || code.size() > 32) return false;
    for (char c : code) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

bool CloudSnapshotCheck::IsOpenId(const std::string& id) {
    static constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    if (id.size() != 6) return false;
    for (char c : id)
        if (kLetters.find(c) == std::string_view::npos) return false;
    return true;
}

std::optional<std::string> CloudSnapshotCheck::Problem(const JsonGameData& s) {
    if (s.TotalLevel < 0) return "TotalLevel below 0";
    // The row count is settled before parsing, so a short or long set is reported as such and not
    // as faults in the rows.
    if (s.GameData.size() != GameDataRows::kRowCount)
        return "GameData: " + std::to_string(s.GameData.size()) + " rows, not " + std::to_string(GameDataRows::kRowCount);
    {
        // The rows are read into a scratch state, never into the live one.
        auto scratch = std::make_unique<GameManager>();
        const int faults = GameDataRows::Parse(*scratch, s.GameData);
        if (faults > 0) return "GameData: " + std::to_string(faults) + " fault(s) in the rows";
        // Village names reach other players: the one check of typed names holds for restored ones.
        const NoneOrText* names[] = {&scratch->villeName_VilleU1, &scratch->villeName_VilleU2,
                                     &scratch->villeName_VilleU3};
        for (size_t v = 0; v < 3; ++v)
            if (!IsNoneOrEmpty(*names[v]) && !platform::NameEntryRule::IsVillageName(**names[v]))
                return "GameData: the name of village " + std::to_string(v + 1) + " is not a village name";
    }
    for (const auto& [bld, records] : s.Inventory) {
        if (!IsBuildingNumber(bld)) return "Inventory: building number " + std::to_string(bld) + " out of range";
        for (const auto& text : records) {
            std::string why;
            auto copy = CopyRecord::Parse(text, &why);
            if (!copy) return "Inventory: building " + std::to_string(bld) + ": " + why;
            // A copy names its own building, so the record and the key it is filed under must
            // agree: a copy of building 12 under key 13 is refused.
            if (copy->bldNum != bld) return "Inventory: a copy of building " + std::to_string(copy->bldNum) +
                                            " kept under " + std::to_string(bld);
        }
    }
    for (const auto& [bld, count] : s.BuildingCount) {
        if (!IsBuildingNumber(bld)) return "BuildingCount: building number " + std::to_string(bld) + " out of range";
        if (count < 0) return "BuildingCount: negative count for building " + std::to_string(bld);
    }
    if (static_cast<int>(s.FriendList.size()) > kMaxFriends) return "FriendList: more than 50 friends";
    for (const auto& [code, fields] : s.FriendList) {
        (void)fields;
        if (!IsRelationshipCode(code)) return "FriendList: \"" + code + "\" is not a relationship code";
    }
    for (const auto& [kind, record] : s.dickList_ToDoData) {
        (void)record;
        if (!IsMissionKind(kind)) return "dickList_ToDoData: unknown mission kind " + std::to_string(kind);
    }
    if (auto p = TileProblem(s.TileSave_V001, "TileSave_V001")) return p;
    if (auto p = TileProblem(s.TileSave_V002, "TileSave_V002")) return p;
    if (auto p = TileProblem(s.TileSave_V003, "TileSave_V003")) return p;

    for (const auto& stamp : JsonGameData::TimerStamps())
        if (!IsShortText(s.*stamp.member)) return std::string(stamp.preference) + ": not a time stamp";
    for (const auto& stamp : JsonGameData::PackStamps())
        if (!IsShortText(s.*stamp.member)) return std::string(stamp.preference) + ": not a time stamp";
    if (!IsShortText(s.time_ToDoTimer)) return "time_ToDoTimer: not a time stamp";
    const std::string& departures = TextOrEmpty(s.time_DepartureList);
    // Fifty slots need exactly 49 commas even when stamps are blank; an absent text counts as one
    // piece and is refused.
    if (Pieces(departures) != JsonGameData::kDepartureCount) return "time_DepartureList: not 50 stamps";
    // Allows 65 bytes a slot, 64 for the stamp and one for its comma, which bounds the text before
    // the loop parses it.
    if (departures.size() > JsonGameData::kDepartureCount * (kMaxStampLength + 1))
        return "time_DepartureList: too long";
    // The departure stamps and entries become array and list indexes once restored.
    for (size_t start = 0;;) {
        // The last piece has no comma after it, so npos ends both the substring and the loop.
        // After a trailing comma `start` equals the size of the text, which substr accepts and
        // answers with a blank piece.
        const size_t comma = departures.find(',', start);
        const auto piece = std::string_view(departures).substr(start, comma == std::string::npos ? std::string::npos
                                                                                                 : comma - start);
        if (!piece.empty() && !engine::ClockService::TryParse(piece))
            return "time_DepartureList: \"" + std::string(piece) + "\" is not a time stamp";
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (s.FlightsList.size() > static_cast<size_t>(FlightEntry::kSlots)) return "FlightsList: more than 50 flights";
    std::array<bool, FlightEntry::kSlots> usedSlot{};
    for (const auto& text : s.FlightsList) {
        auto entry = FlightEntry::Parse(text);
        if (!entry) return "FlightsList: \"" + text + "\" is not a departure entry";
        // The flag is set only after this test, so the second entry naming a slot is the one
        // reported.
        if (usedSlot[static_cast<size_t>(entry->listIndex)])
            return "FlightsList: departure slot " + std::to_string(entry->listIndex) + " listed twice";
        usedSlot[static_cast<size_t>(entry->listIndex)] = true;
    }
    const std::string& gifts = TextOrEmpty(s.time_friendGiftTimer);
    // A trailing comma makes 50 stamps count as 51 pieces, which the extra one lets through; 52
    // pieces are refused.
    if (Pieces(gifts) > kMaxFriends + 1 || gifts.size() > (kMaxFriends + 1) * (kMaxStampLength + 1))
        return "time_friendGiftTimer: too many stamps";
    for (const NoneOrText* id : {&s.todayVille_OpenID_1, &s.todayVille_OpenID_2, &s.todayVille_OpenID_3})
        if (!IsNoneOrEmpty(*id) && !IsOpenId(**id)) return "todayVille_OpenID: \"" + **id + "\" is not an open id";
    if (s.status_pushAllowReward < 0 || s.status_pushAllowReward > 2) return "status_pushAllowReward out of range";
    return std::nullopt;
}
