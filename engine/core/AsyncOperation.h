#pragma once
#include <functional>
#include <string>

namespace engine {

// A scene load in progress. progress() climbs over a few frames to 0.9 and waits there while
// allowSceneActivation is false; the scene is then built at the end of a frame, progress() reads
// 1 and onCompleted runs. Loads activate in the order they were asked for.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }

    bool allowSceneActivation = true;
    // Runs once, on the main thread, right after the scene was activated. A load never completes
    // inside the call that started it, so setting this right after is in time.
    std::function<void(AsyncOperation&)> onCompleted;

private:
    friend class Engine;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace engine
