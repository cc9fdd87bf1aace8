/*
 * Moves control between coroutine frames and records what a suspended routine waits for. Awaiting
 * a routine pushes its frame on the task's stack and starts it; when it ends, its frame is popped
 * and the awaiting one continues. The wait types store their condition in the task and suspend it,
 * and RoutineTask::Resume later continues the innermost frame.
 */
#include "engine/core/Routine.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/RoutineTask.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // Only a routine that was never started still owns its frame.
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Task and parent are copied out because h.destroy() frees the promise that holds them.
    promise_type& p = h.promise();
    RoutineTask* task = p.task;
    Handle parent = p.parent;
    if (parent) {
        // A nested routine ended: hand its fault to the awaiting one and drop its frame here,
        // while it sits at its final point.
        parent.promise().childError = p.error;
        // Popping makes the parent the last frame, which is the one Resume continues next time.
        if (task && !task->frames_.empty() && task->frames_.back() == h) task->frames_.pop_back();
        h.destroy();
        return parent;
    }
    // The outermost frame stays on the stack, so Resume can still read its error before destroying
    // it.
    if (task) task->finished_ = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
    // Left null when the child is empty, since await_ready then skips this call; await_resume
    // tests for that.
    parent = awaiting;
    RoutineTask* task = awaiting.promise().task;
    child.promise().task = task;
    child.promise().parent = awaiting;
    if (task) task->frames_.push_back(child);
    return child;
}

void Routine::NestedAwaiter::await_resume() {
    if (!parent) return;
    // Taking the error out of the promise clears it, and it surfaces at the parent's co_await.
    if (auto err = std::exchange(parent.promise().childError, nullptr)) std::rethrow_exception(err);
}

bool RoutineHandle::Done() const {
    auto t = task_.lock();
    // An expired task counts as done, so a default-made handle reads true.
    return !t || t->Finished();
}

void RoutineHandle::Stop() const {
    if (auto t = task_.lock()) t->Stop();
}

static RoutineTask& TaskOf(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task) throw std::logic_error("a routine awaited outside a started routine");
    return *task;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    // An absolute time: waiting 2 seconds from 12.5 gives 14.5.
    t.deadline_ = t.engine_->timeExact() + seconds;
    t.Suspend(RoutineWait::Seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.deadline_ = t.engine_->unscaledTimeExact() + seconds;
    t.Suspend(RoutineWait::SecondsRealtime);
}

void NextFrame::await_suspend(Routine::Handle h) const { TaskOf(h).Suspend(RoutineWait::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const { TaskOf(h).Suspend(RoutineWait::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    // The task holds its own copy, cleared on resuming or when the frames are destroyed.
    t.until_ = condition;
    t.Suspend(RoutineWait::Until);
}

}  // namespace engine
