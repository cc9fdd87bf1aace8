#include "village_features/VisitorManager.h"

#include <algorithm>
#include <cmath>

#include "buildings/Building_Control.h"
#include "buildings/List_BuildingPrefabs.h"
#include "buildings/UI_OverStatus.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/fx/NavAgent.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/save/Preferences.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "services/Firebase_Events.h"
#include "village/System_VilleU1.h"
#include "village/TileEntry.h"
#include "village_features/AI_Move.h"
#include "village_features/UI_Emotion.h"
#include "village_features/VisitorGauges.h"
#include "village_features/Visitor_RuntimeBaker.h"

engine::Ref<VisitorManager> VisitorManager::instance;

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool shown = true) {
    if (auto* o = obj.get()) o->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& line) {
    if (auto* t = text.get()) t->SetText(line);
}

AI_Move* MoveOf(const engine::Ref<engine::GameObject>& visitor) {
    auto* obj = visitor.get();
    return obj ? obj->GetComponent<AI_Move>() : nullptr;
}

// The visitor's mesh: its second child.
engine::GameObject* MeshOf(const engine::Ref<engine::GameObject>& visitor) {
    auto* obj = visitor.get();
    return obj && obj->ChildCount() > 1 ? obj->GetChild(1) : nullptr;
}

bool InVisitMode() {
    auto* gm = GameManager::instance.get();
    return gm && gm->visitMode;
}

std::string CodeOfVillage() {
    auto* village = System_VilleU1::instance.get();
    return village ? village->villeCode : std::string();
}

// Gold per second of the player, 0 without a village.
double GoldPerSecond() {
    auto* village = System_VilleU1::instance.get();
    return village ? village->GoldPerSec() : 0;
}

}  // namespace

VisitorManager::VisitorManager() {
    RegisterInvokable("TuneManager", [this] { TuneManager(); });
    RegisterInvokable("RewardManager", [this] { RewardManager(); });
}

void VisitorManager::Awake() {
    if (!instance) instance = this;
    // A copy of the shared source gives this scene's seed; the shared source itself is not moved.
    engine::Random peek = engine::Random::Shared();
    stream_.Seed((static_cast<std::uint64_t>(peek.NextUInt()) << 32 | peek.NextUInt()) ^ 0x5649534954u);
}

void VisitorManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

int VisitorManager::Draw(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // A scripted draw outside the range is the script's mistake; keep it inside.
    if (roll) return std::clamp(roll(min, maxExclusive), min, maxExclusive - 1);
    return stream_.Range(min, maxExclusive);
}

int VisitorManager::Roll(int min, int maxExclusive) {
    if (auto* self = instance.get()) return self->Draw(min, maxExclusive);
    return maxExclusive <= min ? min : engine::Random::Shared().Range(min, maxExclusive);
}

void VisitorManager::Start() {
    // The last scene's manager may still have held the place when this one woke.
    if (!instance) instance = this;
    for (auto* popup : {&modal_rewardGold, &modal_rewardLava, &modal_rewardMati, &modal_rewardAd, &modal_rewardBld,
                        &screen_black})
        Show(*popup, false);
    HideFestivalEffect();
    InitVisitor();
    if (!InVisitMode()) InitVisitorManager();
}

void VisitorManager::Update() {
    if (!statusFestival || InVisitMode()) return;
    secTicker -= engine::Time::deltaTime();
    if (secTicker <= 0) {
        secTicker = 0.2f;
        FestivalTimerExcute();
    }
}

// ---- The crowd.

int VisitorManager::CrowdLevel() const {
    auto* gm = GameManager::instance.get();
    if (!gm) return 0;
    int level = 0;
    if (gm->visitMode) {
        level = gm->otherPlayer_VilleLevel;
    } else {
        const std::string code = CodeOfVillage();
        level = code == "V001"   ? gm->currentLevel_VilleU1
                : code == "V002" ? 2 * gm->currentLevel_VilleU2
                : code == "V003" ? gm->currentLevel_VilleU3
                                 : 0;
    }
    // A level below 0 walks nobody, rather than a negative crowd.
    return std::max(level, 0);
}

int VisitorManager::DestinationLevel() const {
    auto* gm = GameManager::instance.get();
    if (!gm) return 0;
    if (gm->visitMode) return gm->otherPlayer_VilleLevel;
    const std::string code = CodeOfVillage();
    return code == "V001"   ? gm->reachedLevel_VilleU1
           : code == "V002" ? gm->reachedLevel_VilleU2
           : code == "V003" ? gm->reachedLevel_VilleU3
                            : 0;
}

