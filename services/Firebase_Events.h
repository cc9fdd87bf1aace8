#pragma once
#include <string>

#include "engine/core/Component.h"

// The analytics events of the game, each under its own name, sent through the platform's
// analytics service. It sits on the kept managers object; callers reach it through
// `GameManager::obj_FirebaseEvent`, or the static accessor when they hold no scene reference.
class Firebase_Events : public engine::Component {
public:
    // The component on the game state's `obj_FirebaseEvent`, or none.
    static Firebase_Events* Find();

    // Standard tutorial-begin event with "tutorial_tryPlay" = the play count.
    void Event_TutorialStart();
    // "alert_noLava" / "alert_noMati" / "alert_noWorker" with "Velmorine_Lv" = the island's level.
    void Event_LackOfLava();
    void Event_LackOfMati();
    void Event_LackOfWorker();
    // "Village_Levelup" with the island's level, the village code and that village's level
    // (0 for a code that is no village).
    void Event_VilleLevelUp(const std::string& villeCode);

private:
    void LogIslandLevel(const char* event);
};
