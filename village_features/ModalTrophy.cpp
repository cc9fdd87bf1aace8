/*
 * Shows a trophy's modal with texts and picture looked up by grade, and runs its confetti sounds.
 * A tap on a trophy passes the shared tap guards, bounces, copies the grade into the modal and
 * opens it. Opening schedules the confetti sound by its registered name; when that fires it also
 * starts the looping routine, which runs until the modal closes. The first-level flag on
 * GameManager is raised on opening and lowered on closing, and the tap guards refuse while it is
 * up.
 */
#include "village_features/ModalTrophy.h"

#include "buildings/List_BuildingPrefabs.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "engine/services/Localization.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/SpecialBldTapPoints.h"

namespace {

struct Grade {
    const char* grade;
    const char* sprite;
    const char* bldDesc;
    const char* title;
    const char* missionDesc;
};

constexpr Grade kGrades[] = {
    {"C", "Render_Reward_C", "Village/Desc_SpecialBuildingLv1", "Village/Title_SpecialBldMission",
     "Village/Desc_SpecialBldMissionLv1"},
    {"B", "Render_Reward_B", "Village/Desc_SpecialBuildingLv2", "Village/Title_SpecialBldMission",
     "Village/Desc_SpecialBldMissionLv2"},
    {"A", "Render_Reward_A", "Village/Desc_SpecialBuildingLv3", "Village/Title_SpecialBldMissionComplete",
     "Village/Desc_SpecialBldMissionLv3"},
};

}  // namespace

ModalTrophy::ModalTrophy() {
    // Invoke and CancelInvoke below use this same name, so the strings must stay identical.
    RegisterInvokable("PlayConfettiSound", [this] { PlayConfettiSound(); });
}

void ModalTrophy::ActiveTrophyModal() {
    if (auto* village = System_VilleU1::instance.get())
        if (auto* popups = ville::Popups(*village)) popups->DeactiveAllModal();
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = true;
    ville::Show(screenBlack, true);
    ville::Show(modal_trophyInfo, true);
    ville::PlaySound(kSoundOpen);
    Invoke("PlayConfettiSound", kConfettiDelay);
    const Grade* row = nullptr;
    // The comparison is by text, so a grade other than C, B or A finds no row; the modal then
    // stays open with the picture and texts it already had.
    for (const Grade& g : kGrades)
        if (trophyGrade == g.grade) row = &g;
    if (!row) {
        ville::Haptic();
        return;
    }
    if (auto* image = trophyImage.get()) {
        const std::string atlas = List_BuildingPrefabs::instance.get() ? List_BuildingPrefabs::instance->atlas_BldRender
                                                                 : std::string("atlas_BldRender");
        image->sprite = ville::AtlasSprite(atlas, row->sprite);
    }
    if (auto* desc = txt_bldDesc.get()) desc->SetTerm(row->bldDesc);
    if (auto* title = txt_missionTitle.get()) {
        auto* loc = engine::Localization::Current();
        title->SetText(loc ? loc->Translate(row->title) : std::string(row->title));
    }
    if (auto* desc = txt_missionDesc.get()) desc->SetTerm(row->missionDesc);
    ville::Haptic();
}

void ModalTrophy::DeactiveTrophyModal() {
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    // A close before the confetti starts cancels it, so no loop runs under a closed modal.
    CancelInvoke("PlayConfettiSound");
    StopFestivalSound();
    ville::Show(modal_trophyInfo, false);
    ville::Show(screenBlack, false);
    ville::Haptic();
}

void ModalTrophy::PlayConfettiSound() {
    ville::PlaySound(kSoundConfetti);
    // The previous loop is stopped first because the handle is about to be overwritten, and a loop
    // still running would then have no handle here to stop it with.
    StopFestivalSound();
    confettiSoundLoop = StartCoroutine(Sound_ConfettiLoop());
}

engine::Routine ModalTrophy::Sound_ConfettiLoop() {
    for (;;) {
        ville::PlaySound(kSoundConfettiLoop);
        co_await engine::WaitForSeconds{kLoopPeriod};
    }
}

void ModalTrophy::StopFestivalSound() {
    if (!confettiSoundLoop.Done()) confettiSoundLoop.Stop();
}

void TrophyBuilding::OpenTrophy() {
    if (!tap_points::PassGuards(false)) return;
    engine::Ref<TrophyBuilding> self(this);
    // The bounce outlasts this call, so the callback holds a Ref and does nothing once the trophy
    // is gone.
    tap_points::Bounce(*this, 1.15f, [self] {
        if (auto* t = self.get()) t->ActiveTrophyModal();
    });
}

void TrophyBuilding::ActiveTrophyModal() {
    auto* modal = modal_trophyInfo ? modal_trophyInfo->GetComponent<ModalTrophy>() : nullptr;
    if (!modal) return;
    // The grade goes in first because the modal picks its row while opening.
    modal->trophyGrade = trophyGrade;
    modal->ActiveTrophyModal();
}
