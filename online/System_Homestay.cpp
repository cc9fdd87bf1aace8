#include "online/System_Homestay.h"

#include "core/DataManager.h"

engine::Ref<System_Homestay> System_Homestay::instance;

void System_Homestay::Awake() {
    if (!instance) instance = this;
}

void System_Homestay::Start() {
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_FriendsList("load");
}
