#pragma once
#include <array>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class AI_Move;

// The bubble over a visitor (tune, reward or happy), kept over its visitor on the screen; a tap
// on a tune bubble collects the tune, on a reward bubble opens the gift or the offer.
class UI_Emotion : public engine::Component {
public:
    static constexpr float kRaise = 1.05f;
    static constexpr const char* kPoolKey = "UI_Emotion";
    enum Image { kTune = 0, kReward = 1, kHappy = 3 };

    int numCharacter = 0;
    bool switchEmotion = false;
    engine::Vec3 newPos{};
    std::array<engine::Ref<engine::GameObject>, 4> emotionTypes{};
    engine::Ref<engine::GameObject> obj_visitor;

    UI_Emotion();
    void LateUpdate() override;

    void SetUIPosition();
    void GetTune();
    void SetCancelTune();
    void CancelTune();
    void SetCancelReward();
    void CancelReward();
    void GetReward();

    void ShowImage(int index, bool shown);
    // The bubble model: four images, the tune and reward ones tappable.
    static engine::Prefab Template();

private:
    // The visitor at numCharacter in the walking list, if it still carries this bubble.
    AI_Move* Carrier(int status) const;
};
