/*
 * Turns a building number into a type digit and a number within that type, and builds every
 * sprite, model and file name from that pair. On Awake it walks the whole catalogue, checks each
 * picture and model on disk and fills two vectors indexed by building number - 1. Entries that
 * fail stay empty and are gathered into one warning for pictures and one for models.
 */
#include "buildings/List_BuildingPrefabs.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "buildings/BuildingModel.h"
#include "core/CSV_Reader.h"
#include "engine/base/Log.h"
#include "engine/ui/SpriteAtlas.h"

engine::Ref<List_BuildingPrefabs> List_BuildingPrefabs::instance;

namespace {

// Buildings 1-198 come in one block per type, numbered from 1 within the block.
struct Block {
    int type;
    int firstNumber;  // building number of the block's first entry
    int count;
};
// The blocks must join without gaps and end at 198, where kLater takes over. Building 94 falls in
// the second block: 94 - 36 + 1 = 59, so its name is 2_0059.
constexpr std::array<Block, 5> kBlocks{{{1, 1, 35}, {2, 36, 60}, {3, 96, 45}, {4, 141, 30}, {5, 171, 28}}};

// Buildings 199-281, added after the blocks: type * 10000 + number within the type.
constexpr std::array<int, 83> kLater{
    10036, 20061, 30046, 40031, 50029, 10037, 20062, 30047, 40032, 50030, 10056, 10057, 20090, 20091,
    30065, 30066, 40036, 40037, 50039, 50040, 10060, 10038, 10039, 10040, 10041, 10042, 20063, 20064,
    20065, 20066, 20067, 20068, 20069, 20070, 20071, 30069, 30070, 30048, 30049, 30050, 30051, 30052,
    40040, 40033, 50031, 50032, 50033, 10043, 10044, 10045, 10046, 10047, 10048, 10058, 10059, 20072,
    20073, 20074, 20075, 20094, 20076, 20077, 20078, 20079, 20092, 20093, 30053, 30054, 30055, 30071,
    30056, 30057, 30058, 30067, 30068, 40034, 40038, 40039, 50034, 50035, 50036, 50041, 50042};

// Type digit and number within the type; {0, 0} outside the catalogue.
std::pair<int, int> TypeAndNumber(int bldNum) {
    // The upper bound also protects the table lookup below: 281 - 199 = 82 is the last index of
    // the 83 entries.
    if (bldNum < 1 || bldNum > List_BuildingPrefabs::kBuildingCount) return {0, 0};
    for (const auto& b : kBlocks)
        if (bldNum >= b.firstNumber && bldNum < b.firstNumber + b.count) return {b.type, bldNum - b.firstNumber + 1};
    // Position in the table decides the building number, so reordering entries would rename
    // buildings. Number 199 reads 10036, which splits into type 1 and number 36.
    const int code = kLater[static_cast<size_t>(bldNum - 199)];
    return {code / 10000, code % 10000};
}

// One line for all the entries a load left empty, so a broken install is reported once and
// the readers stay quiet.
void ReportMissing(const char* what, const std::vector<std::string>& names, const std::string& where) {
    if (names.empty()) return;
    constexpr size_t kShown = 8;
    std::string list;
    // With ten names the line lists eight and ends in "and 2 more".
    for (size_t i = 0; i < names.size() && i < kShown; ++i) list += (i ? ", " : "") + names[i];
    if (names.size() > kShown) list += fmt::format(" and {} more", names.size() - kShown);
    engine::Log::Warn("building catalogue: {} {} missing or unreadable in {}: {}", names.size(), what, where, list);
}

}  // namespace

std::string List_BuildingPrefabs::ResourceName(int bldNum) {
    auto [type, number] = TypeAndNumber(bldNum);
    if (type == 0) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d_%04d", type, number);
    return buf;
}

std::string List_BuildingPrefabs::SpriteName(int bldNum) {
    const std::string name = ResourceName(bldNum);
    // An unknown building keeps its empty name; a bare prefix would look like a real sprite to
    // callers that test for empty.
    return name.empty() ? name : "Render_" + name;
}

std::string List_BuildingPrefabs::ModelPath(int bldNum) {
    const std::string name = ResourceName(bldNum);
    if (name.empty()) return name;
    // The first character is the whole type, since types have a single digit.
    return "Prefabs/Buildings/Type" + name.substr(0, 1) + "/" + name;
}

void List_BuildingPrefabs::Awake() {
    // The first catalogue to wake stays the shared instance; a later one still loads its own
    // vectors.
    if (!instance) instance = this;
    SetBuildingResources();
}

std::string List_BuildingPrefabs::ModelFile(int bldNum) {
    const std::string name = ResourceName(bldNum);
    if (name.empty()) return name;
    return "Models/Buildings/Type" + name.substr(0, 1) + "/" + name + ".json";
}

std::string List_BuildingPrefabs::PictureFile(int bldNum) const {
    const std::string sprite = SpriteName(bldNum);
    if (sprite.empty()) return sprite;
    return "Sprites/" + atlas_BldRender + "/" + sprite + ".png";
}

void List_BuildingPrefabs::SetBuildingResources() {
    // Resets both vectors to full size, so a repeated load keeps no stale entries and failed ones
    // can still be indexed.
    building_Images.assign(kBuildingCount, std::string());
    building_Prefabs.assign(kBuildingCount, engine::Prefab());
    const std::filesystem::path root = resourcesRoot.empty() ? CSV_Reader::ResourcesRoot() : resourcesRoot;
    const auto& atlas = engine::SpriteAtlas::Get(atlas_BldRender);
    std::vector<std::string> missingPictures, missingModels;
    for (int n = 1; n <= kBuildingCount; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        // A picture counts only when the atlas lists it and its file is there to draw.
        auto sprite = atlas.GetSprite(SpriteName(n));
        // With an error code the file test returns false on a file system error instead of
        // throwing.
        std::error_code ec;
        if (sprite && std::filesystem::is_regular_file(root / PictureFile(n), ec)) building_Images[i] = *sprite;
        else missingPictures.push_back(SpriteName(n));

        std::string why;
        auto model = BuildingModel::Load((root / ModelFile(n)).string(), &why);
        // A readable file that names another building is refused too, otherwise a misplaced model
        // would appear under the wrong number.
        if (model && model->name != ResourceName(n)) why = "it describes " + model->name;
        if (model && why.empty()) building_Prefabs[i] = model->ToPrefab();
        else missingModels.push_back(ModelPath(n) + " (" + why + ")");
    }
    ReportMissing("building pictures", missingPictures, atlas_BldRender);
    ReportMissing("building models", missingModels, root.string());
}
