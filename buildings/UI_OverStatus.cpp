/*
 * Keeps one bubble per building in step with a set of raised flags. Whoever raises a flag also
 * sets switchPos; the next LateUpdate then runs DisplayRule, which picks one indicator and lets
 * RiseIn animate it. Taps go to the building's TouchAction, while Close_UI lowers flags and either
 * asks for the rule again or calls ReturnToPool. Collected gold takes a longer way: its label
 * rises first, and ClearGoldAmount decides at the end of the rise whether the bubble stays.
 */
#include "buildings/UI_OverStatus.h"

#include "village/VilleCommon.h"

#include "buildings/Building_Control.h"
#include "engine/core/Camera.h"
#include "engine/core/ObjectPool.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "village/System_VilleU1.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

void StopTweens(const engine::Ref<engine::GameObject>& object) {
    if (auto* o = object.get()) engine::TweenManager::Instance().KillTarget(o);
}


engine::GameObject* Rect(engine::GameObject& parent, const std::string& name, engine::Vec2 size) {
    auto* obj = engine::GameObject::Create(name, &parent);
    obj->transform.sizeDelta = size;
    return obj;
}

}  // namespace

// Everything starts hidden, because the template's objects are not hidden when they are built.
void UI_OverStatus::Awake() {
    Show(UI_RewardGold, false);
    Show(UI_RewardGoldAmount, false);
    Show(UI_ViewBlocked, false);
    Show(UI_Garbage, false);
    Show(UI_Upgrade, false);
}

void UI_OverStatus::LateUpdate() {
    follow_.Follow(gameObject(), engine::Camera::main(), newPos);
    if (switchPos) DisplayRule();
}

// Needs thisPos set first. newPos is a copy, so a later change of thisPos moves the bubble only
// after another call.
void UI_OverStatus::OpenUI_SetPosition() { newPos = thisPos + engine::Vec3{0, kRaise, 0}; }

bool UI_OverStatus::AmountShowing() const {
    auto* amount = UI_RewardGoldAmount.get();
    return amount && amount->activeSelf();
}

void UI_OverStatus::SetAmountText() {
    if (auto* label = txt_rewardGold.get()) label->SetText("+" + System_VilleU1::TextBigComma(reward_Gold));
}

// Restarts an indicator from y = from and eases it to 0. With amount set, the end of the rise also
// runs ClearGoldAmount, which is what finishes a gold collection.
void UI_OverStatus::RiseIn(const engine::Ref<engine::GameObject>& indicator, float from, float delay, bool amount) {
    auto* obj = indicator.get();
    if (!obj) {
        // Without the label the amount can't rise, so it ends at once.
        if (amount) ClearGoldAmount();
        return;
    }
    // An earlier rise is stopped first, or two tweens would pull at the same y and an old
    // completion could clear a new amount.
    StopTweens(indicator);
    obj->SetActive(true);
    // Shown and lowered before the delay starts, so the upgrade star stands at -40 for 0.2 s and
    // then takes 1.2 s to reach 0.
    obj->transform.anchoredPosition.y = from;
    auto tween = engine::DOAnchorPosY(obj, 0, kRiseSeconds);
    if (!tween) return;
    tween->SetEase(engine::Ease::OutQuad).SetSnapping(true);
    if (delay > 0) tween->SetDelay(delay);
    if (amount) {
        // The callback holds a Ref, not this, since the bubble may be destroyed before the tween
        // ends.
        engine::Ref<UI_OverStatus> self(this);
        tween->OnComplete([self] {
            if (auto* s = self.get()) s->ClearGoldAmount();
        });
    }
}

// Hides the losing indicators and starts the winner's rise. Gold ready with the amount flag down
// shows the coin; with the amount flag up, the same gold shows the label instead. An amount flag
// with neither gold nor upgrade raised matches no branch and leaves the display as it is.
void UI_OverStatus::DisplayRule() {
    if (switchUI_Garbage) {
        // Garbage and view blocked drop a pending amount, so it doesn't rise once they are gone.
        switchUI_GoldAmount = false;
        Show(UI_RewardGold, false);
        Show(UI_RewardGoldAmount, false);
        Show(UI_ViewBlocked, false);
        Show(UI_Upgrade, false);
        RiseIn(UI_Garbage, kRiseFrom, 0, false);
    } else if (switchUI_ViewBlocked) {
        switchUI_GoldAmount = false;
        Show(UI_RewardGold, false);
        Show(UI_RewardGoldAmount, false);
        RiseIn(UI_ViewBlocked, kRiseFrom, 0, false);
        Show(UI_Upgrade, false);
        Show(UI_Garbage, false);
    } else if (switchUI_RewardGold && !switchUI_GoldAmount) {
        RiseIn(UI_RewardGold, kRiseFrom, 0, false);
        Show(UI_RewardGoldAmount, false);
        Show(UI_ViewBlocked, false);
        Show(UI_Upgrade, false);
        Show(UI_Garbage, false);
    } else if (switchUI_GoldAmount && (switchUI_RewardGold || switchUI_Upgrade)) {
        switchUI_GoldAmount = false;
        Show(UI_RewardGold, false);
        Show(UI_ViewBlocked, false);
        Show(UI_Upgrade, false);
        Show(UI_Garbage, false);
        switchPos = false;  // the amount may end at once and ask for the rule again
        RiseIn(UI_RewardGoldAmount, kAmountRiseFrom, 0, true);
        // Leaves before the clearing below, which would wipe a request just made by
        // ClearGoldAmount.
        return;
    } else if (switchUI_Upgrade) {
        Show(UI_RewardGold, false);
        Show(UI_RewardGoldAmount, false);
        Show(UI_ViewBlocked, false);
        RiseIn(UI_Upgrade, kRiseFrom, kUpgradeDelay, false);
        Show(UI_Garbage, false);
    }
    // One run per request; otherwise the rise would restart on every frame and never arrive.
    switchPos = false;
}

