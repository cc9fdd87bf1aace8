#include <gtest/gtest.h>

#include <set>
#include <string>

#include "buildings/List_BuildingPrefabs.h"
#include "engine/core/Engine.h"
#include "engine/ui/SpriteAtlas.h"

namespace {

TEST(List_BuildingPrefabsTest, BuildingNumbersMapToTheirResourceNames) {
    const std::pair<int, const char*> cases[] = {
        {1, "1_0001"},   {35, "1_0035"},  {36, "2_0001"},  {95, "2_0060"},  {96, "3_0001"},  {140, "3_0045"},
        {141, "4_0001"}, {170, "4_0030"}, {171, "5_0001"}, {198, "5_0028"}, {199, "1_0036"}, {219, "1_0060"},
        {258, "2_0094"}, {268, "3_0071"}, {281, "5_0042"}, {0, ""},         {282, ""},       {-4, ""},
    };
    for (auto [n, name] : cases) EXPECT_EQ(List_BuildingPrefabs::ResourceName(n), name) << n;
    EXPECT_EQ(List_BuildingPrefabs::SpriteName(258), "Render_2_0094");
    EXPECT_EQ(List_BuildingPrefabs::ModelPath(258), "Prefabs/Buildings/Type2/2_0094");
    EXPECT_EQ(List_BuildingPrefabs::ModelPath(0), "");

    std::set<std::string> names;
    for (int n = 1; n <= List_BuildingPrefabs::kBuildingCount; ++n) names.insert(List_BuildingPrefabs::ResourceName(n));
    EXPECT_EQ(names.size(), 281u) << "no two buildings share a picture";
}

TEST(List_BuildingPrefabsTest, LoadsAPictureAndAModelForEveryBuilding) {
    engine::SpriteAtlas::SetDataFolder(std::string(VEL_SOURCE_DIR) + "/data");
    engine::Engine eng;
    auto* first = engine::GameObject::Create("Catalogue")->AddComponent<List_BuildingPrefabs>();
    ASSERT_EQ(List_BuildingPrefabs::instance.get(), first);
    ASSERT_EQ(first->building_Images.size(), 281u);
    ASSERT_EQ(first->building_Prefabs.size(), 281u);
    EXPECT_EQ(first->building_Images[0], "atlas_BldRender/Render_1_0001");
    EXPECT_EQ(first->building_Images[257], "atlas_BldRender/Render_2_0094");
    for (const auto& prefab : first->building_Prefabs) EXPECT_TRUE(prefab);
    auto* model = engine::GameObject::Instantiate(first->building_Prefabs[257], nullptr, engine::Vec3{4, 0, 2});
    EXPECT_EQ(model->name(), "Bld_2_0094");
    EXPECT_EQ(model->WorldPosition(), (engine::Vec3{4, 0, 2}));

    // A second catalogue loads too but doesn't take over a live one.
    auto* second = engine::GameObject::Create("Catalogue2")->AddComponent<List_BuildingPrefabs>();
    EXPECT_EQ(List_BuildingPrefabs::instance.get(), first);
    EXPECT_EQ(second->building_Images.size(), 281u);
    engine::SpriteAtlas::ClearCache();
}

TEST(List_BuildingPrefabsTest, AnAtlasWithoutTheSpriteLeavesTheEntryEmpty) {
    engine::SpriteAtlas::SetDataFolder(std::string(VEL_SOURCE_DIR) + "/data");
    engine::Engine eng;
    auto* obj = engine::GameObject::Create("Catalogue");
    auto* catalogue = obj->AddComponent<List_BuildingPrefabs>();
    catalogue->atlas_BldRender = "no_such_atlas";
    catalogue->SetBuildingResources();
    EXPECT_EQ(catalogue->building_Images[0], "");
    EXPECT_TRUE(catalogue->building_Prefabs[0]);
    engine::SpriteAtlas::ClearCache();
}

}  // namespace
