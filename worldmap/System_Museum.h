#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class GameManager;

// The museum on the world-map hub's object. Here its least form: the spot icon that tells
// whether some skill can be raised with the runes held. The skill tree's screens come with the
// museum itself.
class System_Museum : public engine::Component {
public:
    // Shown when a skill can be raised, else the plain one (either may be unset).
    engine::Ref<engine::GameObject> icon_able, icon_plain;
    bool isIconAble = false;

    void SetMuseumIconStatus();

    // Some skill is unlocked (its parents at level 5 or more; roots always), below level 20 and its
    // next level's price in the three rune lists is covered by the rune totals.
    static bool AnySkillUpgradable(const GameManager& gm, const std::vector<int>& earth,
                                   const std::vector<int>& fire, const std::vector<int>& wind);
};
