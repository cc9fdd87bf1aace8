#pragma once
#include <array>
#include <cstddef>

#include "engine/ui/Image.h"

class System_VilleU1;

// The eight bonus slots of one catalogue row, in slot order Top_L .. Bot_R, as the building
// panels show them.
struct CatalogueSlot {
    int type = 0;
    float value = 0;
    int unlockLv = 0;
};

std::array<CatalogueSlot, 8> CatalogueSlotsOf(const System_VilleU1& v, size_t row);

// Slot types 1 to 5 are the building types; anything else is shown as no bonus.
inline bool KnownBonusType(int type) { return type >= 1 && type <= 5; }

// The green pulse of an active slot, looping until the panel closes.
void PulseActiveSlot(engine::Image* image);
