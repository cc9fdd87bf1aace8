#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The village's local-currency balloons: the clock asks for a number of balloons and the
// controller shows them on free spots, at most one per spot and three in all.
// Each spot carries its balloon (Button_LocalCurrency), which keeps the spot busy until its
// collection effect has ended.
class LocalCurrencyController : public engine::Component {
public:
    static constexpr int kSpots = 3;

    std::array<engine::Ref<engine::GameObject>, kSpots> UI_Object{};  // the three balloon spots
    int _currencyCount = 0;  // balloons requested and not yet shown
    int _activeCount = 0;    // balloons counted as on show, 0..3

    // Shows what `_currencyCount` asks for on distinct free spots drawn at random; what finds no
    // free spot stays pending until the clock's next request replaces it.
    void ActiveLocalCurrency();

    bool SpotFree(int spot) const;

private:
    void ShowSpot(int spot);
};
