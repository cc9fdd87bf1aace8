#pragma once
#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The scene between two scenes: loads UX_System::sceneNum in the background behind a progress
// bar, a percentage and a tip, and lets the new scene in once the bar is full.
class LoadingScene : public engine::Component {
public:
    static constexpr int kTipCount = 25;
    static constexpr float kBarTravel = 786;  // units the markers travel along the bar

    // Set in the scene.
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Image> progressRoundImage;
    engine::Ref<engine::Image> icon_Donkey;
    engine::Ref<engine::Text> txt_loadingPercent;
    engine::Ref<engine::Text> txt_loadingTip;
    std::vector<engine::Ref<engine::GameObject>> obj_tipGuide;  // 0 general, 1..16 tips 1..16

    LoadingScene();
    void Start() override;

    void SetFPS();
    void SetLoadingTip();
    engine::Routine LoadScene();

    // One frame of the bar: the frame's seconds and the load's progress. Moves the fill, the
    // percentage and the markers; true once the bar is full and the scene may come in.
    bool StepProgress(float deltaTime, float progress);

    float fill() const { return fill_; }
    // The tip shown, 1..25 (0 before SetLoadingTip).
    int tipNumber() const { return tipNumber_; }
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return operation_; }

    // Moves from `from` towards `to` by the factor t clamped to 0..1, never past `to`: the bar
    // must not show more than was loaded.
    static float Approach(float from, float to, float t);
    // The percentage text of a fill: whole percent rounded up.
    static int PercentOf(float fill);

private:
    void ShowFill(float fill);

    float fill_ = 0;
    float timer_ = 0;
    int tipNumber_ = 0;
    std::shared_ptr<engine::AsyncOperation> operation_;
};