std::string VisitorManager::TuneKey(const std::string& villeCode) {
    if (villeCode == "V002") return "V2_TuneCount";
    if (villeCode == "V003") return "V3_TuneCount";
    return "V1_TuneCount";
}

void VisitorManager::ShowTuneCount(int count) { Write(txt_tuneCount, std::to_string(count) + " / " + std::to_string(maxTune)); }

void VisitorManager::InitVisitor() {
    const int level = CrowdLevel();
    if (!InVisitMode()) {
        const std::string key = TuneKey(CodeOfVillage());
        auto* prefs = engine::Preferences::Current();
        const int saved = prefs ? prefs->GetInt(key, 0) : 0;
        // A count the game could not have written is read as the nearest it could.
        totalTune = std::clamp(saved, 0, std::max(maxTune - 1, 0));
        if (totalTune != saved) engine::Log::Warn("{} held {}, read as {}", key, saved, totalTune);
        ShowTuneCount(totalTune);
    }
    currentActiveVisitor = std::min(2 * level, kMaxVisitors);
    for (auto* container : {&visitorManContainer, &visitorWomanContainer})
        for (auto& visitor : *container) Show(visitor, false);
    activeVisitorList.clear();
    RandomSortVisitor();
    RuntimeBakeVisitor(0, currentActiveVisitor, 0, 1);
}

void VisitorManager::Place(engine::GameObject& visitor) {
    visitor.SetActive(true);
    auto* move = visitor.GetComponent<AI_Move>();
    if (engine::GameObject* at = SetVisitorPosition()) {
        auto* agent = move && move->agent ? move->agent.get() : visitor.GetComponent<engine::NavAgent>();
        if (agent) agent->Warp(at->WorldPosition());
        else visitor.SetWorldPosition(at->WorldPosition());
    }
    if (engine::GameObject* next = SetVisitorPosition(); next && move && !move->wayPoints.empty())
        move->wayPoints[0] = next;
    activeVisitorList.emplace_back(&visitor);
    if (move) move->numAI = static_cast<int>(activeVisitorList.size());
}

void VisitorManager::RandomSortVisitor() {
    for (auto* order : {&tempManSortNum, &tempWomanSortNum}) {
        order->clear();
        while (static_cast<int>(order->size()) < kPerContainer) {
            const int pick = Draw(0, kPerContainer);
            if (std::find(order->begin(), order->end(), pick) == order->end()) order->push_back(pick);
        }
    }
    for (int i = 0; i < currentActiveVisitor / 2; ++i) {
        const auto k = static_cast<size_t>(i);
        if (auto* man = visitorManContainer[static_cast<size_t>(tempManSortNum[k])].get()) Place(*man);
        if (auto* woman = visitorWomanContainer[static_cast<size_t>(tempWomanSortNum[k])].get()) Place(*woman);
    }
}

int VisitorManager::OpenRange(const std::string& villeCode, int level) {
    struct Step {
        int from, range;
    };
    static const std::vector<Step> v1{{0, 8}, {4, 11}, {7, 15}, {10, 17}, {13, 19}, {16, 20}, {19, 22}, {22, 24}, {28, 25}};
    static const std::vector<Step> v2{{0, 6},  {2, 8},  {4, 10}, {5, 11}, {7, 13},
                                      {8, 14}, {10, 15}, {11, 16}, {13, 17}, {14, 18}};
    static const std::vector<Step> v3{{0, 8}, {4, 9}, {8, 13}, {12, 14}, {16, 18}, {20, 19}, {28, 21}};
    const auto& steps = villeCode == "V002" ? v2 : villeCode == "V003" ? v3 : v1;
    int range = steps.front().range;
    for (const Step& s : steps)
        if (level >= s.from) range = s.range;
    return range;
}

int VisitorManager::RareCount(const std::string& villeCode) { return villeCode == "V002" ? 3 : 2; }

int VisitorManager::SetPoint(int _group, int maxRange) {
    const int count = static_cast<int>(wayPoints.size());
    if (count == 0) return -1;
    if (_group <= 29) return Draw(0, std::min(4, count));
    if (_group <= 97) return Draw(0, std::clamp(maxRange, 1, count));
    const int rare = std::min(RareCount(CodeOfVillage()), count);
    return Draw(count - rare, count);
}

