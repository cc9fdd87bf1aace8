/*
 * Draws one inventory row into a cell and reacts to a tap on it. SetItemData copies the row's
 * numbers and SetInvenData turns them into pictures, badges, name and stars, looking up the
 * catalogue by building number and the level by number and serial. A tap uses the same two numbers
 * to select the copy, so the panel opened belongs to the row now in the cell.
 */
#include "village_features/Item_Inven.h"

#include "buildings/List_BuildingPrefabs.h"
#include "core/GameManager.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/BuildingPanelLayout.h"
#include "village/System_VilleU1.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

Tutorial_Ville* Tutorial(const System_VilleU1& ville) {
    // The tutorial on the village's own object comes first; the shared instance serves only when
    // that gives none.
    if (auto* obj = ville.obj_tutorialManager.get())
        if (auto* tutorial = obj->GetComponent<Tutorial_Ville>()) return tutorial;
    return Tutorial_Ville::instance.get();
}

}  // namespace

void Item_Inven::Start() { SetInvenData(); }

void Item_Inven::SetItemData(const InvenItem& itemData, int itemIndex) {
    mItemDataIndex = itemIndex;
    _item_BldNum = itemData._invenItem_BldNum;
    _item_BldSubNum = itemData._invenItem_BldSubNum;
    _item_bldType = itemData._invenItembldType;
    _item_BldStatus = itemData._invenItemBldStatus;
    SetInvenData();
}

void Item_Inven::SetInvenData() {
    gameObject().transform.localScale = {1, 1, 1};
    // Building numbers start at 1 and the tables at 0. Number 0 would wrap here, which is why the
    // uses below test for at least 1 first.
    const auto at = static_cast<size_t>(_item_BldNum - 1);
    if (auto* image = image_Bld.get()) {
        auto* models = List_BuildingPrefabs::instance.get();
        image->sprite = models && _item_BldNum >= 1 && at < models->building_Images.size()
                            ? models->building_Images[at]
                            : std::string();
    }
    if (sortInvenType != 0) Show(typeBox, false);
    // A type outside 1..5 keeps the icon it had.
    if (_item_bldType >= 1 && _item_bldType <= 5)
        if (auto* icon = typeIcon.get()) icon->sprite = typeIcons[static_cast<size_t>(_item_bldType - 1)];

    // Rank 0 stands when the catalogue has no entry, and both badges are then switched off, so
    // none lingers from the cell's previous row.
    int rank = 0;
    if (auto* ville = System_VilleU1::instance.get(); ville && _item_BldNum >= 1 && at < ville->bld_Rank.size())
        rank = ville->bld_Rank[at];
    Show(icon_gradeRare, rank == 1);
    Show(icon_gradeHoly, rank == 2);

    Show(icon_buildAble, _item_BldStatus == 0);
    Show(icon_builded, _item_BldStatus != 0);

    // A copy that can't be found shows no name and no lit star rather than another row's.
    auto* ville = System_VilleU1::instance.get();
    if (auto* name = txt_bldName.get())
        name->SetText(ville && _item_BldNum >= 1 && at < ville->bld_Name.size() ? ville->bld_Name[at] : std::string());
    int level = 0;
    if (ville)
        if (auto copy = ville->FindCopy(_item_BldNum, _item_BldSubNum)) level = copy->level;
    // Level 3 lights stars 0, 1 and 2 and dims 3 and 4; level 0 dims all five.
    for (size_t s = 0; s < img_stars.size(); ++s)
        if (auto* star = img_stars[s].get())
            star->color = static_cast<int>(s) < level ? BuildingPanelLayout::StarLit() : BuildingPanelLayout::StarUnlit();
}

void Item_Inven::OpenBldInfoModal() {
    auto* ville = System_VilleU1::instance.get();
    if (!ville) return;
    // The selection is written before a panel opens, and also when tempOpenNum is neither 0 nor 1
    // and no panel follows.
    ville->select_BldNum = _item_BldNum;
    ville->select_BldSubNum = _item_BldSubNum;
    if (ville->tempOpenNum == 0) {
        ville->ActiveBldInfoModal(_item_BldNum, _item_BldSubNum);
    } else if (ville->tempOpenNum == 1) {
        ville->ActiveBldBuildModal(_item_BldNum, _item_BldSubNum);
    }

    // The step is read again before each test: the panel just opened may have moved it.
    auto* gm = GameManager::instance.get();
    auto* tutorial = Tutorial(*ville);
    if (!gm || !tutorial) return;
    // The steps tested are single values: a tap at step 6 sends action 9, while one at step 3
    // sends nothing.
    if (gm->stepTutorial == 2) tutorial->Flow_Action(5);
    if (gm->stepTutorial == 6) tutorial->Flow_Action(9);
    if (gm->stepTutorial == 10) tutorial->Flow_Action(12);
    if (gm->stepTutorial == 17) tutorial->Flow_Action(17);
}
