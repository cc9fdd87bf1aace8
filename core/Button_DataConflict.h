#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PlayVorelManager;

// The world map's start-up question when the cloud copy is ahead of the device: restore it, or
// keep the device's game (the cloud copy stays as it is until the next cloud save).
class Button_DataConflict : public engine::Component {
public:
    static constexpr int kTutorialOverStep = 98;  // this step or below: the tutorial is running

    engine::Ref<engine::GameObject> modal_DataConflict;
    engine::Ref<engine::GameObject> screen_blue;
    engine::Ref<PlayVorelManager> backend;  // the world map's backend manager
    // The tutorials' hooks, set once the tutorials are in the scene: the shop tutorial's box
    // display reset before a restore, and the world-map tutorial resumed after keeping.
    std::function<void()> initShopTutorial;
    std::function<void()> resumeWorldmapTutorial;

    // Restore the cloud copy (no network check: the question came from the backend).
    void OverLoadData();
    // Keep the device's game.
    void DeactiveModalDataConflict();

private:
    static bool TutorialRunning();
};
