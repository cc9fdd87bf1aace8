/*
 * Turns levels, grades and counts into VIP buffs, a village group and a visitor total. The
 * functions hold no state, so each result depends on its arguments and the constant table alone.
 * TotalVisitor multiplies a base count by a level factor and then by a cruise factor, which it
 * builds from the two slot functions.
 */
#include "core/DerivedTotals.h"

#include "engine/base/Rounding.h"

namespace {

constexpr DerivedTotals::VipBuffs kVipRows[] = {
    {0, 0, 0, 0, 0, 0},
    {0.03f, 0.03f, 0, 0, 0, 0},
    {0.05f, 0.05f, 0.05f, 0, 0, 0},
    {0.07f, 0.07f, 0.05f, 0.1f, 0, 0},
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
    {0.15f, 0.15f, 0.1f, 0.2f, 0.1f, 0.1f},
    {0.2f, 0.2f, 0.15f, 0.2f, 0.1f, 0.1f},
    {0.3f, 0.3f, 0.15f, 0.4f, 0.2f, 0.1f},
    {0.4f, 0.4f, 0.2f, 0.4f, 0.2f, 0.1f},
    {0.5f, 0.5f, 0.2f, 0.6f, 0.2f, 0.2f},
    {0.7f, 0.7f, 0.3f, 0.8f, 0.3f, 0.3f},
};

}  // namespace

bool DerivedTotals::BuffsForLevel(int vipLevel, VipBuffs& out) {
    // out stays untouched here, so the caller has to look at the result first.
    if (vipLevel < 0) return false;
    // Row 10 is the last one; level 14 reads it too.
    out = kVipRows[vipLevel >= 10 ? 10 : vipLevel];
    return true;
}

int DerivedTotals::VilleGroup(int totalLevel) {
    if (totalLevel < 8) return 1;
    if (totalLevel < 20) return 2;
    return 3;
}

float DerivedTotals::FirstSlotCruiseFactor(int grade) {
    switch (grade) {
        case 1: return 1.1f;
        case 2: return 1.15f;
        case 3: return 1.2f;
        case 4: return 1.25f;
        case 5: return 1.3f;
        default: return 1.0f;
    }
}

// Added to the first slot's factor, so no cruise means 0 here and 1 there.
float DerivedTotals::ExtraSlotCruiseFactor(int grade) {
    switch (grade) {
        case 1: return 0.1f;
        case 2: return 0.15f;
        case 3: return 0.2f;
        case 4: return 0.25f;
        case 5: return 0.3f;
        default: return 0.0f;
    }
}

DerivedTotals::VisitorResult DerivedTotals::TotalVisitor(const VisitorInputs& in, int harbourStep) {
    // Floats throughout (the build forbids contraction, so no product is fused into its sum).
    float f = 1.0f + static_cast<float>(in.totalLevel - 1) * 0.1f;
    f = f + static_cast<float>(in.totalBed) * 0.01f;
    f = f + static_cast<float>(in.museumSum) * 0.01f;
    f = f + static_cast<float>(in.specialSum) * 0.01f;

    float g = FirstSlotCruiseFactor(in.cruiseGrades[0]);
    g = g + ExtraSlotCruiseFactor(in.cruiseGrades[1]);
    g = g + ExtraSlotCruiseFactor(in.cruiseGrades[2]);

    const int x = 30 * in.harbourLevel + harbourStep;
    // Flight visitors are scaled by g but not by f. With f = 2, harbour level 1 and step 70, x is
    // 100; 20 flight visitors then make 220.
    const float inner = static_cast<float>(in.flightVisitors) + f * static_cast<float>(x);
    VisitorResult r;
    r.totalVisitor = engine::CeilToInt(g * inner);
    r.visitorFactor = f;
    r.cruiseFactor = g;
    return r;
}
