#include "buildings/Tile_Control.h"

#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "village/System_VilleU1.h"

int Tile_Control::TutorialTile(int stepTutorial) {
    if (stepTutorial <= 5) return 6;
    if (stepTutorial <= 9) return 5;
    if (stepTutorial <= 16) return 1;
    if (stepTutorial <= 21) return 7;
    if (stepTutorial <= 31) return 6;
    return 0;
}

void Tile_Control::TileAction() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->visitMode) return;

    // A tap on another tile closes what the last one opened, so the selection moves.
    auto* village = System_VilleU1::instance.get();
    if (village) {
        if (auto* holder = village->obj_popupManager.get())
            if (auto* popups = holder->GetComponent<PopupManager>()) popups->DeactiveAllModal();
        village->DeactiveInvenPanel();
    }

    if (gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    if (gm->_depth1) return;

    const int guided = TutorialTile(gm->stepTutorial);
    if (guided != 0 && guided != tile_Postion_Num) return;

    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(0);
    switchOn = true;

    // The bounce; the panel the tap opens follows it.
    switchOn = false;
    auto* tile = &gameObject();
    auto seq = engine::TweenManager::Instance().NewSequence();
    seq->Append(engine::DOScale(tile, 1.15f, 0.08f)->SetEase(engine::Ease::OutQuad).shared_from_this());
    seq->Append(engine::DOScale(tile, 1.0f, 0.08f)->SetEase(engine::Ease::OutQuad).shared_from_this());
}
