/*
 * Connects the recycling list to the manager's rows. InitList registers a callback that asks
 * OnGetItemByIndex for cells, and SetupListView brings the list up to date after a refill. The
 * manager must have built its rows before either is called, since both read its count.
 */
#include "village_features/InventoryListView.h"

#include "engine/base/Log.h"
#include "village_features/InventoryListManager.h"
#include "village_features/Item_Inven.h"

engine::RecyclingList* InventoryListView::List() {
    if (!listView.get()) listView = gameObject().GetComponent<engine::RecyclingList>();
    return listView.get();
}

InventoryListManager* InventoryListView::Manager() const {
    auto* holder = inventoryListManager.get();
    return holder ? holder->GetComponent<InventoryListManager>() : nullptr;
}

void InventoryListView::InitList() {
    auto* list = List();
    auto* manager = Manager();
    if (!list || !manager) {
        engine::Log::Error("inventory list view: no recycling list or no list manager");
        return;
    }
    engine::Ref<InventoryListView> self(this);
    list->Init(manager->TotalItemCount(), [self](engine::RecyclingList& view, int index) -> engine::GameObject* {
        auto* me = self.get();
        return me ? me->OnGetItemByIndex(view, index) : nullptr;
    });
}

void InventoryListView::SetupListView() {
    auto* list = List();
    auto* manager = Manager();
    if (!list || !manager || !list->initialized()) return;
    list->SetCount(manager->TotalItemCount(), false);
    // A refill can change the rows without changing their number, so cells already on screen are
    // filled again.
    list->RefreshAllShown();
    list->JumpTo(0, 0);
}

engine::GameObject* InventoryListView::OnGetItemByIndex(engine::RecyclingList& view, int index) {
    auto* manager = Manager();
    const InvenItem* row = manager ? manager->GetItemDataByIndex(index) : nullptr;
    // Tested before NewItem, so an index outside the rows takes no cell from the list.
    if (!row) return nullptr;
    engine::GameObject* cell = view.NewItem(kCellTemplate);
    if (auto* item = cell->GetComponent<Item_Inven>()) item->SetItemData(*row, index);
    return cell;
}
