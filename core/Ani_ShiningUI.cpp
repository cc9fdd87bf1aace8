/*
 * Waits time_interval once, then builds up to three endless sequences, one for the pulse and two
 * for the highlight. Loop gives each its id, target, link and leading time_delay; ShiningAnimation
 * appends the tweens and a closing interval that evens out the lengths.
 */
#include "core/Ani_ShiningUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

Ani_ShiningUI::Ani_ShiningUI() {
    RegisterInvokable("ShiningAnimation", [this] { ShiningAnimation(); });
}

void Ani_ShiningUI::Start() { Invoke("ShiningAnimation", time_interval); }

std::shared_ptr<engine::Sequence> Ani_ShiningUI::Loop(const char* id) {
    // The link keeps a Ref and not the raw pointer, so it can still be asked whether the component
    // is alive after it is gone.
    engine::Ref<Ani_ShiningUI> self(this);
    auto seq = engine::TweenManager::Instance().NewSequence();
    seq->SetId(id).SetTarget(this).SetLink([self] { return self.alive(); }).SetLoops(-1, engine::LoopType::Restart);
    seq->AppendInterval(time_delay);
    return seq;
}

void Ani_ShiningUI::ShiningAnimation() {
    const auto out = engine::Ease::OutQuad;
    if (auto* target = img_targetObject.get()) {
        auto seq = Loop("Ani_Shining1");
        seq->Append(engine::DOScale(&target->gameObject(), 1.12f, 0.25f)->SetEase(out).shared_from_this());
        seq->Append(engine::DOScale(&target->gameObject(), 1.0f, 0.15f)->SetEase(out).shared_from_this());
        // With time_interval 15 and time_delay 0 the pulse lasts 0.25 + 0.15 + 17.6 = 18 s;
        // subtracting time_delay cancels the wait Loop put in front.
        seq->AppendInterval(time_interval + 2.6f - time_delay);
    }
    if (auto* shine = img_shining.get()) {
        auto move = Loop("Ani_Shining2");
        move->Append(engine::DOAnchorPosX(&shine->gameObject(), kShineX, 1.2f)->SetEase(out).shared_from_this());
        move->AppendInterval(time_interval + 1.8f - time_delay);
        auto fade = Loop("Ani_Shining3");
        fade->Append(engine::DOFade(shine, 1, 0.2f)->SetEase(out).shared_from_this());
        fade->AppendInterval(0.3f);
        fade->Append(engine::DOFade(shine, 0, 0.5f)->SetEase(out).shared_from_this());
        fade->AppendInterval(time_interval + 2 - time_delay);
    }
}
