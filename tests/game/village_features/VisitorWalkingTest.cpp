// The walking crowd: its size from the level, who joins and leaves, destinations by the open
// ranges, the combined mesh, the random emotions and the walk to the next destination.
#include <gtest/gtest.h>

#include <set>

#include "VisitorFixture.h"
#include "engine/ui/Image.h"

class VisitorWalkingTest : public VisitorFixture {};

TEST_F(VisitorWalkingTest, TheCrowdStartsFromTheLevelOfItsVillage) {
    struct Case {
        const char* code;
        int level;
        bool visit;
        int walking;
    };
    const Case cases[] = {
        {"V001", 7, false, 14}, {"V002", 7, false, 28}, {"V001", 20, false, 40}, {"V003", 20, false, 40},
        {"V002", 10, false, 40}, {"V003", 25, false, 40}, {"V001", 0, false, 0},  {"V001", -3, false, 0},
        {"V002", 12, true, 24},  {"V003", 30, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " level " + std::to_string(c.level));
        gm_->visitMode = c.visit;
        gm_->otherPlayer_VilleLevel = c.visit ? c.level : 0;
        gm_->currentLevel_VilleU1 = gm_->currentLevel_VilleU2 = gm_->currentLevel_VilleU3 = c.visit ? 1 : c.level;
        MakeCrowd(c.code);
        EXPECT_EQ(crowd->currentActiveVisitor, c.walking);
        ASSERT_EQ(crowd->activeVisitorList.size(), static_cast<size_t>(c.walking));
        // Pairs of a man and a woman, each knowing its place; the others wait hidden.
        int active = 0;
        for (size_t i = 0; i < crowd->activeVisitorList.size(); ++i) {
            auto* visitor = crowd->activeVisitorList[i].get();
            EXPECT_EQ(visitor->name().rfind(i % 2 == 0 ? "Man_" : "Woman_", 0), 0u);
            EXPECT_EQ(visitor->GetComponent<AI_Move>()->numAI, static_cast<int>(i) + 1);
        }
        for (auto& m : crowd->visitorManContainer) active += m->activeSelf();
        for (auto& w : crowd->visitorWomanContainer) active += w->activeSelf();
        EXPECT_EQ(active, c.walking);
        // The first combination: both anchors, then every walker's mesh; the anchors shrink away.
        EXPECT_EQ(Mesh()->CombinedCount(), 2 + c.walking);
        EXPECT_EQ(Mesh()->Combined()[0], crowd->anchorObject[0].get());
        EXPECT_EQ(crowd->anchorObject[1]->transform.localScale, (engine::Vec3{0, 0, 0}));
        // The join orders are permutations.
        EXPECT_EQ(std::set<int>(crowd->tempManSortNum.begin(), crowd->tempManSortNum.end()).size(), 20u);
        EXPECT_EQ(std::set<int>(crowd->tempWomanSortNum.begin(), crowd->tempWomanSortNum.end()).size(), 20u);
        engine::GameObject::Destroy(&crowd->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        Frames(1);
    }
}

TEST_F(VisitorWalkingTest, LevelChangesAddAndRemovePairsLastJoinedFirstWithinTheContainers) {
    gm_->currentLevel_VilleU1 = 20;
    MakeCrowd();
    crowd->VisitorAddLogic(3);  // at 40 none can join
    EXPECT_EQ(crowd->currentActiveVisitor, 40);
    EXPECT_EQ(Mesh()->CombinedCount(), 42);
    auto* rejoins = crowd->activeVisitorList[36].get();  // the first of the two pairs to leave
    auto* lastMan = crowd->activeVisitorList[38].get();
    auto* lastWoman = crowd->activeVisitorList[39].get();
    // The last pair carries a tune bubble and a reward bubble: both close before it leaves.
    crowd->Walker(39)->Emotion_Tune();
    ++crowd->activeTune;
    crowd->Walker(40)->Emotion_Reward();
    crowd->statusReward = true;
    crowd->VisitorDelLogic(2);
    EXPECT_EQ(crowd->currentActiveVisitor, 36);
    EXPECT_EQ(crowd->activeVisitorList.size(), 36u);
    EXPECT_FALSE(lastMan->activeSelf());
    EXPECT_FALSE(lastWoman->activeSelf());
    EXPECT_EQ(crowd->activeTune, 0);
    EXPECT_FALSE(crowd->statusReward);
    EXPECT_FALSE(lastMan->GetComponent<AI_Move>()->UI_Object);
    EXPECT_EQ(lastMan->GetComponent<AI_Move>()->numAI, 0);
    EXPECT_EQ(Mesh()->CombinedCount(), 38);
    EXPECT_FALSE(Mesh()->Contains(lastMan->GetChild(1)));
    // Those who stay keep valid places.
    for (int n = 1; n <= 36; ++n) EXPECT_EQ(crowd->Walker(n)->numAI, n);
    // A rise joins the same figures again, walking (not stuck in their last emotion).
    rejoins->GetComponent<engine::NavAgent>()->speed = 0;
    crowd->TestAddButton();
    EXPECT_EQ(crowd->currentActiveVisitor, 38);
    EXPECT_EQ(crowd->activeVisitorList[36].get(), rejoins);
    EXPECT_EQ(rejoins->GetComponent<engine::NavAgent>()->speed, AI_Move::kWalkSpeed);
    // A fall below none removes only who walks.
    crowd->VisitorDelLogic(50);
    EXPECT_EQ(crowd->currentActiveVisitor, 0);
    EXPECT_TRUE(crowd->activeVisitorList.empty());
    EXPECT_EQ(Mesh()->CombinedCount(), 2);
    crowd->TestDelButton();
    EXPECT_EQ(crowd->currentActiveVisitor, 0);
}

TEST_F(VisitorWalkingTest, DestinationsFollowTheBandsAndTheOpenRangeOfTheReachedLevel) {
    struct Range {
        const char* code;
        int level, range;
    };
    const Range ranges[] = {
        {"V001", 0, 8},   {"V001", 3, 8},   {"V001", 4, 11},  {"V001", 6, 11},  {"V001", 7, 15},  {"V001", 9, 15},
        {"V001", 10, 17}, {"V001", 12, 17}, {"V001", 13, 19}, {"V001", 16, 20}, {"V001", 19, 22}, {"V001", 21, 22},
        {"V001", 22, 24}, {"V001", 27, 24}, {"V001", 28, 25}, {"V001", 40, 25}, {"V002", 1, 6},   {"V002", 2, 8},
        {"V002", 3, 8},   {"V002", 4, 10},  {"V002", 5, 11},  {"V002", 6, 11},  {"V002", 7, 13},  {"V002", 8, 14},
        {"V002", 9, 14},  {"V002", 10, 15}, {"V002", 11, 16}, {"V002", 12, 16}, {"V002", 13, 17}, {"V002", 14, 18},
        {"V003", 3, 8},   {"V003", 4, 9},   {"V003", 7, 9},   {"V003", 8, 13},  {"V003", 11, 13}, {"V003", 12, 14},
        {"V003", 15, 14}, {"V003", 16, 18}, {"V003", 19, 18}, {"V003", 20, 19}, {"V003", 27, 19}, {"V003", 28, 21},
    };
    for (const Range& r : ranges)
        EXPECT_EQ(VisitorManager::OpenRange(r.code, r.level), r.range) << r.code << " level " << r.level;

    // The band draw picks the index range: r up to 29 the first four, up to 97 the open range,
    // from 98 the rare last entries (also beyond the open range).
    struct Band {
        const char* code;
        int reached, r, min, max;
    };
    const Band bands[] = {
        {"V001", 5, 0, 0, 4},   {"V001", 5, 29, 0, 4},  {"V001", 5, 30, 0, 11}, {"V001", 5, 97, 0, 11},
        {"V001", 5, 98, 25, 27}, {"V001", 5, 99, 25, 27}, {"V001", 28, 60, 0, 25}, {"V002", 14, 98, 18, 21},
        {"V002", 1, 50, 0, 6},  {"V003", 8, 98, 21, 23}, {"V003", 8, 31, 0, 13},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(std::string(b.code) + " r " + std::to_string(b.r));
        gm_->reachedLevel_VilleU1 = gm_->reachedLevel_VilleU2 = gm_->reachedLevel_VilleU3 = b.reached;
        const int points = std::string(b.code) == "V002" ? 21 : std::string(b.code) == "V003" ? 23 : 27;
        MakeCrowd(b.code, points);
        draws.clear();
        script = {b.r, b.max - 1};
        engine::GameObject* to = crowd->SetVisitorPosition();
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0], (std::pair<int, int>{0, 100}));
        EXPECT_EQ(draws[1], (std::pair<int, int>{b.min, b.max}));
        EXPECT_EQ(to, crowd->wayPoints[static_cast<size_t>(b.max - 1)].get());
        engine::GameObject::Destroy(&crowd->gameObject());
        engine::GameObject::Destroy(&v->gameObject());
        Frames(1);
    }
    // In visit mode the visited village's level decides.
    gm_->visitMode = true;
    gm_->otherPlayer_VilleLevel = 10;
    gm_->reachedLevel_VilleU1 = 1;
    MakeCrowd("V001");
    draws.clear();
    script = {50, 0};
    crowd->SetVisitorPosition();
    EXPECT_EQ(draws[1], (std::pair<int, int>{0, 17}));
}

