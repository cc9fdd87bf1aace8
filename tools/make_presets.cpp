// Writes the packed preset sets (data/PresetDatas/High, Low and data_gamedata.bytes) with the
// save library's default settings. Run: make_presets <repo>/data
#include <cstdio>
#include <string>
#include <vector>

#include "core/StoreTypes.h"
#include "engine/save/SaveLibrary.h"

using engine::SaveLibrary;
using engine::SaveSettings;

namespace {

// Holds everything one preset writes, until Write turns it into files. The rows are positional:
// both sets give ten strings in the same order and no string names itself, so a row inserted or
// moved in one set needs the same change in the other.
struct PresetSet {
    std::vector<std::string> rows;
    InventoryMap inventory;
    // Copies per building number. It is filled separately from the inventory, so it has to agree
    // with the length of the matching inventory entry.
    BuildingCountMap counts;
    // Index 0 is the first village; Write pairs the index with the file name.
    TileSaveMap tiles[3];
};

// Builds the record of one building copy: 23 comma-separated fields, identified by position alone.
// Copy(3, 2, 4, 0, 1, 18, 20, 0, 0, 1) gives "3,2,4,0,time,1,0,18,20,0,0,1,0,manager" and then
// nine zeros. The words time and manager are written literally.
std::string Copy(int num, int serial, int globalSerial, int status, int level, int score, int gold, int workers,
                 int beds, int food) {
    return std::to_string(num) + "," + std::to_string(serial) + "," + std::to_string(globalSerial) + "," +
           std::to_string(status) + ",time," + std::to_string(level) + ",0," + std::to_string(score) + "," +
           std::to_string(gold) + "," + std::to_string(workers) + "," + std::to_string(beds) + "," +
           std::to_string(food) + ",0,manager,0,0,0,0,0,0,0,0,0";
}

// A village 1 just past the tutorial: five buildings, three of them standing.
PresetSet Low() {
    PresetSet s;
    s.rows = {
        "3,0,0,0,2,100,6,2,40,350000,1048576,1048576,26,130,0,2,0,5,0,0,0,0,,,,,30,1.6,1.24,3083,1.18,0.6,0.03,Normal",
        "5,1,5,1,5,300,1,0,-1,-1,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,-1,-1,-1,-1,0,0,0,0,0,0,0,0,0,0,,,,,",
        "35,95,100,181,0,0,0,0,1,1,1,1,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "2,2,40,40,3,3,30,0,2,1,0,0.05,0.9,1,1,5,,Tova,0,0,0,0,0,",
        "1,1,0,0,0,0,0,0,0,0,0,0.01,1,1,1,5,,Lumenta,0,0,0,",
        "1,1,0,0,0,0,0,0,0,0,0,0.01,1,1,1,5,,Uro,0,0,0,",
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "0,0,0,0,0,0,0,0,0,0",
        "1031,1,2",
    };
    s.inventory.insert_or_assign(1, {Copy(1, 1, 1, 3, 1, 10, 12, 3, 0, 0)});
    s.inventory.insert_or_assign(2, {Copy(2, 1, 2, 3, 1, 12, 15, 0, 2, 0)});
    // The second copy has status 0, so it gets no tile entry; the entries below cover just the
    // three copies with status 3.
    s.inventory.insert_or_assign(3, {Copy(3, 1, 3, 3, 1, 18, 20, 0, 0, 1), Copy(3, 2, 4, 0, 1, 18, 20, 0, 0, 1)});
    s.inventory.insert_or_assign(4, {Copy(4, 1, 5, 0, 1, 9, 11, 0, 0, 0)});
    for (int n : {1, 2, 4}) s.counts.insert_or_assign(n, 1);
    s.counts.insert_or_assign(3, 2);
    // The first three values repeat the building number, serial and status of the inventory
    // record. The map key is independent of the building number: building 3 sits under key 5.
    s.tiles[0].insert_or_assign(1, {"1", "1", "3", "2026-01-05T09:00:00Z", "30"});
    s.tiles[0].insert_or_assign(2, {"2", "1", "3", "2026-01-05T09:00:00Z", "30"});
    s.tiles[0].insert_or_assign(5, {"3", "1", "3", "2026-01-05T09:00:00Z", "45"});
    return s;
}

// The identity fields of row 0 (positions 22 to 25) stay empty in both sets: a preset is applied
// as a recovered start, so the next start keeps it and gives it the player's identity.

// A well-advanced island: three villages, several levels, buildings in all of them.
PresetSet High() {
    PresetSet s;
    s.rows = {
        "240,5,1200,0,35,100,61,18,5200,9876543210.5,250000,3000,140,9800,1200,400,80,38,300,0,1,0,,,,,30,1.6,1.24,3083,1.18,0.6,0.03,Normal",
        "5,12,5,9,5,900,15,2,1,0,7200,3600,0,1,2,0,2,1,3,0,0,0,20,600,2,1,1,0,0,200,150,0,0,0,2,1,0,0,0,KX210,PA330,,,",
        "35,95,100,181,1,0,0,0,1,1,1,1,0,4,12,40,77,203,0,0,0,0,1,1,1,1,0,1,9,60,150,221,0,1,0,0,1,1,1,1,0,0",
        "40,25,12,0,3,2,1,1,0,0,0,0,2,1,1,0,0,0,1,1,0,0,0,0,0,1,0,0,0,0,0,0,2,2,1,0,0,0,1,0,0,0,0,0",
        "16,16,3400,3100,30,24,4200,600,180,120,2,0.45,0.96,1,0.92,5,2026-01-10T08:00:00Z,Tova,0.12,5,4,3,220,2026-01-10T08:30:00Z",
        "9,9,1500,1400,18,15,2100,300,90,60,1,0.25,0.94,1,0.97,5,2026-01-10T08:00:00Z,Lumenta,0.05,3,80,2026-01-10T08:30:00Z",
        "4,4,300,280,6,6,500,100,20,10,0,0.08,1,1,1,5,,Uro,0,1,10,",
        "1,1,1,1,1,0,0,0,0,0,0,0,0,0,0",
        "1,1,0,0,0,0,0,0,0,0",
        "14,1032,6,11",
    };
    // Runs on across all the buildings, so no two copies share a global serial: building 1 takes 1
    // and 2, building 2 takes 3 to 5.
    int serial = 1;
    for (int n = 1; n <= 12; ++n) {
        std::vector<std::string> copies;
        // One to three copies per building: n = 1 gives 2, n = 2 gives 3, n = 3 gives 1. The first
        // copy gets status 3, the others 0.
        for (int c = 1; c <= 1 + n % 3; ++c)
            copies.push_back(Copy(n, c, serial++, c == 1 ? 3 : 0, 1 + n % 5, 10 + n, 12 + n, n % 5 == 1 ? 3 : 0,
                                  n % 5 == 2 ? 2 : 0, n % 5 == 3 ? 1 : 0));
        // The size has to be read before the next statement moves the vector away.
        s.counts.insert_or_assign(n, static_cast<int>(copies.size()));
        s.inventory.insert_or_assign(n, std::move(copies));
    }
    for (int n = 1; n <= 12; ++n) {
        // Deals the twelve buildings round the three villages, so the first gets 1, 4, 7 and 10.
        // Serial "1" names the copy that received status 3 above.
        auto& tiles = s.tiles[(n - 1) % 3];
        tiles.insert_or_assign(n, {std::to_string(n), "1", "3", "2026-01-10T08:00:00Z", "60"});
    }
    return s;
}

bool Write(const std::string& set, const PresetSet& s) {
    const std::string dir = "PresetDatas/" + set + "/";
    bool ok = SaveLibrary::Save("DATAS_Gamedata", s.rows, SaveSettings::File(dir + "data_gamedata.bytes"));
    // &= does not short-circuit, so the remaining files are still attempted after a failed save,
    // while the result stays false.
    ok &= SaveLibrary::Save("DATAS_Inventory", s.inventory, SaveSettings::File(dir + "data_inventory.bytes"));
    ok &= SaveLibrary::Save("DATAS_BuildingCount", s.counts, SaveSettings::File(dir + "data_bldCount.bytes"));
    const char* tiles[3] = {"data_tileSave_Ville001", "data_tileSave_Ville002", "data_tileSave_Ville003"};
    for (int v = 0; v < 3; ++v)
        ok &= SaveLibrary::Save("DATAS_TileSave", s.tiles[v], SaveSettings::File(dir + tiles[v] + ".bytes"));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_presets <data folder>\n");
        return 2;
    }
    // Has to come before the first Write, because the paths built there are relative to this
    // folder.
    SaveLibrary::SetBaseFolder(argv[1]);
    // Low is not attempted when High failed; the exit code is then 1.
    bool ok = Write("High", High()) && Write("Low", Low());
    // This extra file outside the set folders carries the Low rows alone, with no inventory,
    // counts or tiles.
    ok = ok && SaveLibrary::Save("DATAS_Gamedata", Low().rows, SaveSettings::File("PresetDatas/data_gamedata.bytes"));
    return ok ? 0 : 1;
}
