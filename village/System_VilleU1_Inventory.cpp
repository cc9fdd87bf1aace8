// The inventory panel: its list (unplaced copies first, newest first, optionally one type), its
// two opening modes, and selling an unplaced copy for its return gold.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/AlertBanner.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/CopyRecord.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/InventoryListManager.h"
#include "village_features/UI_Inventory.h"

using namespace ville;

namespace {

// Reads any numeric field of a record, not just a serial. An empty field, text that isn't a number
// and a value too large for int all make stoi throw and come back as -1, which callers can tell
// apart because they treat negative values as unreadable.
int SerialOf(const std::string& record, int field) {
    try {
        return std::stoi(CopyRecord::FieldOf(record, field));
    } catch (...) {
        return -1;
    }
}

}  // namespace

void System_VilleU1::InventoryConverter(int fromNum) { tempOpenNum = fromNum; }

void System_VilleU1::RefreshInventoryList(int typeNum) {
    newInventoryList.clear();
    // Remembered so that DeleteInvenItem can refill the list with the same filter after a sale.
    // Type 0 means no filter.
    tempTypeNum = typeNum;
    Haptic();

    // Keyed by the global serial, which the inventory's writers keep unique.
    std::vector<std::pair<int, const std::string*>> unplaced, placed;
    // The collected pairs point at the strings inside DATAS_Inventory, so the inventory must not
    // change before they are copied into newInventoryList below.
    for (const auto& [bldNum, records] : DATAS_Inventory) {
        for (const auto& record : records) {
            int number = SerialOf(record, CopyRecord::BldNum);
            const auto at = static_cast<size_t>(number - 1);
            // A building number that is unreadable or outside the catalogue gives type 0. Such a
            // copy appears in the unfiltered list but under none of the type filters.
            const int type = number >= 1 && at < bld_Type.size() ? bld_Type[at] : 0;
            if (typeNum != 0 && type != typeNum) continue;
            const int global = SerialOf(record, CopyRecord::GlobalSerial);
            const int status = SerialOf(record, CopyRecord::Status);
            if (global < 0 || status < 0) {
                engine::Log::Error("inventory list: unreadable copy record of building {} left out", bldNum);
                continue;
            }
            (status == 0 ? unplaced : placed).emplace_back(global, &record);
        }
    }
    // A higher global serial is a newer copy: 12, 30 and 7 are listed as 30, 12, 7.
    auto newestFirst = [](const auto& a, const auto& b) { return a.first > b.first; };
    std::stable_sort(unplaced.begin(), unplaced.end(), newestFirst);
    std::stable_sort(placed.begin(), placed.end(), newestFirst);

    if (unplaced.empty() && placed.empty()) {
        // The list view keeps its old rows until a refill finds something.
        Show(inven_scrollView, false);
        Show(inven_emptyInfo, true);
        return;
    }
    Show(inven_scrollView, true);
    Show(inven_emptyInfo, false);
    // The two groups are sorted separately and joined here, so an old unplaced copy still comes
    // before the newest placed one. CreateListView runs only once the list is complete.
    for (const auto& [global, record] : unplaced) newInventoryList.push_back(*record);
    for (const auto& [global, record] : placed) newInventoryList.push_back(*record);
    if (auto* holder = obj_InventoryManager.get())
        if (auto* list = holder->GetComponent<InventoryListManager>()) list->CreateListView();
}

void System_VilleU1::ActiveInvenPanel() {
    // The closing branch has to come before the _depth1 test: the open inventory holds _depth1
    // itself, and the test would turn its own closing away.
    if (isInvenActive) {
        DeactiveInvenPanel();
        isInvenActive = false;
        return;
    }
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_depth1) return;
    gm->_depth1 = true;
    Show(panel_Inventory, true);
    if (auto* panel = panel_Inventory.get())
        if (auto* tabs = panel->GetComponentInChildren<UI_Inventory>(true)) tabs->ResetUI();
    isInvenActive = true;

    auto* tutorial = Tutorial(*this);
    if (villeCode == "V001" && gm->reachedLevel_VilleU1 <= 6 && tutorial && tutorial->guideTileBuildOn)
        tutorial->CloseAllBuildAbleTile();
}

