#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// What the cloud save and restore touch of the settings screen: its confirmation and conflict
// modals, its dimming screen, whether its canvas is up, its own alert banner and its closer. The
// settings screen fills this in when it is built; an empty link is a screen that is not there, so
// the answers then end silently.
struct ConfigScreenLink {
    engine::Ref<engine::GameObject> modal_saveConfirm;
    engine::Ref<engine::GameObject> modal_loadConfirm;
    engine::Ref<engine::GameObject> modal_dataConflict;
    engine::Ref<engine::GameObject> screen_black;
    std::function<bool()> canvasEnabled;            // the settings canvas is enabled
    std::function<void(int)> activeModalAlert;      // the settings banner by number
    std::function<void()> closeConfig;              // closes the settings screen

    bool CanvasUp() const { return canvasEnabled && canvasEnabled(); }
    static bool Shown(const engine::Ref<engine::GameObject>& modal) {
        auto* go = modal.get();
        return go && go->activeSelf();
    }
    static void Hide(const engine::Ref<engine::GameObject>& modal) {
        if (auto* go = modal.get()) go->SetActive(false);
    }
};
