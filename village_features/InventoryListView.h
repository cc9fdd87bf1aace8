#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingList.h"

class InventoryListManager;

// Drives the recycling list of the inventory panel: cells come from the list's template
// "Item_Inventory" and show the rows of the InventoryListManager.
class InventoryListView : public engine::Component {
public:
    static constexpr const char* kCellTemplate = "Item_Inventory";

    engine::Ref<engine::RecyclingList> listView;  // default: the one on this object
    engine::Ref<engine::GameObject> inventoryListManager;

    // Once per scene: the list's row count and cell callback.
    void InitList();
    // Row count set (scroll kept), shown cells redrawn, then back to row 0.
    void SetupListView();
    // The cell of a row, or null for an index outside the rows.
    engine::GameObject* OnGetItemByIndex(engine::RecyclingList& view, int index);

private:
    engine::RecyclingList* List();
    InventoryListManager* Manager() const;
};
