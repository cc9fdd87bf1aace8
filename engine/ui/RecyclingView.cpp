/*
 * Keeps item objects just for the indices in view and moves them through the pool as the content
 * scrolls. Attach stores the binder and anchors the content, Show sizes it and binds the first
 * items, and from then on LateUpdate watches the scroll offset. UpdateShown is the centre: it
 * turns the offset into an index range, recycles what lies outside and binds what is absent.
 * shown_ maps each index to its object, and the binder fetches objects through NewItem.
 */
#include "engine/ui/RecyclingView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingView::Attach(const char* kind, int count, std::function<GameObject*(int)> bind) {
    if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
    if (!scrollRect || !scrollRect->content)
        throw std::logic_error(std::string(kind) + " on " + name() + " needs a ScrollRect with content");
    const bool vertical = Vertical();
    scrollRect->horizontal = !vertical;
    scrollRect->vertical = vertical;
    bind_ = std::move(bind);
    count_ = std::max(0, count);
    Transform& t = Content()->transform;
    // Pins the content to its leading edge, so that its anchored position along the scroll axis is
    // the scroll distance itself. The other axis keeps its anchors.
    if (vertical) {
        t.anchorMin = {t.anchorMin.x, 1};
        t.anchorMax = {t.anchorMax.x, 1};
        t.pivot = {t.pivot.x, 1};
        t.anchoredPosition.y = 0;
    } else {
        t.anchorMin = {0, t.anchorMin.y};
        t.anchorMax = {0, t.anchorMax.y};
        t.pivot = {0, t.pivot.y};
        t.anchoredPosition.x = 0;
    }
}

void RecyclingView::Keep(int index, GameObject* item) {
    Place(item, index);
    shown_[index] = item;
}

void RecyclingView::Show() {
    Layout();
    UpdateShown();
}

GameObject* RecyclingView::Content() const { return scrollRect ? scrollRect->content.get() : nullptr; }

GameObject* RecyclingView::ViewportObj() const { return scrollRect ? scrollRect->Viewport() : &gameObject(); }

float RecyclingView::ViewLength() const {
    Rect r = LocalRect(*ViewportObj());
    return Vertical() ? r.height : r.width;
}

int RecyclingView::LineCount() const {
    int perLine = Geometry().perLine;
    // Rounds up: 10 items at 3 per line make (10 + 2) / 3 = 4 lines.
    return (count_ + perLine - 1) / std::max(1, perLine);
}

float RecyclingView::LineStart(int line) const {
    Lines l = Geometry();
    return l.lead + static_cast<float>(line) * (l.size + l.gap);
}

float RecyclingView::ContentLength() const {
    Lines l = Geometry();
    int lines = LineCount();
    // Without lines there is no gap either; the formula below would subtract one.
    if (lines == 0) return l.lead + l.trail;
    // Three lines of 50 with gap 10 and padding 5 at both ends: 10 + 150 + 20 = 180.
    return l.lead + l.trail + static_cast<float>(lines) * l.size + static_cast<float>(lines - 1) * l.gap;
}

float RecyclingView::ScrollOffset() const {
    GameObject* c = Content();
    if (!c) return 0;
    // Scrolling on moves the content up (y grows) or left (x falls), hence the sign.
    return Vertical() ? c->transform.anchoredPosition.y : -c->transform.anchoredPosition.x;
}

void RecyclingView::SetScrollOffset(float offset) {
    GameObject* c = Content();
    if (!c) return;
    // Content shorter than the view gives 0, which keeps the clamp's bounds in order.
    float maxOffset = std::max(0.0f, ContentLength() - ViewLength());
    offset = std::clamp(offset, 0.0f, maxOffset);
    if (Vertical())
        c->transform.anchoredPosition.y = offset;
    else
        c->transform.anchoredPosition.x = -offset;
    // A running fling would carry the content away from the position just set.
    if (scrollRect) scrollRect->StopMovement();
}

void RecyclingView::Layout() {
    GameObject* c = Content();
    if (!c) return;
    if (Vertical())
        c->transform.sizeDelta.y = ContentLength();
    else
        c->transform.sizeDelta.x = ContentLength();
}

void RecyclingView::Recycle(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    // The object may have been destroyed meanwhile; its entry goes either way.
    if (GameObject* item = it->second.get()) pool_.Return(item);
    shown_.erase(it);
}

void RecyclingView::UpdateShown() {
    if (!bind_) return;
    lastOffset_ = ScrollOffset();
    Lines l = Geometry();
    const float stride = l.size + l.gap;
    // An empty range: with no items, everything shown is recycled and nothing bound.
    int first = 0, last = -1;
    if (count_ > 0 && stride > 0) {
        float offset = ScrollOffset();
        float view = ViewLength();
        int firstLine = std::max(0, static_cast<int>(std::floor((offset - l.lead) / stride)));
        int lastLine = static_cast<int>(std::ceil((offset + view - l.lead) / stride)) - 1;
        first = firstLine * l.perLine;
        last = std::min(count_ - 1, (lastLine + 1) * l.perLine - 1);
    } else if (count_ > 0) {
        last = count_ - 1;  // no size known: every item is in view
    }
    // Collected first because Recycle erases from the map being walked. Recycling comes before
    // binding so that the freed objects can be reused in the same pass.
    std::vector<int> out;
    for (auto& [i, item] : shown_)
        if (i < first || i > last || !item) out.push_back(i);
    for (int i : out) Recycle(i);
    for (int i = first; i <= last; ++i) {
        if (shown_.count(i)) continue;
        GameObject* item = bind_(i);
        // An index left empty gets no entry, so the binder is asked again at the next update.
        if (!item) continue;
        Keep(i, item);
    }
}

void RecyclingView::SetCount(int count, bool resetPosition) {
    // Set first, since the content length and the scroll limit both follow from it: a shortened
    // list pulls the offset back before items are bound.
    count_ = std::max(0, count);
    Layout();
    SetScrollOffset(resetPosition ? 0 : ScrollOffset());
    UpdateShown();
}

void RecyclingView::RefreshAllShown() {
    // ShownIndices returns a copy, so erasing while looping is fine.
    for (int i : ShownIndices()) Recycle(i);
    UpdateShown();
}

void RecyclingView::JumpTo(int index, float offset) {
    if (!bind_) return;
    index = std::clamp(index, 0, std::max(0, count_ - 1));
    // A line starting at 400 with offset 50 scrolls to 350, within the scroll limits.
    SetScrollOffset(LineStart(index / Geometry().perLine) - offset);
    UpdateShown();
}

GameObject* RecyclingView::NewItem(const std::string& templateName) { return pool_.Take(templateName, Content()); }

GameObject* RecyclingView::ShownItem(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

std::vector<int> RecyclingView::ShownIndices() const {
    std::vector<int> out;
    for (auto& [i, item] : shown_)
        if (item) out.push_back(i);
    return out;
}

void RecyclingView::LateUpdate() {
    // Covers movement from outside, such as drags; count changes and refreshes call UpdateShown
    // themselves.
    if (bind_ && ScrollOffset() != lastOffset_) UpdateShown();
}

}  // namespace engine
