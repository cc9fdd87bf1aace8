#pragma once
#include <string>

#include "engine/core/Component.h"

namespace platform {
class BackendClient;
}

// The settings screen's help-desk button: opens the game service's help-desk view with the
// player's level, score and currencies attached.
class Menu_PV_HelpDesk : public engine::Component {
public:
    platform::BackendClient* plugin = nullptr;
    void OpenHelpDesk();

    // A whole number with group separators in the game's current culture (no per-language swap).
    static std::string TextComma(int value);
    // Short-scale text: below 1000 a whole number with group separators, else at most 2 decimals
    // (cut), a blank and the suffix.
    static std::string TextBigComma(double value);
};
