/*
 * Turns a pending number of balloons into shown ones on up to three spots. A call collects the
 * free spots, draws distinct ones at random and moves one unit per shown balloon from the pending
 * count to the active count. With no spot free the request is dropped, while a partly met one
 * keeps its remainder.
 */
#include "village_features/LocalCurrencyController.h"

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"
#include "village_features/Button_LocalCurrency.h"

// A spot with its balloon component is busy from its balloon until its effect ends; a bare spot
// object is busy while it shows.
bool LocalCurrencyController::SpotFree(int spot) const {
    auto* obj = UI_Object[static_cast<size_t>(spot)].get();
    // An unset spot counts as busy, so it is never drawn.
    if (!obj) return false;
    if (auto* balloon = obj->GetComponent<Button_LocalCurrency>()) return !balloon->statusActive;
    return !obj->activeSelf();
}

void LocalCurrencyController::ShowSpot(int spot) {
    auto* obj = UI_Object[static_cast<size_t>(spot)].get();
    if (!obj) return;
    if (auto* balloon = obj->GetComponent<Button_LocalCurrency>()) balloon->SetActiveCurrency();
    else obj->SetActive(true);
}

void LocalCurrencyController::ActiveLocalCurrency() {
    if (_currencyCount <= 0) return;
    _currencyCount = std::min(_currencyCount, kSpots);
    std::vector<int> free;
    for (int spot = 0; spot < kSpots; ++spot)
        if (SpotFree(spot)) free.push_back(spot);
    if (free.empty()) {
        _currencyCount = 0;
        return;
    }
    const int n = std::min(_currencyCount, static_cast<int>(free.size()));
    std::vector<int> drawn;
    auto& random = engine::Random::Shared();
    for (int k = 0; k < n; ++k) {
        // r indexes the free list, not the spots: with spots 0 and 2 free, r = 1 shows spot 2. The
        // redraw loop can end because n never exceeds the size of that list.
        int r = random.Range(0, static_cast<int>(free.size()));
        while (std::find(drawn.begin(), drawn.end(), r) != drawn.end()) r = random.Range(0, static_cast<int>(free.size()));
        drawn.push_back(r);
        ShowSpot(free[static_cast<size_t>(r)]);
        --_currencyCount;
        _activeCount = std::min(_activeCount + 1, kSpots);
    }
}
