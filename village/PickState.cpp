/*
 * Turns a pick-box offer into its comma-joined text and back. ToText and Parse rely on one field
 * order, so a change to either must be made in both.
 */
#include "village/PickState.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/NumberText.h"
#include "engine/base/TextUtil.h"

std::string PickState::ToText() const {
    std::string out;
    for (int n : pickNum) out += fmt::format("{},", n);
    for (bool s : sold) out += s ? "1," : "0,";
    for (int s : status) out += fmt::format("{},", s);
    out += engine::NumberText::ToStringFloat(saleRate);
    // The count is written without its fraction: 3.7 rerolls are saved as 3.
    out += fmt::format(",{:.0f}", std::floor(goldRerolls));
    return out;
}

std::optional<PickState> PickState::Parse(const std::string& text, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<PickState> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    const auto fields = engine::TextUtil::Split(text, ',');
    if (fields.size() != kFields) return fail(fmt::format("{} fields, not {}", fields.size(), kFields));
    PickState state;
    // The three groups are read side by side: slot 2 takes fields 2, 6 and 10.
    for (size_t s = 0; s < 4; ++s) {
        auto num = engine::NumberText::ParseInt32(fields[s]);
        auto sold = engine::NumberText::ParseInt32(fields[s + 4]);
        auto status = engine::NumberText::ParseInt32(fields[s + 8]);
        if (!num || !sold || !status) return fail(fmt::format("slot {} has a field that is not a whole number", s));
        if (*sold != 0 && *sold != 1)
            return fail(fmt::format("slot {} sold flag '{}' is not 0 or 1", s, fields[s + 4]));
        state.pickNum[s] = *num;
        state.sold[s] = *sold == 1;
        state.status[s] = *status;
    }
    auto rate = engine::NumberText::ParseFloat(fields[12]);
    auto count = engine::NumberText::ParseDouble(fields[13]);
    if (!rate || !count) return fail("the discount or the reroll count is not a number");
    state.saleRate = *rate;
    state.goldRerolls = *count;
    return state;
}

// Compares text, not numbers, and looks at the first four fields alone, so sold flags and statuses
// do not matter. A text with fewer than four fields is not an empty offer; LoadPickData then sends
// it to Parse, which refuses it.
bool PickState::IsEmptyOffer(const std::string& text) {
    const auto fields = engine::TextUtil::Split(text, ',');
    if (fields.size() < 4) return false;
    for (size_t s = 0; s < 4; ++s)
        if (fields[s] != "0") return false;
    return true;
}