// Lowers one flag and settles what follows. For view blocked, garbage and upgradable, switchPos
// lets a remaining indicator rise at the next late update, and with none left the bubble is given
// back. Gold is not given back here, because its label still has to rise.
void UI_OverStatus::Close_UI(int UI_Num) {
    switch (UI_Num) {
        case 1:
            if (!switchUI_RewardGold) return;
            // Lowered before the rise, so that ClearGoldAmount sees no gold and may return the
            // bubble to the pool.
            switchUI_RewardGold = false;
            Show(UI_RewardGold, false);
            // The text is made from reward_Gold, which has to be set before this call and is
            // zeroed only when the rise ends.
            SetAmountText();
            Show(UI_RewardGoldAmount, false);
            RiseIn(UI_RewardGoldAmount, kAmountRiseFrom, 0, true);
            return;
        case 2:
            if (!switchUI_ViewBlocked) return;
            Show(UI_ViewBlocked, false);
            switchPos = true;
            switchUI_ViewBlocked = false;
            if (!switchUI_RewardGold && !switchUI_Garbage && !switchUI_Upgrade) ReturnToPool();
            return;
        case 3:
            if (!switchUI_Garbage) return;
            Show(UI_Garbage, false);
            switchPos = true;
            switchUI_Garbage = false;
            // Garbage takes waiting gold down with it, so only view blocked or an upgrade can keep
            // the bubble up afterwards.
            switchUI_RewardGold = false;
            switchUI_GoldAmount = false;
            if (!switchUI_ViewBlocked && !switchUI_Upgrade) ReturnToPool();
            return;
        case 4:
            if (!switchUI_Upgrade) return;
            Show(UI_Upgrade, false);
            switchPos = true;
            switchUI_Upgrade = false;
            if (!switchUI_RewardGold && !switchUI_ViewBlocked && !switchUI_Garbage) ReturnToPool();
            return;
        default: return;
    }
}

// Ends the amount in one of several ways. After a tap, gold is already down: a raised upgrade is
// shown next, garbage or view blocked keep the bubble, and otherwise it goes back to the pool.
// After an automatic collection gold is still raised, so it is lowered here and the bubble is
// kept.
void UI_OverStatus::ClearGoldAmount() {
    reward_Gold = 0;
    Show(UI_RewardGoldAmount, false);
    // Garbage or view blocked raised while the amount rose stay up, and so does the bubble: the
    // garbage's removal lowers them later.
    if (!switchUI_ViewBlocked) Show(UI_ViewBlocked, false);
    if (!switchUI_Garbage) Show(UI_Garbage, false);
    if (switchUI_RewardGold) {
        // An automatically collected amount: the bubble stays with its building for the next raise.
        if (switchUI_Upgrade) switchPos = true;
        switchUI_RewardGold = false;
    } else if (switchUI_Upgrade) {
        switchPos = true;
    } else if (!switchUI_Garbage && !switchUI_ViewBlocked) {
        Show(UI_RewardGold, false);
        ReturnToPool();
    }
}

// Tiles count from 1, so tile 1 is slot 0 of the container. A number outside the container or an
// empty slot gives null.
Building_Control* UI_OverStatus::Building() const {
    auto* village = System_VilleU1::instance.get();
    if (!village || tileNum < 1 || tileNum > static_cast<int>(village->Container_Building_VilleU1.size()))
        return nullptr;
    auto* obj = village->Container_Building_VilleU1[static_cast<size_t>(tileNum - 1)].get();
    return obj ? obj->GetComponent<Building_Control>() : nullptr;
}

// Gates the taps: once the tile's save record is gone, a tap on a leftover bubble does nothing.
bool UI_OverStatus::TileRecorded() const {
    auto* village = System_VilleU1::instance.get();
    return village && village->DATAS_TileSave.contains(tileNum);
}

