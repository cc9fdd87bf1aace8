#pragma once
#include <string>

#include "engine/core/Component.h"

// The backend manager. Here only its two static keys: the private snapshot key (the player's id
// followed by "_data", set when its scene object is created) and the player's invite code (set by
// the access event's answer; empty until then). Both start over on a restart of the game.
class PlayVorelManager : public engine::Component {
public:
    static std::string privatedatakey;
    static std::string myInviteCode;

    void Awake() override;
    // Back to the values of a fresh process (registered with engine::StaticReset).
    static void ResetStatics();
};
