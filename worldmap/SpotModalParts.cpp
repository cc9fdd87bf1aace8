/*
 * Gives the spot modals null-tolerant helpers: each looks up its singleton, scene reference or
 * component and does nothing when it is unset, so callers need no checks of their own. Most only
 * forward one call. SpawnReward also records its effect on the map, and UpgradeAllowed combines
 * Show, Alert, Sound and Haptic into one refusal that changes neither gold nor level.
 */
#include "worldmap/SpotModalParts.h"

#include <fmt/format.h>

#include "core/FX_GetReward.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "worldmap/SpotButton.h"
#include "worldmap/System_World.h"

namespace spot_parts {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.get()) o->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

void SetSprite(const engine::Ref<engine::Image>& image, const char* sprite) {
    if (auto* i = image.get()) i->sprite = sprite;
}

void Sound(int number) {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(number);
}

void Haptic() {
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}

void Alert(const System_World& world, int number) {
    auto* holder = world.obj_popupManager.get();
    if (auto* popups = holder ? holder->GetComponent<PopupManager>() : nullptr) popups->ActiveModalAlert(number);
}

std::string CountText(int count, int max) { return fmt::format("{} / {}", count, max); }

// The text's height is measured first and then drives both sizes: a preferred height of 120 with
// an extra of 200 gives a modal 320 high. Without a text the modal keeps its size.
void FitDescription(const engine::Ref<engine::Text>& desc, engine::GameObject* modal, float extra) {
    auto* text = desc.get();
    if (!text) return;
    const float height = text->PreferredHeight();
    text->gameObject().transform.sizeDelta.y = height;
    if (modal) modal->transform.sizeDelta.y = height + extra;
}

void SpawnReward(System_World& world, const engine::Ref<engine::GameObject>& parent, int rewardNum) {
    auto* holder = world.obj_FXreward.get();
    auto* pool = holder ? holder->GetComponent<engine::ObjectPool>() : nullptr;
    // The prefab is checked before spawning, because the spawned object is used below without a
    // null test.
    if (!pool || !pool->HasPrefab("FX_Reward")) {
        engine::Log::Warn("map: no reward effect to show");
        return;
    }
    engine::GameObject* fx = pool->Spawn("FX_Reward", parent.get());
    fx->SetParent(parent.get(), false);
    fx->SetAsLastSibling();
    world.FX_Reward = fx;
    // FX_Reward holds just the latest effect; the container gathers each one spawned.
    world.container_FXreward.emplace_back(fx);
    if (auto* reward = fx->GetComponent<FX_GetReward>()) {
        reward->rewardNum = rewardNum;
        reward->SetRewardIcon();
    }
}

void RefreshIcon(const System_World& world, size_t index) {
    auto* button = index < world.btn_spotUI.size() ? world.btn_spotUI[index].get() : nullptr;
    if (auto* spot = button ? button->GetComponent<SpotButton>() : nullptr) spot->IconStatus();
}

void Mission(int kind) {
    if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(kind);
}

bool UpgradeAllowed(const System_World& world, double gold, int level, int maxLevel, double price,
                    const engine::Ref<engine::GameObject>& costGroup,
                    const engine::Ref<engine::GameObject>& maxGroup) {
    // The top level is tested before the gold, so a maxed spot gets alert 23 however little gold
    // there is. The caller must still take the price itself after a true result.
    if (level >= maxLevel) {
        Show(costGroup, false);
        Show(maxGroup, true);
        Alert(world, 23);
    } else if (!(gold >= price)) {
        Alert(world, 1);
    } else {
        return true;
    }
    Sound(14);
    Haptic();
    return false;
}

}  // namespace spot_parts
