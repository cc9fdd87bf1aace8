/*
 * Gives each text term a typed accessor, so callers write a function name instead of a string key.
 * Each accessor passes its fixed term to Get, which asks the current localization for the text.
 * AllTerms lists the same terms as data, separately from the accessors and not consulted by Get.
 */
#include "core/ScriptLocalization.h"

#include "engine/services/Localization.h"

// The localization is looked up at each call, so nothing is cached here. With none current the
// term itself comes back: UI::MaxLevel() then returns "UI/MaxLevel", which keeps the caller
// supplied with a visible string.
std::string ScriptLocalization::Get(const std::string& term) {
    if (auto* localization = engine::Localization::Current()) return localization->Get(term);
    return term;
}

const std::vector<std::string>& ScriptLocalization::AllTerms() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and later calls cost no copy. The 39 entries match the 39 accessors below, in the same
    // order. Nothing ties the two together at compile time: a new accessor needs its term added
    // here by hand, or code that walks this list will miss it.
    static const std::vector<std::string> terms = {
        "Config/Desc_CouponInputGuide",
        "Config/Desc_CouponPlaceholder",
        "Config/Desc_InputCoupon",
        "UI/Hour_Short",
        "UI/MaxLevel",
        "UI/Minute_Short",
        "UI/Second",
        "UI/Desc_CollectionGoldEarn",
        "UI/Type_Hotel",
        "UI/Type_Landmark",
        "UI/Type_Residence",
        "UI/Type_Restaurant",
        "UI/Type_Shopping",
        "UI/Title_CurrentVersion",
        "UI/Level_Full",
        "UI/Level_Short",
        "UI/Desc_InputNickname",
        "UI/Desc_NicknameInputGuide",
        "UI/Desc_EditNickname",
        "UI/Desc_InputFriendcodeLimit",
        "UI/Desc_InputFriendCode",
        "UI/Desc_PlaceholderFriendcode",
        "UI/Day_Short",
        "UI/Title_FriendCode",
        "Village/Desc_VilleNameInputGuide",
        "Village/Desc_PlaceholderVilleName",
        "Village/Desc_InputVilleName",
        "WorldMap/Title_Ruin3",
        "WorldMap/Title_Ruin2",
        "WorldMap/Title_Ruin1",
        "WorldMap/Desc_Ruin1",
        "WorldMap/Desc_Ruin2",
        "WorldMap/Desc_Ruin3",
        "WorldMap/Ref_DisableRuinDayA",
        "WorldMap/Ref_DisableRuinDayB",
        "WorldMap/Ref_DisableRuinDayC",
        "WorldMap/Ref_EnableRuinDayA",
        "WorldMap/Ref_EnableRuinDayB",
        "WorldMap/Ref_EnableRuinDayC",
    };
    return terms;
}

// The term is the nested class name, a slash and the function name. Keeping that pattern lets a
// reader find the key from the call, and a mistyped key still compiles.
std::string ScriptLocalization::Config::Desc_CouponInputGuide() { return Get("Config/Desc_CouponInputGuide"); }
std::string ScriptLocalization::Config::Desc_CouponPlaceholder() { return Get("Config/Desc_CouponPlaceholder"); }
std::string ScriptLocalization::Config::Desc_InputCoupon() { return Get("Config/Desc_InputCoupon"); }

