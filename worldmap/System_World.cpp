#include "worldmap/System_World.h"

#include "core/CSV_Reader.h"
#include "core/DataManager.h"
#include "engine/base/Log.h"
#include "village/System_VilleU1.h"

engine::Ref<System_World> System_World::instance;

void System_World::Awake() {
    if (!instance) instance = this;
    if (instance.get() != this) return;
    LoadCatalogue();
    if (auto* data = DataManager::instance.get()) {
        data->ES3_DATAS_Inventory("load");
        data->ES3_DATAS_BuildingCount("load");
    }
}

void System_World::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void System_World::LoadCatalogue() {
    for (auto* list : {&bld_Num, &bld_Type, &bld_Rank, &bld_Score, &bld_Earn_Gold}) list->clear();
    System_VilleU1::CatalogueLists lists;
    lists.bld_Num = &bld_Num;
    lists.bld_Type = &bld_Type;
    lists.bld_Rank = &bld_Rank;
    lists.bld_Score = &bld_Score;
    lists.bld_Earn_Gold = &bld_Earn_Gold;
    try {
        System_VilleU1::ReadBuildingTable(lists);
    } catch (const CSV_Reader::TableError& e) {
        for (auto* list : {&bld_Num, &bld_Type, &bld_Rank, &bld_Score, &bld_Earn_Gold}) list->clear();
        engine::Log::Error("world map: building table not loaded: {}", e.what());
        throw;
    }
}
