#pragma once
#include <functional>

#include "engine/base/Math.h"
#include "engine/ui/RecyclingView.h"

namespace engine {

// The grid form of RecyclingList: items fill rows of columnCount cells from the top left, the
// view scrolls vertically, and only cells of rows in view exist. The provider works as the
// list's binder and also gets the cell's row and column.
class RecyclingGrid : public RecyclingView {
public:
    using Provider = std::function<GameObject*(RecyclingGrid& view, int index, int row, int column)>;

    int columnCount = 1;
    Vec2 cellSize{};             // zero: the first cell's size
    Vec2 spacing{};
    float paddingTop = 0;
    float paddingLeft = 0;
    float paddingBottom = 0;

    void Init(int count, Provider provider);
    int RowCount() const { return LineCount(); }
    GameObject* ShownCell(int index) const { return ShownItem(index); }

protected:
    bool Vertical() const override { return true; }
    Lines Geometry() const override { return {cellSize.y, spacing.y, paddingTop, paddingBottom, columnCount}; }
    void Place(GameObject* cell, int index) override;
};

}  // namespace engine
