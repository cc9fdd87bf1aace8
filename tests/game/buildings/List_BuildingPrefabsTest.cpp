/*
 * Checks the building catalogue from three sides: the fixed mapping from building numbers to
 * resource names, the component that fills one picture entry and one model entry per building, and
 * the model parser whose result becomes a prefab. The catalogue tests read the repository's data
 * folder, except the one on broken entries, which works on a temporary copy. The sprite atlas is
 * reached through static calls, so its folder is set before a catalogue is added and its cache is
 * cleared at the end. Building numbers start at 1 and both entry vectors at 0, hence the n - 1
 * when indexing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "buildings/BuildingModel.h"
#include "buildings/List_BuildingPrefabs.h"
#include "core/CSV_Reader.h"
#include "engine/base/Log.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/SpriteAtlas.h"

namespace {

TEST(List_BuildingPrefabsTest, BuildingNumbersMapToTheirResourceNames) {
    // Up to 198 the numbers run through the five types in blocks, so many pairs sit on block
    // edges: 35 ends type 1 and 36 starts type 2 at 0001. From 199 on the types are mixed and the
    // suffix can't be counted on from the last block, as 203 gives 5_0029 and 209 gives 1_0056.
    // Numbers outside 1 to 281 give an empty name.
    const std::pair<int, const char*> cases[] = {
        {1, "1_0001"},   {35, "1_0035"},  {36, "2_0001"},  {95, "2_0060"},  {96, "3_0001"},  {140, "3_0045"},
        {141, "4_0001"}, {170, "4_0030"}, {171, "5_0001"}, {198, "5_0028"}, {199, "1_0036"}, {219, "1_0060"},
        {258, "2_0094"}, {268, "3_0071"}, {281, "5_0042"}, {0, ""},         {282, ""},       {-4, ""},
        {203, "5_0029"}, {209, "1_0056"}, {236, "3_0048"}, {242, "4_0033"}, {280, "5_0041"},
    };
    for (auto [n, name] : cases) EXPECT_EQ(List_BuildingPrefabs::ResourceName(n), name) << n;
    EXPECT_EQ(List_BuildingPrefabs::SpriteName(258), "Render_2_0094");
    // The folder comes from the digit before the underscore, so 2_0094 lies under Type2.
    EXPECT_EQ(List_BuildingPrefabs::ModelPath(258), "Prefabs/Buildings/Type2/2_0094");
    // With no resource name the whole path is empty, not a folder with the name cut off.
    EXPECT_EQ(List_BuildingPrefabs::ModelPath(0), "");
    EXPECT_EQ(List_BuildingPrefabs::ModelFile(258), "Models/Buildings/Type2/2_0094.json");

    std::set<std::string> names;
    // A set drops repeats, so 281 names are left only if each number has its own; two numbers
    // sharing one would leave 280.
    for (int n = 1; n <= List_BuildingPrefabs::kBuildingCount; ++n) names.insert(List_BuildingPrefabs::ResourceName(n));
    EXPECT_EQ(names.size(), 281u) << "no two buildings share a picture";
}

TEST(List_BuildingPrefabsTest, LoadsAPictureAndAModelForEveryBuilding) {
    engine::SpriteAtlas::SetDataFolder(std::string(VEL_SOURCE_DIR) + "/data");
    engine::Engine eng;
    // No frame is stepped before the vectors are read, so adding the component must already have
    // filled them.
    auto* first = engine::GameObject::Create("Catalogue")->AddComponent<List_BuildingPrefabs>();
    ASSERT_EQ(List_BuildingPrefabs::instance.get(), first);
    ASSERT_EQ(first->building_Images.size(), 281u);
    ASSERT_EQ(first->building_Prefabs.size(), 281u);
    // An entry is the atlas name, a slash and the sprite name; index 257 below belongs to building
    // 258.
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
    // The cache outlives the engine of this test, so it is emptied for the next test to start
    // without these atlases.
    engine::SpriteAtlas::ClearCache();
}

TEST(List_BuildingPrefabsTest, AnAtlasWithoutTheSpriteLeavesTheEntryEmpty) {
    engine::SpriteAtlas::SetDataFolder(std::string(VEL_SOURCE_DIR) + "/data");
    engine::Engine eng;
    auto* obj = engine::GameObject::Create("Catalogue");
    auto* catalogue = obj->AddComponent<List_BuildingPrefabs>();
    catalogue->atlas_BldRender = "no_such_atlas";
    // AddComponent has already filled the entries from the real atlas, so this second fill must
    // overwrite them: entry 0 has to go from a sprite name back to empty.
    catalogue->SetBuildingResources();
    EXPECT_EQ(catalogue->building_Images[0], "");
    // Models don't depend on the atlas, so building 1 keeps its prefab while its picture is gone.
    EXPECT_TRUE(catalogue->building_Prefabs[0]);
    engine::SpriteAtlas::ClearCache();
}

}  // namespace

namespace {

namespace fs = std::filesystem;

const std::string kData = std::string(VEL_SOURCE_DIR) + "/data";

// Every building of the table has its picture and model on disk and in the atlas index, and the
// index lists nothing else but the three trophies.
TEST(List_BuildingPrefabsTest, EveryCatalogueRowHasItsPictureAndModel) {
    // The CSV reader and the atlas each hold their own root, so both have to be pointed at the
    // same folder.
    CSV_Reader::SetResourcesRoot(kData);
    const auto rows = CSV_Reader::Read("CSV/Table_Buildings_v5.6");
    ASSERT_EQ(rows.size(), 281u);
    engine::SpriteAtlas::SetDataFolder(kData);
    const auto& atlas = engine::SpriteAtlas::Get("atlas_BldRender");
    ASSERT_TRUE(atlas.loaded()) << atlas.error();
    // 281 rows and 3 trophies make 284 sprites. The count catches a surplus sprite, which the
    // Contains checks per row would not notice.
    EXPECT_EQ(atlas.SpriteCount(), rows.size() + 3);
    for (const char* trophy : {"Render_Reward_C", "Render_Reward_B", "Render_Reward_A"}) {
        EXPECT_TRUE(atlas.Contains(trophy)) << trophy;
        EXPECT_TRUE(fs::exists(fs::path(kData) / "Sprites/atlas_BldRender" / (std::string(trophy) + ".png"))) << trophy;
    }
    engine::Engine eng;
    auto* catalogue = engine::GameObject::Create("Catalogue")->AddComponent<List_BuildingPrefabs>();
    for (const auto& row : rows) {
        // The row's own number picks the building, so the order of rows in the table doesn't
        // matter.
        const int n = row.Int("Num");
        EXPECT_TRUE(atlas.Contains(List_BuildingPrefabs::SpriteName(n))) << n;
        const fs::path picture = fs::path(kData) / catalogue->PictureFile(n);
        std::ifstream png(picture, std::ios::binary);
        // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, then the
        // width at byte 16 and the height at byte 20. The array is zeroed so that a missing or
        // short file fails the checks with defined values.
        unsigned char head[24] = {};
        png.read(reinterpret_cast<char*>(head), sizeof head);
        EXPECT_TRUE(png && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') << picture;
        // PNG numbers are big-endian: 256 is stored as 0, 0, 1, 0, and 1 << 8 gives 256 back
        // whatever the byte order of the machine.
        EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 256) << picture << " width";
        EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 256) << picture << " height";

        std::string why;
        auto model = BuildingModel::Load((fs::path(kData) / List_BuildingPrefabs::ModelFile(n)).string(), &why);
        // Has to be an ASSERT, since the lines below dereference the model.
        ASSERT_TRUE(model) << n << ": " << why;
        // Name and number are also written inside the file, so this catches a model saved under
        // another building's file name.
        EXPECT_EQ(model->name, List_BuildingPrefabs::ResourceName(n));
        EXPECT_EQ(model->building, n);
        EXPECT_EQ(model->type, row.Int("Type")) << n;
        EXPECT_EQ(model->rank, row.Int("Rank")) << n;
        // Within one tile, and as tall as the catalogue says.
        const engine::Vec3 lo = model->BoundsMin(), hi = model->BoundsMax();
        // The small slack absorbs float rounding in parts that end exactly on the tile's edge.
        const float reach = BuildingModel::kHalfFootprint + 1e-4f;
        EXPECT_TRUE(lo.x >= -reach && hi.x <= reach && lo.z >= -reach && hi.z <= reach) << n;
        EXPECT_GE(lo.y, -1e-4f) << n;
        EXPECT_NEAR(hi.y, row.Int("Bld_Height") * BuildingModel::kUnitsPerMetre, 0.02f) << n;

        const size_t i = static_cast<size_t>(n - 1);
        EXPECT_EQ(catalogue->building_Images[i], "atlas_BldRender/" + List_BuildingPrefabs::SpriteName(n));
        EXPECT_TRUE(catalogue->building_Prefabs[i]) << n;
    }
    engine::SpriteAtlas::ClearCache();
}

TEST(List_BuildingPrefabsTest, AModelBecomesATreeOfColouredParts) {
    // "at" is the centre of a part and "size" its full extent: the body covers y 0 to 1 and the
    // roof, at 1.25 with height 0.5, covers 1 to 1.5.
    const std::string text = R"({"model":"2_0007","building":42,"type":2,"rank":0,"height":10,"parts":[
        {"name":"Body","shape":"box","at":[0,0.5,0],"size":[1.2,1,0.8],"color":"#ff8000"},
        {"name":"Roof","shape":"prism","at":[0,1.25,0],"size":[1.4,0.5,0.6],"rot":[0,90,0],"color":"#0000FF"}]})";
    std::string why;
    auto model = BuildingModel::Parse(text, &why);
    ASSERT_TRUE(model) << why;
    // The turned roof spans 0.6 across and 1.4 deep.
    EXPECT_EQ(model->BoundsMin(), (engine::Vec3{-0.6f, 0, -0.7f}));
    // The corners come from different parts: x 0.6 is half the body's 1.2, z 0.7 is half the
    // turned roof's 1.4, and y 1.5 is the top of the roof.
    EXPECT_EQ(model->BoundsMax(), (engine::Vec3{0.6f, 1.5f, 0.7f}));

    engine::Engine eng;
    auto* obj = engine::GameObject::Instantiate(model->ToPrefab(), nullptr, engine::Vec3{4, 0, 2});
    EXPECT_EQ(obj->name(), "Bld_2_0007");
    ASSERT_EQ(obj->ChildCount(), 2);
    auto* roof = obj->FindChild("Roof");
    ASSERT_TRUE(roof);
    EXPECT_EQ(roof->transform.localPosition, (engine::Vec3{0, 1.25f, 0}));
    // The part's size becomes the child's scale unrotated; the 90 degree turn is kept apart in the
    // angles.
    EXPECT_EQ(roof->transform.localScale, (engine::Vec3{1.4f, 0.5f, 0.6f}));
    EXPECT_EQ(roof->transform.localEulerAngles, (engine::Vec3{0, 90, 0}));
    auto* renderer = roof->GetComponent<engine::Renderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->material, "prism");
    EXPECT_EQ(renderer->color, (engine::Color{0, 0, 1}));
    // Each pair of hex digits is divided by 255, so 80 hex is 128 and gives 128 / 255. The roof's
    // #0000FF shows that upper-case digits are read too.
    EXPECT_EQ(obj->FindChild("Body")->GetComponent<engine::Renderer>()->color, (engine::Color{1, 128 / 255.0f, 0}));
    // Taps hit the whole building.
    auto* collider = obj->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(collider);
    // The size is the upper corner minus the lower one, and the centre is their midpoint in the
    // building's own space, so placing the building at (4, 0, 2) doesn't shift it.
    EXPECT_EQ(collider->size, (engine::Vec3{1.2f, 1.5f, 1.4f}));
    EXPECT_EQ(collider->center, (engine::Vec3{0, 0.75f, 0}));
}

TEST(List_BuildingPrefabsTest, MalformedModelsAreRefusedWithAReason) {
    // The fields have no braces around them, so that the texts below can wrap and repeat them.
    const std::string part = R"("name":"Body","shape":"box","at":[0,0.5,0],"size":[1,1,1],"color":"#ffffff")";
    // Each text aims at one rule, and the second string is a piece the reason must contain, which
    // leaves the rest of the wording free.
    const std::pair<std::string, const char*> cases[] = {
        {"not json", "not a JSON object"},
        {R"({"parts":[{)" + part + "}]}", "no \"model\""},
        {R"({"model":"1_0001","parts":[]})", "no parts"},
        {R"({"model":"1_0001","parts":[{"name":"A","shape":"torus","at":[0,0,0],"size":[1,1,1],"color":"#ffffff"}]})",
         "unknown shape"},
        {R"({"model":"1_0001","parts":[{"name":"A","shape":"box","at":[0,0],"size":[1,1,1],"color":"#ffffff"}]})",
         "three numbers"},
        {R"({"model":"1_0001","parts":[{"name":"A","shape":"box","at":[0,0,0],"size":[1,0,1],"color":"#ffffff"}]})",
         "not above 0"},
        {R"({"model":"1_0001","parts":[{"name":"A","shape":"box","at":[0,0,0],"size":[1,1,1],"color":"red"}]})",
         "colour"},
        {R"({"model":"1_0001","parts":[{"name":"A","shape":"box","at":[0,0,0],"size":[1,1,1],"rot":"x","color":"#ffffff"}]})",
         "rot"},
    };
    for (const auto& [text, reason] : cases) {
        std::string why;
        EXPECT_FALSE(BuildingModel::Parse(text, &why)) << text;
        EXPECT_NE(why.find(reason), std::string::npos) << text << " -> " << why;
    }
    std::string many = R"({"model":"1_0001","parts":[)";
    // The <= adds one part more than kMaxParts allows; the first part goes without a leading comma
    // so the text stays valid JSON and only the count is wrong.
    for (size_t i = 0; i <= BuildingModel::kMaxParts; ++i) many += (i ? ",{" : "{") + part + "}";
    // Leaving out the second argument shows that a caller need not ask for the reason.
    EXPECT_FALSE(BuildingModel::Parse(many + "]}"));
    std::string why;
    EXPECT_FALSE(BuildingModel::Load("/no/such/folder/1_0001.json", &why));
    EXPECT_FALSE(why.empty());
}

// A copy of the shipped pictures and models with a few broken: those entries read as none, the
// rest load, and the load says so once, naming them.
TEST(List_BuildingPrefabsTest, MissingPicturesAndModelsReadAsNoneAndAreLoggedOnce) {
    // The process id keeps test runs going on at the same time out of each other's folder; the
    // removal after it clears what an earlier run with that id may have left.
    const fs::path dir = fs::temp_directory_path() / ("vel_catalogue_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Atlases");
    fs::create_directories(dir / "Sprites/atlas_BldRender");
    fs::copy(fs::path(kData) / "Sprites/atlas_BldRender", dir / "Sprites/atlas_BldRender", fs::copy_options::recursive);
    fs::copy(fs::path(kData) / "Models", dir / "Models", fs::copy_options::recursive);
    {
        // The index without building 141's picture.
        nlohmann::json index;
        std::ifstream(fs::path(kData) / "Atlases/atlas_BldRender.json") >> index;
        auto& sprites = index["sprites"];
        sprites.erase(std::find(sprites.begin(), sprites.end(), "Render_4_0001"));
        // The unnamed stream closes at the end of the statement, so the index is fully on disk
        // before the atlas reads it.
        std::ofstream(dir / "Atlases/atlas_BldRender.json") << index.dump();
    }
    fs::remove(dir / List_BuildingPrefabs::ModelFile(258));
    std::ofstream(dir / List_BuildingPrefabs::ModelFile(96)) << "{ broken";
    // 201's file holds another building's model.
    fs::copy_file(dir / List_BuildingPrefabs::ModelFile(1), dir / List_BuildingPrefabs::ModelFile(201),
                  fs::copy_options::overwrite_existing);

    engine::SpriteAtlas::SetDataFolder(dir);
    engine::Engine eng;
    auto* obj = engine::GameObject::Create("Catalogue");
    auto* catalogue = obj->AddComponent<List_BuildingPrefabs>();
    // Adding the component did a first fill, before this root was set. The capture starts only
    // after that, so just the second fill's messages are counted.
    catalogue->resourcesRoot = dir.string();
    // Building 1 stays in the index but loses its file, while 141 keeps its file and lost its
    // index line. Either is enough to empty the entry.
    fs::remove(dir / catalogue->PictureFile(1));
    engine::Log::Capture log;
    catalogue->SetBuildingResources();

    const std::vector<int> noPicture{1, 141}, noModel{96, 201, 258};
    for (int n = 1; n <= List_BuildingPrefabs::kBuildingCount; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const bool picture = std::find(noPicture.begin(), noPicture.end(), n) == noPicture.end();
        const bool model = std::find(noModel.begin(), noModel.end(), n) == noModel.end();
        EXPECT_EQ(catalogue->building_Images[i].empty(), !picture) << n;
        EXPECT_EQ(static_cast<bool>(catalogue->building_Prefabs[i]), model) << n;
    }
    const auto lines = log.Lines();
    // One line for the pictures and one for the models, however many entries are affected.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].message.find("2 building pictures"), std::string::npos) << lines[0].message;
    EXPECT_NE(lines[0].message.find("Render_1_0001, Render_4_0001"), std::string::npos) << lines[0].message;
    EXPECT_NE(lines[1].message.find("3 building models"), std::string::npos) << lines[1].message;
    // These are buildings 96, 201 and 258, named with their type folder.
    for (const char* name : {"Type3/3_0001", "Type3/3_0046", "Type2/2_0094"})
        EXPECT_NE(lines[1].message.find(name), std::string::npos) << name;

    // Reading the entries afterwards is quiet; the others still make buildings.
    log.Clear();
    // Entry 1 is building 2, whose picture and model were both left intact.
    auto* placed = engine::GameObject::Instantiate(catalogue->building_Prefabs[1]);
    EXPECT_EQ(placed->name(), "Bld_1_0002");
    EXPECT_GT(placed->ChildCount(), 0);
    EXPECT_EQ(log.Lines().size(), 0u);

    engine::SpriteAtlas::ClearCache();
    std::error_code ec;
    // The overload with an error code doesn't throw on file errors, so a failed clean-up can't
    // fail the test.
    fs::remove_all(dir, ec);
}

}  // namespace
