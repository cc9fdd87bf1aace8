#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class ObjectPool;
class Text;
}  // namespace engine
class AI_Move;
class Building_Control;
class VisitorGauges;

// The village's visitors: how many walk (from the village's level), in which order they join and
// leave, where each heads next and their one combined mesh; the tune bubbles that lead to
// festivals, the festival itself; the reward bubbles with their gifts and ad offers.
class VisitorManager : public engine::Component {
public:
    static constexpr int kPerContainer = 20;
    static constexpr int kMaxVisitors = 2 * kPerContainer;
    static engine::Ref<VisitorManager> instance;

    // ---- The crowd.
    std::array<engine::Ref<engine::GameObject>, kPerContainer> visitorManContainer{};
    std::array<engine::Ref<engine::GameObject>, kPerContainer> visitorWomanContainer{};
    // The order in which each container's visitors join: a permutation of 0..19, drawn once.
    std::vector<int> tempManSortNum, tempWomanSortNum;
    // Visitors walking; always even, 0..40.
    int currentActiveVisitor = 0;
    // The walkers in the order they joined: man, woman, man, woman ...
    std::vector<engine::Ref<engine::GameObject>> activeVisitorList;
    // The visitors just added or removed, for the mesh combiner.
    std::vector<engine::Ref<engine::GameObject>> addDelVisitorList;
    // Objects carrying a Visitor_RuntimeBaker; only the first is used.
    std::vector<engine::Ref<engine::GameObject>> runtimeBaker;
    std::array<engine::Ref<engine::GameObject>, 2> anchorObject{};
    // The village's destinations: four for any level, then those each level opens, the rare last.
    std::vector<engine::Ref<engine::GameObject>> wayPoints;
    // The source of every draw of this manager and its visitors: a whole number in [min, max).
    // Tests script it; unset, the manager's own stream, drawn from the shared source's state
    // without moving it (so the crowd leaves every other draw of the game as it was).
    std::function<int(int min, int maxExclusive)> roll;
    // The parent of the visitors' bubbles on the village's screen.
    engine::Ref<engine::GameObject> EmotionUI_Container;

    // ---- Tunes and festivals.
    int totalTune = 0;
    int activeTune = 0;
    int maxTune = 25;
    int capacityTune = 3;
    float delaytime_MakeTune = 10, cooltime_MakeTune = 10;
    float time_CancelReward = 180;
    engine::Ref<engine::Text> txt_tuneCount;
    engine::Ref<engine::GameObject> visitorGauges;
    // A festival is running in the village.
    bool statusFestival = false;
    engine::Ref<engine::GameObject> FX_Festival;
    float secTicker = 0;

    // ---- Rewards and ad offers.
    float delaytime_MakeReward = 20, cooltime_MakeReward = 140;
    // A reward bubble or an offer is pending.
    bool statusReward = false;
    // The current offer: 0 none, 1 gold, 2 lava, 3 Mati, 4 a building card.
    int rewardType = 0;
    bool preventMatiCheat = true;
    double _rewardGoldAmount = 0;
    engine::Ref<engine::Text> txt_rewardInfo, txt_rewardPreviewGold, txt_rewardPreviewLava, txt_rewardPreviewMati;
    engine::Ref<engine::Text> txt_rewardGold, txt_rewardLava, txt_rewardMati;
    engine::Ref<engine::GameObject> rewardType_Gold, rewardType_Lava, rewardType_Mati, rewardType_Building;
    engine::Ref<engine::GameObject> modal_rewardGold, modal_rewardLava, modal_rewardMati, modal_rewardAd, modal_rewardBld,
        screen_black;
    engine::Ref<engine::Image> img_rewardBld;
    // The building the last card drew (catalogue index), -1 for none.
    int rewardBldIndex = -1;

    VisitorManager();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A whole number in [min, max) from `roll` (or the shared source), through the scene's manager
    // when there is one.
    static int Roll(int min, int maxExclusive);

    // ---- The crowd.
    void InitVisitor();
    void RandomSortVisitor();
    // A random destination open at the village's level; null without destinations.
    engine::GameObject* SetVisitorPosition();
    int SetPoint(int _group, int maxRange);
    // How many of the destinations the reached level opens (the rare last ones aside).
    static int OpenRange(const std::string& villeCode, int level);
    // How many of the last destinations are the rare ones.
    static int RareCount(const std::string& villeCode);
    void VisitorAddLogic(int addCount);
    void VisitorDelLogic(int delCount);
    void RuntimeBakeVisitor(int bakerNum, int bakeCount, int anchor1, int anchor2);
    void AddBakeVisitor(int bakerNum, int bakeCount);
    void RemoveBakeVisitor(int bakerNum, int bakeCount);
    void TestAddButton() { VisitorAddLogic(1); }
    void TestDelButton() { VisitorDelLogic(1); }
    AI_Move* Walker(int numAI) const;  // the visitor at 1-based position numAI, or null
    // The level the crowd's size follows and the one the destinations follow.
    int CrowdLevel() const;
    int DestinationLevel() const;
    // The pool the bubbles come from and the parent they are shown under.
    engine::ObjectPool* EmotionPool();
    engine::GameObject* EmotionParent() const;

    // ---- Tunes and festivals.
    void TuneManager();
    void TuneCounter();
    void RemoveAllTune();
    void FestivalTimerExcute();
    // The building on `tile` when a festival tick may pay it: working, of a gold type, no gold
    // waiting for a tap, its bubble showing no amount (and an auto reward unless an upgrade one).
    Building_Control* FestivalPays(int tile) const;
    void InitVisitorManager();
    void Test_Festival();
    void HideFestivalEffect();
    // The village's tune-count preference: "V1_TuneCount", "V2_TuneCount", "V3_TuneCount".
    static std::string TuneKey(const std::string& villeCode);
    VisitorGauges* Gauges() const;

    // ---- Rewards and ad offers.
    void RewardManager();
    void OpenRewardPopup();
    void CloseRewardModal();
    void ShowRewardAd();
    void CancelAdReward();
    // Pays the offer whose video was watched: only while an offer is pending, once (the offer is
    // cleared), then the village header, the save and sound 25. Nothing pending: nothing at all.
    void OpenAdReward();
    // The offer's video ended without its reward: the offer ends as if declined.
    void AdEndedWithoutReward();
    // The card: a normal-rank building the player can draw, added to the inventory.
    void OpenBldReward();
    void CloseBldReward();

private:
    engine::Random stream_;
    int Draw(int min, int maxExclusive);
    void PickAddtionalVisitor(int numAdd);
    void PickRemoveVisitor(int numDel);
    void Place(engine::GameObject& visitor);
    std::vector<int> FreeWalkers() const;  // 1-based positions of the walkers in state 0
    void ShowTuneCount(int count);
};
