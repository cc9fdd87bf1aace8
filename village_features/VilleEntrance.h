#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// A village's entrance on the world map. Below its island level a tap tells the level at which
// the village opens (the unlock-level modal); from it the entry modal shows the village's level,
// name, score, the island's workers and the village's visitors, and hands the village's scene to
// the map's scene mover, whose enter button travels there.
class VilleEntrance : public engine::Component {
public:
    static constexpr float kSlideFromBelowMiddle = 180, kSlideSeconds = 0.2f, kCountSeconds = 0.5f;

    std::string villeCode;
    int unlockLevel = 1;  // island level (totalLevel) from which the village can be entered
    engine::Ref<engine::GameObject> screen_Black, modal_VilleEnter, scene_MoverRefferer, modal_unlockInfo;
    engine::Ref<engine::Text> txt_VilleLv, txt_VilleName, txt_VilleScore, txt_VilleWorker, txt_VilleVisitor;
    int villeLv = 0;
    std::string villeName;
    int villeScore = 0, villeWorker = 0, villeVisitor = 0, sceneNum = 0;

    void Start() override;
    void ActiveVilleEntryModal();
    void DeactiveVilleEntryModal();
    // Fills the values from the game state by `villeCode` (an unknown code sets only the workers).
    void villeMatcher();

private:
    // True when the island is below `unlockLevel`: the unlock-level modal then shows that level.
    bool CheckUnlockLevel();
};
