#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Village 3's map sections and the first level of its old castle. Here the opening as the reached
// level grows; the start-up state and the trophy come with the unlock manager's own work.
class UnlockManager_VilleU3 : public engine::Component {
public:
    static constexpr std::array<int, 9> kSectionLevels{4, 8, 12, 16, 20, 24, 28, 32, 36};

    // Section k: open form at 2k, locked form at 2k + 1.
    std::vector<engine::Ref<engine::GameObject>> sectionGroup =
        std::vector<engine::Ref<engine::GameObject>>(18);
    int userLevel = 0;

    // When the scene starts: every section locked, then opened up to the level, and the trophy
    // graded; also the counts the trophy mission texts print.
    void Start() override;
    // Every section to its locked form and every trophy object hidden.
    void InitUnlockSection();

    // userLevel: the visited village's level in visit mode, else village 3's reached level.
    void CheckUserLevel();
    // Outside visit mode the first call sets the old castle to level 1 (rescoring the village); then
    // opens every section up to userLevel.
    void UnlockSection();

    // Trophy: [0] the common object, [1]..[3] the trophy of levels 1..3.
    std::array<engine::Ref<engine::GameObject>, 4> rewardGroup{};
    static constexpr int kTrophyBuildings = 120;
    static constexpr int kTrophyLevel = 40;
    // Grades the trophy as village 1's does, with this village's counts.
    void UnlockTrophy();
};
