#include "worldmap/System_World.h"

#include <string>

#include "core/CSV_Reader.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "village/CopyRecord.h"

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

// ---- Gold per second

void System_World::LoadGoldColumns() {
    if (!goldTypes_.empty()) return;
    for (const auto& row : CSV_Reader::Read("CSV/Table_Buildings_v5.6")) {
        goldTypes_.push_back(row.Int("Type"));
        goldIntervals_.push_back(row.Float("Earn_Gold_Cooltime"));
    }
}

double System_World::GoldPerSec() {
    // The inventory may have changed in a village since the map was loaded.
    if (auto* data = DataManager::instance.get(); data && instance.get() == this) data->ES3_DATAS_Inventory("load");
    LoadGoldColumns();
    double sum = 0;
    for (const auto& [key, list] : DATAS_Inventory) {
        for (const auto& text : list) {
            std::string why;
            auto copy = CopyRecord::Parse(text, &why);
            if (!copy) {
                engine::Log::Error("island gold per second: inventory record of building {} skipped: {}", key, why);
                continue;
            }
            const int index = copy->bldNum - 1;
            if (index < 0 || index >= static_cast<int>(goldTypes_.size())) continue;
            const auto i = static_cast<size_t>(index);
            const int type = goldTypes_[i];
            const bool earns = copy->status == 3 || copy->status == 4 || copy->status == 5;
            if (type < 2 || type > 4 || !earns) continue;
            const double interval = static_cast<double>(goldIntervals_[i]);
            if (!(interval > 0)) {
                engine::Log::Error("island gold per second: building {} has no gold interval; not counted", copy->bldNum);
                continue;
            }
            sum += engine::RoundToEven(copy->earnGold / interval);
        }
    }
    int skill = 0;
    float vip = 0;
    if (auto* gm = GameManager::instance.get()) {
        skill = gm->level_Type0[6];
        vip = gm->vipBuff_reward;
    }
    const float factor = 1.0f + static_cast<float>(2 * skill) * 0.01f + vip;
    return engine::RoundToEven(sum * static_cast<double>(factor));
}
