#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RowPool.h"

namespace engine {

class ScrollRect;

// The grid form of RecyclingList: items fill rows of columnCount cells from the top left, the
// view scrolls vertically, and only cells of rows in view exist. The provider works as the
// list's binder and also gets the cell's row and column.
class RecyclingGrid : public Component {
public:
    using Provider = std::function<GameObject*(RecyclingGrid& view, int index, int row, int column)>;

    Ref<ScrollRect> scrollRect;  // default: the one on this object
    int columnCount = 1;
    Vec2 cellSize{};             // zero: the first cell's size
    Vec2 spacing{};
    float paddingTop = 0;
    float paddingLeft = 0;
    float paddingBottom = 0;

    void AddTemplate(std::string name, Prefab prefab) { pool_.AddTemplate(std::move(name), std::move(prefab)); }
    void Init(int count, Provider provider);
    bool initialized() const { return static_cast<bool>(provider_); }
    void SetCount(int count, bool resetPosition);
    int count() const { return count_; }
    int RowCount() const;
    void RefreshAllShown();
    // Scrolls so that the item's row starts `offset` units below the view's top.
    void JumpTo(int itemIndex, float offset = 0);

    GameObject* NewItem(const std::string& templateName);
    GameObject* ShownCell(int index) const;
    std::vector<int> ShownIndices() const;
    const RowPool& pool() const { return pool_; }
    float ScrollOffset() const;

    void LateUpdate() override;

private:
    GameObject* Content() const;
    float RowStride() const { return cellSize.y + spacing.y; }
    float ContentHeight() const;
    void SetScrollOffset(float offset);
    void Layout();
    void UpdateShown();
    void Recycle(int index);
    void Place(GameObject* cell, int index);
    float lastOffset_ = 0;
    int count_ = 0;
    Provider provider_;
    RowPool pool_;
    std::map<int, Ref<GameObject>> shown_;
};

}  // namespace engine
