#pragma once
#include <array>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The level-up overlay over a building: the time left, the Mati price of finishing at once, and
// the finish buttons. Made from the village manager's UI_OverLevelUpGroup template under its
// OverUI_Container, placed from tempBuildingPosition. Fields in declared order.
class UI_OverLevelUp : public engine::Component {
public:
    static constexpr float kRaise = 2.5f;
    static constexpr float kSmallFontSize = 32;
    static constexpr float kLargeFontSize = 30;

    int tileNum = 0;
    int finishCostMati = 0;
    float completeTime = 0;  // the whole timer after the VIP reduction, in seconds
    engine::Vec3 thisPos{};
    engine::Ref<engine::GameObject> UI_Timer, UI_TimerFinish, UI_TimerFreeFinish, Frame_Timer, Btn_FinishViaMati;
    engine::Ref<engine::GameObject> FX_Collect;
    std::array<engine::Ref<engine::GameObject>, 5> icon_spotType{};  // by building type 1..5
    std::string timeValue;
    engine::Ref<engine::Text> txt_remainTime, txt_priceMati;

    // The creation step: reads the village manager's tempBuildingPosition.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Shows `time` (whole seconds left, decimal text). The village clock calls it each second.
    void CalculateTimer(const std::string& time);
    void CalcInitMatiCost();
    // Under the free-finish threshold: the building answers a tap and the free button shows.
    void TimerFreeFinish();
    // The time is up: the tile and its copy turn to status 5 (both stores saved), the building
    // waits for its confirming tap and the finish button replaces the countdown.
    void TimerCompleted();
    void ShowTypeIcon(int type);

    static engine::Prefab Template();
};
