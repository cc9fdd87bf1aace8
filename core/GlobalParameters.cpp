#include "core/GlobalParameters.h"

#include <functional>
#include <optional>
#include <utility>

#include "core/GameManager.h"
#include "core/ScriptLocalization.h"
#include "engine/services/Localization.h"

namespace {

using Getter = std::function<std::optional<std::string>()>;

// A value of the game state; no value (the placeholder stays) before the state exists.
template <class F>
Getter FromGame(F field) {
    return [field]() -> std::optional<std::string> {
        auto* gm = GameManager::instance.get();
        if (!gm) return std::nullopt;
        return field(*gm);
    };
}

// Lookup order matters only if two entries shared a name; a new parameter is one more line here.
const std::vector<std::pair<std::string, Getter>>& Parameters() {
    static const std::vector<std::pair<std::string, Getter>> parameters = {
        {"Type1", [] { return ScriptLocalization::UI::Type_Residence(); }},
        {"Type2", [] { return ScriptLocalization::UI::Type_Hotel(); }},
        {"Type3", [] { return ScriptLocalization::UI::Type_Restaurant(); }},
        {"Type4", [] { return ScriptLocalization::UI::Type_Shopping(); }},
        {"Type5", [] { return ScriptLocalization::UI::Type_Landmark(); }},
        {"Level_Full", [] { return ScriptLocalization::UI::Level_Full(); }},
        {"Level_Short", [] { return ScriptLocalization::UI::Level_Short(); }},
        {"NextVilleLevel", FromGame([](const GameManager& gm) { return std::to_string(gm._nextVilleLevel); })},
        {"SpecialBldLv_Ville", FromGame([](const GameManager& gm) { return std::to_string(gm._specialBldVilleLv); })},
        {"SpecialBld_Count", FromGame([](const GameManager& gm) { return std::to_string(gm._spcialBldCount); })},
        // An absent nickname is no value, like an unknown name.
        {"FriendNick", FromGame([](const GameManager& gm) { return gm._friendNickname; })},
    };
    return parameters;
}

}  // namespace

std::optional<std::string> GlobalParameters::GetParameterValue(const std::string& ParamName) {
    for (const auto& [name, getter] : Parameters()) {
        if (name == ParamName) return getter();
    }
    return std::nullopt;
}

std::vector<std::string> GlobalParameters::ParameterNames() {
    std::vector<std::string> names;
    for (const auto& entry : Parameters()) names.push_back(entry.first);
    return names;
}

void GlobalParameters::OnEnable() {
    auto* localization = engine::Localization::Current();
    if (!localization) return;
    // Registered by name, so a second enable finds it there and does not add it again.
    if (!localization->HasParameterProvider(kProviderName))
        localization->AddParameterProvider(kProviderName, &GlobalParameters::GetParameterValue);
    localization->RefreshAll();
}

void GlobalParameters::OnDisable() {
    if (auto* localization = engine::Localization::Current()) localization->RemoveParameterProvider(kProviderName);
}