engine::GameObject* VisitorManager::SetVisitorPosition() {
    if (wayPoints.empty()) return nullptr;
    const int r = Draw(0, 100);
    const int index = SetPoint(r, OpenRange(CodeOfVillage(), DestinationLevel()));
    return index < 0 ? nullptr : wayPoints[static_cast<size_t>(index)].get();
}

void VisitorManager::VisitorAddLogic(int addCount) {
    const int n = std::min(2 * std::max(addCount, 0), kMaxVisitors - currentActiveVisitor);
    if (n <= 0) return;
    PickAddtionalVisitor(n);
    AddBakeVisitor(0, n);
    currentActiveVisitor += n;
}

void VisitorManager::VisitorDelLogic(int delCount) {
    const int n = std::min(2 * std::max(delCount, 0), currentActiveVisitor);
    if (n <= 0) return;
    PickRemoveVisitor(n);
    RemoveBakeVisitor(0, n);
    currentActiveVisitor -= n;
}

void VisitorManager::PickAddtionalVisitor(int numAdd) {
    if (numAdd < 2) return;
    if (tempManSortNum.size() != kPerContainer || tempWomanSortNum.size() != kPerContainer) {
        // No start-up drew the orders yet: draw them without placing anybody.
        const int walking = currentActiveVisitor;
        currentActiveVisitor = 0;
        RandomSortVisitor();
        currentActiveVisitor = walking;
    }
    const int b = currentActiveVisitor / 2;
    for (int i = 0; i < numAdd / 2 && b + i < kPerContainer; ++i) {
        const auto k = static_cast<size_t>(b + i);
        for (auto visitor : {visitorManContainer[static_cast<size_t>(tempManSortNum[k])],
                             visitorWomanContainer[static_cast<size_t>(tempWomanSortNum[k])]}) {
            addDelVisitorList.push_back(visitor);
            if (auto* object = visitor.get()) Place(*object);
        }
    }
}

void VisitorManager::PickRemoveVisitor(int numDel) {
    const int s = currentActiveVisitor - numDel;
    if (tempManSortNum.size() == kPerContainer && tempWomanSortNum.size() == kPerContainer) {
        for (int i = 0; i < numDel / 2; ++i) {
            const int j = s / 2 + i;
            if (j < 0 || j >= kPerContainer) continue;
            for (auto visitor : {visitorManContainer[static_cast<size_t>(tempManSortNum[static_cast<size_t>(j)])],
                                 visitorWomanContainer[static_cast<size_t>(tempWomanSortNum[static_cast<size_t>(j)])]}) {
                addDelVisitorList.push_back(visitor);
                if (auto* move = MoveOf(visitor)) move->RemoveAI();
                Show(visitor, false);
            }
        }
    }
    // The list can be shorter than the count when the scene started with walkers it never listed.
    const auto from = std::min(static_cast<size_t>(std::max(s, 0)), activeVisitorList.size());
    const auto to = std::min(static_cast<size_t>(std::max(s, 0) + numDel), activeVisitorList.size());
    activeVisitorList.erase(activeVisitorList.begin() + static_cast<std::ptrdiff_t>(from),
                            activeVisitorList.begin() + static_cast<std::ptrdiff_t>(to));
}

namespace {

Visitor_RuntimeBaker* BakerOf(const std::vector<engine::Ref<engine::GameObject>>& bakers, int bakerNum) {
    if (bakerNum < 0 || static_cast<size_t>(bakerNum) >= bakers.size()) return nullptr;
    auto* obj = bakers[static_cast<size_t>(bakerNum)].get();
    return obj ? obj->GetComponent<Visitor_RuntimeBaker>() : nullptr;
}

}  // namespace

void VisitorManager::RuntimeBakeVisitor(int bakerNum, int bakeCount, int anchor1, int anchor2) {
    auto* baker = BakerOf(runtimeBaker, bakerNum);
    if (!baker) return;
    baker->objsToCombine.clear();
    for (int anchor : {anchor1, anchor2})
        if (anchor >= 0 && anchor < static_cast<int>(anchorObject.size()))
            baker->objsToCombine.push_back(anchorObject[static_cast<size_t>(anchor)]);
    for (int i = 0; i < bakeCount && i < static_cast<int>(activeVisitorList.size()); ++i)
        baker->objsToCombine.emplace_back(MeshOf(activeVisitorList[static_cast<size_t>(i)]));
    baker->BakeRuntime();
    for (int anchor : {anchor1, anchor2})
        if (anchor >= 0 && anchor < static_cast<int>(anchorObject.size()))
            if (auto* a = anchorObject[static_cast<size_t>(anchor)].get()) a->transform.localScale = {0, 0, 0};
}

