/*
 * Lists and counts a scene's root objects, leaving out destroyed ones still held in roots_, so
 * both results agree.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

int Scene::rootCount() const { return static_cast<int>(RootObjects().size()); }

}  // namespace engine