void System_VilleU1::Button_CloseInvenPanel() {
    if (!PassTapGuard()) return;
    DeactiveInvenPanel();
    auto* gm = GameManager::instance.get();
    auto* tutorial = Tutorial(*this);
    if (!gm || !tutorial || villeCode != "V001") return;
    // Once the tutorial is over, and while the first village has reached at most level 4, closing
    // the inventory brings the buildable-tile guide back: shown again if it is already on, created
    // otherwise.
    if (gm->stepTutorial >= kTutorialDone && gm->reachedLevel_VilleU1 <= 4) {
        if (tutorial->guideTileBuildOn)
            tutorial->ShowBuildAbleTile();
        else
            tutorial->CreateBuildAbleTile();
    }
}

void System_VilleU1::ActiveDeleteModal() {
    if (!PassTapGuard()) return;
    CloseSmallPopups(*this);
    Show(screenBlack_Depth2, true);
    if (auto* modal = modal_ConfirmDelete.get()) {
        modal->SetActive(true);
        // The modal's present position is read as the end point of the slide; x stays the same and
        // only y moves. Reading it after the slide has begun would give a position on the way.
        const engine::Vec2 rest = engine::ScreenPosition(*modal);
        const float from = static_cast<float>(AlertBanner::ScreenHeight() / 2) - kSlideBelowMiddle;
        AlertBanner::SlideIn(*modal, rest.x, from, rest.y);
    }
    if (auto copy = FindCopy(tempBldNum, tempBldSubNum))
        if (auto* text = txt_returnGold.get()) text->SetText("+" + TextBigComma(copy->returnGold));
    Haptic();
}

void System_VilleU1::DeactiveDeleteModal() {
    if (!PassTapGuard()) return;
    Show(screenBlack_Depth2, false);
    Show(modal_ConfirmDelete, false);
    Haptic();
}

void System_VilleU1::DeleteInvenItem() {
    auto list = DATAS_Inventory.find(tempBldNum);
    if (list == DATAS_Inventory.end()) return;
    const std::string serial = std::to_string(tempBldSubNum);
    const std::string* sold = nullptr;
    for (const auto& record : list->second) {
        // Serials are compared as text, so a record matches only if it writes the number the way
        // to_string does, without leading zeros.
        if (CopyRecord::FieldOf(record, CopyRecord::Serial) != serial) continue;
        if (CopyRecord::FieldOf(record, CopyRecord::Status) != "0") {
            PlaySound(kSoundRefused);  // on a tile: not for sale
            continue;
        }
        sold = &record;
        break;
    }
    if (!sold) return;
    std::string why;
    // The record is parsed while the pointer into the inventory list still holds; DeleteInvenData
    // below changes that list. From here on the sale uses the parsed copy.
    auto copy = CopyRecord::Parse(*sold, &why);
    if (!copy) {
        // Selling a copy we can't read would pay a made-up amount and lose the record.
        engine::Log::Error("sale of copy {}/{} refused: {}", tempBldNum, tempBldSubNum, why);
        PlaySound(kSoundRefused);
        return;
    }
    // The gold is saved before the copy goes, so a stop in between never loses the payment.
    if (auto* gm = GameManager::instance.get()) {
        gm->AddGold(copy->returnGold);
        UI_refresh();
        gm->SaveData();
    }
    DeleteInvenData(tempBldNum, tempBldSubNum);
    // The list is refilled from the shortened inventory under the filter it had, and then the
    // information panel of the copy that no longer exists is closed.
    RefreshInventoryList(tempTypeNum);
    DeactiveBldInfoModal();
}
