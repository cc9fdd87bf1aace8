#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The village HUD's gauges: the tune count towards the next festival, the festival's countdown
// (which ends it) and up to three lighthouse cruises, each with the time it has left.
class VisitorGauges : public engine::Component {
public:
    static constexpr int kSlots = 3;
    static constexpr float kCruiseX = 6;
    static constexpr float kCruiseTop = -105, kCruiseStep = -105;

    bool isPaused = false;
    int cooltime_Festival = 18;
    int time_Festival = 0;
    std::array<int, kSlots> time_Cruise{};
    engine::Ref<engine::Image> gauge_Tune, gauge_Festival;
    std::array<engine::Ref<engine::Image>, kSlots> gauge_Cruise{}, icon_Cruise{};
    // Sprites of cruise grades 1..5, at grade - 1.
    std::array<std::string, 5> Img_Cruises{};
    engine::Ref<engine::GameObject> gaugeObj_Tune, gaugeObj_Festival;
    std::array<engine::Ref<engine::GameObject>, kSlots> obj_CruiseGauge{};
    double ratioTune = 0;
    std::array<double, kSlots> secPassed_Cruise{};
    std::array<float, kSlots> rerollTime_Cruise{}, remainTime_Cruise{};
    std::array<std::string, kSlots> timeStamp_Cruise{};
    engine::Ref<engine::Text> timer_Festival;
    std::array<engine::Ref<engine::Text>, kSlots> timer_Cruise{};
    engine::Ref<engine::GameObject> icon_Tune, icon_Festival;
    engine::Ref<engine::GameObject> obj_popupManager;
    int maxWaittime = -1;

    VisitorGauges();
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void Init_Gauges();
    void CheckCruiseStatus();
    void GaugeFill_Cruise();
    void Counter_Cruise();
    void GaugeFill_Tune();
    void GaugeFill_Festival();
    void Counter_Festival();

    // Slots (0-based) of the cruise gauges shown, top first.
    const std::vector<int>& ShownCruises() const { return shown_; }
    // "00:" then the seconds, "00:0" then one digit below 10.
    static std::string FestivalText(int seconds);

private:
    void HideCruiseGauges();
    static void Bump(engine::GameObject* icon);
    std::vector<int> shown_;
};
