/*
 * Turns the village's copy records into rows and hands them to the list view. CreateListView takes
 * the record count, builds the rows and only then touches the view, which asks back for the row
 * count and single rows.
 */
#include "village_features/InventoryListManager.h"

#include <string>

#include "engine/base/Log.h"
#include "village/CopyRecord.h"
#include "village/System_VilleU1.h"
#include "village_features/InventoryListView.h"

void InventoryListManager::CreateListView() {
    mItemDataList.clear();
    auto* ville = System_VilleU1::instance.get();
    mTotalDataCount = ville ? static_cast<int>(ville->newInventoryList.size()) : 0;
    DoRefreshDataSource();

    auto* holder = obj_scrollView.get();
    auto* view = holder ? holder->GetComponent<InventoryListView>() : nullptr;
    if (!view) {
        engine::Log::Error("inventory list: no list view on obj_scrollView");
        return;
    }
    if (!isFirstInit) {
        view->InitList();
        isFirstInit = true;
    }
    view->SetupListView();
}

void InventoryListManager::DoRefreshDataSource() {
    mItemDataList.clear();
    auto* ville = System_VilleU1::instance.get();
    if (!ville) return;
    const auto& records = ville->newInventoryList;
    // The count was taken earlier, so it is capped by the records present now.
    const int count = std::min<int>(mTotalDataCount, static_cast<int>(records.size()));
    for (int i = 0; i < count; ++i) {
        std::string why;
        auto copy = CopyRecord::Parse(records[static_cast<size_t>(i)], &why);
        if (!copy) {
            // A row for a broken record would open panels on a copy that can't be read.
            engine::Log::Error("inventory list: record {} skipped: {}", i, why);
            continue;
        }
        const auto at = static_cast<size_t>(copy->bldNum - 1);
        InvenItem row;
        // Numbered by rows kept, not by records: if record 1 of 0, 1 and 2 is unreadable, records
        // 0 and 2 become rows 0 and 1.
        row.mId = static_cast<int>(mItemDataList.size());
        row._invenItem_BldNum = copy->bldNum;
        row._invenItem_BldSubNum = copy->serial;
        // A building number of 0 wraps to a huge index, fails the size test and gets type 0 as
        // well.
        row._invenItembldType = at < ville->bld_Type.size() ? ville->bld_Type[at] : 0;
        row._invenItemBldStatus = copy->status;
        mItemDataList.push_back(row);
    }
}

const InvenItem* InventoryListManager::GetItemDataByIndex(int index) const {
    if (index < 0 || index >= TotalItemCount()) return nullptr;
    // Points into mItemDataList, so it must not be kept across a refill.
    return &mItemDataList[static_cast<size_t>(index)];
}
