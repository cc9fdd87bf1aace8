/*
 * Schedules delayed and repeating calls on a component, steps an engine in frames of 0.1 s and
 * checks the counters that the callbacks raise. Popup registers its callbacks by name in its
 * constructor, and Invoke, InvokeRepeating and CancelInvoke refer to them by that name. Several
 * delays fall halfway between two frames, so rounding in the summed clock can't move a call into
 * another frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.1f;

// A popup that hides itself later and refreshes on a timer, as the game's popups do.
struct Popup : Component {
    int hides = 0, ticks = 0, refreshes = 0;
    Popup() {
        RegisterInvokable("Hide", [this] { ++hides; });
        RegisterInvokable("Tick", [this] { ++ticks; });
        RegisterInvokable("Refresh", [this] { ++refreshes; });
    }
    void Open() { CancelInvoke(); }
};

class InvokeTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    // Must stay above popup: members are initialized in order, and popup's initializer creates an
    // object that lives in this engine.
    Engine engine;
    Popup* popup = GameObject::Create("popup")->AddComponent<Popup>();
};

TEST_F(InvokeTest, EachInvokeSchedulesItsOwnCall) {
    popup->Invoke("Hide", 0.25f);
    popup->Invoke("Hide", 0.25f);
    // Both calls are due at 0.25 s: none has run at 0.2 s, and the third frame, at 0.3 s, runs the
    // two together.
    Run(2);
    EXPECT_EQ(popup->hides, 0);
    EXPECT_TRUE(popup->IsInvoking("Hide"));
    Run(1);
    EXPECT_EQ(popup->hides, 2);
    EXPECT_FALSE(popup->IsInvoking("Hide"));
}

TEST_F(InvokeTest, ZeroDelayRunsInTheNextFrameNotTheCurrentOne) {
    struct SelfInvoker : Component {
        int calls = 0, frameOfCall = -1;
        SelfInvoker() { RegisterInvokable("Go", [this] { ++calls; frameOfCall = static_cast<int>(Engine::Current()->frameCount()); }); }
        // Schedules once, during frame 1. The delay of 0 is due at once, yet the call has to wait
        // for frame 2.
        void Update() override { if (Engine::Current()->frameCount() == 1) Invoke("Go", 0); }
    };
    auto* s = GameObject::Create("s")->AddComponent<SelfInvoker>();
    Run(1);
    EXPECT_EQ(s->calls, 0);
    Run(1);
    EXPECT_EQ(s->calls, 1);
    EXPECT_EQ(s->frameOfCall, 2);
}

TEST_F(InvokeTest, CancelAllOnOpenAndCancelByName) {
    popup->Invoke("Hide", 0.45f);
    popup->InvokeRepeating("Tick", 0.05f, 0.1f);
    popup->Invoke("Refresh", 0.45f);
    popup->CancelInvoke("Refresh");
    EXPECT_TRUE(popup->IsInvoking());
    EXPECT_FALSE(popup->IsInvoking("Refresh"));
    // Tick is due at 0.05 s and 0.15 s, so the frames ending at 0.1 s and 0.2 s run it once each.
    Run(2);
    EXPECT_EQ(popup->ticks, 2);
    popup->Open();
    EXPECT_FALSE(popup->IsInvoking());
    Run(10);
    EXPECT_EQ(popup->hides, 0);
    EXPECT_EQ(popup->refreshes, 0);
}

TEST_F(InvokeTest, InvokeRepeatingForTheSameNameReplacesTheOldOne) {
    popup->InvokeRepeating("Tick", 0.0f, 0.2f);
    Run(1);  // t=0.1: first call
    popup->InvokeRepeating("Tick", 0.95f, 1.0f);
    Run(9);  // t=1.0, the new first call is due at 1.05
    EXPECT_EQ(popup->ticks, 1) << "the old 0.2 s timer is gone";
    Run(1);
    EXPECT_EQ(popup->ticks, 2);
    popup->Invoke("Tick", 5);
    popup->InvokeRepeating("Tick", 0.1f, 10.0f);
    popup->CancelInvoke("Tick");
    EXPECT_FALSE(popup->IsInvoking("Tick"));
}

TEST_F(InvokeTest, PendingCallsFireWhileDisabledAndDieWithTheObject) {
    popup->Invoke("Hide", 0.05f);
    popup->SetEnabled(false);
    Run(1);
    EXPECT_EQ(popup->hides, 1);
    // An inactive object, like a disabled component, neither holds back a pending call nor refuses
    // a new one.
    popup->gameObject().SetActive(false);
    popup->Invoke("Hide", 0.05f);
    Run(1);
    EXPECT_EQ(popup->hides, 2);

    popup->InvokeRepeating("Tick", 0.1f, 0.1f);
    GameObject::Destroy(&popup->gameObject());
    // Destroy cancels the timer at once, without a Step. The popup pointer must not be used after
    // the frames below, which release the object.
    EXPECT_FALSE(popup->IsInvoking());
    Run(3);  // would crash or count if the call outlived its object
}

TEST_F(InvokeTest, BadNamesAndPeriodsFailLoudly) {
    EXPECT_THROW(popup->Invoke("Nope", 1), std::logic_error);
    EXPECT_THROW(popup->InvokeRepeating("Nope", 1, 1), std::logic_error);
    // The name is registered, so it is the period of 0 that is refused. A refused call leaves
    // nothing pending.
    EXPECT_THROW(popup->InvokeRepeating("Tick", 1, 0), std::invalid_argument);
    EXPECT_FALSE(popup->IsInvoking());
}

}  // namespace
