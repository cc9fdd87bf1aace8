/*
 * Handles taps on special buildings and sign boards, from the guards to the modal that opens.
 * Stations compare a reached village level with their unlock level and open either the building's
 * modal, through the manager component on a holder object, or the unlock notice. Some stations do
 * this within the tap; others bounce first and test the level when the tween completes. Sign
 * boards bounce and then go straight to the notice. The first-level flag on GameManager links
 * these steps: the notice raises it, and the guards refuse taps while it is up.
 */
#include "village_features/SpecialBldTapPoints.h"

#include <string>

#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/V1_SpecialBldManager.h"
#include "village_features/V2_SpecialBldManager.h"
#include "village_features/V3_SpecialBldManager.h"

namespace {

constexpr float kBounceSeconds = 0.08f;

GameManager* Gm() { return GameManager::instance.get(); }

template <class M>
M* ManagerOn(const engine::Ref<engine::GameObject>& holder) {
    return holder ? holder->GetComponent<M>() : nullptr;
}

}  // namespace

// ---- Modal_UnlockInfo

void Modal_UnlockInfo::ActiveUnlockInfoModal() {
    if (auto* gm = Gm()) gm->_depth1 = true;
    ville::Show(screenBlack, true);
    ville::Show(modal_unlockInfo, true);
    ville::SetText(txt_unlockLevel, std::to_string(unlockLevel));
    ville::PlaySound(kSoundOpen);
    ville::Haptic();
}

void Modal_UnlockInfo::DeactiveUnlockInfoModal() {
    if (auto* gm = Gm()) gm->_depth1 = false;
    ville::Show(modal_unlockInfo, false);
    ville::Show(screenBlack, false);
    ville::Haptic();
}

// ---- Shared steps

namespace tap_points {

bool PassGuards(bool photoRefuses) {
    if (!ville::PassTapGuard()) return false;
    auto* village = System_VilleU1::instance.get();
    // The panel closes before the last two tests, so a tap refused by an open modal or by photo
    // mode still closes the inventory.
    if (village) village->DeactiveInvenPanel();
    if (auto* gm = Gm(); gm && gm->_depth1) return false;
    if (photoRefuses && village && village->isPhotoModeOn) return false;
    return true;
}

void Bounce(engine::Component& owner, float scale, std::function<void()> then) {
    auto& obj = owner.gameObject();
    engine::Ref<engine::Component> self(&owner);
    auto seq = engine::TweenManager::Instance().NewSequence();
    // Two steps in sequence: with a scale of 1.15 the object grows to 1.15 and then returns to 1,
    // 0.08 s each.
    for (const float s : {scale, 1.0f}) {
        if (auto step = engine::DOScale(&obj, s, kBounceSeconds)) {
            step->SetEase(engine::Ease::OutQuad);
            seq->Append(std::move(step));
        }
    }
    // The link and the callback both check the owner through the Ref, since `then` may use a
    // component that was destroyed during the bounce.
    seq->SetTarget(&owner).SetLink([self] { return self.alive(); }).OnComplete([self, then = std::move(then)] {
        if (self && then) then();
    });
}

void OpenUnlockInfo(const engine::Ref<engine::GameObject>& holder, int level) {
    auto* modal = ManagerOn<Modal_UnlockInfo>(holder);
    if (!modal) return;
    modal->unlockLevel = level;
    modal->ActiveUnlockInfoModal();
}

}  // namespace tap_points

// ---- Stations

void SpecialStation::LevelTest(int reachedLevel, const std::function<void()>& openModal) {
    // Reaching the level exactly is enough: with unlockLevel 5, a reached level of 5 opens the
    // building and 4 opens the notice.
    if (reachedLevel >= unlockLevel) {
        if (openModal) openModal();
        return;
    }
    tap_points::OpenUnlockInfo(modal_unlockInfo, unlockLevel);
}

void SpecialStation::OpenAtOnce(int reachedLevel, const std::function<void()>& openModal) {
    // Visit mode is tested before the guards, so a tap refused here leaves the inventory panel as
    // it was.
    if (auto* gm = Gm(); gm && gm->visitMode) return;
    if (!tap_points::PassGuards(false)) return;
    LevelTest(reachedLevel, openModal);
}

void SpecialStation::OpenWithBounce(std::function<void()> delayed) {
    if (auto* gm = Gm(); gm && gm->visitMode) return;
    if (!tap_points::PassGuards(true)) return;
    ville::PlaySound(0);
    tap_points::Bounce(*this, 1.05f, std::move(delayed));
}

void SpecialStation::DelayedLevelTest(const std::function<void()>& openModal) {
    if (auto* village = System_VilleU1::instance.get()) village->DeactiveInvenPanel();
    auto* gm = Gm();
    // The level is read after the bounce. Without a GameManager it counts as 0, which gives the
    // notice for an unlockLevel above 0.
    LevelTest(gm ? gm->reachedLevel_VilleU1 : 0, openModal);
    ville::PlaySound(1);
}

void DonkeyStation::OpenDonkeyStation() {
    auto* gm = Gm();
    // Capturing `this` is enough here because LevelTest calls the lambda before OpenAtOnce
    // returns.
    OpenAtOnce(gm ? gm->reachedLevel_VilleU1 : 0, [this] {
        if (auto* m = ManagerOn<V1_SpecialBldManager>(specialBldManger)) m->ActiveDonkeyModal();
    });
}

void CableCar_Station::OpenCableCar() {
    // The bounce completes after this call returns, so the station is held by a Ref and looked up
    // again then.
    engine::Ref<CableCar_Station> self(this);
    OpenWithBounce([self] {
        if (auto* s = self.get()) s->CheckUnlockLevel();
    });
}

void CableCar_Station::CheckUnlockLevel() {
    DelayedLevelTest([this] {
        if (auto* m = ManagerOn<V1_SpecialBldManager>(specialBldManger)) m->ActiveCableModal();
    });
}

void Cathedral::OpenCathedral() {
    engine::Ref<Cathedral> self(this);
    OpenWithBounce([self] {
        if (auto* s = self.get()) s->CheckUnlockLevel();
    });
}

void Cathedral::CheckUnlockLevel() {
    DelayedLevelTest([this] {
        if (auto* m = ManagerOn<V1_SpecialBldManager>(specialBldManger)) m->ActiveCathedralModal();
    });
}

void ParasolManager::OpenParasolManager() {
    auto* gm = Gm();
    OpenAtOnce(gm ? gm->reachedLevel_VilleU2 : 0, [this] {
        if (auto* m = ManagerOn<V2_SpecialBldManager>(specialBldManger)) m->ActiveParasolModal();
    });
}

void OldCastle::OpenOldCastle() {
    auto* gm = Gm();
    OpenAtOnce(gm ? gm->reachedLevel_VilleU3 : 0, [this] {
        if (auto* m = ManagerOn<V3_SpecialBldManager>(specialBldManger)) m->ActiveCastleModal();
    });
}

// ---- Sign boards

void SignBoard::OpenSign() {
    auto* gm = Gm();
    auto* village = System_VilleU1::instance.get();
    if (!gm || gm->visitMode || !village || gm->stepTutorial < ville::kTutorialDone) return;
    if (!tap_points::PassGuards(true)) return;
    if (auto* popups = ville::Popups(*village)) popups->DeactiveAllModal();
    // The holder and the level are copied at tap time, so the callback reads nothing from the
    // board itself.
    tap_points::Bounce(*this, 1.15f, [holder = modal_unlockInfo, level = unlockLevel] {
        tap_points::OpenUnlockInfo(holder, level);
    });
}
