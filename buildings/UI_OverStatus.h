#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ScreenFollow.h"

namespace engine {
class ObjectPool;
class Text;
}  // namespace engine
class Building_Control;
class System_VilleU1;

// The status bubble over a placed building: gold ready to tap, the amount just collected, garbage,
// upgradable and view blocked, one at a time. The building raises and lowers the flags; the bubble
// decides what shows after each frame, passes its taps back to the building and goes back to its
// pool when nothing is left. A pooled bubble keeps its field values (bool_AutoRewardBld is never
// cleared), so the next opener renews only what it sets. Fields in declared order.
class UI_OverStatus : public engine::Component {
public:
    static constexpr float kRaise = 2.5f;          // the bubble floats this far above its building
    static constexpr float kRiseFrom = -40;        // indicators rise in from here
    static constexpr float kAmountRiseFrom = -120;  // the amount label rises from lower
    static constexpr float kRiseSeconds = 1.2f;
    static constexpr float kUpgradeDelay = 0.2f;
    static constexpr const char* kPoolKey = "UI_OverStatus";

    int tileNum = 0;
    engine::Vec3 thisPos{};
    engine::Vec3 newPos{};
    engine::Ref<engine::GameObject> UI_RewardGold, UI_RewardGoldAmount, UI_ViewBlocked, UI_Garbage, UI_Upgrade;
    bool switchPos = false;  // the display rule runs at the next late update
    bool switchUI_RewardGold = false;
    bool switchUI_GoldAmount = false;
    bool switchUI_ViewBlocked = false;
    bool switchUI_Garbage = false;
    bool switchUI_Upgrade = false;
    bool bool_AutoRewardBld = false;
    double reward_Gold = 0;
    engine::Ref<engine::Text> txt_rewardGold;  // the amount label
    engine::Ref<engine::ObjectPool> pool;      // where it goes back to; destroyed when none

    // A new bubble shows nothing.
    void Awake() override;
    // Follows its building on the screen, then runs the display rule when asked to.
    void LateUpdate() override;

    void OpenUI_SetPosition();
    // Lowers 1 gold ready, 2 view blocked, 3 garbage, 4 upgradable; anything not raised stays.
    void Close_UI(int UI_Num);
    // The rising amount has finished.
    void ClearGoldAmount();
    // Which indicator shows, by precedence: garbage, view blocked, gold ready, amount, upgradable.
    void DisplayRule();
    // Whether the amount label is up (the gold interval waits for it).
    bool AmountShowing() const;
    // "+" and the amount in the village's gold form.
    void SetAmountText();

    // Taps of the gold-ready, upgradable and garbage indicators: the building's own tap.
    void GetGoldReward();
    void ShowUpgradeAble();
    void RemoveGarbage();

    // The default look: five indicators, the three tappable ones bound to their handlers.
    static engine::Prefab Template();
    // The village's object pool: the one on its obj_objectPool, else one made under the manager.
    static engine::ObjectPool* PoolOf(System_VilleU1& village);

private:
    Building_Control* Building() const;
    bool TileRecorded() const;
    void RiseIn(const engine::Ref<engine::GameObject>& indicator, float from, float delay, bool amount);
    void ReturnToPool();

    engine::ScreenFollow follow_;  // placed again only when its point moves on the screen
};
