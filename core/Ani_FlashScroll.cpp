/*
 * Sweeps its object sideways in a chain of sequences, each built when the one before completes.
 * Only the first waits for delayTime, and enabling resumes the tweens under the shared id instead
 * of restarting them.
 */
#include "core/Ani_FlashScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

void Ani_FlashScroll::Start() {
    originPos = gameObject().transform.anchoredPosition;
    // Works on a copy, so clearing the delay after the first round leaves the configured delayTime
    // as it was.
    _delayTime = delayTime;
    Flash();
}

void Ani_FlashScroll::OnEnable() { engine::TweenManager::Instance().Play(kId); }
void Ani_FlashScroll::OnDisable() { engine::TweenManager::Instance().Pause(kId); }

void Ani_FlashScroll::Flash() {
    auto& tweens = engine::TweenManager::Instance();
    engine::Ref<Ani_FlashScroll> self(this);
    auto move = engine::DOAnchorPosX(&gameObject(), originPos.x + kDistance, durationTime);
    move->SetEase(engine::Ease::InOutQuad).SetSnapping(true);
    aniSeq = tweens.NewSequence();
    if (_delayTime > 0) aniSeq->AppendInterval(_delayTime);
    aniSeq->Append(move).AppendInterval(intervalTime);
    aniSeq->SetId(kId).SetTarget(this).SetLink([self] { return self.alive(); }).OnComplete([self] {
        if (auto* s = self.get()) {
            s->gameObject().transform.anchoredPosition = s->originPos;
            // Cleared before Flash reads it, so later rounds are spaced by intervalTime alone.
            s->_delayTime = 0;
            s->Flash();
        }
    });
}
