/*
 * Stacks one item per line along either axis on top of RecyclingView. Init wraps the binder,
 * measures row 0 if itemSize is unset and shows the view; the base then calls Place for each row
 * it binds.
 */
#include "engine/ui/RecyclingList.h"

#include <stdexcept>

#include "engine/ui/ListRow.h"

namespace engine {

void RecyclingList::Init(int count, Binder binder) {
    if (initialized()) throw std::logic_error("RecyclingList::Init called twice on " + name());
    if (!binder) throw std::logic_error("RecyclingList::Init needs a binder");
    Attach("RecyclingList", count, [this, binder = std::move(binder)](int index) { return binder(*this, index); });
    if (itemSize <= 0 && this->count() > 0) {
        // Measure the first row; it stays bound if it is in view.
        if (GameObject* first = BindItem(0)) {
            itemSize = vertical ? first->transform.sizeDelta.y : first->transform.sizeDelta.x;
            Keep(0, first);
        }
    }
    Show();
}

void RecyclingList::Place(GameObject* row, int index) {
    Transform& t = row->transform;
    float lead = LineStart(index);
    // Only the scroll axis is written, so a row keeps its template's anchors and position across
    // the list.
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

void RecyclingList::RefreshRow(int index) {
    if (!IsShown(index)) return;
    // UpdateShown binds only indices that have no entry, so the row has to be given up first.
    Recycle(index);
    UpdateShown();
}

}  // namespace engine
