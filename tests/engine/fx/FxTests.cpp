/*
 * Checks the effect components: animator states, particles, walking agents, waypoints, tweens,
 * combined meshes and post-processing profiles. The fixture hooks the shared TweenManager into its
 * engine as a frame system, so Step drives tweens as well as components. Most tests set a speed or
 * duration, run a number of half-second frames and compare the result with a value worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Animator.h"
#include "engine/fx/IdleAnimation.h"
#include "engine/fx/MeshCombiner.h"
#include "engine/fx/NavAgent.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/PathTween.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/RectAnimation.h"
#include "engine/fx/Renderer.h"
#include "engine/fx/WaypointGraph.h"

using namespace engine;

namespace {

class FxTest : public ::testing::Test {
protected:
    Engine engine;

    void SetUp() override {
        // The manager is a singleton that outlives a test, so leftover tweens would run on in the
        // next one. The engine is new for each test, so the frame system must be added each time.
        TweenManager::Instance().Clear();
        engine.AddFrameSystem("tweens", [](float dt, float u) { TweenManager::Instance().Update(dt, u); });
    }
    // Runs before the fixture's engine is destroyed, so the tweens go before the objects they
    // move.
    void TearDown() override { TweenManager::Instance().Clear(); }
    // With the default step, two frames make one second.
    void Frames(int n, float dt = 0.5f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(FxTest, AnimatorStatesByNameAndTransitions) {
    auto* anim = GameObject::Create("Visitor")->AddComponent<Animator>();
    anim->AddState("Idle");
    anim->AddState("Walk", 2);
    anim->AddState("Greet", 1, false);
    EXPECT_EQ(anim->CurrentState(), "Idle");  // the first state is the default
    EXPECT_TRUE(anim->Play("Walk", 0, 0.5f));
    EXPECT_TRUE(anim->IsInState("Walk"));
    // Walk is 2 seconds long and was started at its half. One second adds another half, 0.5 + 1 /
    // 2 = 1.
    Frames(2);
    EXPECT_NEAR(anim->NormalizedTime(), 1.0f, 1e-5f);
    // An unknown state is refused, and the current one plays on.
    EXPECT_FALSE(anim->Play("Fly"));
    EXPECT_EQ(anim->CurrentState(), "Walk");

    // The empty source name lets this transition start from any state, here from Walk.
    anim->AddBoolTransition("", "Greet", "isGreet", true);
    anim->AddTriggerTransition("Greet", "Idle", "done");
    anim->SetBool("isGreet", true);
    EXPECT_EQ(anim->CurrentState(), "Greet");
    // Cleared before the trigger, so that the transition open from any state no longer holds when
    // Idle is reached.
    anim->SetBool("isGreet", false);
    anim->SetTrigger("done");
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_FALSE(anim->GetTrigger("done"));  // used up by the transition
    EXPECT_EQ(anim->History(), (std::vector<std::string>{"Idle", "Walk", "Greet", "Idle"}));

    anim->Play("Greet", 0, 0);
    anim->speed = 2;
    // At double speed a half-second frame covers the whole one-second state, so four frames would
    // reach 4 if the end were not held.
    Frames(4);
    EXPECT_EQ(anim->NormalizedTime(), 1.0f);  // a non-looping state holds its end
    anim->SetEnabled(false);
    anim->Play("Walk");
    Frames(2);
    // A disabled animator still changes state on Play, but its time stands still.
    EXPECT_EQ(anim->NormalizedTime(), 0.0f);
}

TEST_F(FxTest, ParticlePlayStop) {
    auto* go = GameObject::Create("Confetti");
    // Plays on enable, for one second, without looping.
    auto* burst = go->AddComponent<ParticleEffect>(true, 1.0f, false);
    auto* idle = go->AddComponent<ParticleEffect>(false);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FALSE(idle->isPlaying());
    Frames(2);
    EXPECT_FALSE(burst->isPlaying());  // ran its duration
    idle->loop = true;
    idle->Play();
    Frames(10);
    EXPECT_TRUE(idle->isPlaying());
    idle->Stop();
    EXPECT_TRUE(idle->isStopped());
    idle->Play();
    go->SetActive(false);
    EXPECT_FALSE(idle->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(burst->isPlaying());  // plays again on every enable
    // Counts the first enable and the one after the object was switched back on.
    EXPECT_EQ(burst->playCount(), 2);
}

TEST_F(FxTest, NavAgentWalksStraightToItsDestination) {
    auto* go = GameObject::Create("Visitor");
    auto* agent = go->AddComponent<NavAgent>();
    agent->speed = 2;
    // Without braking the speed stays constant up to the end, so the distance walked is just speed
    // times time.
    agent->autoBraking = false;
    EXPECT_EQ(agent->remainingDistance(), 0);
    agent->SetDestination({3, 0, 4});
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 5);
    Frames(1);
    EXPECT_NEAR(agent->remainingDistance(), 4, 1e-5f);
    // Half a second at speed 2 is one unit along (3, 0, 4), whose length is 5: a fifth of the way.
    ExpectNear(go->WorldPosition(), {0.6f, 0, 0.8f});
    // Four units are left at one per frame, so the fifth frame would overshoot if the step were
    // not cut short.
    Frames(5);
    EXPECT_EQ(go->WorldPosition(), (Vec3{3, 0, 4}));  // arrives exactly, no overshoot
    EXPECT_EQ(agent->remainingDistance(), 0);

    agent->Warp({-1, 0, 0});
    EXPECT_EQ(go->WorldPosition(), (Vec3{-1, 0, 0}));
    EXPECT_FALSE(agent->hasPath());
    agent->SetDestination({1, 0, 0});
    agent->speed = 0;  // standing for an emotion
    Frames(2);
    // Speed 0 stops the walk but keeps the path, so the whole way from x = -1 to 1 remains.
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 2);
}

TEST_F(FxTest, WaypointGraphReadsWorldPositions) {
    auto* root = GameObject::Create("Waypoints");
    auto* graph = root->AddComponent<WaypointGraph>();
    for (int i = 0; i < 3; ++i) {
        auto* p = GameObject::Create("P" + std::to_string(i), root);
        p->transform.localPosition = {float(i) * 10, 0, 0};
        graph->AddPoint(p);
    }
    // Moved after the points were added, to show that positions are read when asked for and not
    // stored by AddPoint.
    root->transform.localPosition = {0, 0, 5};
    EXPECT_EQ(graph->Position(2), (Vec3{20, 0, 5}));
    // Point 1 at x = 10 is 2 away, point 2 at x = 20 is 8 away.
    EXPECT_EQ(graph->Nearest({12, 0, 5}), 1);
    EXPECT_THROW(graph->Position(3), std::out_of_range);
}

TEST_F(FxTest, PathTweenRunsForwardBackwardAndCallsBack) {
    auto* cabin = GameObject::Create("Cabin");
    auto* path = cabin->AddComponent<PathTween>();
    // The path starts where the cabin stands, at the origin, which is not in the list. Its two
    // legs of 10 make 20 units, covered at 10 per second.
    path->waypoints = {{10, 0, 0}, {10, 10, 0}};
    path->duration = 2;
    std::vector<std::string> events;
    path->onComplete = [&] { events.push_back("complete"); };
    path->onStepComplete = [&] { events.push_back("step"); };
    path->onRewind = [&] { events.push_back("rewind"); };
    path->Play();
    Frames(2);
    ExpectNear(cabin->WorldPosition(), {10, 0, 0});  // half the length, at the corner
    Frames(2);
    ExpectNear(cabin->WorldPosition(), {10, 10, 0});
    // The end of a forward run reports the step before the completion.
    EXPECT_EQ(events, (std::vector<std::string>{"step", "complete"}));
    EXPECT_FALSE(path->isPlaying());

    path->PlayBackwards();
    Frames(1);
    // Half a second backwards is 5 units, from (10, 10, 0) down the second leg.
    ExpectNear(cabin->WorldPosition(), {10, 5, 0});
    Frames(3);
    ExpectNear(cabin->WorldPosition(), {0, 0, 0});
    EXPECT_EQ(events.back(), "rewind");

    path->Restart();
    Frames(4);
    // The backward run added only "rewind"; the restarted one reports step and complete again.
    EXPECT_EQ(events, (std::vector<std::string>{"step", "complete", "rewind", "step", "complete"}));

    GameObject::Destroy(cabin);
    Frames(1);
    // The tween must go with its object, or the manager would go on moving a destroyed cabin.
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(FxTest, MeshCombinerSwitchesRenderersOffAndBackOn) {
    auto visitor = [](const std::string& name) {
        auto* v = GameObject::Create(name);
        GameObject::Create("Armature", v);
        GameObject::Create("Mesh", v)->AddComponent<Renderer>("visitor_mat");
        return v;
    };
    auto* a = visitor("A");
    auto* b = visitor("B");
    auto* anchor = GameObject::Create("Anchor");
    auto* anchorRenderer = anchor->AddComponent<Renderer>();
    auto* combiner = GameObject::Create("Baker")->AddComponent<MeshCombiner>();

    // Child 1 is the mesh, after the armature. The anchor is listed twice but may count only once,
    // which makes 3 in all.
    combiner->Add({anchor, anchor, a->GetChild(1), b->GetChild(1)});
    EXPECT_TRUE(a->GetChild(1)->GetComponent<Renderer>()->enabled());  // nothing before Apply
    combiner->Apply();
    EXPECT_EQ(combiner->CombinedCount(), 3);  // the anchor once
    EXPECT_FALSE(anchorRenderer->enabled());
    EXPECT_FALSE(a->GetChild(1)->GetComponent<Renderer>()->enabled());
    EXPECT_EQ(combiner->HiddenRendererCount(), 3);

    combiner->Remove(a->GetChild(1));
    // Remove only changes the list. The renderer comes back on, and the others stay hidden, once
    // Apply runs again.
    combiner->Apply();
    EXPECT_TRUE(a->GetChild(1)->GetComponent<Renderer>()->enabled());
    EXPECT_FALSE(b->GetChild(1)->GetComponent<Renderer>()->enabled());
    EXPECT_FALSE(combiner->Contains(a->GetChild(1)));
    EXPECT_EQ(combiner->CombinedCount(), 2);
}

TEST_F(FxTest, IdleAnimationRunsOnlyWhileEnabled) {
    auto* button = GameObject::Create("btn_start");
    auto* idle = button->AddComponent<IdleAnimation>();
    idle->amount = 0.1f;
    idle->period = 1;
    Frames(1);  // begins at Start, and takes its first step in the same frame
    EXPECT_TRUE(idle->isAnimating());
    Frames(1);
    // Two frames make one second, the full period, which brings the scale to 1 + 0.1.
    EXPECT_NEAR(button->transform.localScale.x, 1.1f, 1e-5f);
    idle->SetEnabled(false);
    EXPECT_FALSE(idle->isAnimating());
    // Disabling puts the original scale back at once, without waiting for a frame, so the button
    // is not left half grown.
    EXPECT_EQ(button->transform.localScale, (Vec3{1, 1, 1}));
    Frames(2);
    EXPECT_EQ(button->transform.localScale, (Vec3{1, 1, 1}));
    idle->SetEnabled(true);
    Frames(1);
    EXPECT_GT(button->transform.localScale.x, 1.0f);
}

TEST_F(FxTest, RectAnimationCarriesToItsTargetAndRebuilds) {
    auto* icon = GameObject::Create("LevelIcon");
    icon->transform.anchoredPosition = {300, 800};
    auto* fx = GameObject::Create("FX_Collect");
    auto* anim = fx->AddComponent<RectAnimation>();
    anim->autoPlay = false;
    anim->endTarget = icon;
    anim->duration = 1;
    int done = 0;
    anim->onComplete.push_back([&] { ++done; });
    Frames(2);
    EXPECT_EQ(fx->transform.anchoredPosition, (Vec2{0, 0}));  // waits to be played
    anim->Play();
    Frames(2);
    EXPECT_EQ(fx->transform.anchoredPosition, (Vec2{300, 800}));
    EXPECT_EQ(done, 1);

    // Kept so that the old tween can still be compared and queried after the rebuild.
    TweenPtr before = anim->tween();
    fx->transform.anchoredPosition = {0, 0};
    icon->transform.anchoredPosition = {-100, 0};
    // The target has moved since the first tween was made. The rebuilt one must head for the new
    // place, and it keeps the callbacks, so done reaches 2.
    anim->KillAndRebuild();
    EXPECT_NE(anim->tween(), before);
    EXPECT_FALSE(before->IsActive());
    anim->Play();
    Frames(2);
    EXPECT_EQ(fx->transform.anchoredPosition, (Vec2{-100, 0}));
    EXPECT_EQ(done, 2);
}

TEST(PostProcessTest, ProfilesSwapByName) {
    // The profiles are static and shared by the whole process, so the test clears them at both
    // ends.
    PostProcess::Reset();
    PostProcess::AddProfile({"Filter_Warm", false, 10, "warm"});
    PostProcess::Current().depthOfField = true;
    EXPECT_TRUE(PostProcess::UseProfile("Filter_Warm"));
    EXPECT_EQ(PostProcess::Current().colorFilter, "warm");
    // Switching replaces all the settings, so the flag set on the earlier profile does not carry
    // over.
    EXPECT_FALSE(PostProcess::Current().depthOfField);
    EXPECT_FALSE(PostProcess::UseProfile("Nope"));
    EXPECT_EQ(PostProcess::Current().name, "Filter_Warm");
    PostProcess::Reset();
}

}  // namespace
