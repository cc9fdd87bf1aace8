#pragma once
#include "engine/core/Component.h"

// Opens the games service's leaderboards overlay; before sign-in it starts the sign-in instead.
class Btn_LeaderBoard : public engine::Component {
public:
    void ShowLeaderboard();
};
