#include "village_features/VisitorManager.h"

#include <algorithm>

#include "buildings/List_BuildingPrefabs.h"
#include "core/GameManager.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Firebase_Events.h"
#include "village/System_VilleU1.h"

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

namespace {

void Show(const engine::Ref<engine::GameObject>& modal) {
    if (auto* m = modal.get()) m->SetActive(true);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& line) {
    if (auto* t = text.get()) t->SetText(line);
}

}  // namespace

void VisitorManager::OpenAdReward() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (!statusReward) {
        engine::Log::Warn("visitor reward with no offer pending ignored");
        return;
    }
    const int type = rewardType;
    rewardType = 0;
    statusReward = false;
    auto* events = Firebase_Events::Find();
    auto* sound = SoundManager::instance.get();
    switch (type) {
        case 1:
            gm->AddGold(_rewardGoldAmount);
            Write(txt_rewardGold, "+" + ShortScaleString::parseDouble(_rewardGoldAmount, 2, 1000, true));
            Show(modal_rewardGold);
            if (events) events->Event_AdsVisitorGiftGold();
            break;
        case 2:
            gm->AddLava(50);
            Write(txt_rewardLava, "+50");
            Show(modal_rewardLava);
            if (events) events->Event_AdsVisitorGiftLava();
            break;
        case 3:
            gm->AddMati(5);
            Write(txt_rewardMati, "+5");
            Show(modal_rewardMati);
            if (events) {
                events->Event_AdsVisitorGiftMati();
                events->Event_AddMatiAds(5);
            }
            break;
        case 4:
            OpenBldReward();
            if (sound) sound->PlaySound(15);
            if (events) events->Event_AdsVisitorGiftBldg();
            break;
        default: break;
    }
    if (auto* village = System_VilleU1::instance.get()) village->UI_refresh();
    gm->SaveData();
    if (sound) sound->PlaySound(25);
    gm->Haptic(1);
}

void VisitorManager::AdEndedWithoutReward() {
    statusReward = false;
    rewardType = 0;
}

void VisitorManager::OpenBldReward() {
    Show(screen_black);
    Show(modal_rewardBld);
    auto* gm = GameManager::instance.get();
    auto* village = System_VilleU1::instance.get();
    if (!gm || !village) return;
    gm->Haptic(1);
    const std::string& code = village->villeCode;
    const int reached = code == "V001" ? gm->reachedLevel_VilleU1
                        : code == "V002" ? gm->reachedLevel_VilleU2
                        : code == "V003" ? gm->reachedLevel_VilleU3
                                         : 0;
    const int group = gm->CheckVilleGroup();
    std::vector<int> candidates;
    const size_t n = std::min({village->bld_VilleGroup.size(), village->bld_Unlock_Lv.size(), village->bld_Rank.size()});
    for (size_t i = 0; i < n; ++i)
        if (village->bld_VilleGroup[i] <= group && village->bld_Unlock_Lv[i] <= reached && village->bld_Rank[i] == 0)
            candidates.push_back(static_cast<int>(i));
    if (candidates.empty()) {
        engine::Log::Error("visitor card: no normal building to draw");
        return;
    }
    const int pick = candidates[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
    rewardBldIndex = pick;
    if (auto* image = img_rewardBld.get())
        if (auto* prefabs = List_BuildingPrefabs::instance.get())
            if (static_cast<size_t>(pick) < prefabs->building_Images.size())
                image->sprite = prefabs->building_Images[static_cast<size_t>(pick)];
    village->AddPickToInven(pick);
}
