/*
 * Opens and closes the reroll guide, moving the two groups apart on opening and back to zero
 * offset on closing.
 */
#include "village_features/PickRerollGuide.h"

#include "core/GameManager.h"

namespace {

void Place(engine::GameObject* group, float y) {
    if (group) group->transform.anchoredPosition = {0, y};
}

}  // namespace

bool PickRerollGuide::IsOpen() const {
    auto* guide = obj_rerollGuide.get();
    return guide && guide->activeSelf();
}

void PickRerollGuide::OpenRerollGuide() {
    auto* gm = GameManager::instance.get();
    // Step 99 keeps the guide shut and step 100 lets it open; without a GameManager the test is
    // skipped.
    if (gm && gm->stepTutorial < 100) return;
    if (auto* guide = obj_rerollGuide.get()) guide->SetActive(true);
    Place(group_Top.get(), offset_vert);
    Place(group_Bottom.get(), -offset_vert);
}

void PickRerollGuide::CloseRerollGuide() {
    if (auto* guide = obj_rerollGuide.get()) guide->SetActive(false);
    Place(group_Top.get(), 0);
    Place(group_Bottom.get(), 0);
}
