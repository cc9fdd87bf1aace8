/*
 * Decides whether the museum's icon shows as able: it does when at least one skill is unlocked,
 * below level 20 and affordable in all three cores. SetMuseumIconStatus passes the map's price
 * tables to AnySkillUpgradable, which walks the tree and stops at the first match. Nothing is
 * bought here.
 */
#include "worldmap/System_Museum.h"

#include <array>
#include <initializer_list>

#include "core/GameManager.h"
#include "worldmap/System_World.h"

namespace {

struct Skill {
    int type, skill;
    std::initializer_list<int> parents;  // skills of the same type that must reach level 5
};

// The tree, type by type; roots have no parents.
const Skill kTree[] = {
    {0, 0, {}}, {0, 1, {}}, {0, 2, {0, 1}}, {0, 3, {2}}, {0, 4, {2}}, {0, 5, {3, 4}}, {0, 6, {5}}, {0, 7, {5}},
    {1, 0, {}}, {1, 1, {0}}, {1, 2, {0}}, {1, 3, {1, 2}}, {1, 4, {3}}, {1, 5, {4}},
    {2, 0, {}}, {2, 1, {0}}, {2, 2, {0}}, {2, 3, {1, 2}}, {2, 4, {3}}, {2, 5, {3}}, {2, 6, {4, 5}},
    {3, 0, {}}, {3, 1, {0}}, {3, 2, {0}}, {3, 3, {1, 2}}, {3, 4, {3}}, {3, 5, {3}}, {3, 6, {4, 5}},
    {4, 0, {}}, {4, 1, {0}}, {4, 2, {1}}, {4, 3, {1}}, {4, 4, {2, 3}}, {4, 5, {4}},
    {5, 0, {}}, {5, 1, {0}}, {5, 2, {1}}, {5, 3, {2}}, {5, 4, {3}}, {5, 5, {3}},
};
// First price row of each type, at 20 rows per skill: type 0 has 8 skills, so type 1 starts at
// 160. Adding a skill to a type shifts every later offset and the tables with it.
constexpr std::array<int, 6> kRowOffset = {0, 160, 280, 420, 560, 680};

// A skill outside its type's list counts as level 0.
int Level(const GameManager& gm, int type, int skill) {
    auto at = [skill](const auto& levels) {
        return skill >= 0 && static_cast<size_t>(skill) < levels.size() ? levels[static_cast<size_t>(skill)] : 0;
    };
    switch (type) {
        case 0: return at(gm.level_Type0);
        case 1: return at(gm.level_Type1);
        case 2: return at(gm.level_Type2);
        case 3: return at(gm.level_Type3);
        case 4: return at(gm.level_Type4);
        default: return at(gm.level_Type5);
    }
}

int Price(const std::vector<int>& list, size_t row) { return row < list.size() ? list[row] : 0; }

}  // namespace

bool System_Museum::AnySkillUpgradable(const GameManager& gm, const std::vector<int>& earth,
                                       const std::vector<int>& fire, const std::vector<int>& wind) {
    for (const Skill& s : kTree) {
        bool unlocked = true;
        // Roots have no parents, so they stay unlocked.
        for (int parent : s.parents) unlocked = unlocked && Level(gm, s.type, parent) >= 5;
        const int level = Level(gm, s.type, s.skill);
        if (!unlocked || level >= 20) continue;
        // Type 2, skill 3 at level 7 reads row 280 + 60 + 7 = 347. The level test above keeps the
        // row inside the skill's own 20.
        const size_t row = static_cast<size_t>(kRowOffset[static_cast<size_t>(s.type)] + s.skill * 20 + level);
        // Past the table's end nothing can be priced: the skill is not offered.
        if (row >= earth.size() || row >= fire.size() || row >= wind.size()) continue;
        if (gm.totalCore_Earth >= Price(earth, row) && gm.totalCore_Fire >= Price(fire, row) &&
            gm.totalCore_Wind >= Price(wind, row))
            return true;
    }
    return false;
}

void System_Museum::SetMuseumIconStatus() {
    auto* gm = GameManager::instance.get();
    auto* world = System_World::instance.get();
    // The tables are reached only after both pointers pass; without them the plain icon shows.
    isIconAble = gm && world &&
                 AnySkillUpgradable(*gm, world->table_runeEarth, world->table_runeFire, world->table_runeWind);
    if (auto* icon = icon_able.get()) icon->SetActive(isIconAble);
    if (auto* icon = icon_plain.get()) icon->SetActive(!isIconAble);
}
