/*
 * Checks when coroutines started on a component resume, and when they are stopped and freed.
 * Runner holds the sample routines, which write to its log, often with the frame number, and count
 * their live frames in alive. The tests start routines, step the engine by fixed times and compare
 * the log, the counter and the handles. Runner's LateUpdate logs too, which places a resume before
 * or after that phase.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

struct Runner : Component {
    std::vector<std::string> log;
    bool ready = false;
    int alive = 0;  // locals of running routines

    // Lives in a coroutine's frame. Its destructor runs when the routine ends and also when a
    // suspended frame is destroyed, so alive shows whether stopping a routine really frees it.
    struct Guard {
        int& n;
        explicit Guard(int& n_) : n(n_) { ++n; }
        ~Guard() { --n; }
    };

    Routine WaitOneSecond() {
        log.push_back("begin");
        co_await WaitForSeconds{1.0f};
        log.push_back("after 1s @" + std::to_string(Engine::Current()->frameCount()));
    }
    Routine Forever() {
        Guard g(alive);
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine Inner() {
        Guard g(alive);
        log.push_back("inner begin");
        co_await NextFrame{};
        log.push_back("inner end");
    }
    Routine Outer() {
        // Outer stays suspended until Inner has finished, then goes on within the same frame,
        // without waiting for another one.
        co_await Inner();
        log.push_back("outer resumed @" + std::to_string(Engine::Current()->frameCount()));
        co_await WaitUntil{[this] { return ready; }};
        log.push_back("ready @" + std::to_string(Engine::Current()->frameCount()));
    }
    Routine Thrower() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    Routine CatchesNested() {
        try {
            // What the awaited routine throws is thrown again here, so an ordinary try block in
            // the awaiting routine can catch it.
            co_await Thrower();
        } catch (const std::runtime_error& e) {
            log.push_back(std::string("caught ") + e.what());
        }
    }
    Routine EndOfFrameTwice() {
        co_await EndOfFrame{};
        log.push_back("eof @" + std::to_string(Engine::Current()->frameCount()));
        co_await EndOfFrame{};
        log.push_back("eof @" + std::to_string(Engine::Current()->frameCount()));
    }
    void LateUpdate() override { log.push_back("late @" + std::to_string(Engine::Current()->frameCount())); }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Creating the object needs a current engine. Members are initialised in the order they are
    // declared, so engine has to stay above this one.
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFrameWhereOneSecondHasPassed) {
    RoutineHandle h = runner->StartCoroutine(runner->WaitOneSecond());
    EXPECT_EQ(runner->log, std::vector<std::string>{"begin"}) << "runs at once up to its first await";
    // The frame where the accumulated scene time first reaches 1 s.
    double t = 0;
    // Counts the frames with the same kind of summing instead of taking 30 for granted. As a
    // float, 1/30 is slightly too large, so 30 steps come to just over 1 and no 31st is needed.
    int expected = 0;
    while (t < 1.0) {
        t += static_cast<double>(kFrame);
        ++expected;
    }
    EXPECT_EQ(expected, 30);
    // Ten steps more than needed, so a late resume would also be logged, but with a frame number
    // that the search does not accept.
    for (int i = 0; i < 40; ++i) engine.Step(kFrame);
    EXPECT_NE(std::find(runner->log.begin(), runner->log.end(), "after 1s @" + std::to_string(expected)),
              runner->log.end());
    EXPECT_TRUE(h.Done());
}

TEST_F(RoutineTest, ScaledAndRealtimeWaitsFollowTheirClocks) {
    struct Both : Component {
        int scaledFrame = 0, realFrame = 0;
        Routine Scaled() { co_await WaitForSeconds{0.5f}; scaledFrame = static_cast<int>(Time::frameCount()); }
        Routine Real() { co_await WaitForSecondsRealtime{0.5f}; realFrame = static_cast<int>(Time::frameCount()); }
    };
    auto* b = GameObject::Create("b")->AddComponent<Both>();
    b->StartCoroutine(b->Scaled());
    b->StartCoroutine(b->Real());
    // At half speed a step of 0.1 s adds only 0.05 s of scaled time. The realtime wait of 0.5 s
    // ends in frame 5, the scaled one in frame 10.
    engine.SetTimeScale(0.5f);
    for (int i = 0; i < 12; ++i) engine.Step(0.1f);
    EXPECT_EQ(b->realFrame, 5);
    EXPECT_EQ(b->scaledFrame, 10);
}

TEST_F(RoutineTest, StopsWhenObjectIsDeactivatedOrDestroyedAndFramesAreFreed) {
    runner->StartCoroutine(runner->Forever());
    EXPECT_EQ(runner->alive, 1);
    engine.Step(kFrame);
    runner->gameObject().SetActive(false);
    EXPECT_EQ(runner->alive, 0) << "frame destroyed at once";
    runner->gameObject().SetActive(true);
    engine.Step(kFrame);
    // One tick came from the start and one from the first step. Switching the object on again does
    // not revive the routine, so the last step adds none.
    EXPECT_EQ(std::count(runner->log.begin(), runner->log.end(), "tick"), 2);

    runner->log.clear();
    runner->StartCoroutine(runner->Outer());  // nested frames too
    // Only Inner holds a Guard, so 1 means that Outer is suspended inside it. Stopping Outer must
    // free the inner frame as well.
    EXPECT_EQ(runner->alive, 1);
    GameObject::Destroy(&runner->gameObject());
    EXPECT_EQ(runner->alive, 0);
    EXPECT_EQ(runner->log, std::vector<std::string>{"inner begin"});
    // Destroy stops the routines at once, but the component itself is gone only after the step.
    // From then on runner dangles, and the Ref is what can still be asked.
    Ref<Runner> ref = runner;
    engine.Step(kFrame);  // nothing may resume into the freed component
    EXPECT_FALSE(ref);
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    // A name stands for a factory, so starting "Forever" twice gives two separate routines.
    runner->RegisterRoutine("Forever", [this] { return runner->Forever(); });
    RoutineHandle a = runner->StartCoroutine(runner->Forever());
    RoutineHandle b = runner->StartCoroutine("Forever");
    RoutineHandle c = runner->StartCoroutine("Forever");
    EXPECT_EQ(runner->alive, 3);
    runner->StopCoroutine(a);
    EXPECT_TRUE(a.Done());
    EXPECT_FALSE(b.Done());
    // Stopping by name ends all routines started under it, here b and c, where a handle ended just
    // its own.
    runner->StopCoroutine("Forever");
    EXPECT_TRUE(b.Done() && c.Done());
    EXPECT_EQ(runner->alive, 0);
    runner->StartCoroutine(runner->Forever());
    runner->StopAllCoroutines();
    EXPECT_EQ(runner->alive, 0);
    EXPECT_THROW(runner->StartCoroutine("Missing"), std::logic_error);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndThenConditionIsCheckedEachFrame) {
    runner->StartCoroutine(runner->Outer());
    engine.Step(kFrame);  // frame 1: inner ends, outer goes on to wait
    engine.Step(kFrame);
    runner->ready = true;
    engine.Step(kFrame);  // frame 3 sees the condition
    // Runner's LateUpdate adds a "late" entry in each frame, which is dropped here to leave the
    // routine's own steps.
    std::vector<std::string> got;
    for (auto& s : runner->log)
        if (s.rfind("late", 0) != 0) got.push_back(s);
    EXPECT_EQ(got, (std::vector<std::string>{"inner begin", "inner end", "outer resumed @1", "ready @3"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    struct Starter : Component {
        Runner* r = nullptr;
        void Update() override {
            // Starting from Update puts the first await before the end of frame 1, so it can still
            // resume in that frame. The second await then has to wait for the end of frame 2.
            if (Engine::Current()->frameCount() == 1) r->StartCoroutine(r->EndOfFrameTwice());
        }
    };
    GameObject::Create("s")->AddComponent<Starter>()->r = runner;
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"late @1", "eof @1", "late @2", "eof @2"}));
}

TEST_F(RoutineTest, ExceptionsComeOutOfTheFrameOrTheAwaitingRoutine) {
    runner->StartCoroutine(runner->Thrower());
    // Nobody awaits Thrower, so its exception leaves through Step to whoever drives the engine.
    EXPECT_THROW(engine.Step(kFrame), std::runtime_error);
    engine.Step(kFrame);  // the engine goes on

    runner->log.clear();
    runner->StartCoroutine(runner->CatchesNested());
    engine.Step(kFrame);
    // The entry comes first, ahead of the "late" one, so routines waiting for the next frame
    // resume before LateUpdate.
    EXPECT_EQ(runner->log.front(), "caught boom");
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    runner->gameObject().SetActive(false);
    Log::Capture capture;
    RoutineHandle h = runner->StartCoroutine(runner->Forever());
    // Forever never ends by itself, so a finished handle and a count of 0 mean that the start was
    // refused. The captured log must name the object.
    EXPECT_TRUE(h.Done());
    EXPECT_TRUE(capture.Contains("runner"));
    EXPECT_EQ(runner->alive, 0);
}

}  // namespace
