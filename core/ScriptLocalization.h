#pragma once
#include <string>
#include <vector>

// The fixed terms that code reads by accessor rather than by name: each returns the term's text in
// the current language (English when that language has none, the term itself when the table lacks
// it), with no "{[Name]}" parameters filled in. Without a current localisation the term comes back.
// None of the game's eleven languages is written right to left, so texts are returned as stored.
class ScriptLocalization {
public:
    struct Config {
        static std::string Desc_CouponInputGuide();
        static std::string Desc_CouponPlaceholder();
        static std::string Desc_InputCoupon();
    };
    struct UI {
        static std::string Hour_Short();
        static std::string MaxLevel();
        static std::string Minute_Short();
        static std::string Second();
        static std::string Desc_CollectionGoldEarn();
        static std::string Type_Hotel();
        static std::string Type_Landmark();
        static std::string Type_Residence();
        static std::string Type_Restaurant();
        static std::string Type_Shopping();
        static std::string Title_CurrentVersion();
        static std::string Level_Full();
        static std::string Level_Short();
        static std::string Desc_InputNickname();
        static std::string Desc_NicknameInputGuide();
        static std::string Desc_EditNickname();
        static std::string Desc_InputFriendcodeLimit();
        static std::string Desc_InputFriendCode();
        static std::string Desc_PlaceholderFriendcode();
        static std::string Day_Short();
        static std::string Title_FriendCode();
    };
    struct Village {
        static std::string Desc_VilleNameInputGuide();
        static std::string Desc_PlaceholderVilleName();
        static std::string Desc_InputVilleName();
    };
    struct WorldMap {
        static std::string Title_Ruin3();
        static std::string Title_Ruin2();
        static std::string Title_Ruin1();
        static std::string Desc_Ruin1();
        static std::string Desc_Ruin2();
        static std::string Desc_Ruin3();
        static std::string Ref_DisableRuinDayA();
        static std::string Ref_DisableRuinDayB();
        static std::string Ref_DisableRuinDayC();
        static std::string Ref_EnableRuinDayA();
        static std::string Ref_EnableRuinDayB();
        static std::string Ref_EnableRuinDayC();
    };

    // The translation of any term, without parameters; what every accessor above calls.
    static std::string Get(const std::string& term);
    // The terms of the accessors, in declaration order (for the data checks).
    static const std::vector<std::string>& AllTerms();
};
