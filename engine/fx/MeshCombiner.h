#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/fx/Renderer.h"

namespace engine {

// Draws many objects as one mesh. Objects handed in are queued; Apply() takes the queue in: added
// objects (their renderers and their children's) are switched off and drawn by the combined mesh,
// removed ones get back the renderers that were switched off. An object is combined at most once,
// however often it is added.
class MeshCombiner : public Component {
public:
    void Add(GameObject* obj);
    void Add(const std::vector<GameObject*>& objs);
    void Remove(GameObject* obj);
    void Remove(const std::vector<GameObject*>& objs);
    void Apply();

    bool Contains(const GameObject* obj) const;
    // Combined objects that still exist, in the order they joined.
    std::vector<GameObject*> Combined() const;
    int CombinedCount() const { return static_cast<int>(Combined().size()); }
    // Renderers currently switched off because their object is combined.
    int HiddenRendererCount() const;
    // What the combined mesh shows: the switched-off renderers of combined objects that are
    // active in the hierarchy, in joining order (the front end draws them in one pass).
    // (Inline: the interface's world drawing reads it without linking the effects.)
    std::vector<Renderer*> DrawnRenderers() const {
        std::vector<Renderer*> out;
        for (const auto& e : combined_) {
            const GameObject* obj = e.obj.get();
            if (!obj || !obj->activeInHierarchy()) continue;
            for (const auto& r : e.hidden)
                if (auto* renderer = r.get(); renderer && !renderer->enabled() && renderer->gameObject().activeInHierarchy())
                    out.push_back(renderer);
        }
        return out;
    }
    int applyCount() const { return applyCount_; }

private:
    struct Entry {
        Ref<GameObject> obj;
        std::vector<Ref<Renderer>> hidden;
    };
    std::vector<Ref<GameObject>> toAdd_;
    std::vector<Ref<GameObject>> toRemove_;
    std::vector<Entry> combined_;
    int applyCount_ = 0;
};

}  // namespace engine
