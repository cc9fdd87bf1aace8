/*
 * Converts a departure to and from its comma-separated text. Parse splits first and then checks
 * each field, while ToText writes the fields unchecked.
 */
#include "worldmap/FlightEntry.h"

#include <charconv>
#include <vector>

namespace {

// Digits only, so signs and spaces are refused; at most nine of them, so the value fits an int and
// the conversion can't overflow.
std::optional<int> Whole(std::string_view s) {
    if (s.empty() || s.size() > 9) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

}  // namespace

std::string FlightEntry::ToText() const {
    return std::to_string(listIndex) + "," + std::to_string(grade) + "," + code + "," + std::to_string(visitors);
}

bool FlightEntry::ValidCode(std::string_view code) {
    if (code.size() != 5) return false;
    for (size_t i = 0; i < 2; ++i)
        if (code[i] < 'A' || code[i] > 'Z') return false;
    // The range also refuses leading zeros: "AB042" gives 42, below 100.
    auto number = Whole(code.substr(2));
    return number && *number >= 100 && *number <= 999;
}

std::optional<FlightEntry> FlightEntry::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // Empty fields are kept, so "7,2,AB123," has four parts and fails on its empty last one.
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 4) return std::nullopt;
    auto index = Whole(parts[0]), grade = Whole(parts[1]), visitors = Whole(parts[3]);
    // "7,2,AB123,40" passes, while a first field of 50 is one past the last slot. Whole never
    // yields a negative, so only upper bounds are tested.
    if (!index || *index >= kSlots || !grade || *grade > 4 || !visitors || !ValidCode(parts[2])) return std::nullopt;
    return FlightEntry{*index, *grade, std::string(parts[2]), *visitors};
}