void VisitorManager::AddBakeVisitor(int bakerNum, int bakeCount) {
    auto* baker = BakerOf(runtimeBaker, bakerNum);
    if (baker) {
        baker->objsToCombine.clear();
        for (int i = 0; i < bakeCount && i < static_cast<int>(addDelVisitorList.size()); ++i)
            baker->objsToCombine.emplace_back(MeshOf(addDelVisitorList[static_cast<size_t>(i)]));
    }
    addDelVisitorList.clear();
    if (baker) baker->BakeRuntime();
}

void VisitorManager::RemoveBakeVisitor(int bakerNum, int bakeCount) {
    auto* baker = BakerOf(runtimeBaker, bakerNum);
    if (baker) {
        baker->objsToDelete.clear();
        for (int i = 0; i < bakeCount && i < static_cast<int>(addDelVisitorList.size()); ++i)
            baker->objsToDelete.emplace_back(MeshOf(addDelVisitorList[static_cast<size_t>(i)]));
    }
    addDelVisitorList.clear();
    if (baker) baker->DeleteRuntime();
}

AI_Move* VisitorManager::Walker(int numAI) const {
    if (numAI < 1 || numAI > static_cast<int>(activeVisitorList.size())) return nullptr;
    return MoveOf(activeVisitorList[static_cast<size_t>(numAI - 1)]);
}

std::vector<int> VisitorManager::FreeWalkers() const {
    std::vector<int> free;
    for (size_t i = 0; i < activeVisitorList.size(); ++i)
        if (auto* move = MoveOf(activeVisitorList[i]); move && move->AI_Status == 0) free.push_back(static_cast<int>(i) + 1);
    return free;
}

engine::ObjectPool* VisitorManager::EmotionPool() {
    engine::ObjectPool* pool = nullptr;
    if (auto* village = System_VilleU1::instance.get()) pool = UI_OverStatus::PoolOf(*village);
    if (!pool) {
        pool = gameObject().GetComponent<engine::ObjectPool>();
        if (!pool) pool = gameObject().AddComponent<engine::ObjectPool>();
    }
    if (!pool->HasPrefab(UI_Emotion::kPoolKey)) pool->RegisterPrefab(UI_Emotion::kPoolKey, UI_Emotion::Template());
    return pool;
}

engine::GameObject* VisitorManager::EmotionParent() const { return EmotionUI_Container.get(); }

// ---- Tunes and festivals.

VisitorGauges* VisitorManager::Gauges() const {
    auto* obj = visitorGauges.get();
    return obj ? obj->GetComponent<VisitorGauges>() : nullptr;
}

void VisitorManager::InitVisitorManager() {
    // Starting a repeating call again replaces the running one.
    InvokeRepeating("TuneManager", delaytime_MakeTune, cooltime_MakeTune);
    InvokeRepeating("RewardManager", delaytime_MakeReward, cooltime_MakeReward);
}

void VisitorManager::TuneManager() {
    if (activeTune >= capacityTune) return;
    const std::vector<int> free = FreeWalkers();
    if (free.size() < 4) return;
    const int pick = free[static_cast<size_t>(Draw(0, static_cast<int>(free.size())))];
    if (auto* move = Walker(pick)) {
        move->Emotion_Tune();
        ++activeTune;
    }
}

void VisitorManager::TuneCounter() {
    auto* gauges = Gauges();
    if (totalTune < maxTune) {
        if (gauges) {
            Show(gauges->gaugeObj_Festival, false);
            Show(gauges->gaugeObj_Tune, true);
        }
        ShowTuneCount(totalTune);
        if (gauges) gauges->GaugeFill_Tune();
    } else {
        statusFestival = true;
        if (gauges) {
            gauges->GaugeFill_Tune();
            Show(gauges->gaugeObj_Tune, false);
        }
        ShowTuneCount(0);
        if (gauges) {
            Show(gauges->gaugeObj_Festival, true);
            gauges->GaugeFill_Festival();
        }
        RemoveAllTune();
        totalTune = 0;
        CancelInvoke("TuneManager");
        FestivalTimerExcute();
        if (auto* fx = FX_Festival.get()) {
            fx->SetActive(true);
            for (auto* particles : fx->GetComponentsInChildren<engine::ParticleEffect>()) particles->Play();
        }
    }
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt(TuneKey(CodeOfVillage()), totalTune);
}

