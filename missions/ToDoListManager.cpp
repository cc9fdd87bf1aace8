#include "missions/ToDoListManager.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/TextUtil.h"

engine::Ref<ToDoListManager> ToDoListManager::instance;

void ToDoListManager::Awake() {
    if (!instance) instance = this;
}

void ToDoListManager::Start() {
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_ToDoList("load");
}

void ToDoListManager::Update_ToDoProgress(int _index) {
    auto found = dickList_ToDoData.find(_index);
    if (found == dickList_ToDoData.end()) return;
    if (_index != 14) return;  // the other kinds' rules come with the mission list
    auto* gm = GameManager::instance.get();
    if (!gm) return;

    const auto fields = engine::TextUtil::Split(found->second, ',');
    if (fields.size() < 3) {
        engine::Log::Warn("mission {} record '{}' has fewer than 3 fields; not advanced", _index, found->second);
        return;
    }
    auto target = engine::NumberText::ParseDouble(fields[1]);
    auto progress = engine::NumberText::ParseDouble(fields[2]);
    if (!target || !progress) {
        engine::Log::Warn("mission {} record '{}' does not read as numbers; not advanced", _index, found->second);
        return;
    }
    std::string next;
    const double sum = *progress + gm->_tempEarnGold;
    bool complete = false;
    if (sum < *target) {
        next = engine::NumberText::ToStringDouble(sum);
    } else {
        next = fields[1];
        complete = true;
    }
    if (complete) CheckNewIconStatus();
    found->second = fields[0] + "," + fields[1] + "," + next;
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_ToDoList("save");
}

void ToDoListManager::CheckNewIconStatus() {}
