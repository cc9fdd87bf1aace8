#include "worldmap/System_World.h"

#include "core/DataManager.h"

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
