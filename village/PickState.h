#pragma once
#include <array>
#include <optional>
#include <string>

// One village's pick-box offer as kept in the game state: 14 comma-joined fields (four building
// indexes, four sold flags, four statuses, the slot-3 discount, the gold reroll count).
struct PickState {
    static constexpr int kFields = 14;

    std::array<int, 4> pickNum{};
    std::array<bool, 4> sold{};
    std::array<int, 4> status{};
    float saleRate = 0;
    double goldRerolls = 0;

    std::string ToText() const;
    // nullopt (with the reason in `why`) for a text that is not 14 numeric fields.
    static std::optional<PickState> Parse(const std::string& text, std::string* why = nullptr);
    // "No offer yet": the first four fields all read "0".
    static bool IsEmptyOffer(const std::string& text);
};
