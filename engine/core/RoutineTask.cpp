#include "engine/core/RoutineTask.h"

#include "engine/core/Engine.h"

namespace engine {

RoutineTask::RoutineTask(Engine* engine, Component* owner, Routine::Handle root, std::string name)
    : engine_(engine), owner_(owner), name_(std::move(name)) {
    root.promise().task = this;
    frames_.push_back(root);
}

RoutineTask::~RoutineTask() { DestroyFrames(); }

void RoutineTask::DestroyFrames() {
    // Innermost first, as their locals were made.
    while (!frames_.empty()) {
        Routine::Handle h = frames_.back();
        frames_.pop_back();
        h.destroy();
    }
    until_ = nullptr;
    wait_ = RoutineWait::None;
}

void RoutineTask::Stop() {
    if (finished_) return;
    finished_ = true;
    if (!running_) DestroyFrames();
}

void RoutineTask::Suspend(RoutineWait wait) {
    wait_ = wait;
    waitFrame_ = engine_->frameCount();
    waitEndEpoch_ = engine_->endOfFrameEpoch();
}

void RoutineTask::Resume() {
    if (finished_ || frames_.empty()) return;
    wait_ = RoutineWait::None;
    until_ = nullptr;
    running_ = true;
    frames_.back().resume();
    running_ = false;
    // Only the outermost frame is left when the run ended; its fault goes to the caller.
    std::exception_ptr err;
    if (!frames_.empty() && frames_.front().done()) err = frames_.front().promise().error;
    if (finished_) DestroyFrames();
    if (err) std::rethrow_exception(err);
}

}  // namespace engine
