// The world map's share of the building catalogue, read by the village's table reader.
#include "core/CSV_Reader.h"
#include "engine/base/Log.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

// Empties the five bld_ lists, lends their addresses to the village's table reader to fill, and on
// a table error empties them again before logging and rethrowing, so that the caller is not left
// with a half-read catalogue.
void System_World::LoadCatalogue() {
    const auto clear = [this] {
        for (auto* list : {&bld_Num, &bld_Type, &bld_Rank, &bld_Score, &bld_Earn_Gold}) list->clear();
    };
    clear();
    System_VilleU1::CatalogueLists lists;
    lists.bld_Num = &bld_Num;
    lists.bld_Type = &bld_Type;
    lists.bld_Rank = &bld_Rank;
    lists.bld_Score = &bld_Score;
    lists.bld_Earn_Gold = &bld_Earn_Gold;
    try {
        System_VilleU1::ReadBuildingTable(lists);
    } catch (const CSV_Reader::TableError& e) {
        clear();
        engine::Log::Error("world map: building table not loaded: {}", e.what());
        throw;
    }
}
