#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "village_features/InvenItem.h"

// One cell of the inventory list. Cells are recycled for other rows as the list scrolls, so
// SetItemData rewrites every data field and SetInvenData every look that depends on the row.
class Item_Inven : public engine::Component {
public:
    engine::Ref<engine::GameObject> typeBox;
    engine::Ref<engine::Image> typeIcon, image_Bld;
    engine::Ref<engine::GameObject> icon_gradeRare, icon_gradeHoly, icon_buildAble, icon_builded;
    std::array<std::string, 5> typeIcons{};  // sprites by building type 1..5
    int sortInvenType = 0;                   // non-zero hides the type box
    // The row's name and its copy's level as lit stars (of five), beside the picture.
    engine::Ref<engine::Text> txt_bldName;
    std::array<engine::Ref<engine::Image>, 5> img_stars{};

    int mItemDataIndex = 0;
    int _item_BldNum = 0;
    int _item_BldSubNum = 0;
    int _item_bldType = 0;
    int _item_BldStatus = 0;

    void Start() override;
    void SetItemData(const InvenItem& itemData, int itemIndex);
    void SetInvenData();
    // Selects the copy, opens the info panel (menu mode) or the placement panel (tile mode), and
    // moves the tutorial on.
    void OpenBldInfoModal();
};