void VisitorManager::HideFestivalEffect() {
    auto* fx = FX_Festival.get();
    if (!fx) return;
    for (auto* particles : fx->GetComponentsInChildren<engine::ParticleEffect>(true)) particles->Stop();
    fx->SetActive(false);
}

void VisitorManager::RemoveAllTune() {
    // Copied first: closing a bubble changes no list, but a closer may run game code.
    const auto walkers = activeVisitorList;
    for (const auto& visitor : walkers)
        if (auto* move = MoveOf(visitor); move && move->AI_Status == 1 && move->isTuneStatus)
            if (auto* bubble = move->Bubble()) bubble->CancelTune();
}

Building_Control* VisitorManager::FestivalPays(int tile) const {
    auto* village = System_VilleU1::instance.get();
    if (!village || !village->DATAS_TileSave.contains(tile)) return nullptr;
    const TileRecord& record = village->DATAS_TileSave.at(tile);
    if (record[2] != "3") return nullptr;
    int bldNum = 0;
    try {
        bldNum = std::stoi(record[0]);
    } catch (const std::exception&) {
        return nullptr;
    }
    // A record naming no catalogue building, or whose slot holds no building, is passed over.
    if (bldNum < 1 || bldNum > static_cast<int>(village->bld_Type.size())) return nullptr;
    const int type = village->bld_Type[static_cast<size_t>(bldNum - 1)];
    if (type < 2 || type > 4) return nullptr;
    if (tile < 1 || tile > static_cast<int>(village->Container_Building_VilleU1.size())) return nullptr;
    auto* holder = village->Container_Building_VilleU1[static_cast<size_t>(tile - 1)].get();
    auto* building = holder ? holder->GetComponent<Building_Control>() : nullptr;
    if (!building || building->switchReward) return nullptr;
    if (auto* bubbleObj = building->UI_Object.get())
        if (auto* bubble = bubbleObj->GetComponent<UI_OverStatus>()) {
            if (bubble->switchUI_Upgrade ? bubble->AmountShowing() : !bubble->bool_AutoRewardBld || bubble->AmountShowing())
                return nullptr;
        }
    return building;
}

void VisitorManager::FestivalTimerExcute() {
    auto* village = System_VilleU1::instance.get();
    if (!village) return;
    std::vector<int> tiles;
    for (const auto& [tile, record] : village->DATAS_TileSave) tiles.push_back(tile);
    if (tiles.empty()) return;
    for (size_t draw = 0; draw < tiles.size(); ++draw) {
        const int tile = tiles[static_cast<size_t>(Draw(0, static_cast<int>(tiles.size())))];
        if (Building_Control* building = FestivalPays(tile)) {
            building->ConfirmTimer(1);
            return;
        }
    }
}

void VisitorManager::Test_Festival() {
    totalTune = maxTune - 1;
    TuneCounter();
}

// ---- Rewards and ad offers.

void VisitorManager::RewardManager() {
    if (statusReward || activeVisitorList.size() < 6) return;
    const std::vector<int> free = FreeWalkers();
    if (free.empty()) return;
    const int pick = free[static_cast<size_t>(Draw(0, static_cast<int>(free.size())))];
    if (auto* move = Walker(pick)) {
        move->Emotion_Reward();
        statusReward = true;
    }
}

