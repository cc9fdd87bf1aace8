#include "core/AvoidDestroy.h"

#include "engine/core/GameObject.h"

engine::Ref<AvoidDestroy> AvoidDestroy::Instance;

void AvoidDestroy::Start() {
    Instance = this;
    // Only a root object can be kept; a child is kept with its root.
    gameObject().root()->DontDestroyOnLoad();
}
