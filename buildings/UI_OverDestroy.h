#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The demolition overlay over a building: the time left and the finish buttons; finishing at once
// costs 1 Mati. Made from the village manager's UI_OverDestroyGroup template under its
// OverUI_Container, placed from tempBuildingPosition. Fields in declared order.
class UI_OverDestroy : public engine::Component {
public:
    static constexpr float kRaise = 2.5f;
    static constexpr float kSmallFontSize = 32;
    static constexpr float kLargeFontSize = 30;
    static constexpr int kFinishPrice = 1;

    int tileNum = 0;
    int finishCostMati = 0;
    engine::Vec3 thisPos{};
    engine::Ref<engine::GameObject> UI_Timer, UI_TimerFinish, UI_TimerFreeFinish, Frame_Timer, Btn_FinishViaMati;
    std::string timeValue;
    engine::Ref<engine::Text> txt_remainTime, txt_priceMati;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void CalculateTimer(const std::string& time);
    void CalcInitMatiCost();
    void TimerFreeFinish();
    // The time is up: the tile and its copy turn to status 7 (both stores saved), the building
    // waits for its confirming tap and the finish button replaces the countdown.
    void TimerCompleted();

    static engine::Prefab Template();
};
