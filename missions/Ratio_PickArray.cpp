#include "missions/Ratio_PickArray.h"

#include <algorithm>

std::vector<int> Ratio_PickArray::ShippedRatio() {
    // Kinds:    1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19
    return {40, 40, 40, 40, 20, 35, 35, 35, 35, 15, 40, 25, 15, 40, 30, 30, 25, 25, 25,
    //         20  21  22  23  24  25  26  27  28  29  30  31  32  33  34  35  36  37  38
            20, 20, 20, 25, 25, 20, 20, 15, 15, 15, 15, 15, 30, 25, 40, 20, 40, 5, 25};
}

void Ratio_PickArray::SetShipped() {
    const auto shipped = ShippedRatio();
    pickRatio.assign(static_cast<size_t>(kKinds), 0);
    std::copy_n(shipped.begin(), std::min(shipped.size(), pickRatio.size()), pickRatio.begin());
}
