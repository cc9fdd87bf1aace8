#pragma once
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// What a suspended routine waits for.
enum class RoutineWait { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until };

// One started routine with the nested frames it is running. Owned by the engine and reached by
// RoutineHandle. Its frames are destroyed as soon as the run ends or is stopped, so a stopped
// routine is never resumed.
class RoutineTask {
public:
    RoutineTask(Engine* engine, Component* owner, Routine::Handle root, std::string name);
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;
    ~RoutineTask();

    // Ran to its end, threw, or was stopped.
    bool Finished() const { return finished_; }
    Component* owner() const { return owner_; }
    const std::string& name() const { return name_; }
    RoutineWait wait() const { return wait_; }

    // Stops the run: no further resumption. A routine that stops itself keeps running until its
    // next await, where its frames go.
    void Stop();

private:
    friend class Engine;
    friend class Routine;
    friend struct WaitForSeconds;
    friend struct WaitForSecondsRealtime;
    friend struct NextFrame;
    friend struct EndOfFrame;
    friend struct WaitUntil;

    void Suspend(RoutineWait wait);
    void DestroyFrames();
    // Resumes the innermost frame; rethrows what escaped the outermost one.
    void Resume();

    Engine* engine_ = nullptr;
    Component* owner_ = nullptr;
    std::string name_;                     // set when started by registered name
    std::vector<Routine::Handle> frames_;  // outermost first; the last one is resumed
    RoutineWait wait_ = RoutineWait::None;
    double deadline_ = 0;
    long long waitFrame_ = 0;              // frame count when it suspended
    unsigned long long waitEndEpoch_ = 0;  // end-of-frame pass count when it suspended
    std::function<bool()> until_;
    bool running_ = false;
    bool finished_ = false;
};

}  // namespace engine
