/*
 * Draws a catalogue building's card and opens its details. The drawing half looks up picture and
 * rank by building number; the opening half either hands the number to the collection's info
 * screen or fills the village's information panel itself. That second way is ruled by the shared
 * depth flags in GameManager, which keep a single second-level panel open at a time.
 */
#include "village_features/Item_UnlockContent.h"

#include "buildings/List_BuildingPrefabs.h"
#include "core/GameManager.h"
#include "missions/CollectionInfo.h"
#include "missions/CollectionManager.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "worldmap/System_World.h"

void Item_UnlockContent::Start() { gameObject().transform.localScale = {1, 1, 1}; }

int Item_UnlockContent::CatalogueRank(int bldNum, int fallback) {
    const auto i = static_cast<size_t>(bldNum - 1);
    if (bldNum < 1) return fallback;
    // The first hub found decides: with a world loaded, a number beyond its table gives the
    // fallback and the village is not asked.
    if (auto* world = System_World::instance.get())
        return i < world->bld_Rank.size() ? world->bld_Rank[i] : fallback;
    if (auto* village = System_VilleU1::instance.get())
        return i < village->bld_Rank.size() ? village->bld_Rank[i] : fallback;
    return fallback;
}

void Item_UnlockContent::showCardInfo() {
    gameObject().SetActive(true);
    if (auto* image = image_Bld.get()) {
        auto* models = List_BuildingPrefabs::instance.get();
        const int i = item_BldNum - 1;
        // A number without a picture leaves the image as it was.
        if (models && i >= 0 && i < static_cast<int>(models->building_Images.size()))
            image->sprite = models->building_Images[static_cast<size_t>(i)];
    }
    if (auto* box = typeBox.get(); box && sortInvenType != 0) box->SetActive(false);
    if (auto* icon = typeIcon.get(); icon && item_bldType >= 1 && item_bldType <= 5)
        icon->sprite = typeIcons[static_cast<size_t>(item_bldType - 1)];
    // The rank already on the card serves as the fallback, so it survives when no catalogue can
    // answer.
    item_BldRank = CatalogueRank(item_BldNum, item_BldRank);
    if (auto* rare = icon_gradeRare.get()) rare->SetActive(item_BldRank == 1);
    if (auto* holy = icon_gradeHoly.get()) holy->SetActive(item_BldRank == 2);
}

void Item_UnlockContent::OpenBldInfoModal() {
    if (!ville::PassTapGuard()) return;
    auto* manager = CollectionManager::instance.get();
    auto* holder = manager ? manager->obj_CollectionInfo.get() : nullptr;
    if (!holder) return;
    // The holder carries the world's or the village's info screen, and the world's is tried first.
    // The 0 stands where a copy's serial would go, as a card has no copy.
    if (auto* world = holder->GetComponent<CollectionInfo_World>()) world->ActiveBldInfoModal(item_BldNum, 0);
    else if (auto* village = holder->GetComponent<CollectionInfo_Ville>()) village->ActiveBldInfoModal(item_BldNum, 0);
}

void Item_UnlockContent::ActiveBldInfoModal() {
    auto* village = System_VilleU1::instance.get();
    if (!village) return;
    // The popup layer's popups close even when the opening is then refused.
    ville::CloseSmallPopups(*village);
    if (!ville::PassTapGuard()) return;
    auto* gm = GameManager::instance.get();
    // Only over a first-level panel, and never over another second-level one: a second tap on a
    // card while its panel is open neither closes nor refills it.
    if (!gm || !gm->_depth1 || gm->_depth2) return;
    // While the collection's info is active the tap only gives the haptic and opens nothing.
    if (village->isCollectionInfoActive) {
        ville::Haptic();
        return;
    }
    const BldInfoWidgets w = VillageInfoWidgets(*village);
    ResetInfoLayout(w);
    ville::Show(w.modal_BldInfo, true);
    // A building that can't be filled in has its panel hidden again. Returning here leaves _depth2
    // false, so the next tap is not blocked by a panel that never opened.
    if (!FillCatalogueInfo(w, *village, item_BldNum)) {
        ville::Show(w.modal_BldInfo, false);
        ville::Haptic();
        return;
    }
    // Claimed only once the panel is filled; from here on, further card taps are turned away by
    // the depth test above.
    gm->_depth2 = true;
    ville::Show(village->disableDeleteBld, false);
    village->isNextUnlockInfoActive = true;
    ville::Show(village->screen_OverVilleInfo, true);
    if (village->isLevalUpModalActive) {
        // Over the level-up popup: the backdrop first, then the panel above it.
        if (auto* screen = village->screen_OverVilleInfo.get()) screen->SetSiblingIndex(village->order_modalLevelUp);
        if (auto* modal = village->modal_BldInfo.get()) modal->SetSiblingIndex(village->order_modalLevelUp);
    }
    ville::Haptic();
}
