#include "village_features/VisitorManager.h"

engine::Ref<VisitorManager> VisitorManager::instance;

void VisitorManager::Awake() {
    if (!instance) instance = this;
}
