#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/Text.h"

// One entry of the collection's grid.
struct ItemData {
    int mId = 0;             // position in the book, 0..280
    int _item_BldNum = 0;    // 1..281
    int _item_BldSubNum = 0;
    int _item_bldType = 0;   // 1..5
    int _item_BldLevel = 0;  // best level of the player's copies; 0 never obtained
    int _item_BldStatus = 0; // 1 when obtained
    bool mChecked = false;
    bool mIsExpand = false;
};

// The building collection: a book of every catalogue building in type order, the best level
// reached by each, the count collected, the stars and the gold bonus they give. One per scene
// (world map and villages); the map reads the inventory file itself, a village shares its live
// inventory.
class CollectionManager : public engine::Component {
public:
    static engine::Ref<CollectionManager> instance;
    static constexpr const char* kNewMarkKey = "alarm_menuCollection";
    static constexpr int kBookSize = 281;

    InventoryMap DATAS_Inventory;  // the map's own copy; in a village the village's map is read
    engine::Ref<engine::GameObject> screen_Black, modal_Collection, obj_CollectionInfo, obj_scrollView;
    bool isModalCollection = false;
    engine::Ref<engine::Text> txt_collectCount, txt_starCount, txt_starBonus;
    std::vector<int> collectionData;
    int countCollection = 0;
    std::vector<int> _bldIndex;
    std::vector<ItemData> mItemDataList;
    int mTotalDataCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ActiveModalCollection();
    // The opening past the tap guard: also the way back from a building's info, which is part of
    // the close tap that is already under way.
    void OpenCollection();
    void DeactiveModalCollection();
    int TotalItemCount() const { return static_cast<int>(mItemDataList.size()); }
    std::optional<ItemData> GetItemDataByIndex(int index) const;

    // The inventory the book reads: the village's live map in a village, else the own copy.
    const InventoryMap& Inventory() const;
    void BookOrder();
    void InvenDataLoad();
    void SetCollectionData();
    void DoRefreshDataSource();
    void SetCollectionUI();

    // "{0:#,0}" with the device's group separator.
    static std::string Grouped(int value);
    // Shows the hub's new-mark when the preference holds 1 (each scene's start).
    static void ShowNewMark(const engine::Ref<engine::GameObject>& mark);

private:
    // The catalogue type of index b from whichever hub is loaded; 0 when unknown.
    static int TypeOf(int b);
    static int RankOf(int b);
    friend class Item_Collection;
};

// The grid of the collection.
class CollectionList : public engine::Component {
public:
    static constexpr const char* kCellTemplate = "Item_CollectionPrefab";
    engine::Ref<engine::RecyclingGrid> loopGridView;  // default: the one on this object

    void Start() override;
    engine::GameObject* OnGetItemByRowColumn(engine::RecyclingGrid& view, int itemIndex, int row, int column);
    // Every shown cell drawn again (a no-op before the grid's first showing).
    void RefreshAllShown();
};

// One cell of the collection's grid; its object is named "Collection_<building number>".
class Item_Collection : public engine::Component {
public:
    int mItemDataIndex = 0;
    int _item_BldNum = 0, _item_bldType = 0, _item_BldLevel = 0, _item_BldStatus = 0;
    engine::Ref<engine::GameObject> group_stars, screen_unlock, icon_gradeRare, icon_gradeHoly;
    engine::Ref<engine::Image> typeIcon, image_Bld;
    std::array<std::string, 5> typeIcons{};
    std::array<engine::Ref<engine::Image>, 5> itemStarLv{};

    void SetItemData(const ItemData& itemData, int itemIndex, int row, int column);
    void SetImage();
    void OpenBldInfoModal();
};
