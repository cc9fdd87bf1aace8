#pragma once
#include "engine/core/Component.h"

// Starts the achievements and leaderboards service with the game's options.
class InitPlatform : public engine::Component {
public:
    bool cloudSaving = false;
    bool autoSignIn = true;
    bool autoCloudLoad = true;

    bool initialized() const { return initialized_; }
    void Start() override;

private:
    bool initialized_ = false;
};
