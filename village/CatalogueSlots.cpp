/*
 * Gathers one catalogue row from the parallel vectors of System_VilleU1 into eight slot records,
 * and separately starts the colour tween that marks an active slot.
 */
#include "village/CatalogueSlots.h"

#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "village/System_VilleU1.h"

std::array<CatalogueSlot, 8> CatalogueSlotsOf(const System_VilleU1& v, size_t i) {
    // The three lists must name the slots in the same order, because index k joins type, value and
    // unlock level into one slot. They hold pointers, so no vector is copied.
    const std::array<const std::vector<int>*, 8> types{&v.bld_Bonus_Top_L_Type, &v.bld_Bonus_Top_C_Type,
                                                       &v.bld_Bonus_Top_R_Type, &v.bld_Bonus_Mid_L_Type,
                                                       &v.bld_Bonus_Mid_R_Type, &v.bld_Bonus_Bot_L_Type,
                                                       &v.bld_Bonus_Bot_C_Type, &v.bld_Bonus_Bot_R_Type};
    const std::array<const std::vector<float>*, 8> values{&v.bld_Bonus_Top_L_Value, &v.bld_Bonus_Top_C_Value,
                                                          &v.bld_Bonus_Top_R_Value, &v.bld_Bonus_Mid_L_Value,
                                                          &v.bld_Bonus_Mid_R_Value, &v.bld_Bonus_Bot_L_Value,
                                                          &v.bld_Bonus_Bot_C_Value, &v.bld_Bonus_Bot_R_Value};
    const std::array<const std::vector<int>*, 8> unlocks{
        &v.bld_Bonus_Top_L_UnlockLv, &v.bld_Bonus_Top_C_UnlockLv, &v.bld_Bonus_Top_R_UnlockLv,
        &v.bld_Bonus_Mid_L_UnlockLv, &v.bld_Bonus_Mid_R_UnlockLv, &v.bld_Bonus_Bot_L_UnlockLv,
        &v.bld_Bonus_Bot_C_UnlockLv, &v.bld_Bonus_Bot_R_UnlockLv};
    std::array<CatalogueSlot, 8> out{};
    for (size_t k = 0; k < 8; ++k) {
        // Each vector is checked by itself, as their lengths may differ. A row past the end keeps
        // the default 0, and KnownBonusType counts type 0 as no bonus.
        if (i < types[k]->size()) out[k].type = (*types[k])[i];
        if (i < values[k]->size()) out[k].value = (*values[k])[i];
        if (i < unlocks[k]->size()) out[k].unlockLv = (*unlocks[k])[i];
    }
    return out;
}

void PulseActiveSlot(engine::Image* image) {
    constexpr engine::Color kPulseGreen{56.0f / 255.0f, 181.0f / 255.0f, 73.0f / 255.0f, 1.0f};
    constexpr float kPulseSeconds = 0.4f;
    if (!image) return;
    // A loop count of -1 repeats without end, and Yoyo runs 0.4 seconds to green and 0.4 back.
    // Nothing here stops it, so the tween has to be ended from outside.
    if (auto tween = engine::DOColor(image, kPulseGreen, kPulseSeconds))
        tween->SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::OutQuad);
}
