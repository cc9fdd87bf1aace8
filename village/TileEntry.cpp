/*
 * Converts between the five texts of a tile record and a typed entry. Parse checks the four
 * numeric fields before it builds anything, so a refused record never yields a half-filled entry,
 * and ToRecord writes the fields back in the same order.
 */
#include "village/TileEntry.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/NumberText.h"
#include "village/CopyRecord.h"

std::optional<TileEntry> TileEntry::Parse(const TileRecord& record, std::string* why) {
    // `why` may be null, and it is written only on a refusal.
    auto refuse = [why](std::string reason) -> std::optional<TileEntry> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    using engine::NumberText;
    const auto bld = NumberText::ParseInt32(record[0]);
    const auto serial = NumberText::ParseInt32(record[1]);
    const auto status = NumberText::ParseInt32(record[2]);
    const auto seconds = NumberText::ParseFloat(record[4]);
    if (!bld || *bld < 1 || *bld > CopyRecord::kBuildingCount)
        return refuse(fmt::format("building number \"{}\" outside 1..{}", record[0], CopyRecord::kBuildingCount));
    if (!serial || *serial < 1) return refuse(fmt::format("copy serial \"{}\" is not 1 or more", record[1]));
    // Zero is ruled out here on its own, whatever IsStatus answers for it.
    if (!status || *status == 0 || !CopyRecord::IsStatus(*status))
        return refuse(fmt::format("status \"{}\" is not a placed status", record[2]));
    if (!seconds || !std::isfinite(*seconds)) return refuse(fmt::format("seconds \"{}\" are not a number", record[4]));
    TileEntry e;
    e.bldNum = *bld;
    e.serial = *serial;
    e.status = *status;
    e.stamp = record[3];
    e.seconds = *seconds;
    return e;
}

TileRecord TileEntry::ToRecord() const {
    std::string cleanStamp = stamp;
    // The commas are taken out of a copy: the stamp a,b is written as ab while the entry keeps its
    // own text.
    std::erase(cleanStamp, ',');
    return {std::to_string(bldNum), std::to_string(serial), std::to_string(status), cleanStamp,
            engine::NumberText::ToStringFloat(seconds)};
}