// The accessors return the text by value, so a string taken earlier does not change when the
// localization does; a caller that needs the present text has to call again.
std::string ScriptLocalization::UI::Hour_Short() { return Get("UI/Hour_Short"); }
std::string ScriptLocalization::UI::MaxLevel() { return Get("UI/MaxLevel"); }
std::string ScriptLocalization::UI::Minute_Short() { return Get("UI/Minute_Short"); }
std::string ScriptLocalization::UI::Second() { return Get("UI/Second"); }
std::string ScriptLocalization::UI::Desc_CollectionGoldEarn() { return Get("UI/Desc_CollectionGoldEarn"); }
std::string ScriptLocalization::UI::Type_Hotel() { return Get("UI/Type_Hotel"); }
std::string ScriptLocalization::UI::Type_Landmark() { return Get("UI/Type_Landmark"); }
std::string ScriptLocalization::UI::Type_Residence() { return Get("UI/Type_Residence"); }
std::string ScriptLocalization::UI::Type_Restaurant() { return Get("UI/Type_Restaurant"); }
std::string ScriptLocalization::UI::Type_Shopping() { return Get("UI/Type_Shopping"); }
std::string ScriptLocalization::UI::Title_CurrentVersion() { return Get("UI/Title_CurrentVersion"); }
std::string ScriptLocalization::UI::Level_Full() { return Get("UI/Level_Full"); }
std::string ScriptLocalization::UI::Level_Short() { return Get("UI/Level_Short"); }
std::string ScriptLocalization::UI::Desc_InputNickname() { return Get("UI/Desc_InputNickname"); }
std::string ScriptLocalization::UI::Desc_NicknameInputGuide() { return Get("UI/Desc_NicknameInputGuide"); }
std::string ScriptLocalization::UI::Desc_EditNickname() { return Get("UI/Desc_EditNickname"); }
// The spelling is mixed on purpose of the key alone: "Friendcode" here and in the placeholder,
// "FriendCode" in the other two. Function and term have to keep the same form, as the strings
// differ by case.
std::string ScriptLocalization::UI::Desc_InputFriendcodeLimit() { return Get("UI/Desc_InputFriendcodeLimit"); }
std::string ScriptLocalization::UI::Desc_InputFriendCode() { return Get("UI/Desc_InputFriendCode"); }
std::string ScriptLocalization::UI::Desc_PlaceholderFriendcode() { return Get("UI/Desc_PlaceholderFriendcode"); }
std::string ScriptLocalization::UI::Day_Short() { return Get("UI/Day_Short"); }
std::string ScriptLocalization::UI::Title_FriendCode() { return Get("UI/Title_FriendCode"); }

// These go through the same Get as the other groups; the nested class only separates the names and
// supplies the part before the slash.
std::string ScriptLocalization::Village::Desc_VilleNameInputGuide() { return Get("Village/Desc_VilleNameInputGuide"); }
std::string ScriptLocalization::Village::Desc_PlaceholderVilleName() { return Get("Village/Desc_PlaceholderVilleName"); }
std::string ScriptLocalization::Village::Desc_InputVilleName() { return Get("Village/Desc_InputVilleName"); }

// Titles run from 3 to 1 and descriptions from 1 to 3, as in AllTerms. The number in the name
// picks the text, so the order of the lines has no effect on the result.
std::string ScriptLocalization::WorldMap::Title_Ruin3() { return Get("WorldMap/Title_Ruin3"); }
std::string ScriptLocalization::WorldMap::Title_Ruin2() { return Get("WorldMap/Title_Ruin2"); }
std::string ScriptLocalization::WorldMap::Title_Ruin1() { return Get("WorldMap/Title_Ruin1"); }
std::string ScriptLocalization::WorldMap::Desc_Ruin1() { return Get("WorldMap/Desc_Ruin1"); }
std::string ScriptLocalization::WorldMap::Desc_Ruin2() { return Get("WorldMap/Desc_Ruin2"); }
std::string ScriptLocalization::WorldMap::Desc_Ruin3() { return Get("WorldMap/Desc_Ruin3"); }
// Two parallel sets, Disable and Enable, each with A, B and C. They are separate terms, so
// choosing the set and the letter is left to the caller.
std::string ScriptLocalization::WorldMap::Ref_DisableRuinDayA() { return Get("WorldMap/Ref_DisableRuinDayA"); }
std::string ScriptLocalization::WorldMap::Ref_DisableRuinDayB() { return Get("WorldMap/Ref_DisableRuinDayB"); }
std::string ScriptLocalization::WorldMap::Ref_DisableRuinDayC() { return Get("WorldMap/Ref_DisableRuinDayC"); }
std::string ScriptLocalization::WorldMap::Ref_EnableRuinDayA() { return Get("WorldMap/Ref_EnableRuinDayA"); }
std::string ScriptLocalization::WorldMap::Ref_EnableRuinDayB() { return Get("WorldMap/Ref_EnableRuinDayB"); }
std::string ScriptLocalization::WorldMap::Ref_EnableRuinDayC() { return Get("WorldMap/Ref_EnableRuinDayC"); }
