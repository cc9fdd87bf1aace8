/*
 * Shifts the content by whole page widths from the x recorded in Start. Before Start, GoToPage
 * only stores the opening page; afterwards it moves the content and then notifies.
 */
#include "engine/ui/PagedScroll.h"

#include <algorithm>

#include "engine/ui/RectLayout.h"

namespace engine {

int PagedScroll::PageCount() const {
    if (pageCount >= 0) return pageCount;
    GameObject* c = content.get();
    if (!c) return 0;
    int n = 0;
    for (auto& ch : c->children())
        if (!ch->IsDestroyed() && ch->activeSelf()) ++n;
    return n;
}

float PagedScroll::PageWidth() const {
    return pageWidth > 0 ? pageWidth : LocalRect(gameObject()).width;
}

void PagedScroll::Start() {
    if (GameObject* c = content.get()) baseX_ = c->transform.anchoredPosition.x;
    started_ = true;
    // With no pages the upper bound stays 0, as std::clamp needs a low bound no greater than the
    // high one.
    current_ = std::clamp(startPage_, 0, std::max(0, PageCount() - 1));
    Place();
}

void PagedScroll::GoToPage(int page) {
    int target = std::clamp(page, 0, std::max(0, PageCount() - 1));
    if (!started_) {
        startPage_ = target;
        return;
    }
    if (target == current_) return;
    current_ = target;
    Place();
    onPageChanged.Invoke(current_);
}

// Works from baseX_, so moves do not accumulate: base 20, page 2 and width 300 give -580.
void PagedScroll::Place() {
    if (GameObject* c = content.get())
        c->transform.anchoredPosition.x = baseX_ - static_cast<float>(current_) * PageWidth();
}

}  // namespace engine
