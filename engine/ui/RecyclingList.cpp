#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/ListRow.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingList::Init(int count, Binder binder) {
    if (binder_) throw std::logic_error("RecyclingList::Init called twice on " + name());
    if (!binder) throw std::logic_error("RecyclingList::Init needs a binder");
    if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
    if (!scrollRect || !scrollRect->content)
        throw std::logic_error("RecyclingList on " + name() + " needs a ScrollRect with content");
    scrollRect->horizontal = !vertical;
    scrollRect->vertical = vertical;
    binder_ = std::move(binder);
    count_ = std::max(0, count);
    Transform& t = Content()->transform;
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
    if (itemSize <= 0 && count_ > 0) {
        // Measure the first row; it stays bound if it is in view.
        if (GameObject* first = binder_(*this, 0)) {
            itemSize = vertical ? first->transform.sizeDelta.y : first->transform.sizeDelta.x;
            Place(first, 0);
            shown_[0] = first;
        }
    }
    Layout();
    UpdateShown();
}

GameObject* RecyclingList::Content() const { return scrollRect ? scrollRect->content.get() : nullptr; }

GameObject* RecyclingList::ViewportObj() const { return scrollRect ? scrollRect->Viewport() : &gameObject(); }

float RecyclingList::ViewLength() const {
    Rect r = LocalRect(*ViewportObj());
    return vertical ? r.height : r.width;
}

float RecyclingList::ContentLength() const {
    if (count_ == 0) return paddingStart + paddingEnd;
    return paddingStart + paddingEnd + static_cast<float>(count_) * itemSize +
           static_cast<float>(count_ - 1) * spacing;
}

float RecyclingList::ScrollOffset() const {
    GameObject* c = Content();
    if (!c) return 0;
    return vertical ? c->transform.anchoredPosition.y : -c->transform.anchoredPosition.x;
}

void RecyclingList::SetScrollOffset(float offset) {
    GameObject* c = Content();
    if (!c) return;
    float maxOffset = std::max(0.0f, ContentLength() - ViewLength());
    offset = std::clamp(offset, 0.0f, maxOffset);
    if (vertical)
        c->transform.anchoredPosition.y = offset;
    else
        c->transform.anchoredPosition.x = -offset;
    if (scrollRect) scrollRect->StopMovement();
}

void RecyclingList::Layout() {
    GameObject* c = Content();
    if (!c) return;
    if (vertical)
        c->transform.sizeDelta.y = ContentLength();
    else
        c->transform.sizeDelta.x = ContentLength();
}

void RecyclingList::Place(GameObject* row, int index) {
    Transform& t = row->transform;
    float lead = paddingStart + static_cast<float>(index) * Stride();
    if (vertical) {
        t.anchorMin.y = t.anchorMax.y = 1;
        t.pivot.y = 1;
        t.anchoredPosition.y = -lead;
    } else {
        t.anchorMin.x = t.anchorMax.x = 0;
        t.pivot.x = 0;
        t.anchoredPosition.x = lead;
    }
    if (auto* tag = row->GetComponent<ListRow>()) tag->itemIndex = index;
}

void RecyclingList::Recycle(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    if (GameObject* row = it->second.get()) pool_.Return(row);
    shown_.erase(it);
}

void RecyclingList::UpdateShown() {
    if (!binder_) return;
    lastOffset_ = ScrollOffset();
    int first = 0, last = -1;
    if (count_ > 0 && Stride() > 0) {
        float offset = ScrollOffset();
        float view = ViewLength();
        first = std::max(0, static_cast<int>(std::floor((offset - paddingStart) / Stride())));
        last = std::min(count_ - 1, static_cast<int>(std::ceil((offset + view - paddingStart) / Stride())) - 1);
    } else if (count_ > 0) {
        last = count_ - 1;  // no size known: every row is in view
    }
    std::vector<int> out;
    for (auto& [i, row] : shown_)
        if (i < first || i > last || !row) out.push_back(i);
    for (int i : out) Recycle(i);
    for (int i = first; i <= last; ++i) {
        if (shown_.count(i)) continue;
        GameObject* row = binder_(*this, i);
        if (!row) continue;
        Place(row, i);
        shown_[i] = row;
    }
}

void RecyclingList::SetCount(int count, bool resetPosition) {
    count_ = std::max(0, count);
    Layout();
    SetScrollOffset(resetPosition ? 0 : ScrollOffset());
    UpdateShown();
}

void RecyclingList::RefreshAllShown() {
    std::vector<int> indices = ShownIndices();
    for (int i : indices) Recycle(i);
    UpdateShown();
}

void RecyclingList::RefreshRow(int index) {
    if (!shown_.count(index)) return;
    Recycle(index);
    UpdateShown();
}

void RecyclingList::JumpTo(int index, float offset) {
    if (!binder_) return;
    index = std::clamp(index, 0, std::max(0, count_ - 1));
    SetScrollOffset(paddingStart + static_cast<float>(index) * Stride() - offset);
    UpdateShown();
}

GameObject* RecyclingList::NewItem(const std::string& templateName) { return pool_.Take(templateName, Content()); }

GameObject* RecyclingList::ShownRow(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

std::vector<int> RecyclingList::ShownIndices() const {
    std::vector<int> out;
    for (auto& [i, row] : shown_)
        if (row) out.push_back(i);
    return out;
}

void RecyclingList::LateUpdate() {
    if (binder_ && ScrollOffset() != lastOffset_) UpdateShown();
}

}  // namespace engine
