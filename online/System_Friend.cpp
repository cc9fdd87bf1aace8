/*
 * Keeps the first manager to awake as the shared instance and has the friends store loaded at
 * start.
 */
#include "online/System_Friend.h"

#include "core/DataManager.h"

engine::Ref<System_Friend> System_Friend::instance;

void System_Friend::Awake() {
    if (!instance) instance = this;
}

void System_Friend::Start() {
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_FriendsList("load");
}
