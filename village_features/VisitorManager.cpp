#include "village_features/VisitorManager.h"

#include <algorithm>

#include "engine/base/Random.h"

engine::Ref<VisitorManager> VisitorManager::instance;

void VisitorManager::Awake() {
    if (!instance) instance = this;
}

void VisitorManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void VisitorManager::RandomSortVisitor() {
    auto& random = engine::Random::Shared();
    for (auto* order : {&tempManSortNum, &tempWomanSortNum}) {
        order->clear();
        while (static_cast<int>(order->size()) < kPerContainer) {
            const int pick = random.Range(0, kPerContainer);
            if (std::find(order->begin(), order->end(), pick) == order->end()) order->push_back(pick);
        }
    }
}

void VisitorManager::VisitorAddLogic(int addCount) {
    const int n = std::min(2 * std::max(addCount, 0), 2 * kPerContainer - currentActiveVisitor);
    if (n <= 0) return;
    PickAddtionalVisitor(n);
    addDelVisitorList.clear();  // the mesh combiner would take them here
    currentActiveVisitor += n;
}

void VisitorManager::VisitorDelLogic(int delCount) {
    const int n = std::min(2 * std::max(delCount, 0), currentActiveVisitor);
    if (n <= 0) return;
    PickRemoveVisitor(n);
    addDelVisitorList.clear();
    currentActiveVisitor -= n;
}

void VisitorManager::PickAddtionalVisitor(int numAdd) {
    if (numAdd < 2) return;
    if (tempManSortNum.size() != kPerContainer || tempWomanSortNum.size() != kPerContainer) RandomSortVisitor();
    const int b = currentActiveVisitor / 2;
    for (int i = 0; i < numAdd / 2; ++i) {
        const auto k = static_cast<size_t>(b + i);
        for (auto visitor : {visitorManContainer[static_cast<size_t>(tempManSortNum[k])],
                             visitorWomanContainer[static_cast<size_t>(tempWomanSortNum[k])]}) {
            if (auto* object = visitor.get()) object->SetActive(true);
            addDelVisitorList.push_back(visitor);
            activeVisitorList.push_back(visitor);
        }
    }
}

void VisitorManager::PickRemoveVisitor(int numDel) {
    const int s = currentActiveVisitor - numDel;
    if (tempManSortNum.size() == kPerContainer && tempWomanSortNum.size() == kPerContainer) {
        for (int i = 0; i < numDel / 2; ++i) {
            const auto j = static_cast<size_t>(s / 2 + i);
            for (auto visitor : {visitorManContainer[static_cast<size_t>(tempManSortNum[j])],
                                 visitorWomanContainer[static_cast<size_t>(tempWomanSortNum[j])]}) {
                addDelVisitorList.push_back(visitor);
                if (auto* object = visitor.get()) object->SetActive(false);
            }
        }
    }
    // The list can be shorter than the count when the scene started with walkers it never listed.
    const auto from = std::min(static_cast<size_t>(s), activeVisitorList.size());
    const auto to = std::min(static_cast<size_t>(s + numDel), activeVisitorList.size());
    activeVisitorList.erase(activeVisitorList.begin() + static_cast<std::ptrdiff_t>(from),
                            activeVisitorList.begin() + static_cast<std::ptrdiff_t>(to));
}
