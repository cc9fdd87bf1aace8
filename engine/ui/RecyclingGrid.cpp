/*
 * Lays items out in rows of columnCount cells, while RecyclingView does the scrolling, pooling and
 * binding. Init gives the base a binder that adds row and column, takes the cell size from the
 * first cell when none is set, then shows the view, which calls Place for each cell it keeps.
 */
#include "engine/ui/RecyclingGrid.h"

#include <stdexcept>

#include "engine/ui/ListRow.h"

namespace engine {

void RecyclingGrid::Init(int count, Provider provider) {
    if (initialized()) throw std::logic_error("RecyclingGrid::Init called twice on " + name());
    if (!provider) throw std::logic_error("RecyclingGrid::Init needs a provider");
    if (columnCount < 1) throw std::logic_error("RecyclingGrid on " + name() + " needs columnCount >= 1");
    Attach("RecyclingGrid", count, [this, provider = std::move(provider)](int index) {
        // With columnCount 3, index 7 is row 2, column 1.
        return provider(*this, index, index / columnCount, index % columnCount);
    });
    // Must come before Show, which needs the size to tell which rows are in view. Keep stores the
    // measured cell so that it isn't bound a second time.
    if ((cellSize.x <= 0 || cellSize.y <= 0) && this->count() > 0) {
        if (GameObject* first = BindItem(0)) {
            cellSize = first->transform.sizeDelta;
            Keep(0, first);
        }
    }
    Show();
}

void RecyclingGrid::Place(GameObject* cell, int index) {
    int row = index / columnCount, col = index % columnCount;
    Transform& t = cell->transform;
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0, 1};
    t.anchoredPosition = {paddingLeft + static_cast<float>(col) * (cellSize.x + spacing.x), -LineStart(row)};
    if (auto* tag = cell->GetComponent<ListRow>()) {
        tag->itemIndex = index;
        tag->row = row;
        tag->column = col;
    }
}

}  // namespace engine
