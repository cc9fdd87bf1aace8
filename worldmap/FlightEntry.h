#pragma once
#include <optional>
#include <string>
#include <string_view>

// One departure of the airport's list: "listIndex,grade,CODE,visitors" (no spaces). The one
// reader and writer of the format: the list, the departure tick, the flights file and the
// snapshot check all go through here.
struct FlightEntry {
    static constexpr int kSlots = 50;  // departure slots 0..49, the list's capacity

    int listIndex = 0;     // 0..49
    int grade = 0;         // grade index 0..4
    std::string code;      // two capitals and 100..999
    int visitors = 0;      // 0 or more

    std::string ToText() const;
    // nullopt for anything that is not exactly the four fields within their ranges.
    static std::optional<FlightEntry> Parse(std::string_view text);
    static bool ValidCode(std::string_view code);
};
