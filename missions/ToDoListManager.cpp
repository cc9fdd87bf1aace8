#include "missions/ToDoListManager.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/TextUtil.h"
#include "engine/save/Preferences.h"
#include "village/System_VilleU1.h"

#include <algorithm>
#include <array>

engine::Ref<ToDoListManager> ToDoListManager::instance;

void ToDoListManager::Awake() {
    if (!instance) instance = this;
}

void ToDoListManager::Start() {
    AddListMax();
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_ToDoList("load");
}

void ToDoListManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ToDoListManager::Update_ToDoProgress(int _index) {
    auto found = dickList_ToDoData.find(_index);
    if (found == dickList_ToDoData.end()) return;
    if (_index == 15 || _index == 16) {
        UpdateRatioMission(_index, found->second);
        return;
    }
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

// ---- Ratio missions (15 view, 16 food): complete while the village's ratio is at the target.

void ToDoListManager::UpdateRatioMission(int kind, std::string& record) {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const auto fields = engine::TextUtil::Split(record, ',');
    auto group = fields.size() >= 3 ? engine::NumberText::ParseInt32(fields[0]) : std::nullopt;
    auto target = fields.size() >= 3 ? engine::NumberText::ParseFloat(fields[1]) : std::nullopt;
    if (!group || !target) {
        engine::Log::Warn("mission {} record '{}' does not read as group, target, progress; not advanced", kind, record);
        return;
    }
    const std::array<float, 3> view{gm->ratioView_VilleU1, gm->ratioView_VilleU2, gm->ratioView_VilleU3};
    const std::array<float, 3> food{gm->ratioFood_VilleU1, gm->ratioFood_VilleU2, gm->ratioFood_VilleU3};
    float ratio = 0;
    if (*group >= 1 && *group <= 3) ratio = (kind == 15 ? view : food)[static_cast<size_t>(*group - 1)];
    const bool complete = !(ratio < *target);
    if (complete) CheckNewIconStatus();
    record = fields[0] + "," + fields[1] + "," + (complete ? fields[1] : std::string("0"));
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_ToDoList("save");
}

// ---- Store, add order and cap

std::vector<int>* ToDoListManager::GroupList(int group) {
    switch (group) {
        case 0: return &list_group0;
        case 1: return &list_group1;
        case 2: return &list_group2;
        case 3: return &list_group3;
        default: return nullptr;
    }
}

void ToDoListManager::SaveAddOrder() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    std::string text;
    for (int kind : gm->todoList_KeyAddOrder) {
        if (!text.empty()) text += ',';
        text += std::to_string(kind);
    }
    gm->todoAddedOrder = text;
    gm->SaveData();
}

void ToDoListManager::RemoveMission(int kind) {
    auto found = dickList_ToDoData.find(kind);
    if (found == dickList_ToDoData.end()) return;
    auto group = engine::NumberText::ParseInt32(engine::TextUtil::Split(found->second, ',').front());
    dickList_ToDoData.erase(found);
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_ToDoList("save");
    if (auto* list = group ? GroupList(*group) : nullptr) list->erase(std::remove(list->begin(), list->end(), kind), list->end());
}

void ToDoListManager::Add_ToDoList() {
    const int kind = pickNumIndex;
    auto group = engine::NumberText::ParseInt32(engine::TextUtil::Split(todo_dataString, ',').front());
    dickList_ToDoData.insert_or_assign(kind, todo_dataString);
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_ToDoList("save");
    totalListCount = static_cast<int>(dickList_ToDoData.size());
    if (auto* list = group ? GroupList(*group) : nullptr) list->insert(list->begin(), kind);

    auto* gm = GameManager::instance.get();
    if (static_cast<int>(dickList_ToDoData.size()) > maxListCount && gm && !gm->todoList_KeyAddOrder.empty()) {
        _oldestIndex = gm->todoList_KeyAddOrder.front();
        gm->todoList_KeyAddOrder.erase(gm->todoList_KeyAddOrder.begin());
        if (_oldestIndex == 14) gm->_goldEarnToDo = false;
        RemoveMission(_oldestIndex);
        totalListCount = static_cast<int>(dickList_ToDoData.size());
    }
    if (gm) {
        auto& order = gm->todoList_KeyAddOrder;
        order.erase(std::remove(order.begin(), order.end(), kind), order.end());
        order.push_back(kind);
    }
    SaveAddOrder();
}

std::string ToDoListManager::AlarmRecord(int kind, int ville) {
    const std::string v = std::to_string(ville);
    switch (kind) {
        case 1001: case 1006: case 1011: return v + ",0.9,0";
        case 1002: case 1007: case 1012: return v + ",0.8,0";
        case 1003: case 1008: case 1013: return v + ",0.7,0";
        case 1016: case 1017: case 1018: case 1034: case 1035: case 1036: return "0,1,0";
        case 1031: case 1032: case 1033: return "1,1,0";
        default: return "";
    }
}

void ToDoListManager::AddAlarmToDo(int _indexCode) {
    auto* prefs = engine::Preferences::Current();
    if (!prefs || !prefs->HasKey("ToDoTimer")) return;
    if (dickList_ToDoData.contains(_indexCode)) return;
    int ville = 0;
    if (auto* village = System_VilleU1::instance.get()) {
        const std::string& code = village->villeCode;
        ville = code == "V001" ? 1 : code == "V002" ? 2 : code == "V003" ? 3 : 0;
    }
    std::string record = AlarmRecord(_indexCode, ville);
    if (record.empty()) {
        engine::Log::Error("AddAlarmToDo: {} is no alarm kind; nothing added", _indexCode);
        return;
    }
    pickNumIndex = _indexCode;
    todo_dataString = std::move(record);
    Add_ToDoList();
    CheckNewIconStatus();
}

void ToDoListManager::Clear_AlarmToDo(int _index) {
    if (!dickList_ToDoData.contains(_index)) return;
    RemoveMission(_index);
    totalListCount = static_cast<int>(dickList_ToDoData.size());
    if (auto* gm = GameManager::instance.get()) {
        auto& order = gm->todoList_KeyAddOrder;
        order.erase(std::remove(order.begin(), order.end(), _index), order.end());
    }
    SaveAddOrder();
}

void ToDoListManager::AddListMax() {
    const int level = GameManager::instance ? GameManager::instance->totalLevel : 0;
    maxListCount = level < 3 ? 8 : level == 3 ? 10 : level == 4 ? 12 : 15;
}
