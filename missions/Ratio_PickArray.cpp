#include "missions/Ratio_PickArray.h"

std::vector<int> Ratio_PickArray::ShippedRatio() {
    // Every kind has a share, so at each island level more kinds can be offered than the cap holds
    // open and a draw always ends. Kinds the maker accepts at each level (in brackets those that
    // also depend on the state: room in a village, a ratio below 0.95, lava below 150, buildings
    // owned, village 1's level, a spot below its top level) against the cap:
    //   level 1:  1-4 11 14 34 36 [6-9 15 16 24 32 33]                      8 sure + 9 more, cap 8
    //   level 2:  + 23                                                       9 sure, cap 8
    //   level 3:  + 25 [29]                                                 10 sure, cap 10
    //   level 4:  + 5 12 13 35 [10 30]                                      14 sure, cap 12
    //   level 5:  + 37 38                                                   16 sure, cap 15
    //   level 6:  + 26; 8: + 18 [21]; 10: + 27 [31]; 13: + 28; 16: + 19 [22]  up to 21 sure, cap 15
    //   village 1 from level 5 adds [17 20] at any island level.
    // Kind 37 is never reported, so it only waits to be evicted: it keeps a small share.
    // Kinds:    1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19
    return {40, 40, 40, 40, 20, 35, 35, 35, 35, 15, 40, 25, 15, 40, 30, 30, 25, 25, 25,
    //         20  21  22  23  24  25  26  27  28  29  30  31  32  33  34  35  36  37  38
            20, 20, 20, 25, 25, 20, 20, 15, 15, 15, 15, 15, 30, 25, 40, 20, 40, 5, 25};
}

void Ratio_PickArray::SetShipped() { pickRatio = ShippedRatio(); }
