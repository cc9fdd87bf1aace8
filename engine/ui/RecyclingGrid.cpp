#include "engine/ui/RecyclingGrid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/ListRow.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingGrid::Init(int count, Provider provider) {
    if (provider_) throw std::logic_error("RecyclingGrid::Init called twice on " + name());
    if (!provider) throw std::logic_error("RecyclingGrid::Init needs a provider");
    if (columnCount < 1) throw std::logic_error("RecyclingGrid on " + name() + " needs columnCount >= 1");
    if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
    if (!scrollRect || !scrollRect->content)
        throw std::logic_error("RecyclingGrid on " + name() + " needs a ScrollRect with content");
    scrollRect->horizontal = false;
    scrollRect->vertical = true;
    provider_ = std::move(provider);
    count_ = std::max(0, count);
    Transform& t = Content()->transform;
    t.anchorMin = {t.anchorMin.x, 1};
    t.anchorMax = {t.anchorMax.x, 1};
    t.pivot = {t.pivot.x, 1};
    t.anchoredPosition.y = 0;
    if ((cellSize.x <= 0 || cellSize.y <= 0) && count_ > 0) {
        if (GameObject* first = provider_(*this, 0, 0, 0)) {
            cellSize = first->transform.sizeDelta;
            Place(first, 0);
            shown_[0] = first;
        }
    }
    Layout();
    UpdateShown();
}

GameObject* RecyclingGrid::Content() const { return scrollRect ? scrollRect->content.get() : nullptr; }

int RecyclingGrid::RowCount() const { return (count_ + columnCount - 1) / std::max(1, columnCount); }

float RecyclingGrid::ContentHeight() const {
    int rows = RowCount();
    float h = paddingTop + paddingBottom;
    if (rows > 0) h += static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    return h;
}

float RecyclingGrid::ScrollOffset() const {
    GameObject* c = Content();
    return c ? c->transform.anchoredPosition.y : 0;
}

void RecyclingGrid::SetScrollOffset(float offset) {
    GameObject* c = Content();
    if (!c) return;
    float view = LocalRect(*scrollRect->Viewport()).height;
    c->transform.anchoredPosition.y = std::clamp(offset, 0.0f, std::max(0.0f, ContentHeight() - view));
    scrollRect->StopMovement();
}

void RecyclingGrid::Layout() {
    if (GameObject* c = Content()) c->transform.sizeDelta.y = ContentHeight();
}

void RecyclingGrid::Place(GameObject* cell, int index) {
    int row = index / columnCount, col = index % columnCount;
    Transform& t = cell->transform;
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0, 1};
    t.anchoredPosition = {paddingLeft + static_cast<float>(col) * (cellSize.x + spacing.x),
                          -(paddingTop + static_cast<float>(row) * RowStride())};
    if (auto* tag = cell->GetComponent<ListRow>()) {
        tag->itemIndex = index;
        tag->row = row;
        tag->column = col;
    }
}

void RecyclingGrid::Recycle(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    if (GameObject* cell = it->second.get()) pool_.Return(cell);
    shown_.erase(it);
}

void RecyclingGrid::UpdateShown() {
    if (!provider_) return;
    lastOffset_ = ScrollOffset();
    int firstItem = 0, lastItem = -1;
    if (count_ > 0 && RowStride() > 0) {
        float offset = ScrollOffset();
        float view = LocalRect(*scrollRect->Viewport()).height;
        int firstRow = std::max(0, static_cast<int>(std::floor((offset - paddingTop) / RowStride())));
        int lastRow = static_cast<int>(std::ceil((offset + view - paddingTop) / RowStride())) - 1;
        firstItem = firstRow * columnCount;
        lastItem = std::min(count_ - 1, (lastRow + 1) * columnCount - 1);
    } else if (count_ > 0) {
        lastItem = count_ - 1;
    }
    std::vector<int> out;
    for (auto& [i, cell] : shown_)
        if (i < firstItem || i > lastItem || !cell) out.push_back(i);
    for (int i : out) Recycle(i);
    for (int i = firstItem; i <= lastItem; ++i) {
        if (shown_.count(i)) continue;
        GameObject* cell = provider_(*this, i, i / columnCount, i % columnCount);
        if (!cell) continue;
        Place(cell, i);
        shown_[i] = cell;
    }
}

void RecyclingGrid::SetCount(int count, bool resetPosition) {
    count_ = std::max(0, count);
    Layout();
    SetScrollOffset(resetPosition ? 0 : ScrollOffset());
    UpdateShown();
}

void RecyclingGrid::RefreshAllShown() {
    for (int i : ShownIndices()) Recycle(i);
    UpdateShown();
}

void RecyclingGrid::JumpTo(int itemIndex, float offset) {
    if (!provider_) return;
    itemIndex = std::clamp(itemIndex, 0, std::max(0, count_ - 1));
    SetScrollOffset(paddingTop + static_cast<float>(itemIndex / columnCount) * RowStride() - offset);
    UpdateShown();
}

GameObject* RecyclingGrid::NewItem(const std::string& templateName) { return pool_.Take(templateName, Content()); }

GameObject* RecyclingGrid::ShownCell(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

std::vector<int> RecyclingGrid::ShownIndices() const {
    std::vector<int> out;
    for (auto& [i, cell] : shown_)
        if (cell) out.push_back(i);
    return out;
}

void RecyclingGrid::LateUpdate() {
    if (provider_ && ScrollOffset() != lastOffset_) UpdateShown();
}

}  // namespace engine
