/*
 * Sends a scene change through the loading scene, handing the target over in UX_System; SceneMove
 * adds a haptic, while direct callers of MoveThroughLoading get none.
 */
#include "core/SceneMover.h"

#include "core/GameManager.h"
#include "core/UX_System.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

void SceneMover::SceneMove(int num) {
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
    MoveThroughLoading(num);
}

void SceneMover::SceneMoveByRef() { SceneMove(_tempSceneNum); }

void SceneMover::MoveThroughLoading(int sceneNum) {
    auto* ux = UX_System::instance.get();
    if (!ux) {
        // Without the kept managers the loading scene would not know where to go.
        engine::Log::Error("scene change to {} without UX_System; staying", sceneNum);
        return;
    }
    // Stored before the load starts, because the loading scene takes its destination from here.
    ux->sceneNum = sceneNum;
    engine::Engine::Require("SceneMover::MoveThroughLoading").LoadScene(kLoadingScene);
}
