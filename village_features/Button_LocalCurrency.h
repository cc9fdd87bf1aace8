#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// One balloon spot of the village's local currency: the balloon floats over its target in the
// village, and a tap collects one unit of the village's currency.
class Button_LocalCurrency : public engine::Component {
public:
    static constexpr int kSoundCollect = 26;
    static constexpr float kRiseFrom = -50, kRiseSeconds = 0.8f;

    engine::Ref<engine::GameObject> UI_CurrencyBalloon;  // bound to GetCurrency
    engine::Ref<engine::GameObject> UI_CurrencyGet;      // the collection effect
    engine::Ref<engine::GameObject> targetObject;        // what the balloon floats over
    bool statusActive = false;                           // busy from the balloon until its effect ends

    // Both hidden, the spot free, unless a balloon was already asked for.
    void Start() override;
    // Over the target as the main camera sees it, after every update.
    void LateUpdate() override;
    void SetActiveCurrency();
    void GetCurrency();
    void EndCurrencyAnimation();
};
