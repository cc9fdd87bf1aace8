/*
 * Hands the animator a random start between 0 and 1; without an Animator on the object nothing
 * happens.
 */
#include "core/Ani_RandomStart.h"

#include "engine/base/Random.h"
#include "engine/fx/Animator.h"

void Ani_RandomStart::Start() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->Play(name_animation, 0, engine::Random::Shared().Range(0.0f, 1.0f));
}