TEST_F(VisitorWalkingTest, EmotionsStopTheWalkAndAnEmotionDueUnderABubbleIsDropped) {
    gm_->currentLevel_VilleU1 = 3;
    MakeCrowd();
    AI_Move* move = Walker(1);
    auto* agent = move->agent.get();
    auto* animator = move->animator.get();
    EXPECT_GE(move->setTime, 7);
    EXPECT_LE(move->setTime, 22);
    struct Case {
        int pick;
        const char* flag;
        float speed;   // while it plays
        float lasts;   // until the walk goes on
    };
    const Case cases[] = {{1, "bool_Greet", 0, 1}, {2, "bool_Tired", 0, 2}, {3, "bool_HappyWalk", 0.5f, 1.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        script = {10, c.pick};
        move->RandomEmotion();
        EXPECT_EQ(move->AI_Status, 2);
        EXPECT_TRUE(animator->GetBool(c.flag));
        EXPECT_EQ(agent->speed, c.speed);
        Play(c.lasts + 0.1f);
        EXPECT_FALSE(animator->GetBool(c.flag));
        EXPECT_EQ(move->AI_Status, 0);
        EXPECT_EQ(agent->speed, AI_Move::kWalkSpeed);
    }
    // The happy one: a bubble (image 3) while it stands, which goes 3 s after the walk resumes.
    script = {10, 0};
    move->RandomEmotion();
    ASSERT_TRUE(move->UI_Object);
    EXPECT_TRUE(move->Bubble()->emotionTypes[3]->activeSelf());
    Play(1.1f);
    EXPECT_EQ(agent->speed, AI_Move::kWalkSpeed);
    EXPECT_TRUE(move->UI_Object);
    Play(3.1f);
    EXPECT_FALSE(move->UI_Object);
    EXPECT_EQ(move->AI_Status, 0);

    // Under a tune bubble the due emotion is dropped, and none is scheduled until it closes.
    move->Emotion_Tune();
    ++crowd->activeTune;
    move->CancelInvoke("RandomEmotion");
    move->RandomEmotion();
    EXPECT_EQ(move->AI_Status, 1);
    EXPECT_FALSE(move->IsInvoking("RandomEmotion"));
    move->Bubble()->CancelTune();
    EXPECT_EQ(move->AI_Status, 0);
    EXPECT_TRUE(move->IsInvoking("RandomEmotion"));
}

TEST_F(VisitorWalkingTest, AWalkerTakesItsNextDestinationOnArrivalAndOneWithoutDestinationsStandsStill) {
    gm_->currentLevel_VilleU1 = 1;
    MakeCrowd();
    AI_Move* move = Walker(1);
    auto* agent = move->agent.get();
    // Force its own list: one point 1 away, then another.
    auto* a = engine::GameObject::Create("A");
    a->transform.localPosition = agent->gameObject().WorldPosition() + engine::Vec3{1, 0, 0};
    auto* b = engine::GameObject::Create("B");
    b->transform.localPosition = agent->gameObject().WorldPosition() + engine::Vec3{1, 0, 3};
    move->forceMove = true;
    move->wayPoints = {a, b};
    move->PointNum = 0;
    move->CancelInvoke();  // no emotion in between
    move->GoNextPoint();
    EXPECT_EQ(agent->destination(), a->WorldPosition());
    // At 0.5 a second, 1.2 s leaves 0.4 to go: under 0.5, so the next point is set.
    Play(1.2f);
    EXPECT_EQ(agent->destination(), b->WorldPosition());
    EXPECT_EQ(move->PointNum, 0);

    auto* still = Walker(2);
    still->wayPoints.clear();
    auto* stillAgent = still->agent.get();
    stillAgent->ResetPath();
    const engine::Vec3 at = still->gameObject().WorldPosition();
    still->GoNextPoint();
    Play(2);
    EXPECT_FALSE(stillAgent->hasPath());
    EXPECT_EQ(still->gameObject().WorldPosition(), at);
}
