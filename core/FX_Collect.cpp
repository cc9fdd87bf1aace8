/*
 * Runs one effect in two phases. SpawnObject tweens addYpos, and LateUpdate adds that rise to the
 * projected basePos while isMoveAble is set. When the tween completes, MoveToTarget clears the
 * flag and plays the flight. DespawnObject restarts the target's animation and gives the object
 * back.
 */
#include "core/FX_Collect.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/fx/RectAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectLayout.h"

engine::RectAnimation* FX_Collect::Flight() const { return GetComponent<engine::RectAnimation>(); }

void FX_Collect::SpawnObject() {
    if (auto* base = baseObject.get()) basePos = base->WorldPosition();
    isMoveAble = true;
    SetEnabled(false);
    SetEnabled(true);
    if (auto* flight = Flight()) {
        flight->kind = engine::RectAnimation::Kind::Move;
        flight->endTarget = targetUI;
        // The flight is only prepared here; MoveToTarget plays it after the rise.
        flight->autoPlay = false;
        flight->KillAndRebuild();
    }
    addYpos = _posRise;
    engine::Ref<FX_Collect> self(this);
    auto& tweens = engine::TweenManager::Instance();
    // A rise left from an earlier use would write the same field as the new one.
    tweens.KillTarget(&addYpos);
    tweens.To([self] { return self ? self->addYpos : 0.0f; },
              [self](float v) {
                  if (auto* s = self.get()) s->addYpos = v;
              },
              kRiseEnd, kRiseSeconds)
        ->SetEase(engine::Ease::OutQuad)
        .SetTarget(&addYpos)
        .SetLink([self] { return self.alive(); })
        .OnComplete([self] {
            if (auto* s = self.get()) s->MoveToTarget();
        });
}

void FX_Collect::MoveToTarget() {
    isMoveAble = false;
    if (auto* flight = Flight()) flight->Play();
}

void FX_Collect::DespawnObject() {
    if (auto* target = targetUI.get()) {
        target->transform.sizeDelta = {kTargetSize, kTargetSize};
        if (auto* pop = target->GetComponent<engine::RectAnimation>()) pop->Restart();
    }
    if (auto* flight = Flight()) flight->KillAndRebuild();
    // Only a pool that owns this object may take it back.
    if (auto* p = pool.get(); p && p->Owns(&gameObject()))
        p->Despawn(&gameObject());
    else
        gameObject().SetActive(false);
}

void FX_Collect::LateUpdate() {
    // During the flight this must not write the position, or it would override the animation.
    if (!isMoveAble) return;
    auto* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(basePos);
    engine::SetScreenPosition(gameObject(), {screen.x, screen.y});
    gameObject().transform.anchoredPosition.y += addYpos;
}
