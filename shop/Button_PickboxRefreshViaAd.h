#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The pick box's offer to reroll for a rewarded video: a second-level modal over the pick-box
// screen. The reward itself comes back from the ads facade as System_VilleU1::RepickViaAds.
class Button_PickboxRefreshViaAd : public engine::Component {
public:
    static constexpr const char* kAdSource = "Ville_pickRefresh";

    engine::Ref<engine::GameObject> modal_refreshAds, screen_black;

    // The offer's confirm control: closes the offer, asks for the video, closes the bubble.
    void RefreshViaAd();
    // The closing itself: clears the second modal level and the tap guard.
    void CloseRefreshViaAdModal();
};
