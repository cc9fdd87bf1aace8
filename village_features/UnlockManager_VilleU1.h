#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Village 1's map sections and the first levels of its donkey road, cathedral and cable car. Here
// the opening as the reached level grows; the start-up state and the trophy come with the unlock
// manager's own work.
class UnlockManager_VilleU1 : public engine::Component {
public:
    static constexpr std::array<int, 10> kSectionLevels{4, 5, 7, 10, 13, 16, 19, 22, 25, 28};

    // Section 0 at 0 (open) / 1 (locked), section 1 open form only at 2, sections 2..9 at the
    // pairs (3, 4) .. (17, 18), open form first.
    std::vector<engine::Ref<engine::GameObject>> sectionGroup =
        std::vector<engine::Ref<engine::GameObject>>(19);
    int userLevel = 0;

    // When the scene starts: every section locked, then opened up to the level, and the trophy
    // graded; also the counts the trophy mission texts print.
    void Start() override;
    // Every section to its locked form and every trophy object hidden.
    void InitUnlockSection();
    std::array<engine::Ref<engine::GameObject>, 2> locked_CableCarReward{};
    engine::Ref<engine::GameObject> Group_Donkey;
    engine::Ref<engine::GameObject> UI_donkeyManager;
    engine::Ref<engine::GameObject> Group_CableCar;

    // userLevel: the visited village's level in visit mode, else village 1's reached level.
    void CheckUserLevel();
    // Opens every section up to userLevel; outside visit mode the first time sets the donkey road
    // (level 5, rescoring the village), the cathedral (10) and the cable car (16) to level 1.
    void UnlockSection();
    // At start-up: the donkey road hidden up to level 4, the cable car up to level 3 (between 4
    // and 15 it stays as the scene has it).
    void UnlockDonkey();
    void UnlockCableCar();

    // Trophy: [0] the common object, [1]..[3] the trophy of levels 1..3.
    std::array<engine::Ref<engine::GameObject>, 4> rewardGroup{};
    static constexpr int kTrophyBuildings = 100;
    static constexpr int kTrophyLevel = 30;
    // Grades the trophy (0..3: buildings, then the top level, then a full view ratio) into the
    // game state and shows it; in visit mode shows the visited village's trophy, writing nothing.
    void UnlockTrophy();

    // The shared grading of the three villages.
    static int TrophyLevel(int buildings, int needBuildings, int level, int topLevel, float view);
    // Shows [0] and [level] for levels 1..3, nothing for another level.
    static void ShowTrophy(std::array<engine::Ref<engine::GameObject>, 4>& group, int level);

    // The shared start of the three managers: every section locked, the ones the level has reached
    // opened, the trophy graded, and the counts the trophy mission texts print.
    template <class Manager>
    static void StartUnlock(Manager& m) {
        m.InitUnlockSection();
        m.CheckUserLevel();
        m.UnlockSection();
        if constexpr (requires { m.UnlockDonkey(); }) {
            m.UnlockDonkey();
            m.UnlockCableCar();
        }
        m.UnlockTrophy();
        SetTrophyCounts(Manager::kTrophyBuildings, Manager::kTrophyLevel);
    }
    static void SetTrophyCounts(int buildings, int level);
    // Every section to its locked form (`openForm` tells which indexes hold open forms) and every
    // trophy object hidden.
    static void LockSections(std::vector<engine::Ref<engine::GameObject>>& sections,
                             std::array<engine::Ref<engine::GameObject>, 4>& trophies, bool (*openForm)(size_t));
};
