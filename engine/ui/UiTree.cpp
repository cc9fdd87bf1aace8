/*
 * Turns the loaded scenes into flat, ordered lists. Flatten takes the root canvases and sends a
 * Walker down each, handing frame, group effect and clip from parent to child by value, so
 * siblings can't affect each other's state. ForEachActive is a separate walk that looks at no
 * canvas and so visits world objects too. The results are raw pointers gathered at the time of the
 * call, so they should not be kept across changes to the scenes.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// Rectangles that don't meet give a zero size, not a negative one: x spans 0 to 10 and 20 to 30
// give x 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Live(const GameObject* o) { return o && !o->IsDestroyed(); }

// Descends no further once it meets a canvas, so nested ones never count as roots. A switched-off
// canvas is collected too and dropped later by RootCanvases; skipping it here would turn the
// canvases below it into roots.
void FindCanvases(GameObject& obj, std::vector<Canvas*>& out) {
    if (!obj.activeSelf()) return;
    if (auto* c = obj.GetComponent<Canvas>()) {
        out.push_back(c);
        return;
    }
    for (auto& ch : obj.children())
        if (Live(ch.get())) FindCanvases(*ch, out);
}

struct Walker {
    std::vector<UiTree::Node>& out;
    std::unordered_set<const GameObject*> viewports;

    void Visit(GameObject& obj, const UiTree::Node& parentState, bool isRoot) {
        if (!obj.activeSelf()) return;
        UiTree::Node n = parentState;
        n.object = &obj;
        if (!isRoot) {
            if (auto* nested = obj.GetComponent<Canvas>(); nested && !nested->enabled()) return;
            n.frame = ChildFrame(parentState.frame, obj.transform);
        }
        n.group = CanvasGroup::Apply(parentState.group, obj);
        out.push_back(n);

        // What this object clips applies to its children only.
        UiTree::Node childState = n;
        // Viewports are registered before the test below because a scroll view's viewport may be
        // this very object. One further down is found when the walk gets there, as parents are
        // visited first.
        for (auto* sr : obj.GetComponents<ScrollRect>())
            if (sr->enabled()) viewports.insert(sr->Viewport());
        bool clips = viewports.count(&obj) > 0;
        for (auto* m : obj.GetComponents<RectMask>()) clips = clips || m->enabled();
        if (clips) {
            Rect mine = n.frame.CanvasRect();
            childState.clip = n.clipped ? Intersect(n.clip, mine) : mine;
            childState.clipped = true;
        }
        for (auto& ch : obj.children())
            if (Live(ch.get())) Visit(*ch, childState, false);
    }
};

void ForEachIn(GameObject& obj, const std::function<void(GameObject&)>& fn) {
    if (!obj.activeSelf()) return;
    fn(obj);
    for (auto& ch : obj.children())
        if (Live(ch.get())) ForEachIn(*ch, fn);
}

}  // namespace

std::vector<Scene*> UiTree::Scenes() {
    std::vector<Scene*> out;
    Engine* e = Engine::Current();
    if (!e) return out;
    out = e->LoadedScenes();
    // The scene of kept objects is added only if it is not already listed, or its objects would be
    // visited twice.
    if (Scene* kept = e->DontDestroyOnLoadScene(); kept && std::find(out.begin(), out.end(), kept) == out.end())
        out.push_back(kept);
    return out;
}

std::vector<Canvas*> UiTree::RootCanvases() {
    std::vector<Canvas*> all;
    for (Scene* s : Scenes())
        for (GameObject* root : s->RootObjects())
            if (Live(root)) FindCanvases(*root, all);
    std::vector<Canvas*> out;
    for (Canvas* c : all)
        if (c->enabled()) out.push_back(c);
    // The sort must be stable: canvases with equal sortingOrder keep the scene and sibling order
    // they were found in.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

std::vector<UiTree::Node> UiTree::Flatten() {
    std::vector<Node> out;
    for (Canvas* c : RootCanvases()) {
        Walker w{out, {}};
        Node root;
        root.rootCanvas = c;
        root.frame = CanvasFrame(c);
        // Groups above the canvas (on world objects) still count.
        if (GameObject* p = c->gameObject().parent()) root.group = CanvasGroup::EffectOn(*p);
        w.Visit(c->gameObject(), root, true);
    }
    return out;
}

void UiTree::ForEachActive(const std::function<void(GameObject&)>& fn) {
    for (Scene* s : Scenes())
        for (GameObject* root : s->RootObjects())
            if (Live(root)) ForEachIn(*root, fn);
}

}  // namespace engine
