#pragma once
#include "engine/core/Component.h"

// A button's way to another scene: every change goes through the loading scene.
class SceneMover : public engine::Component {
public:
    static constexpr const char* kLoadingScene = "Loading";

    int _tempSceneNum = 0;  // the scene SceneMoveByRef opens, set in the scene

    void SceneMove(int num);
    void SceneMoveByRef();

    // The shared way to change scene: remember the target, then open the loading scene.
    static void MoveThroughLoading(int sceneNum);
};
