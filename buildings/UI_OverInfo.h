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

// The construction overlay over a tile: the time left, the Mati price of finishing at once, and
// the finish buttons. Made from the village manager's UI_OverInfoGroup template under its
// OverUI_Container; it follows its tile on screen. Fields in declared order.
class UI_OverInfo : public engine::Component {
public:
    static constexpr float kRaise = 2.5f;  // the overlay floats this far above its tile
    static constexpr float kSmallFontSize = 32;
    static constexpr float kLargeFontSize = 30;  // from an hour on the text is longer

    int tileNum = 0;
    int finishCostMati = 0;
    float completeTime = 0;  // the whole timer after the VIP reduction, in seconds
    engine::Vec3 thisPos{};  // world point tracked on screen
    engine::Vec3 dustPos{};  // where the completion's dust plays
    engine::Ref<engine::GameObject> UI_Timer, UI_TimerFinish, UI_TimerFreeFinish, Frame_Timer, Btn_FinishViaMati;
    engine::Ref<engine::GameObject> FX_Construct, FX_Dust, FX_Collect;
    std::array<engine::Ref<engine::GameObject>, 5> icon_spotType{};  // by building type 1..5
    std::string timeValue;  // the last remaining-seconds text received
    engine::Ref<engine::Text> txt_remainTime, txt_priceMati;

    // The creation step: reads the village manager's tempTilePositon.
    void Awake() override;
    void Start() override;
    // Follows the tile on screen after each frame.
    void LateUpdate() override;

    // Shows `time` (whole seconds left, decimal text). The village clock calls it each second.
    void CalculateTimer(const std::string& time);
    // The first price, once the creator has set completeTime.
    void CalcInitMatiCost();
    // Under the free-finish threshold: the free-finish button replaces the Mati one.
    void TimerFreeFinish();
    // The time is up: the tile and its copy turn to status 2 (both stores saved) and the finish
    // button replaces the countdown. A tile without a construction record only switches the look.
    void TimerCompleted();
    // Shows the type icon of a building type 1..5 (nothing for another type).
    void ShowTypeIcon(int type);

    // Mati price of finishing a timer with r seconds left (0 for none left).
    static int MatiPrice(float r);
    // The overlay's default look: the objects above, wired, with the type icons of the global atlas.
    static engine::Prefab Template();
};
