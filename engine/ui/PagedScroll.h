#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A horizontal view that shows one page at a time: page n puts the content n page widths to the
// left of where it stood when the view started. The pages are the content's active children
// unless pageCount is set.
class PagedScroll : public Component {
public:
    Ref<GameObject> content;
    float pageWidth = 0;  // 0: the view's own width
    int pageCount = -1;   // -1: count the content's active children
    UiEvent<int> onPageChanged;

    // Only chooses the page shown when the view starts; it never moves a running view.
    void SetStartPage(int page) { startPage_ = page; }
    int startPage() const { return startPage_; }
    int currentPage() const { return current_; }
    int PageCount() const;

    // Move one page (clamped to the ends); notify when the page changed.
    void Next() { GoToPage(current_ + 1); }
    void Prev() { GoToPage(current_ - 1); }
    void GoToPage(int page);

    void Start() override;

private:
    float PageWidth() const;
    void Place();
    int startPage_ = 0;
    int current_ = 0;
    bool started_ = false;
    float baseX_ = 0;
};

}  // namespace engine
