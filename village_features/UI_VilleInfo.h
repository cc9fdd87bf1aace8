#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The village info panel, a first-level modal: name and level, the building score, the view,
// food and clean ratios with their circles, the total score counting up, the bar to the next
// level, the buildings the next level unlocks (or the top-level notice) and the land in use.
class UI_VilleInfo : public engine::Component {
public:
    bool isVilleInfoActive = false;
    engine::Ref<engine::GameObject> screen_Black, modal_VilleInfo, object_LV, Layout_Content, Group_MaxLevel;
    engine::Ref<engine::Text> txt_VilleLv, txt_VilleName, txt_SumScore, txt_RatioBeauty, txt_RatioFood,
        txt_RatioClean, txt_TotalSC, txt_LV_L, txt_Huddle_L, txt_LV_R, txt_Huddle_R, txt_UnlockLv, txt_Achivement;
    engine::Ref<engine::Image> Img_CircleBeauty, Img_CircleFood, Img_CircleClean, Img_LvGraph;
    std::array<engine::Ref<engine::GameObject>, 3> object_UnlockContents{};  // each with an Item_UnlockContent

    void Start() override;
    void ActiveVilleInfoModal();
    void DeactiveVilleInfoModal();
    void RefreshVilleInfo();

    // A percentage already in percent: "0%" for 0, one decimal below 100 (and for any negative
    // value), none from 100, in the language's marks, never a "+"; empty for a value that is not
    // a number.
    static std::string TextPercent(float x);

    // The level bar of a village at level `level` with total score `score`, top level `cap` and
    // thresholds `thresholds` (level k + 1 begins at entry k). At the top level it shows the last
    // two levels, full. A list too short for the level or two equal neighbouring thresholds never
    // index outside the list or divide by zero: such a bar is full, a missing threshold blank.
    struct LevelBar {
        int leftLevel = 0, rightLevel = 0;
        std::optional<int> leftThreshold, rightThreshold;
        float fill = 1;
    };
    static LevelBar LevelBarOf(const std::vector<int>& thresholds, int level, int score, int cap);
    // Built-on share of the land in percent; 0 for a village without tiles.
    static float LandUse(int buildings, int tiles);
    // The circle colour of a ratio grade 1..5; none for any other grade (the colour stays).
    static std::optional<engine::Color> GradeColour(int grade);

    static constexpr float kBadgeDelay = 1.8f;
    static constexpr float kCircleSeconds = 1, kCountSeconds = 1, kBarSeconds = 1.5f, kBarDelay = 0.3f;
    static constexpr std::array<float, 3> kCircleDelays{0, 0.25f, 0.5f};

private:
    void FillUnlockCards(int villeGroup, int nextLevel);
};
