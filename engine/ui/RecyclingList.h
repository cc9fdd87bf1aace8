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

// A long list that keeps row objects only for the rows in view. It sits beside a ScrollRect
// whose content is a direct child of its viewport. Rows have one size (itemSize, or the first
// bound row's size) and stack from the top (or from the left when vertical is false).
// Whenever a row comes into view the binder is asked for its object; the binder takes one with
// NewItem(template) (a row scrolled out of view comes back this way, still showing its old item,
// so the binder must rewrite all of it) and returns it, or returns null to leave the row empty.
class RecyclingList : public Component {
public:
    using Binder = std::function<GameObject*(RecyclingList& view, int index)>;

    Ref<ScrollRect> scrollRect;  // default: the one on this object
    bool vertical = true;
    float itemSize = 0;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;

    void AddTemplate(std::string name, Prefab prefab) { pool_.AddTemplate(std::move(name), std::move(prefab)); }
    // Once per view; a second call is a programming error (std::logic_error), as is a view
    // without a scroll rect and content.
    void Init(int count, Binder binder);
    bool initialized() const { return static_cast<bool>(binder_); }

    // Changes the row count; rows already shown keep what they show, new rows in view are bound.
    // resetPosition scrolls back to the first row; otherwise the position is kept (clamped).
    void SetCount(int count, bool resetPosition);
    int count() const { return count_; }
    // Binds every shown row again.
    void RefreshAllShown();
    void RefreshRow(int index);
    // Scrolls so that the row's leading edge is `offset` units inside the view's leading edge.
    void JumpTo(int index, float offset = 0);

    // A row of the template: a recycled one when free, else a new one.
    GameObject* NewItem(const std::string& templateName);
    GameObject* ShownRow(int index) const;
    std::vector<int> ShownIndices() const;
    const RowPool& pool() const { return pool_; }
    // Scroll distance from the first row (canvas units).
    float ScrollOffset() const;

    void LateUpdate() override;

private:
    GameObject* Content() const;
    GameObject* ViewportObj() const;
    float Stride() const { return itemSize + spacing; }
    float ViewLength() const;
    float ContentLength() const;
    void SetScrollOffset(float offset);
    void Layout();
    void UpdateShown();
    void Recycle(int index);
    void Place(GameObject* row, int index);
    float lastOffset_ = 0;
    int count_ = 0;
    Binder binder_;
    RowPool pool_;
    std::map<int, Ref<GameObject>> shown_;
};

}  // namespace engine
