#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RowPool.h"

namespace engine {

class ScrollRect;

// What RecyclingList and RecyclingGrid share: item objects exist only for the items in view,
// taken from a pool by template and given back when they scroll out. Items stack in lines along
// the scroll axis (a list row holds one item, a grid row columnCount); the derived view says how
// its lines measure and where an item sits in its line.
class RecyclingView : public Component {
public:
    Ref<ScrollRect> scrollRect;  // default: the one on this object

    void AddTemplate(std::string name, Prefab prefab) { pool_.AddTemplate(std::move(name), std::move(prefab)); }
    bool initialized() const { return static_cast<bool>(bind_); }

    // Changes the item count; items already shown keep what they show, new ones in view are bound.
    // resetPosition scrolls back to the start; otherwise the position is kept (clamped).
    void SetCount(int count, bool resetPosition);
    int count() const { return count_; }
    // Binds every shown item again.
    void RefreshAllShown();
    // Scrolls so that the item's line starts `offset` units inside the view's leading edge.
    void JumpTo(int index, float offset = 0);

    // An item object of the template: a recycled one when free, else a new one.
    GameObject* NewItem(const std::string& templateName);
    std::vector<int> ShownIndices() const;
    const RowPool& pool() const { return pool_; }
    // Scroll distance from the start (canvas units).
    float ScrollOffset() const;

    void LateUpdate() override;

protected:
    // The lines along the scroll axis: their length, the gap between two, the padding before the
    // first and after the last, and how many items one holds.
    struct Lines {
        float size = 0;
        float gap = 0;
        float lead = 0;
        float trail = 0;
        int perLine = 1;
    };
    virtual bool Vertical() const = 0;
    virtual Lines Geometry() const = 0;
    // Puts a bound item at its place in the content.
    virtual void Place(GameObject* item, int index) = 0;

    // The checks and content anchoring of Init; `kind` names the view in errors. The caller has
    // checked its binder and wraps it as `bind`. Binds nothing yet: the caller may measure the
    // first item (BindItem(0), then Keep) before calling Show.
    void Attach(const char* kind, int count, std::function<GameObject*(int)> bind);
    GameObject* BindItem(int index) { return bind_(index); }
    void Keep(int index, GameObject* item);
    // Sizes the content and binds what is in view.
    void Show();

    GameObject* Content() const;
    GameObject* ShownItem(int index) const;
    bool IsShown(int index) const { return shown_.count(index) > 0; }
    void Recycle(int index);
    void UpdateShown();
    int LineCount() const;
    // Distance from the content's leading edge to the start of a line.
    float LineStart(int line) const;

private:
    GameObject* ViewportObj() const;
    float ViewLength() const;
    float ContentLength() const;
    void SetScrollOffset(float offset);
    void Layout();
    float lastOffset_ = 0;
    int count_ = 0;
    std::function<GameObject*(int)> bind_;
    RowPool pool_;
    std::map<int, Ref<GameObject>> shown_;
};

}  // namespace engine