void VisitorManager::OpenRewardPopup() {
    auto* gm = GameManager::instance.get();
    auto* village = System_VilleU1::instance.get();
    auto* sound = SoundManager::instance.get();
    const double g = GoldPerSecond();
    const int r = Draw(0, 100);
    if (r <= 37) {
        const int b = Draw(0, 1000);
        if (b <= 449) {
            const double gold = 12 * g < 12 ? 12 : std::nearbyint(12 * g);
            Write(txt_rewardGold, 12 * g < 12 ? "+12" : "+" + System_VilleU1::TextBigComma(gold));
            Show(modal_rewardGold);
            if (gm) gm->AddGold(gold);
        } else if (b <= 899) {
            Write(txt_rewardLava, "+5");
            Show(modal_rewardLava);
            if (gm) gm->AddLava(5);
        } else {
            Write(txt_rewardMati, "+1");
            Show(modal_rewardMati);
            if (gm) gm->AddMati(1);
            if (auto* events = Firebase_Events::Find()) events->Event_AddMatiFree(1);
        }
        if (village) village->UI_refresh();
        if (gm) gm->SaveData();
        if (sound) sound->PlaySound(25);
        statusReward = false;
        return;
    }
    if (village)
        if (auto* holder = village->obj_popupManager.get())
            if (auto* popups = holder->GetComponent<PopupManager>()) popups->DeactiveAllModal();
    rewardType = 0;
    for (auto* icon : {&rewardType_Gold, &rewardType_Lava, &rewardType_Mati, &rewardType_Building}) Show(*icon, false);
    int d = 0, first = 0, second = 0;
    if (preventMatiCheat) {
        d = Draw(0, 800);
        preventMatiCheat = false;
        first = 360, second = 720;
    } else {
        d = Draw(0, 1000);
        first = 350, second = 700;
    }
    if (d < first) {
        rewardType = 1;
        if (120 * g < 120) {
            _rewardGoldAmount = 120;
            Write(txt_rewardPreviewGold, "+120");
        } else {
            _rewardGoldAmount = std::nearbyint(120 * g);
            Write(txt_rewardPreviewGold, "+" + System_VilleU1::TextBigComma(_rewardGoldAmount));
        }
        if (auto* t = txt_rewardPreviewGold.get()) t->gameObject().transform.sizeDelta = {t->PreferredWidth(), t->PreferredHeight()};
        Show(rewardType_Gold);
    } else if (d < second) {
        rewardType = 2;
        Write(txt_rewardPreviewLava, "+50");
        Show(rewardType_Lava);
    } else if (d <= 799) {
        rewardType = 4;
        Show(rewardType_Building);
    } else {
        rewardType = 3;
        Write(txt_rewardPreviewMati, "+5");
        Show(rewardType_Mati);
    }
    if (gm) gm->_depth1 = true;
    if (auto* info = txt_rewardInfo.get()) {
        info->SetTerm("Village/Desc_AdFreeReward");
        if (auto* modal = modal_rewardAd.get())
            modal->transform.sizeDelta.y = info->PreferredHeight() + 520;
    }
    Show(screen_black);
    Show(modal_rewardAd);
    if (sound) sound->PlaySound(17);
    if (gm) gm->Haptic(1);
}

void VisitorManager::CloseRewardModal() {
    for (auto* modal : {&modal_rewardGold, &modal_rewardLava, &modal_rewardMati}) Show(*modal, false);
}

void VisitorManager::ShowRewardAd() {
    auto* gm = GameManager::instance.get();
    if (gm) {
        if (gm->_tempMultiSwitch) return;
        gm->SetMultiOpen();
        gm->_depth1 = false;
    }
    Show(modal_rewardAd, false);
    Show(screen_black, false);
    if (gm) gm->Haptic(1);
    if (auto* ads = AdsManager::instance.get()) ads->ShowVideoAdsRewardable(AdsManager::kSourceVisitor);
    else AdEndedWithoutReward();  // no ads service: the video can't come
}

void VisitorManager::CancelAdReward() {
    auto* gm = GameManager::instance.get();
    if (gm) {
        if (gm->_tempMultiSwitch) return;
        gm->SetMultiOpen();
        gm->_depth1 = false;
    }
    statusReward = false;
    rewardType = 0;
    Show(modal_rewardAd, false);
    Show(screen_black, false);
    if (gm) gm->Haptic(1);
}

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
    const int pick = candidates[static_cast<size_t>(Draw(0, static_cast<int>(candidates.size())))];
    rewardBldIndex = pick;
    if (auto* image = img_rewardBld.get())
        if (auto* prefabs = List_BuildingPrefabs::instance.get())
            if (static_cast<size_t>(pick) < prefabs->building_Images.size())
                image->sprite = prefabs->building_Images[static_cast<size_t>(pick)];
    village->AddPickToInven(pick);
}

void VisitorManager::CloseBldReward() {
    Show(modal_rewardBld, false);
    Show(screen_black, false);
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}
