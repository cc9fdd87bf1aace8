#pragma once
// Resumable routines: C++20 coroutines stepped by the engine's frames.
//   engine::Routine Fade() {
//       co_await engine::WaitForSeconds{1.0f};      // scene time
//       co_await engine::WaitForSecondsRealtime{1};  // unscaled time
//       co_await engine::NextFrame{};
//       co_await engine::EndOfFrame{};
//       co_await engine::WaitUntil{[&] { return ready; }};
//       co_await Other();                            // runs a nested routine to its end
//   }
//   RoutineHandle h = StartCoroutine(Fade());
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Engine;
class RoutineTask;

// The coroutine type. A Routine does nothing until it is started (or awaited by a running
// routine); it owns its frame until then.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        RoutineTask* task = nullptr;  // the started run this frame belongs to
        Handle parent;                // the routine awaiting this one, if nested
        std::exception_ptr error;     // thrown out of this frame
        std::exception_ptr childError;  // thrown out of the nested routine this one awaited
    };

    // Awaiting another routine runs it to its end; its exception comes out of the co_await.
    struct NestedAwaiter {
        Handle child;
        Handle parent;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{Release(), {}}; }
    NestedAwaiter operator co_await() & noexcept { return NestedAwaiter{Release(), {}}; }

private:
    friend class Engine;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() noexcept {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    Handle handle_;
};

// A weak reference to a started routine, for stopping it and asking whether it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
    // True once the routine ran to its end, was stopped, or never started.
    bool Done() const;
    void Stop() const;
    bool operator==(const RoutineHandle& o) const { return task_.lock() == o.task_.lock(); }

private:
    friend class Engine;
    std::weak_ptr<RoutineTask> task_;
};

// Resumes after the given seconds of scaled scene time, never in the frame it started waiting.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Same, on unscaled time (not slowed by the time scale).
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, before the updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes after the late updates and interface pass of the current frame.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first later frame whose update phase finds the condition true.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
