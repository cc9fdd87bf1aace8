/*
 * Follows single tweens through their life: delay, start, steps, loops, completion, and what is
 * left to control afterwards. Values are read through a getter and written through a setter, so
 * the tests can alter the animated variable behind the tween's back and watch the effect. Most use
 * a linear ease and frames of 0.1 s, which makes the expected value simple arithmetic. Values in
 * mid-flight are compared with a tolerance, end values mostly exactly.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace engine;

TEST_F(TweenTest, ReachesEndValueAndCompletesOnTheFrameItsDurationIsReached) {
    value = 2;
    int completes = 0, kills = 0;
    Move(7.3f, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    // One frame short of the end: 2 + 5.3 * 0.9 = 6.77, and nothing has completed yet.
    Run(9);
    EXPECT_NEAR(value, 2 + 5.3f * 0.9f, 1e-4f);
    EXPECT_EQ(completes, 0);
    Run(1);
    EXPECT_EQ(value, 7.3f);  // exactly the end value
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);  // auto-killed once finished
    EXPECT_EQ(tm.ActiveCount(), 0);
    // Further frames must not complete it a second time.
    Run(3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Move(1, 1)->SetId("t");
    Run(5);
    // OutQuad at half time: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    int starts = 0;
    auto t = Move(10, 1.0f);
    t->SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    Run(4);
    EXPECT_EQ(starts, 0);
    value = 5;  // moved by someone else before the tween begins
    // The fifth frame uses up the delay exactly. OnStart fires, but no time is left over to move
    // the value.
    Run(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(value, 5);
    Run(5);
    // Halfway from 5 to 10. A start value read at creation, when the field was 0, would give 5
    // here.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    EXPECT_TRUE(t->IsPlaying());
    Run(5);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float atOneAndAHalf;  // value 1.5 s in (duration 1, 0 -> 10, linear)
        float atEnd;
        int stepCompletes;
    };
    // At 1.5 s restart and yoyo are both halfway through the second loop at 5, one going up and
    // one coming down. Incremental starts that loop from 10 and so reads 15. Yoyo ends at the
    // start value after an even number of loops and at the end value after an odd number.
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, 5, 10, 2},
        {"yoyo", 2, LoopType::Yoyo, 5, 0, 2},
        {"yoyo3", 3, LoopType::Yoyo, 5, 10, 3},
        {"incremental", 2, LoopType::Incremental, 15, 20, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager local;
        float v = 0;
        int steps = 0, completes = 0;
        local.To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
            ->SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        for (int i = 0; i < 15; ++i) local.Update(0.1f, 0.1f);
        EXPECT_NEAR(v, c.atOneAndAHalf, 1e-4f);
        // Runs one second past the end of the last loop: 30 frames for two loops, 40 for three.
        // That leaves room for a surplus step or completion to show up.
        for (int i = 0; i < 15 + 10 * (c.loops - 2); ++i) local.Update(0.1f, 0.1f);
        EXPECT_NEAR(v, c.atEnd, 1e-4f);
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(local.ActiveCount(), 0);
    }
}

TEST_F(TweenTest, InfiniteYoyoNeverCompletesAndCannotBeCompleted) {
    int completes = 0, steps = 0;
    auto t = Move(1, 0.5f);
    t->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; }).OnStepComplete([&] { ++steps; });
    // 10 s at 0.5 s per loop gives the 20 steps.
    Run(100);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(steps, 20);
    EXPECT_TRUE(t->IsPlaying());
    // An endless tween has no final state to jump to, so Complete has no effect.
    t->Complete();
    EXPECT_FALSE(t->IsComplete());
    // Passing true includes the loops in the length.
    EXPECT_TRUE(std::isinf(t->Duration(true)));
}

TEST_F(TweenTest, SnappingAndWholeNumbers) {
    Move(10, 1.0f)->SetEase(Ease::Linear).SetSnapping(true);
    int counter = 0;
    std::vector<int> seen;
    tm.To([&] { return counter; }, [&](int v) { counter = v; seen.push_back(v); }, 3, 1.0f)
        ->SetEase(Ease::Linear);
    Run(3);
    EXPECT_EQ(value, 3);  // 2.9999 snaps to 3
    Run(2);
    EXPECT_EQ(value, 5);
    Run(5);
    EXPECT_EQ(counter, 3);
    // The exact values are 0.3, 0.6, 0.9, 1.2 and so on, and they are rounded, not cut off: 0.6
    // already gives 1. The setter runs on each frame, even when the number stays the same.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 2, 3, 3}));
}

TEST_F(TweenTest, AWholeNumberEndDoesNotMakeAFloatTweenRound) {
    float alpha = 1;
    // The end is an int literal on purpose. The tween takes its type from the accessors, so it
    // still moves in fractions.
    tm.To([&] { return alpha; }, [&](float a) { alpha = a; }, 0, 1.0f)->SetEase(Ease::Linear);
    Run(5);
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAtOnceAndEndsWhereItStood) {
    value = 100;
    // From swaps the roles: the given value becomes the start, and the value found in the field
    // becomes the end.
    Move(-60, 1.0f)->SetEase(Ease::Linear).From();
    EXPECT_EQ(value, -60);  // before any frame
    Run(5);
    // Halfway from -60 to 100.
    EXPECT_NEAR(value, 20, 1e-4f);
    Run(5);
    EXPECT_EQ(value, 100);

    float y = 50;
    // Relative and From together make the offset apply to the start: 50 - 10 = 40, moving back to
    // 50.
    MoveOf(y, -10, 1.0f)->SetRelative(true).From();
    EXPECT_EQ(y, 40);
    Run(10);
    EXPECT_EQ(y, 50);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3;
    Move(1200, 1.0f)->SetRelative(true).SetSnapping(true).SetEase(Ease::InOutQuad);
    Run(10);
    // 3 + 1200: the offset is added to the value found at the start.
    EXPECT_EQ(value, 1203);
}

TEST_F(TweenTest, VectorAndColourTweens) {
    Vec3 p{1, 2, 3};
    Color c = Color::White();
    tm.To([&] { return p; }, [&](Vec3 v) { p = v; }, Vec3{3, 2, 1}, 1.0f)->SetEase(Ease::Linear);
    tm.To([&] { return c; }, [&](Color v) { c = v; }, Color{0, 0.5f, 1, 0}, 1.0f)->SetEase(Ease::Linear);
    // Each component moves on its own: x rises from 1 to 3 while z falls from 3 to 1, and they
    // meet at 2.
    Run(5);
    EXPECT_NEAR(p.x, 2, 1e-5f);
    EXPECT_NEAR(p.z, 2, 1e-5f);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    Run(5);
    EXPECT_EQ(p, (Vec3{3, 2, 1}));
    EXPECT_EQ(c, (Color{0, 0.5f, 1, 0}));
}

TEST_F(TweenTest, AutoKillOffKeepsAFinishedTweenThatCanBeRestarted) {
    int completes = 0;
    auto t = Move(1, 0.5f);
    t->SetAutoKill(false).SetTarget(&value).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    EXPECT_TRUE(tm.IsTweening(&value));
    Run(5);
    EXPECT_TRUE(t->IsComplete());
    // A finished tween that is kept stays active and counted by the manager, but it no longer
    // counts as tweening its target.
    EXPECT_TRUE(t->IsActive());
    EXPECT_FALSE(tm.IsTweening(&value));
    EXPECT_EQ(tm.ActiveCount(), 1);
    t->Restart();
    EXPECT_EQ(value, 0);  // start values restored
    Run(5);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, RestartWaitsTheDelayAgainUnlessTold) {
    auto t = Move(1, 1.0f);
    t->SetDelay(0.5f).SetEase(Ease::Linear).SetId("r");
    // 1.0 s is 0.5 s of delay and 0.5 s of movement.
    Run(10);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_EQ(tm.Restart("r"), 1);
    EXPECT_EQ(value, 0);
    Run(4);
    EXPECT_EQ(value, 0);  // waiting the delay again
    Run(1);
    EXPECT_NEAR(value, 0, 1e-6f);
    Run(2);
    EXPECT_NEAR(value, 0.2f, 1e-5f);

    // Without the delay, two frames are already enough for 0.2.
    tm.Restart("r", false);
    Run(2);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
}

TEST_F(TweenTest, PauseAndPlayById) {
    Move(1, 1.0f)->SetEase(Ease::Linear).SetId("p");
    Run(3);
    EXPECT_EQ(tm.Pause("p"), 1);
    Run(5);
    // The five paused frames do not count towards the tween's time, so it resumes from 0.3.
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    EXPECT_EQ(tm.Play("p"), 1);
    Run(2);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_EQ(tm.Pause("other"), 0);
}

TEST_F(TweenTest, PlayBackwardsReturnsToTheStart) {
    int rewinds = 0, completes = 0;
    auto t = Move(10, 1.0f);
    // Auto-kill is off so that the tween survives its first completion and can be sent back.
    t->SetAutoKill(false).SetEase(Ease::Linear).OnRewind([&] { ++rewinds; }).OnComplete([&] { ++completes; });
    Run(10);
    t->PlayBackwards();
    // Four frames back from 10 leave 6.
    Run(4);
    EXPECT_NEAR(value, 6, 1e-4f);
    Run(6);
    EXPECT_EQ(value, 0);
    // Arriving at the start fires OnRewind, not OnComplete, and stops the tween there.
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsPlaying());
    t->PlayForward();
    Run(10);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, GotoShowsATimeWithoutCallbacks) {
    int completes = 0;
    auto t = Move(10, 1.0f);
    t->SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    // Goto writes the value at once, without an update, and leaves the tween stopped.
    t->Goto(0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-5f);
    EXPECT_FALSE(t->IsPlaying());
    t->Goto(1.0f);
    EXPECT_EQ(value, 10);
    // Reaching the end this way marks the tween complete, but OnComplete is not called.
    EXPECT_TRUE(t->IsComplete());
    EXPECT_EQ(completes, 0);
    t->Rewind();
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, ZeroDurationFinishesOnTheFirstFrame) {
    int completes = 0;
    Move(4, 0)->OnComplete([&] { ++completes; });
    // Creating the tween writes nothing, even with no duration; the value changes on the first
    // update.
    EXPECT_EQ(value, 0);
    Run(1);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, IgnoreTimeScaleUsesTheUnscaledDelta) {
    float a = 0, b = 0;
    MoveOf(a, 1, 1.0f)->SetEase(Ease::Linear);
    MoveOf(b, 1, 1.0f)->SetEase(Ease::Linear).SetUpdate(true);
    // The first argument is the scaled delta and the second the unscaled one, so a receives no
    // time while b receives 0.5 s.
    for (int i = 0; i < 5; ++i) tm.Update(0, 0.1f);  // the game is paused (time scale 0)
    EXPECT_EQ(a, 0);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

TEST_F(TweenTest, MissingAccessorIsAClearError) {
    // Empty functions are refused when the tween is created, not later in the middle of an update.
    EXPECT_THROW(tm.To(std::function<float()>{}, [](float) {}, 1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(tm.DelayedCall(1, {}), std::invalid_argument);
}
