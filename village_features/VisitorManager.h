#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The village's visitors: the festival flag that the music and the village clock read, and the
// walking crowd as the village level grows and falls, in pairs of a man and a woman. The walking
// itself, bubbles, destinations and the combined mesh come with the visitors' own work.
class VisitorManager : public engine::Component {
public:
    static constexpr int kPerContainer = 20;
    static engine::Ref<VisitorManager> instance;

    // A festival is running in the village.
    bool statusFestival = false;

    // The 20 men and 20 women of the scene (slots may be unset).
    std::array<engine::Ref<engine::GameObject>, kPerContainer> visitorManContainer{};
    std::array<engine::Ref<engine::GameObject>, kPerContainer> visitorWomanContainer{};
    // The order in which each container's visitors join: a permutation of 0..19, drawn once.
    std::vector<int> tempManSortNum, tempWomanSortNum;
    // Visitors walking; always even, 0..40.
    int currentActiveVisitor = 0;
    // The walkers in the order they joined: man, woman, man, woman ...
    std::vector<engine::Ref<engine::GameObject>> activeVisitorList;
    // The visitors just added or removed.
    std::vector<engine::Ref<engine::GameObject>> addDelVisitorList;

    void Awake() override;
    void OnDestroy() override;

    // Draws the two join orders (each a whole number 0..19 redrawn until new).
    void RandomSortVisitor();
    // addCount more pairs walk, never beyond 40 visitors.
    void VisitorAddLogic(int addCount);
    // delCount pairs leave, the last joined first, never below none.
    void VisitorDelLogic(int delCount);

    // ---- The reward of an accepted offer. The bubbles, the offer's draw and its popup come with
    // the visitors' own work.
    // A reward bubble or an offer is pending.
    bool statusReward = false;
    // The current offer: 0 none, 1 gold, 2 lava, 3 Mati, 4 a building card.
    int rewardType = 0;
    double _rewardGoldAmount = 0;
    engine::Ref<engine::GameObject> modal_rewardGold, modal_rewardLava, modal_rewardMati, modal_rewardBld, screen_black;
    engine::Ref<engine::Text> txt_rewardGold, txt_rewardLava, txt_rewardMati;
    engine::Ref<engine::Image> img_rewardBld;
    // The building the last card drew (catalogue index), -1 for none.
    int rewardBldIndex = -1;

    // Pays the offer whose video was watched: only while an offer is pending, once (the offer is
    // cleared), then the village header, the save and sound 25. Nothing pending: nothing at all.
    void OpenAdReward();
    // The offer's video ended without its reward: the offer ends as if declined.
    void AdEndedWithoutReward();
    // The card: a normal-rank building the player can draw, added to the inventory.
    void OpenBldReward();

private:
    void PickAddtionalVisitor(int numAdd);
    void PickRemoveVisitor(int numDel);
};
