#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// One owned copy of a building: the 23 comma-joined fields of an inventory record. This is the one
// reader and the one writer of that text; every other piece of code goes through it, so a record
// is never half-read or written with a field too many.
class CopyRecord {
public:
    static constexpr int kFieldCount = 23;
    static constexpr int kBuildingCount = 281;
    // Field positions.
    enum Field : int {
        BldNum = 0, Serial = 1, GlobalSerial = 2, Status = 3, BaseTime = 4, Level = 5, UpgradeCount = 6,
        Score = 7, EarnGold = 8, Workers = 9, Beds = 10, Food = 11, ManagerType = 12, ManagerId = 13,
        ReturnGold = 14, FirstBonusFlag = 15
    };

    int bldNum = 0;
    int serial = 0;
    int globalSerial = 0;
    int status = 0;
    std::string baseTime = "time";
    int level = 1;
    int upgradeCount = 0;
    int score = 0;
    double earnGold = 0;
    int workers = 0;
    int beds = 0;
    int food = 0;
    int managerType = 0;
    std::string managerId = "manager";
    double returnGold = 0;
    std::array<bool, 8> bonusFlags{};  // Top_L, Top_C, Top_R, Mid_L, Mid_R, Bot_L, Bot_C, Bot_R

    // Refuses (nullopt, the reason in `why`) a text without exactly 23 fields, a number field that
    // is not a number, a building number outside 1..281, a serial below 1, an unknown status, a
    // level outside 1..5 or a bonus flag other than "0"/"1".
    static std::optional<CopyRecord> Parse(std::string_view text, std::string* why = nullptr);
    // Integers as plain decimals, the doubles as invariant shortest text ("0" for zero); commas are
    // dropped from the two text fields.
    std::string ToText() const;

    // The status codes a copy and its tile record share (8 is not used).
    static bool IsStatus(int code) { return (code >= 0 && code <= 7) || code == 9; }
    // The text of one field, split as the record's readers split it; empty when out of range.
    static std::string FieldOf(std::string_view text, int index);
};
