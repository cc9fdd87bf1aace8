#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectLayout.h"

namespace engine {

class Canvas;
class Scene;

// Walks what the interface shows, in draw order, for drawing, taps and the runner's dumps.
class UiTree {
public:
    struct Node {
        GameObject* object = nullptr;
        Canvas* rootCanvas = nullptr;
        RectFrame frame;
        CanvasGroup::Effect group;
        bool clipped = false;
        Rect clip;  // canvas units: where this object may draw and be tapped
    };

    // Loaded scenes in load order, then the scene of kept objects.
    static std::vector<Scene*> Scenes();
    // Active root canvases in draw order: ascending sortingOrder, ties in scene and sibling order.
    // Switched-off canvases are left out.
    static std::vector<Canvas*> RootCanvases();
    // Every active object under a switched-on canvas, in draw order (parents before children,
    // siblings in order, canvases as above). Subtrees under a switched-off nested canvas are
    // skipped.
    static std::vector<Node> Flatten();
    // Every active object of every scene, depth first in sibling order.
    static void ForEachActive(const std::function<void(GameObject&)>& fn);
};

}  // namespace engine
