#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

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

private:
    void PickAddtionalVisitor(int numAdd);
    void PickRemoveVisitor(int numDel);
};
