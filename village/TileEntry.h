#pragma once
#include <optional>
#include <string>

#include "core/StoreTypes.h"

// One occupied tile of a village: building number, copy serial, status, the stamp at which the
// current phase or gold interval began, and its seconds. The one reader and writer of the five
// texts of a tile record.
class TileEntry {
public:
    int bldNum = 0;
    int serial = 0;
    int status = 0;
    std::string stamp;
    float seconds = 0;

    // Refuses (nullopt, the reason in `why`) a building number outside 1..281, a serial below 1, a
    // status that is not a placed one (1..7 or 9), or seconds that are not a number.
    static std::optional<TileEntry> Parse(const TileRecord& record, std::string* why = nullptr);
    // Seconds as the invariant text of the single-precision value.
    TileRecord ToRecord() const;
};
