#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Invites a player whose device keeps the game's notifications off to allow them, after the
// tutorial, at some of village 1's levels. Preference "Allow_Push": 0 not allowed, 1 allowed and
// reward not taken, 2 reward taken.
class AllowPushManager : public engine::Component {
public:
    static constexpr const char* kAllowPush = "Allow_Push";

    engine::Ref<engine::GameObject> screen_pushAllow, btn_skipAllow, btn_setAllow, btn_getReward, frame_title;
    engine::Ref<engine::Text> txt_title, txt_status, txt_statusGuide;

    void Awake() override;
    void Start() override;
    // Shows the screen once the tutorial is over while notifications are not allowed.
    void Show_PushAllowScreen();
    // The skip button: hides the screen; it may come again at the next qualifying level.
    void SkipAllow();
};
