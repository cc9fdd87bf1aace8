// The visitors of each village's scene: 40 figures ready to walk, the ordered destinations in
// the areas the level opens, the combined mesh drawn, the gauges reading the loaded tune count.
#include <gtest/gtest.h>

#include "../village/VillageFixture.h"
#include "engine/fx/Animator.h"
#include "engine/fx/MeshCombiner.h"
#include "engine/fx/NavAgent.h"
#include "engine/fx/WaypointGraph.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/VillageMaps.h"
#include "scenes/VillageVisitors.h"
#include "village_features/AI_Move.h"
#include "village_features/VisitorGauges.h"
#include "village_features/VisitorManager.h"

class VillageVisitorsSceneTest : public VillageSceneFixture {};

TEST_F(VillageVisitorsSceneTest, EachVillageHasItsCrowdAndDestinationsInOpenAreas) {
    struct Case {
        int village;
        const char* code;
        size_t least;
    };
    for (const Case& c : {Case{1, "V001", 25}, Case{2, "V002", 18}, Case{3, "V003", 21}}) {
        SCOPED_TRACE(c.code);
        // The count is stored before the scene loads, because the scene's start is what reads it.
        // The same 11 must then reach totalTune, the gauge (11 / 25 = 0.44) and the label.
        prefs_->SetInt(VisitorManager::TuneKey(c.code), 11);
        LoadVillageScene(c.village);
        auto* crowd = VisitorManager::instance.get();
        ASSERT_TRUE(crowd);
        EXPECT_EQ(crowd->totalTune, 11);
        // The gauge started after the count was loaded.
        auto* gauges = crowd->Gauges();
        ASSERT_TRUE(gauges);
        EXPECT_NEAR(gauges->gauge_Tune->fillAmount(), 11.0f / 25, 1e-5f);
        EXPECT_EQ(crowd->txt_tuneCount->text(), "11 / 25");

        const scenes::VillageMap* map = scenes::VillageMapOf(c.village);
        ASSERT_GE(crowd->wayPoints.size(), c.least);
        const int rare = VisitorManager::RareCount(c.code);
        const auto* graph = crowd->gameObject().FindChild("VisitorWaypoints")->GetComponent<engine::WaypointGraph>();
        // The node nearest to the first destination is the start of every path check below.
        const int first = graph->Nearest(crowd->wayPoints[0]->WorldPosition());
        for (size_t i = 0; i < crowd->wayPoints.size(); ++i) {
            const auto& name = crowd->wayPoints[i]->name();  // "WP_<column>_<row>"
            // The search starts at 3 to pass the underscore of "WP_". In "WP_12_7" the cut is at
            // 5, which gives column 12 and row 7.
            const auto cut = name.find('_', 3);
            const int column = std::stoi(name.substr(3, cut - 3)), row = std::stoi(name.substr(cut + 1));
            const int level = scenes::RoadCellLevel(*map, column, row);
            // The rare destinations are the last ones of the list: with 25 entries and 3 rare
            // ones, entries 22 to 24. Adding to i, not subtracting from the unsigned size, avoids
            // a wrap below zero.
            const bool isRare = i + static_cast<size_t>(rare) >= crowd->wayPoints.size();
            int reaches = 0;
            while (VisitorManager::OpenRange(c.code, reaches) <= static_cast<int>(i) && reaches < 1000) ++reaches;
            // Counting from 0, reaches stops at the first level whose open range takes in entry i:
            // with a range of 10 at level 4 and 14 at level 5, entry 12 gives 5. The cap of 1000
            // ends the search for an entry that no level opens. A common entry may lie in a cell
            // of that level at most, with 1 as the floor; a rare one may not go above level 1.
            EXPECT_LE(level, isRare ? 1 : std::max(reaches, 1)) << name << " entry " << i;
            // Every destination can be walked to.
            EXPECT_FALSE(graph->ShortestPath(first, graph->Nearest(crowd->wayPoints[i]->WorldPosition())).empty()) << name;
        }
        for (int i = 0; i < VisitorManager::kMaxVisitors; ++i) {
            // Visitors 0 to 19 are the men and the rest the women, whose container starts again at
            // 0: visitor 27 is woman 7.
            auto& visitor = i < 20 ? crowd->visitorManContainer[static_cast<size_t>(i)]
                                   : crowd->visitorWomanContainer[static_cast<size_t>(i - 20)];
            ASSERT_TRUE(visitor);
            EXPECT_EQ(visitor->GetChild(1)->name(), "Mesh");
            auto* move = visitor->GetComponent<AI_Move>();
            ASSERT_TRUE(move);
            EXPECT_FALSE(move->wayPoints.empty());
            EXPECT_TRUE(move->agent && move->agent->graph);
            for (const char* flag : AI_Move::kBools) EXPECT_FALSE(move->animator->GetBool(flag));
        }
    }
}

TEST_F(VillageVisitorsSceneTest, AVillageAtLevel10WalksItsCrowdInOneCombinedMesh) {
    gm_->currentLevel_VilleU1 = gm_->reachedLevel_VilleU1 = 10;
    gm_->SaveData();
    LoadVillageScene(1);
    auto* crowd = VisitorManager::instance.get();
    ASSERT_TRUE(crowd);
    const int walking = crowd->currentActiveVisitor;
    EXPECT_GT(walking, 0);
    auto* mesh = crowd->runtimeBaker[0]->GetComponent<engine::MeshCombiner>();
    // Two parts are combined besides one for each walking visitor, and each visitor adds two drawn
    // renderers. With 5 walking that makes 7 combined and 12 drawn.
    EXPECT_EQ(mesh->CombinedCount(), 2 + walking);
    EXPECT_EQ(mesh->DrawnRenderers().size(), static_cast<size_t>(2 * walking + 2));
    // They walk.
    auto* first = crowd->activeVisitorList[0].get();
    // The position is copied, so it still holds the starting place after the 6 seconds of frames.
    const engine::Vec3 at = first->WorldPosition();
    Frames(60, 0.1f);
    EXPECT_NE(first->WorldPosition(), at);
}
