/*
 * Opens and closes the visit screen's building panel through one toggle. Start records the layout,
 * each opening restores it before filling in the values, and isBldInfoActive decides which way the
 * next call goes.
 */
#include "online/ShowBldInfo.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

void ShowBldInfo::Start() {
    ville::Show(screen_black, false);
    RecordInfoLayout(*this);
    ville::Show(modal_BldInfo, false);
}

void ShowBldInfo::ActiveBldInfoModal_VisitMode() {
    auto* village = System_VilleU1::instance.get();
    if (village) ville::CloseSmallPopups(*village);
    // Closing comes before the index check, so an open panel can be closed whatever bldIndex holds
    // by then.
    if (isBldInfoActive) {
        CloseBldInfoModal();
        return;
    }
    // Without a village the count is 0, so every index is refused.
    const int count = village ? static_cast<int>(village->bld_Type.size()) : 0;
    if (!village || bldIndex < 0 || bldIndex >= count) {
        engine::Log::Error("visit: building index {} is outside the catalogue (0..{}); no information shown", bldIndex,
                           count - 1);
        return;
    }
    if (auto* gm = GameManager::instance.get()) gm->_depth2 = true;
    ResetInfoLayout(*this);
    ville::Show(screen_black, true);
    ville::Show(modal_BldInfo, true);
    isBldInfoActive = true;
    // The index counts from 0 and building numbers from 1: index 4 shows building 5.
    FillCatalogueInfo(*this, *village, bldIndex + 1);
    ville::Haptic();
}

void ShowBldInfo::CloseBldInfoModal() {
    if (auto* gm = GameManager::instance.get()) gm->_depth2 = false;
    ville::Show(modal_BldInfo, false);
    ville::Show(screen_black, false);
    isBldInfoActive = false;
    ville::Haptic();
}

void ShowBldInfo::DeactiveBldInfoModal() {
    if (!ville::PassTapGuard()) return;
    CloseBldInfoModal();
}
