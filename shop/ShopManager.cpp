#include "shop/ShopManager.h"

engine::Ref<ShopManager> ShopManager::instance;

void ShopManager::Awake() {
    if (!instance) instance = this;
}

void ShopManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}
