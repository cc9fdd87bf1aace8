/*
 * Passes a live object to the current engine; without an engine nothing happens.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace engine {

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->destroyed_) return;
    if (Engine* e = Engine::Current()) e->Destroy(obj, delaySeconds);
}

}  // namespace engine
