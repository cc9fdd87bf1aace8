/*
 * Turns engine callbacks into text so that tests can check their order. The overrides pass a name
 * to Note, which appends "label:name" to the log. Recorders given the same vector write into one
 * sequence, which shows the order across objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace enginetest {

// Writes every callback it receives, prefixed by its label, to a shared log.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }

    bool recordUpdates = true;

private:
    void Note(const char* what) {
        const std::string w = what;
        // Silences just the two per-frame callbacks, so a test can step many frames and still
        // compare a short log.
        if (!recordUpdates && (w == "Update" || w == "LateUpdate")) return;
        log_.push_back(label_ + ":" + w);
    }
    // Held by reference, so the vector must outlive the component, whose OnDestroy still writes to
    // it.
    std::vector<std::string>& log_;
    std::string label_;
};

}  // namespace enginetest
