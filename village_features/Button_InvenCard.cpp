/*
 * Answers a tap on an inventory cell's button. The down sound plays and the cell opens its panel
 * first; the press animation then starts and ends with the click sound. Start has to run before
 * the first tap, because it records the resting position and creates both sounds.
 */
#include "village_features/Button_InvenCard.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "village_features/Item_Inven.h"

void Button_InvenCard::Start() {
    pos = gameObject().transform.anchoredPosition;
    auto make = [this](const char* clip) {
        auto* source = gameObject().AddComponent<engine::AudioSource>(clip, false);
        source->SetLoop(false);
        source->SetPlayOnAwake(false);
        return engine::Ref<engine::AudioSource>(source);
    };
    audio_btnDown = make("sfx_btnDown");
    audio_btnClick = make("sfx_btnClick");
}

void Button_InvenCard::Button_Action() {
    if (auto* down = audio_btnDown.get()) down->Play();
    if (auto* holder = obj_invenItem.get())
        if (auto* item = holder->GetComponent<Item_Inven>()) item->OpenBldInfoModal();

    // Up from 10 units below, then a small pop; the click sounds when it settles.
    auto* button = &gameObject();
    // It comes back to the place recorded at start, so a tap during the press can't sink it.
    const float restY = pos.y;
    button->transform.anchoredPosition.y = pos.y - 10;
    // The sequence finishes after this method has returned, so its callback goes through a
    // reference and checks it before use.
    engine::Ref<Button_InvenCard> self(this);
    // The steps follow one another: 0.1 s up, 0.05 s growing to 1.1, 0.05 s back to 1. With pos.y
    // at 40 the button jumps to 30 and climbs back to 40.
    auto seq = engine::TweenManager::Instance().NewSequence();
    seq->Append(engine::DOAnchorPosY(button, restY, 0.1f)->SetSnapping(true).SetEase(engine::Ease::Linear).shared_from_this());
    seq->Append(engine::DOScale(button, engine::Vec3{1.1f, 1.1f, 1}, 0.05f)->SetEase(engine::Ease::Linear).shared_from_this());
    seq->Append(engine::DOScale(button, engine::Vec3{1, 1, 1}, 0.05f)->SetEase(engine::Ease::Linear).shared_from_this());
    seq->SetEase(engine::Ease::OutQuad);
    seq->OnComplete([self] {
        if (auto* me = self.get()) me->PlayClickSound();
    });
}

void Button_InvenCard::PlayClickSound() {
    if (auto* click = audio_btnClick.get()) click->Play();
}