// Releases the bubble in a fixed order: tweens, then the building's link, then the object itself.
// The building is found through tileNum, which must still name the old tile here.
void UI_OverStatus::ReturnToPool() {
    // A rise still running would end on a bubble that already serves another building.
    for (const auto* indicator : {&UI_RewardGold, &UI_RewardGoldAmount, &UI_ViewBlocked, &UI_Garbage, &UI_Upgrade})
        StopTweens(*indicator);
    // The link is cleared only while it points at this bubble, so one that has since taken its
    // place keeps it.
    if (auto* building = Building(); building && building->UI_Object.get() == &gameObject())
        building->UI_Object = nullptr;
    auto* from = pool.get();
    // The pool takes back only objects it owns; a bubble made elsewhere is destroyed.
    if (from && from->Owns(&gameObject())) from->Despawn(&gameObject());
    else engine::GameObject::Destroy(&gameObject());
}

void UI_OverStatus::GetGoldReward() {
    if (!TileRecorded()) return;
    if (auto* building = Building()) building->TouchAction();
}

void UI_OverStatus::ShowUpgradeAble() {
    if (!TileRecorded()) return;
    if (auto* building = Building()) building->TouchAction();
}

void UI_OverStatus::RemoveGarbage() {
    if (!TileRecorded()) return;
    if (auto* building = Building()) building->TouchAction();
    // Asks for the rule so that a waiting upgrade is considered after the tap, whatever
    // TouchAction did.
    if (switchUI_Upgrade) switchPos = true;
}

// The holder made here is stored in obj_objectPool, so the next call finds the same pool. A holder
// without the component is replaced by a new one.
engine::ObjectPool* UI_OverStatus::PoolOf(System_VilleU1& village) {
    if (auto* holder = village.obj_objectPool.get())
        if (auto* found = holder->GetComponent<engine::ObjectPool>()) return found;
    auto* holder = engine::GameObject::Create("ObjectPool", &village.gameObject());
    village.obj_objectPool = holder;
    return holder->AddComponent<engine::ObjectPool>();
}

engine::Prefab UI_OverStatus::Template() {
    return [](engine::GameObject& root) {
        root.SetName("UI_OverStatus");
        root.transform.sizeDelta = {160, 160};
        auto* status = root.AddComponent<UI_OverStatus>();
        // Handlers reach the component through this Ref, so a tap after its destruction does
        // nothing.
        engine::Ref<UI_OverStatus> self(status);

        const auto indicator = [&](const std::string& name, const std::string& frame, const std::string& handler,
                                   void (UI_OverStatus::*tap)()) {
            auto* obj = Rect(root, name, {140, 140});
            ville::SlicedFrame(*obj, frame);
            // View blocked passes no handler and so gets no button.
            if (tap) {
                // self and tap are captured by value, because the handler outlives this builder's
                // locals.
                obj->AddComponent<engine::Button>()->onClick.Bind("UI_OverStatus::" + handler, [self, tap] {
                    if (auto* s = self.get()) (s->*tap)();
                });
            }
            return obj;
        };
        status->UI_RewardGold = indicator("UI_RewardGold", "Frame_Button(Yellow)_xs", "GetGoldReward",
                                          &UI_OverStatus::GetGoldReward);
        Rect(*status->UI_RewardGold, "icon_Gold", {96, 96})->AddComponent<engine::Image>()->sprite =
            ville::GlobalSprite("icon_Gold");
        status->UI_ViewBlocked = indicator("UI_ViewBlocked", "Frame_Button(Purple)_xs", "", nullptr);
        Rect(*status->UI_ViewBlocked, "icon_ViewBlocked", {96, 96})->AddComponent<engine::Image>()->sprite =
            ville::GlobalSprite("Icon_ViewBlocked");
        status->UI_Garbage = indicator("UI_Garbage", "Frame_Button(Gray)_xs", "RemoveGarbage",
                                       &UI_OverStatus::RemoveGarbage);
        Rect(*status->UI_Garbage, "icon_Garbage", {96, 96})->AddComponent<engine::Image>()->sprite =
            ville::GlobalSprite("Icon_Garbage");
        status->UI_Upgrade = indicator("UI_Upgrade", "Frame_Button(Blue)_xs", "ShowUpgradeAble",
                                       &UI_OverStatus::ShowUpgradeAble);
        Rect(*status->UI_Upgrade, "icon_Star", {96, 96})->AddComponent<engine::Image>()->sprite =
            ville::GlobalSprite("Icon_Star");

        auto* amount = Rect(root, "UI_RewardGoldAmount", {320, 80});
        auto* label = Rect(*amount, "txt_rewardGold", {320, 80})->AddComponent<engine::Text>();
        label->fontSize = 44;
        label->alignment = engine::Text::HAlign::Center;
        label->verticalAlignment = engine::Text::VAlign::Middle;
        // A long amount stays on one line even when wider than the label's box.
        label->wrap = false;
        label->color = engine::Color(1.0f, 0.86f, 0.2f, 1.0f);
        status->UI_RewardGoldAmount = amount;
        status->txt_rewardGold = label;
    };
}
