#pragma once

// The attribution events of the game: each is sent by its own 6-character token, a setting
// ("attribution_token_*" in settings.json) with the default used when the settings have none.
struct AttributionToken {
    const char* setting;
    const char* fallback;

    // Sends the event through the platform's attribution service; a setting that is not a
    // 6-character token is logged and nothing is sent.
    void Track() const;
};

namespace AttributionTokens {

inline constexpr AttributionToken kGameStart{"attribution_token_game_start", "gst7a1"};
inline constexpr AttributionToken kVillageTutorialEnd{"attribution_token_tutorial_village_end", "tuv030"};
inline constexpr AttributionToken kTutorialSkip{"attribution_token_tutorial_skip", "tusk01"};
inline constexpr AttributionToken kPushReward{"attribution_token_push_reward", "push02"};
inline constexpr AttributionToken kInterstitial{"attribution_token_ads_interstitial", "adin01"};
inline constexpr AttributionToken kAdsShopFreeGold{"attribution_token_ads_shop_free_gold", "adfg01"};
inline constexpr AttributionToken kAdsShopFreeLava{"attribution_token_ads_shop_free_lava", "adfl01"};
inline constexpr AttributionToken kAdsLighthouse{"attribution_token_ads_lighthouse", "adlh01"};
inline constexpr AttributionToken kAdsPickRefresh{"attribution_token_ads_pick_refresh", "adpk01"};
inline constexpr AttributionToken kAdsVisitor{"attribution_token_ads_visitor", "advs01"};
inline constexpr AttributionToken kAdsTodoAdd{"attribution_token_ads_todo_add", "adtd01"};
inline constexpr AttributionToken kAdsComplete{"attribution_token_ads_complete", "adcp01"};

}  // namespace AttributionTokens
