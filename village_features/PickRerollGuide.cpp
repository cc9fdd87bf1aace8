#include "village_features/PickRerollGuide.h"

#include "core/GameManager.h"

namespace {

void Shift(engine::GameObject* group, float dy) {
    if (group) group->transform.anchoredPosition.y += dy;
}

}  // namespace

bool PickRerollGuide::IsOpen() const {
    auto* guide = obj_rerollGuide.get();
    return guide && guide->activeSelf();
}

void PickRerollGuide::OpenRerollGuide() {
    auto* gm = GameManager::instance.get();
    if (gm && gm->stepTutorial < 100) return;
    if (auto* guide = obj_rerollGuide.get()) guide->SetActive(true);
    if (moved_) return;
    Shift(group_top.get(), offsetY);
    Shift(group_bottom.get(), -offsetY);
    moved_ = true;
}

void PickRerollGuide::CloseRerollGuide() {
    if (auto* guide = obj_rerollGuide.get()) guide->SetActive(false);
    if (!moved_) return;
    Shift(group_top.get(), -offsetY);
    Shift(group_bottom.get(), offsetY);
    moved_ = false;
}
