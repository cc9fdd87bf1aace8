#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "village_features/InvenItem.h"

// The inventory panel's rows: rebuilt from the village manager's newInventoryList on every
// refill and shown through the InventoryListView on obj_scrollView.
class InventoryListManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> obj_scrollView;  // carries the InventoryListView
    std::vector<InvenItem> mItemDataList;
    int mTotalDataCount = 0;
    bool isFirstInit = false;  // the list view was initialised in this scene

    // Rows from newInventoryList, the list view initialised once, then reset to the top.
    void CreateListView();
    // The first mTotalDataCount records as rows; an unreadable record is logged and skipped.
    void DoRefreshDataSource();
    // The row at index, or null outside the rows.
    const InvenItem* GetItemDataByIndex(int index) const;
    int TotalItemCount() const { return static_cast<int>(mItemDataList.size()); }
};
