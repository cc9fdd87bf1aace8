/*
 * Converts a CopyRecord to one comma-separated line and back. Parse splits the line, reads the
 * numbers, checks ranges and flags, and gives up at the first failure with a reason. It finds
 * fields by index constants while ToText depends on the order of its arguments, so the two must be
 * changed together. FieldOf picks out a single field with none of these checks.
 */
#include "village/CopyRecord.h"

#include <fmt/format.h>

#include <vector>

#include "engine/base/NumberText.h"

namespace {

// Empty pieces are kept: "a,,b" gives three parts and an empty text gives one empty part. The
// parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// Returns false so that a reader can refuse and return in one statement. A null why just drops the
// reason.
bool Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

// On failure out keeps its old value and why names the field by index and content.
bool ReadInt(std::string_view field, int index, int& out, std::string* why) {
    auto value = engine::NumberText::ParseInt32(field);
    if (!value) return Refuse(why, fmt::format("field {} \"{}\" is not an integer", index, field));
    out = *value;
    return true;
}

bool ReadDouble(std::string_view field, int index, double& out, std::string* why) {
    auto value = engine::NumberText::ParseDouble(field);
    if (!value) return Refuse(why, fmt::format("field {} \"{}\" is not a number", index, field));
    out = *value;
    return true;
}

}  // namespace

std::optional<CopyRecord> CopyRecord::Parse(std::string_view text, std::string* why) {
    const auto f = Split(text);
    // The count must match exactly; this is what lets the code below index f without further
    // checks.
    if (f.size() != kFieldCount) {
        Refuse(why, fmt::format("{} fields instead of {}", f.size(), kFieldCount));
        return std::nullopt;
    }
    CopyRecord r;
    // The && chain stops at the first bad field, so why describes that one and is not overwritten
    // by a later failure.
    const bool numbers = ReadInt(f[BldNum], BldNum, r.bldNum, why) && ReadInt(f[Serial], Serial, r.serial, why) &&
                         ReadInt(f[GlobalSerial], GlobalSerial, r.globalSerial, why) &&
                         ReadInt(f[Status], Status, r.status, why) && ReadInt(f[Level], Level, r.level, why) &&
                         ReadInt(f[UpgradeCount], UpgradeCount, r.upgradeCount, why) &&
                         ReadInt(f[Score], Score, r.score, why) && ReadDouble(f[EarnGold], EarnGold, r.earnGold, why) &&
                         ReadInt(f[Workers], Workers, r.workers, why) && ReadInt(f[Beds], Beds, r.beds, why) &&
                         ReadInt(f[Food], Food, r.food, why) &&
                         ReadInt(f[ManagerType], ManagerType, r.managerType, why) &&
                         ReadDouble(f[ReturnGold], ReturnGold, r.returnGold, why);
    if (!numbers) return std::nullopt;
    if (r.bldNum < 1 || r.bldNum > kBuildingCount) {
        Refuse(why, fmt::format("building number {} outside 1..{}", r.bldNum, kBuildingCount));
        return std::nullopt;
    }
    if (r.serial < 1) {
        Refuse(why, fmt::format("copy serial {} below 1", r.serial));
        return std::nullopt;
    }
    if (!IsStatus(r.status)) {
        Refuse(why, fmt::format("unknown status {}", r.status));
        return std::nullopt;
    }
    if (r.level < 1 || r.level > 5) {
        Refuse(why, fmt::format("level {} outside 1..5", r.level));
        return std::nullopt;
    }
    // Copied into strings because the parts are only views. Neither text is checked for its
    // content.
    r.baseTime = std::string(f[BaseTime]);
    r.managerId = std::string(f[ManagerId]);
    for (int s = 0; s < 8; ++s) {
        const std::string_view flag = f[static_cast<size_t>(FirstBonusFlag + s)];
        // Only the exact texts "0" and "1" pass, so "01" or a flag with a space is refused.
        if (flag != "0" && flag != "1") {
            Refuse(why, fmt::format("bonus flag {} is \"{}\"", FirstBonusFlag + s, flag));
            return std::nullopt;
        }
        r.bonusFlags[static_cast<size_t>(s)] = flag == "1";
    }
    return r;
}

// A comma inside a text field would shift every later field, so the writer drops it.
static std::string NoComma(std::string text) {
    std::erase(text, ',');
    return text;
}

// Does not check ranges, so a record with level 6 is written without complaint and refused when
// Parse reads it. A comma in a text is lost for good: "a,b" comes back as "ab".
std::string CopyRecord::ToText() const {
    using engine::NumberText;
    // These 15 values and the 8 flags added below make 23 fields, and Parse accepts only a line
    // with kFieldCount of them.
    std::string text = fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}", bldNum, serial, globalSerial, status,
                                   NoComma(baseTime), level, upgradeCount, score, NumberText::ToStringDouble(earnGold), workers,
                                   beds, food, managerType, NoComma(managerId), NumberText::ToStringDouble(returnGold));
    for (bool flag : bonusFlags) text += flag ? ",1" : ",0";
    return text;
}

// An index below 0 or past the end gives an empty string, which the caller cannot tell from a
// field that is empty.
std::string CopyRecord::FieldOf(std::string_view text, int index) {
    if (index < 0) return {};
    const auto f = Split(text);
    return static_cast<size_t>(index) < f.size() ? std::string(f[static_cast<size_t>(index)]) : std::string();
}
