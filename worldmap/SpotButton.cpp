/*
 * Gives the map's spot buttons their common behaviour: the lock, the frame and the tap, with Able
 * and OpenModal supplied by each spot. SpotStatusCheck settles the locked or open look and then
 * passes to IconStatus, which can also be called alone.
 */
#include "worldmap/SpotButton.h"

#include "core/GameManager.h"
#include "engine/ui/Text.h"
#include "village_features/SpecialBldTapPoints.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.get()) o->SetActive(on);
}

}  // namespace

// Reaching `unlockLevel` exactly unlocks the spot; a missing game manager counts as locked.
bool SpotButton::Locked() const {
    auto* gm = GameManager::instance.get();
    return !gm || gm->totalLevel < unlockLevel;
}

void SpotButton::SpotStatusCheck() {
    if (Locked()) {
        Show(icon_spotLocker, true);
        Show(icon_spotStatus, false);
        Show(icon_spotStatusAble, false);
        Show(obj_textSpotName, false);
        if (auto* frame = image_frame.get()) frame->transform.sizeDelta = {kLockedFrameWidth, kFrameHeight};
        return;
    }
    Show(icon_spotLocker, false);
    Show(obj_textSpotName, true);
    if (auto* frame = image_frame.get()) {
        // The frame follows the name's own width; without a text only the padding remains.
        const float name = txt_spotName ? txt_spotName->PreferredWidth() : 0;
        frame->transform.sizeDelta = {name + kNamePadding, kFrameHeight};
    }
    IconStatus();
}

void SpotButton::IconStatus() {
    // Leaves the marks as they are: SpotStatusCheck has its own hiding for a locked spot.
    if (Locked()) return;
    const bool able = Able();
    Show(icon_spotStatus, !able);
    Show(icon_spotStatusAble, able);
}

void SpotButton::OpenSpot() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    // Runs before the `_depth1` test, so a tap that ends there has still made this call.
    gm->SetMultiOpen();
    if (gm->_depth1) return;
    if (Locked()) {
        tap_points::OpenUnlockInfo(modal_unlockInfo, unlockLevel);
        return;
    }
    // Set before the modal opens, so a further tap stops at the test above; the unlock info
    // doesn't set it here.
    gm->_depth1 = true;
    OpenModal();
}
