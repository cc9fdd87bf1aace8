#pragma once
#include <functional>

#include "engine/ui/RecyclingView.h"

namespace engine {

// A long list that keeps row objects only for the rows in view. It sits beside a ScrollRect
// whose content is a direct child of its viewport. Rows have one size (itemSize, or the first
// bound row's size) and stack from the top (or from the left when vertical is false).
// Whenever a row comes into view the binder is asked for its object; the binder takes one with
// NewItem(template) (a row scrolled out of view comes back this way, still showing its old item,
// so the binder must rewrite all of it) and returns it, or returns null to leave the row empty.
class RecyclingList : public RecyclingView {
public:
    using Binder = std::function<GameObject*(RecyclingList& view, int index)>;

    bool vertical = true;
    float itemSize = 0;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;

    // Once per view; a second call is a programming error (std::logic_error), as is a view
    // without a scroll rect and content.
    void Init(int count, Binder binder);
    void RefreshRow(int index);
    GameObject* ShownRow(int index) const { return ShownItem(index); }

protected:
    bool Vertical() const override { return vertical; }
    Lines Geometry() const override { return {itemSize, spacing, paddingStart, paddingEnd, 1}; }
    void Place(GameObject* row, int index) override;
};

}  // namespace engine
