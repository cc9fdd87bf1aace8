#pragma once
#include <array>

// The arithmetic behind GameManager's derived totals, kept apart from the state object so the
// formulas can be checked on their own inputs. Single precision, in the order the game computes:
// each product is rounded to float before it is added, and only the last step rounds up.
class DerivedTotals {
public:
    // The six VIP buffs, fractions of 1.
    struct VipBuffs {
        float reward = 0, build = 0, upgrade = 0, destroy = 0, explore = 0, repick = 0;
    };
    // Buffs of a VIP level; levels from 10 up take the top row. Negative levels have no row.
    static bool BuffsForLevel(int vipLevel, VipBuffs& out);

    // 1, 2 or 3 by the island's total level.
    static int VilleGroup(int totalLevel);

    // Lighthouse cruise factors by grade; any grade outside 1..5 means no cruise.
    static float FirstSlotCruiseFactor(int grade);
    static float ExtraSlotCruiseFactor(int grade);

    struct VisitorInputs {
        int totalLevel = 0;
        int totalBed = 0;
        int museumSum = 0;   // level_Type0[2] + 2 * level_Type0[7] + level_Type2[4] + level_Type5[2]
        int specialSum = 0;  // donkey road + 5 * cable car + 3 * main square + parasol + old castle
        std::array<int, 3> cruiseGrades{0, -1, -1};
        int flightVisitors = 0;
        int harbourLevel = 1;
    };
    struct VisitorResult {
        int totalVisitor = 0;
        float visitorFactor = 0;  // f
        float cruiseFactor = 0;   // G
    };
    // harbourStep is 70 for the harbour's current level and 100 for its next one.
    static VisitorResult TotalVisitor(const VisitorInputs& in, int harbourStep = 70);
};
