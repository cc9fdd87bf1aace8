/*
 * Resizes a building panel and shifts its two content groups by amounts taken from the building
 * shown. Record must run before the first Reset, and Reset before each new round of Apply calls,
 * because size changes add up through Grow while group moves are set from the recorded origin. The
 * static functions give bonus slots and level stars their colours, sprites and text, and use no
 * panel state.
 */
#include "village/BuildingPanelLayout.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "engine/base/NumberText.h"
#include "village/System_VilleU1.h"

namespace {

// Takes channels from 0 to 255 and returns them as 0 to 1 with full alpha, so 251 becomes about
// 0.984. Nothing is clamped.
constexpr engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

}  // namespace

// Must run while the panel is untouched: after an Apply call it would take the adjusted size for
// the designed one. A missing object leaves its part of origin as it was.
const BuildingPanelLayout::Origin& BuildingPanelLayout::Record() {
    if (auto* p = panel.get()) origin.size = p->transform.sizeDelta;
    if (auto* t = topGroup.get()) origin.top = t->transform.anchoredPosition;
    if (auto* b = bottomGroup.get()) origin.bottom = b->transform.anchoredPosition;
    return origin;
}

void BuildingPanelLayout::Reset() {
    if (auto* p = panel.get()) p->transform.sizeDelta = origin.size;
    if (auto* t = topGroup.get()) t->transform.anchoredPosition = origin.top;
    if (auto* b = bottomGroup.get()) b->transform.anchoredPosition = origin.bottom;
    Show(ribbonRare, false);
    Show(ribbonHoly, false);
}

// Works on the current height, so repeated calls add up; a negative value shortens the panel.
void BuildingPanelLayout::Grow(float by) {
    if (auto* p = panel.get()) p->transform.sizeDelta.y += by;
}

bool BuildingPanelLayout::ApplyRank(int rank) {
    if (rank == 1 || rank == 2) {
        // Only the matching ribbon is switched on and the other is not switched off, so this
        // relies on Reset having hidden both.
        Show(rank == 2 ? ribbonHoly : ribbonRare, true);
        if (auto* sound = SoundManager::instance.get()) sound->PlaySound(kRareSound);
        return true;
    }
    Grow(-kNormalRankShorter);
    return false;
}

float BuildingPanelLayout::HeightGrowth(int heightMetres) {
    if (heightMetres <= 6) return 0;
    const float h = static_cast<float>(heightMetres);
    // The growth jumps at 12: 11 gives 44, 12 gives 120. The cap is reached at 25, so 26 also
    // gives 250.
    return std::min(heightMetres < 12 ? h * 4.0f : h * 10.0f, kHeightGrowthCap);
}

float BuildingPanelLayout::ApplyHeight(int heightMetres) {
    const float g = HeightGrowth(heightMetres);
    if (g <= 0) return 0;
    Grow(g);
    // Set from the origin and not from the current position, so a second call without Reset would
    // grow the panel again but leave the group in place.
    if (auto* t = topGroup.get()) t->transform.anchoredPosition = {origin.top.x, origin.top.y - g};
    return g;
}

float BuildingPanelLayout::ApplyDescription() {
    auto* text = description.get();
    if (!text) return 0;
    // The text must be set before this call, as its height is read here. A height of 100 makes the
    // panel 30 taller, and one of 40 makes it 30 shorter.
    const float p = text->PreferredHeight();
    auto* rect = descriptionRect ? descriptionRect.get() : &text->gameObject();
    rect->transform.sizeDelta.y = p;
    Grow(p - kDescriptionDesigned);
    return p;
}

void BuildingPanelLayout::ApplyLandmark(float shorterBy) {
    Grow(-shorterBy);
    // Shortening by 140 lifts the bottom edge, and the group anchored to it, by 140. Moving the
    // group down by the same amount keeps it at the same distance from the panel's top.
    if (auto* b = bottomGroup.get()) b->transform.anchoredPosition = {origin.bottom.x, origin.bottom.y - shorterBy};
}

// ---- Bonus-slot look

engine::Color BuildingPanelLayout::SlotBoxRest() { return Rgb(136, 171, 218); }
engine::Color BuildingPanelLayout::SlotBoxLit() { return Rgb(135, 129, 190); }
engine::Color BuildingPanelLayout::SlotBoxLocked() { return Rgb(251, 175, 92); }

std::string BuildingPanelLayout::PercentText(float value) {
    // The product stays in single precision, as the panels have always shown it.
    const float percent = value * 100.0f;
    // The format keeps at most one decimal and drops an empty one: 0.125 gives "12.5%" and 0.5
    // gives "50%", before TextNumeric applies the language's marks.
    return System_VilleU1::TextNumeric(engine::NumberText::Format(percent, "0.#")) + "%";
}

std::string BuildingPanelLayout::LockMark(const std::array<std::string, 4>& icon_BonusUnlock, int unlockLevel) {
    if (unlockLevel < 2 || unlockLevel > 5) return "";
    // Level 2 takes entry 0 and level 5 entry 3, so the range check above also guards the index.
    return icon_BonusUnlock[static_cast<size_t>(unlockLevel - 2)];
}

void BuildingPanelLayout::ShowSlotRest(engine::Image* typeIcon, engine::Image* typeBox, engine::Text* text,
                                       engine::Image* textBox) {
    if (typeIcon) typeIcon->SetEnabled(false);
    if (typeBox) typeBox->color = SlotBoxRest();
    if (text) text->SetEnabled(false);
    if (textBox) {
        textBox->color = SlotBoxLit();
        textBox->SetEnabled(false);
    }
}

void BuildingPanelLayout::ShowSlotLit(engine::Image* typeIcon, engine::Image* typeBox, engine::Text* text,
                                      engine::Image* textBox, const std::string& typeSprite, float value) {
    if (typeIcon) {
        typeIcon->SetEnabled(true);
        typeIcon->sprite = typeSprite;
    }
    if (typeBox) typeBox->color = SlotBoxLit();
    if (text) {
        text->SetEnabled(true);
        text->SetText(PercentText(value));
    }
    if (textBox) {
        textBox->color = SlotBoxLit();
        textBox->SetEnabled(true);
    }
}

// Leaves the text and its box untouched, so a slot that was lit needs ShowSlotRest first to lose
// its percentage.
void BuildingPanelLayout::ShowSlotLocked(engine::Image* typeIcon, engine::Image* typeBox,
                                         const std::string& lockSprite) {
    if (typeIcon) {
        typeIcon->SetEnabled(true);
        typeIcon->sprite = lockSprite;
    }
    if (typeBox) typeBox->color = SlotBoxLocked();
}

// ---- Level stars

engine::Color BuildingPanelLayout::StarLit() { return Rgb(251, 175, 92); }
engine::Color BuildingPanelLayout::StarUnlit() { return Rgb(224, 224, 224); }
