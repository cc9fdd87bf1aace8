#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

// The instruction line of the game's text-entry modals (coupon code, nickname, village name): the
// instruction in grey, the correction after a refused entry in purple.
struct TextEntryLine {
    static constexpr engine::Color kInstruction{85 / 255.0f, 85 / 255.0f, 85 / 255.0f, 1};
    static constexpr engine::Color kCorrection{143 / 255.0f, 66 / 255.0f, 239 / 255.0f, 1};

    // The translation of `term`, built once, in its colour.
    static void Show(engine::Text* line, const std::string& term, bool correction) {
        if (!line) return;
        auto* loc = engine::Localization::Current();
        line->SetText(loc ? loc->Get(term) : term);
        line->color = correction ? kCorrection : kInstruction;
    }
};
