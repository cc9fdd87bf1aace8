#include "village_features/Item_UnlockContent.h"

#include "buildings/List_BuildingPrefabs.h"
#include "missions/CollectionInfo.h"
#include "missions/CollectionManager.h"
#include "village/VilleCommon.h"

void Item_UnlockContent::Start() { gameObject().transform.localScale = {1, 1, 1}; }

void Item_UnlockContent::showCardInfo() {
    gameObject().SetActive(true);
    if (auto* image = image_Bld.get()) {
        auto* models = List_BuildingPrefabs::instance.get();
        const int i = item_BldNum - 1;
        if (models && i >= 0 && i < static_cast<int>(models->building_Images.size()))
            image->sprite = models->building_Images[static_cast<size_t>(i)];
    }
    if (auto* box = typeBox.get(); box && sortInvenType != 0) box->SetActive(false);
    if (auto* icon = typeIcon.get(); icon && item_bldType >= 1 && item_bldType <= 5)
        icon->sprite = typeIcons[static_cast<size_t>(item_bldType - 1)];
    if (auto* rare = icon_gradeRare.get()) rare->SetActive(item_BldRank == 1);
    if (auto* holy = icon_gradeHoly.get()) holy->SetActive(item_BldRank == 2);
}

void Item_UnlockContent::OpenBldInfoModal() {
    if (!ville::PassTapGuard()) return;
    auto* manager = CollectionManager::instance.get();
    auto* holder = manager ? manager->obj_CollectionInfo.get() : nullptr;
    if (!holder) return;
    if (auto* world = holder->GetComponent<CollectionInfo_World>()) world->ActiveBldInfoModal(item_BldNum, 0);
    else if (auto* village = holder->GetComponent<CollectionInfo_Ville>()) village->ActiveBldInfoModal(item_BldNum, 0);
}
