/*
 * Copies ttt into the animator's DanceBool; other values leave the last state standing.
 */
#include "core/AniTest.h"

#include "engine/fx/Animator.h"

void AniTest::Start() { animator = GetComponent<engine::Animator>(); }

void AniTest::Update() {
    auto* a = animator.get();
    if (!a) return;
    if (ttt == 1) a->SetBool("DanceBool", true);
    else if (ttt == 2) a->SetBool("DanceBool", false);
}
