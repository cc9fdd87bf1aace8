/*
 * Opens and closes the entry modal of a village on the world map. A tap passes the tap guard, the
 * check for an open modal and the island level check before anything is shown; then villeMatcher
 * copies the village's values out of GameManager, and the texts and the scene mover are filled
 * from those copies. The _depth1 flag in GameManager is shared state: opening sets it and closing
 * clears it.
 */
#include "village_features/VilleEntrance.h"

#include "core/GameManager.h"
#include "core/SceneMover.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "village/VilleCommon.h"
#include "village_features/SpecialBldTapPoints.h"
#include "worldmap/System_World.h"

void VilleEntrance::Start() {
    ville::Show(screen_Black, false);
    ville::Show(modal_VilleEnter, false);
}

// Returning true stops the entry, even when the info modal could not be found. With unlockLevel
// 10, level 9 is held back and level 10 passes.
bool VilleEntrance::CheckUnlockLevel() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->totalLevel >= unlockLevel) return false;
    if (auto* info = modal_unlockInfo ? modal_unlockInfo->GetComponent<Modal_UnlockInfo>() : nullptr) {
        info->unlockLevel = unlockLevel;
        info->ActiveUnlockInfoModal();
    }
    return true;
}

void VilleEntrance::villeMatcher() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const auto take = [&](int level, const NoneOrText& name, int score, int visitors, int scene) {
        villeLv = level;
        villeName = name.value_or("");
        villeScore = score;
        villeVisitor = visitors;
        sceneNum = scene;
    };
    if (villeCode == "V001")
        take(gm->currentLevel_VilleU1, gm->villeName_VilleU1, gm->totalScore_VilleU1, gm->visitor_VilleU1, 3);
    else if (villeCode == "V002")
        take(gm->currentLevel_VilleU2, gm->villeName_VilleU2, gm->totalScore_VilleU2, gm->visitor_VilleU2, 4);
    else if (villeCode == "V003")
        take(gm->currentLevel_VilleU3, gm->villeName_VilleU3, gm->totalScore_VilleU3, gm->visitor_VilleU3, 5);
    // Workers belong to the whole island, so they are set outside the code match. With an unknown
    // code the other values keep what they held before.
    villeWorker = gm->totalWorker;
}

void VilleEntrance::ActiveVilleEntryModal() {
    if (!ville::PassTapGuard()) return;
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_depth1) return;
    // Has to come before _depth1 is set, because a refused entry returns without clearing it.
    if (CheckUnlockLevel()) return;
    gm->_depth1 = true;
    ville::Show(screen_Black, true);
    ville::Show(modal_VilleEnter, true);
    if (auto* modal = modal_VilleEnter.get()) {
        auto& tweens = engine::TweenManager::Instance();
        tweens.KillTarget(modal);
        const float rest = modal->transform.anchoredPosition.y;
        const int screenHeight = engine::Engine::Current() ? engine::Engine::Current()->screenHeight() : 1920;
        // Integer halves: on a screen 1920 high the slide starts at 960 - 180 = 780 and ends at
        // the resting height read above.
        modal->transform.anchoredPosition.y = static_cast<float>(screenHeight / 2) - kSlideFromBelowMiddle;
        if (auto t = engine::DOAnchorPosY(modal, rest, kSlideSeconds)) t->SetSnapping(true);
    }
    ville::Haptic();
    // Must run before the texts and the scene number below, which read the fields it fills.
    villeMatcher();
    ville::SetText(txt_VilleLv, std::to_string(villeLv));
    ville::SetText(txt_VilleName, villeName);
    ville::SetText(txt_VilleScore, System_World::TextComma(villeScore));
    ville::SetText(txt_VilleWorker, System_World::TextBigCommaLarge(villeWorker));
    ville::SetText(txt_VilleVisitor, System_World::TextBigCommaLarge(villeVisitor));
    if (auto* mover = scene_MoverRefferer ? scene_MoverRefferer->GetComponent<SceneMover>() : nullptr)
        mover->_tempSceneNum = sceneNum;
    // Counts the score up from 0 over the text written above; any earlier count on it is stopped
    // first so that two do not write at once.
    if (auto* score = txt_VilleScore.get()) {
        engine::TweenManager::Instance().KillTarget(score);
        engine::DOCounter(score, 0, villeScore, kCountSeconds);
    }
}

void VilleEntrance::DeactiveVilleEntryModal() {
    if (!ville::PassTapGuard()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    ville::Show(screen_Black, false);
    ville::Show(modal_VilleEnter, false);
    ville::Haptic();
}
