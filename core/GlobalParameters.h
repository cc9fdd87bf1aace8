#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// The game's one provider of "{[Name]}" values inside translations: building-type names, the level
// words, and four values that the code showing a text sets on GameManager just before (the next
// village level, the special-building count and village level of a trophy, a gift's sender).
// While enabled it is registered with the current localisation; every enable re-localizes the
// texts on screen.
class GlobalParameters : public engine::Component {
public:
    static constexpr const char* kProviderName = "GlobalParameters";

    // The value of a parameter, or nullopt for a name the game does not define (the placeholder
    // then stays as written). Names compare exactly, case included.
    static std::optional<std::string> GetParameterValue(const std::string& ParamName);
    // The names answered, in lookup order.
    static std::vector<std::string> ParameterNames();

    void OnEnable() override;
    void OnDisable() override;
};
