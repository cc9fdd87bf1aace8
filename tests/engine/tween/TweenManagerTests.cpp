/*
 * Covers what the manager does across many tweens: finding them by id, target or group, and
 * killing, completing, restarting or clearing them. Most calls return how many tweens they
 * affected, which the tests check next to the values and the logged callbacks. Several tests
 * change the set of tweens from inside a callback, while an update is still running. The last one
 * compares two identical runs frame by frame.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace engine;

TEST_F(TweenTest, KillByIdWithOrWithoutCompleting) {
    struct Case {
        bool complete;
        float valueAfter;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {false, 0.3f, {"kill"}},
        {true, 1.0f, {"complete", "kill"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.complete ? "complete" : "plain");
        // A fresh manager per case, so nothing carries over from the case before.
        TweenManager local;
        float v = 0;
        std::vector<std::string> events;
        local.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
            ->SetEase(Ease::Linear)
            .SetId("Ani_Shining1")
            .OnComplete([&] { events.push_back("complete"); })
            .OnKill([&] { events.push_back("kill"); });
        for (int i = 0; i < 3; ++i) local.Update(0.1f, 0.1f);
        // After three frames the value is 0.3. A plain kill leaves it there; with completion it
        // jumps to 1.0 and OnComplete fires before OnKill.
        EXPECT_EQ(local.Kill("Ani_Shining1", c.complete), 1);
        // Extra frames show that a killed tween no longer writes its value.
        for (int i = 0; i < 10; ++i) local.Update(0.1f, 0.1f);
        EXPECT_NEAR(v, c.valueAfter, 1e-5f);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(local.ActiveCount(), 0);
        EXPECT_EQ(local.Kill("Ani_Shining1"), 0);
    }
}

TEST_F(TweenTest, CompleteTargetWithAndWithoutCallbacks) {
    // The targets are only addresses used as keys; their contents are never animated.
    int target1 = 0, target2 = 0;
    float x = 0, y = 0, other = 0;
    MoveOf(x, 5, 1)->SetTarget(&target1).OnComplete(Note("x"));
    MoveOf(y, 6, 1)->SetTarget(&target2).OnComplete(Note("y"));
    MoveOf(other, 7, 1)->OnComplete(Note("other"));
    Run(2);
    EXPECT_TRUE(tm.IsTweening(&target1));
    EXPECT_EQ(tm.CompleteTarget(&target1), 1);
    // Without callbacks y still reaches its end value, but "y" is not logged.
    EXPECT_EQ(tm.CompleteTarget(&target2, false), 1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_LT(other, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"x"}));
    EXPECT_FALSE(tm.IsTweening(&target1));
    // The tween on other has no target set, and a null lookup must not pick it up.
    EXPECT_EQ(tm.CompleteTarget(nullptr), 0);
    EXPECT_EQ(tm.ActiveCount(), 1);
}

TEST_F(TweenTest, KillTargetStopsOnlyThatTargetsTweens) {
    int target = 0;
    float x = 0, y = 0;
    MoveOf(x, 1, 1)->SetTarget(&target);
    MoveOf(y, 1, 1)->SetTarget(&target);
    // This one has no target, so it has to run to its end while the other two never take a step.
    Move(1, 1);
    EXPECT_EQ(tm.TweensByTarget(&target).size(), 2u);
    EXPECT_EQ(tm.KillTarget(&target), 2);
    Run(10);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringTheUpdate) {
    float x = 0, y = 0, z = 0;
    TweenPtr victim = MoveOf(y, 1, 1);
    victim->SetId("victim").OnKill(Note("victim killed"));
    // The first tween finishes on frame 2 and kills the next one in the list mid-update, then
    // starts a new one.
    MoveOf(x, 1, 0.2f)->OnComplete([&] {
        // Both calls change the manager's tweens while its Update is still on the stack, so Update
        // has to tolerate removals and additions made by callbacks.
        tm.Kill("victim");
        MoveOf(z, 1, 0.5f)->SetEase(Ease::Linear).SetId("late");
    });
    Run(2);
    EXPECT_EQ(x, 1);
    EXPECT_LT(y, 1);
    // Remembered so that the next frame can show the victim has really stopped.
    float yAtKill = y;
    EXPECT_EQ(z, 0);  // created during this update: it has not moved yet
    // IsTweening also takes target addresses, and a bare literal is itself a pointer. Spelling out
    // std::string selects the lookup by id.
    EXPECT_TRUE(tm.IsTweening(std::string("late")));
    Run(1);
    EXPECT_NEAR(z, 0.2f, 1e-5f);  // its first step used the whole next frame
    EXPECT_EQ(y, yAtKill);
    EXPECT_EQ(log, (std::vector<std::string>{"victim killed"}));
}

TEST_F(TweenTest, ATweenMayKillItselfFromItsOwnUpdate) {
    // Holding a pointer here keeps the tween object alive after the manager lets go of it, so
    // IsActive can still be asked below.
    TweenPtr self;
    int updates = 0;
    self = Move(1, 1);
    self->OnUpdate([&] {
        if (++updates == 3) self->Kill();
    });
    Run(10);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(self->IsActive());
    EXPECT_EQ(tm.ActiveCount(), 0);
}

TEST_F(TweenTest, LinkKillsSilentlyOnceTheOwnerIsGone) {
    bool alive = true;
    // The link is a question asked again during updates. Once it answers false the tween goes away
    // without OnKill, unlike an explicit Kill.
    Move(1, 1)->SetLink([&] { return alive; }).OnKill(Note("kill")).OnComplete(Note("complete"));
    Run(3);
    float before = value;
    alive = false;
    Run(3);
    // The link is checked before the value is written, so not even one more step gets through.
    EXPECT_EQ(value, before);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tm.ActiveCount(), 0);
}

TEST_F(TweenTest, GroupsCompleteAndRestartOnlyTheirMembers) {
    float a = 0, b = 0, music = 1;
    // Auto-kill is off because a completed tween would otherwise be removed and could not be
    // restarted by group.
    MoveOf(a, 1, 1)->SetGroup("reveal").SetAutoKill(false).OnComplete(Note("a"));
    MoveOf(b, 2, 1)->SetGroup("reveal").SetAutoKill(false).SetDelay(0.5f);
    MoveOf(music, 0.5f, 1)->SetId("music");
    Run(2);
    // At 0.2 s b is still inside its 0.5 s delay, yet it is completed too.
    EXPECT_EQ(tm.CompleteAllInGroup("reveal"), 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(log.empty());  // without callbacks by default
    EXPECT_TRUE(tm.IsTweening(std::string("music")));
    EXPECT_EQ(tm.RestartAllInGroup("reveal"), 2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // After 1.0 s a is finished, while b has used 0.5 s on its delay and 0.5 s on its move, which
    // puts it at 1.5 with the default ease.
    Run(10);
    EXPECT_EQ(a, 1);
    EXPECT_LT(b, 2);  // still in its restarted delay + run
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(tm.CompleteAllInGroup(""), 0);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    tm.DelayedCall(0.3f, [&] { ++calls; });
    // The frames below pass equal scaled and unscaled deltas, so both calls come due together on
    // the third frame.
    tm.DelayedCall(0.3f, [&] { ++calls; }, true);
    tm.Update(0.1f, 0.1f);
    tm.Update(0.1f, 0.1f);
    EXPECT_EQ(calls, 0);
    tm.Update(0.1f, 0.1f);
    EXPECT_EQ(calls, 2);
    // A long extra frame would expose a call that fires twice.
    tm.Update(1, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(tm.ActiveCount(), 0);
}

TEST_F(TweenTest, ClearDropsEverythingWithoutCallbacks) {
    Move(1, 1)->OnKill(Note("kill")).OnComplete(Note("complete"));
    tm.NewSequence()->AppendCallback(Note("cb"));
    // Clear differs from Kill in that OnKill is not called either.
    tm.Clear();
    Run(10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(value, 0);
    EXPECT_EQ(tm.ActiveCount(), 0);
}

TEST_F(TweenTest, SameDeltasGiveTheSameFrames) {
    // Builds everything from scratch on each call, so two runs share no state. The 80 frames last
    // about 1.33 s and one loop 1.1 s, so the turn into the backward loop is included.
    auto run = [] {
        TweenManager local;
        std::vector<float> frames;
        float v = 0;
        auto seq = local.NewSequence();
        seq->Append(local.To([&] { return v; }, [&](float x) { v = x; }, 3.0f, 0.7f))
            .Append(local.To([&] { return v; }, [&](float x) { v = x; }, -1.0f, 0.4f)->SetEase(Ease::OutBack).shared_from_this());
        seq->SetLoops(3, LoopType::Yoyo);
        for (int i = 0; i < 80; ++i) {
            local.Update(1.0f / 60, 1.0f / 60);
            frames.push_back(v);
        }
        return frames;
    };
    // Compared exactly, without tolerance: equal deltas must give bit-for-bit repeatable motion.
    EXPECT_EQ(run(), run());
}
