// Agents on a waypoint graph: the shortest chain of links, the pending path, the remaining
// distance along the corners, and the walk itself.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/NavAgent.h"
#include "engine/fx/WaypointGraph.h"

using namespace engine;

namespace {

// A square with a long way round: 0 (0,0) - 1 (10,0) - 2 (10,10), and 0 - 3 (0,10) - 2; 4 stands
// alone.
WaypointGraph* Square() {
    auto* root = GameObject::Create("Graph");
    auto* graph = root->AddComponent<WaypointGraph>();
    const Vec3 at[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 12}, {50, 0, 50}};
    for (int i = 0; i < 5; ++i) {
        auto* p = GameObject::Create("P" + std::to_string(i), root);
        p->transform.localPosition = at[i];
        graph->AddPoint(p);
    }
    graph->Link(0, 1);
    graph->Link(1, 2);
    graph->Link(0, 3);
    graph->Link(3, 2);
    return graph;
}

}  // namespace

TEST(NavGraphTest, TheShortestChainOfLinks) {
    Engine engine;
    auto* graph = Square();
    struct Case {
        int from, to;
        std::vector<int> path;
    };
    const Case cases[] = {
        {0, 2, {0, 1, 2}},  // 20 against 12 + 10.2
        {2, 0, {2, 1, 0}},
        {3, 1, {3, 2, 1}},  // 10.2 + 10 against 12 + 10
        {1, 1, {1}},
        {0, 4, {}},  // no links reach it
        {0, 9, {}},
        {-1, 2, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(graph->ShortestPath(c.from, c.to), c.path) << c.from << " to " << c.to;
}

TEST(NavGraphTest, AnAgentWalksTheLinksAtItsSpeed) {
    Engine engine;
    auto* graph = Square();
    auto* walker = GameObject::Create("Walker");
    auto* agent = walker->AddComponent<NavAgent>();
    agent->graph = graph;
    agent->speed = 4;
    agent->Warp({0, 0, 0});
    agent->SetDestination({10, 0, 11});
    EXPECT_TRUE(agent->pathPending());
    engine.Step(0.5f);  // the path is made, then 2 walked along it
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->corners().back(), (Vec3{10, 0, 11}));
    EXPECT_NEAR(walker->WorldPosition().x, 2, 1e-4f);
    EXPECT_NEAR(agent->remainingDistance(), 8 + 10 + 1, 1e-3f);
    engine.Step(2.5f);  // 10 more: round the corner at (10, 0, 0)
    EXPECT_NEAR(walker->WorldPosition().x, 10, 1e-4f);
    EXPECT_NEAR(walker->WorldPosition().z, 2, 1e-4f);
    engine.Step(10);
    EXPECT_EQ(walker->WorldPosition(), (Vec3{10, 0, 11}));
    EXPECT_EQ(agent->remainingDistance(), 0);

    // Standing (speed 0) keeps the path and its distance; a destination the links can't reach is
    // walked to straight from the nearest waypoint.
    agent->SetDestination({50, 0, 50});
    agent->speed = 0;
    engine.Step(1);
    EXPECT_EQ(walker->WorldPosition(), (Vec3{10, 0, 11}));
    EXPECT_GT(agent->remainingDistance(), 50);
    agent->Warp({1, 0, 1});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
}
