/*
 * Loops by chaining: each finished sequence puts the banner back and calls Flash, which builds the
 * next one.
 */
#include "core/Ani_FlashBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

void Ani_FlashBanner::Start() {
    // Read once, before the first sweep moves the banner; every later round starts from this
    // point.
    originPos = gameObject().transform.anchoredPosition;
    Flash();
}

void Ani_FlashBanner::OnEnable() { engine::TweenManager::Instance().Restart(kId); }
void Ani_FlashBanner::OnDisable() { engine::TweenManager::Instance().Pause(kId); }

void Ani_FlashBanner::Flash() {
    auto& tweens = engine::TweenManager::Instance();
    engine::Ref<Ani_FlashBanner> self(this);
    auto move = engine::DOAnchorPosX(&gameObject(), originPos.x + kDistance, durationTime);
    move->SetEase(engine::Ease::InOutQuad).SetSnapping(true);
    aniSeq = tweens.NewSequence();
    aniSeq->Append(move).AppendInterval(intervalTime);
    // The link and the check inside the callback keep a destroyed banner from being moved or
    // started again.
    aniSeq->SetId(kId).SetTarget(this).SetLink([self] { return self.alive(); }).OnComplete([self] {
        if (auto* s = self.get()) {
            s->gameObject().transform.anchoredPosition = s->originPos;
            s->Flash();
        }
    });
}
