/*
 * Turns the player's inventory and the building catalogue into the collection book, and shows it
 * in a recycling grid whose cells open a building's info. BookOrder fixes the order,
 * SetCollectionData reduces each building's copies to a best level, and DoRefreshDataSource joins
 * the two into the item list; they must run in that order, since each uses what the earlier ones
 * left in the manager. The grid's callback then copies one item at a time into a cell.
 * GameManager's _depth1 flag refuses an opening while it is set, and isModalCollection tells a
 * return to the book from a fresh opening.
 */
#include "missions/CollectionManager.h"

#include <algorithm>
#include <charconv>

#include "buildings/List_BuildingPrefabs.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "engine/base/NumberCulture.h"
#include "engine/base/NumberText.h"
#include "engine/save/Preferences.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "missions/CollectionInfo.h"
#include "village/BuildingPanelLayout.h"
#include "village/CopyRecord.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "worldmap/System_World.h"

engine::Ref<CollectionManager> CollectionManager::instance;

namespace {

using ville::Show;

// Field 5 of a copy record as a level; nothing for a field that is not a whole number.
std::optional<int> LevelOf(const std::string& record) {
    const std::string field = CopyRecord::FieldOf(record, CopyRecord::Level);
    int level = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), level);
    // The whole field must be used up: "12" gives 12, while "12a", an empty field or a number too
    // large for int gives nothing.
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return level;
}

PopupManager* ScenePopups() {
    engine::GameObject* holder = nullptr;
    // The map is asked first and a village only without it. The result is null when neither is
    // loaded, so callers must test it.
    if (auto* world = System_World::instance.get()) holder = world->obj_popupManager.get();
    else if (auto* village = System_VilleU1::instance.get()) holder = village->obj_popupManager.get();
    return holder ? holder->GetComponent<PopupManager>() : nullptr;
}

}  // namespace

// ---- Creation

void CollectionManager::Awake() {
    // The first manager to wake keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
}

void CollectionManager::OnDestroy() {
    // Only the registered manager clears the slot, so destroying another one leaves the live
    // instance in place.
    if (instance.get() == this) instance = nullptr;
}

void CollectionManager::Start() {
    if (auto* village = System_VilleU1::instance.get()) {
        engine::Ref<CollectionManager> self(this);
        // The village keeps this callback beyond Start, so it holds a Ref and tests it on each
        // call instead of capturing a bare this.
        village->reopenCollection = [self] {
            if (auto* m = self.get()) m->OpenCollection();
        };
    }
    BookOrder();
    InvenDataLoad();
    SetCollectionData();
    DoRefreshDataSource();
    Show(screen_Black, false);
    Show(modal_Collection, false);
}

int CollectionManager::TypeOf(int b) {
    const std::vector<int>* types = nullptr;
    if (auto* world = System_World::instance.get()) types = &world->bld_Type;
    else if (auto* village = System_VilleU1::instance.get()) types = &village->bld_Type;
    // b counts from 0, one below the building number. The 0 returned for a bad index matches no
    // type, so BookOrder leaves such a building out.
    if (!types || b < 0 || b >= static_cast<int>(types->size())) return 0;
    return (*types)[static_cast<size_t>(b)];
}

int CollectionManager::RankOf(int b) {
    const std::vector<int>* ranks = nullptr;
    if (auto* world = System_World::instance.get()) ranks = &world->bld_Rank;
    else if (auto* village = System_VilleU1::instance.get()) ranks = &village->bld_Rank;
    // A missing rank reads as 0, and a cell then shows neither grade icon.
    if (!ranks || b < 0 || b >= static_cast<int>(ranks->size())) return 0;
    return (*ranks)[static_cast<size_t>(b)];
}

// Both hubs read the one catalogue table, so the order is the same in every scene.
void CollectionManager::BookOrder() {
    mTotalDataCount = kBookSize;
    std::array<std::vector<int>, 5> byType;
    for (int b = 0; b < mTotalDataCount; ++b) {
        const int t = TypeOf(b);
        // Within a type the catalogue order is kept: types 2, 1, 2 for indices 0, 1, 2 give the
        // order 1, 0, 2. An index whose type is outside 1..5 is left out of the book but still
        // counts in mTotalDataCount.
        if (t >= 1 && t <= 5) byType[static_cast<size_t>(t - 1)].push_back(b);
    }
    _bldIndex.clear();
    for (const auto& group : byType) _bldIndex.insert(_bldIndex.end(), group.begin(), group.end());
}

const InventoryMap& CollectionManager::Inventory() const {
    if (System_World::instance.get()) return DATAS_Inventory;
    if (auto* village = System_VilleU1::instance.get()) return village->DATAS_Inventory;
    return DATAS_Inventory;
}

void CollectionManager::InvenDataLoad() {
    // A store without the key keeps the map as it was.
    if (System_World::instance.get()) DataManager::LoadInventoryInto(DATAS_Inventory);
}

void CollectionManager::SetCollectionData() {
    countCollection = 0;
    // Every level is reset first, so a building no longer in the inventory falls back to 0, which
    // means never obtained.
    collectionData.assign(static_cast<size_t>(std::max(0, mTotalDataCount)), 0);
    const InventoryMap& inventory = Inventory();
    // The inventory is keyed by building number from 1, while collectionData is indexed from 0,
    // hence n - 1 below.
    for (int n = 1; n <= mTotalDataCount; ++n) {
        const auto found = inventory.find(n);
        if (found == inventory.end()) continue;
        const auto* copies = &found->second;
        ++countCollection;
        // An entry whose copies are all gone still counts, at level 1.
        int best = 1;
        // Unreadable levels are skipped: copies at 3, unreadable and 5 give 5. Starting from 1
        // also keeps an owned building from ending at 0 and looking unobtained.
        for (const auto& record : *copies)
            if (auto level = LevelOf(record)) best = std::max(best, *level);
        collectionData[static_cast<size_t>(n - 1)] = best;
    }
}

void CollectionManager::DoRefreshDataSource() {
    mItemDataList.clear();
    // _bldIndex can be shorter than the total when BookOrder dropped a building, so the smaller
    // size bounds the loop.
    const auto count = std::min(static_cast<size_t>(std::max(0, mTotalDataCount)), _bldIndex.size());
    for (size_t i = 0; i < count; ++i) {
        const int b = _bldIndex[i];
        ItemData item;
        // mId is the place in the book, but type and level are looked up by catalogue index. If
        // place 0 holds index 7, the item is building 8 with the level from collectionData[7].
        item.mId = static_cast<int>(i);
        item._item_BldNum = b + 1;
        item._item_bldType = TypeOf(b);
        item._item_BldLevel = static_cast<size_t>(b) < collectionData.size() ? collectionData[static_cast<size_t>(b)] : 0;
        item._item_BldStatus = item._item_BldLevel != 0 ? 1 : 0;
        mItemDataList.push_back(item);
    }
}

std::string CollectionManager::Grouped(int value) {
    auto* gm = GameManager::instance.get();
    const engine::NumberCulture& culture =
        gm && gm->cultureCode ? *gm->cultureCode : engine::NumberCulture::Invariant();
    return engine::NumberText::Format(static_cast<std::int32_t>(value), "#,0", culture);
}

void CollectionManager::SetCollectionUI() {
    auto* gm = GameManager::instance.get();
    const int stars = gm ? gm->totalStar : 0;
    ville::SetText(txt_collectCount, Grouped(countCollection) + " / " + Grouped(mTotalDataCount));
    // Each building can give five stars, so 281 buildings make 1405 the full count.
    ville::SetText(txt_starCount, Grouped(stars) + " / " + Grouped(mTotalDataCount * 5));
    auto* loc = engine::Localization::Current();
    const std::string earn = loc ? loc->Translate("UI/Desc_CollectionGoldEarn") : "UI/Desc_CollectionGoldEarn";
    // The bonus is one percent per star, so 120 stars read "+120%".
    ville::SetText(txt_starBonus, earn + "<b><color=#0085FF> +" + Grouped(stars) + "%</color></b>");
}

std::optional<ItemData> CollectionManager::GetItemDataByIndex(int index) const {
    // The item is returned as a copy, so it stays valid after DoRefreshDataSource clears the list.
    if (index < 0 || index >= TotalItemCount()) return std::nullopt;
    return mItemDataList[static_cast<size_t>(index)];
}

void CollectionManager::ShowNewMark(const engine::Ref<engine::GameObject>& mark) {
    auto* prefs = engine::Preferences::Current();
    // Without preferences, or with the key never written, the mark is hidden.
    Show(mark, prefs && prefs->GetInt(kNewMarkKey, 0) == 1);
}

// ---- Opening and closing

void CollectionManager::ActiveModalCollection() {
    if (!ville::PassTapGuard()) return;
    OpenCollection();
}

void CollectionManager::OpenCollection() {
    auto* village = System_VilleU1::instance.get();
    // The inventory panel is put away before the _depth1 test, so this happens even when the
    // opening is then refused.
    if (village) village->DeactiveInvenPanel();
    auto* gm = GameManager::instance.get();
    if (gm && gm->_depth1) return;
    CollectionList* list = nullptr;
    if (auto* view = obj_scrollView.get()) list = view->GetComponent<CollectionList>();
    // DeactiveModalCollection clears this flag, so finding it set means the book was hidden some
    // other way. The inventory is not read again here, and the new-mark is left alone.
    if (isModalCollection) {
        // Back from the building-info screen: the levels of the last full opening.
        SetCollectionUI();
        DoRefreshDataSource();
        if (gm) gm->_depth1 = true;
        Show(modal_Collection, true);
        return;
    }
    InvenDataLoad();
    SetCollectionData();
    SetCollectionUI();
    // The grid pulls its items from this list, so it must be rebuilt before the shown cells are
    // refreshed.
    DoRefreshDataSource();
    // The map refreshes its shown cells too, so stars that came by mail or coupon are current.
    if (list) list->RefreshAllShown();
    if (village) Show(village->OverUI_Container, false);
    if (gm) gm->_depth1 = true;
    Show(screen_Black, true);
    Show(modal_Collection, true);
    isModalCollection = true;
    if (village) {
        if (ville::Showing(village->alarmIcon_menuCollection)) Show(village->alarmIcon_menuCollection, false);
    } else if (auto* world = System_World::instance.get()) {
        if (ville::Showing(world->alarmIcon_menuCollection)) Show(world->alarmIcon_menuCollection, false);
    }
    // Hiding the icon covers only the present scene; writing 0 keeps ShowNewMark from bringing it
    // back in the next one.
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt(kNewMarkKey, 0);
    ville::Haptic();
}

void CollectionManager::DeactiveModalCollection() {
    if (!ville::PassTapGuard()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    Show(modal_Collection, false);
    Show(screen_Black, false);
    // Undoes the hiding done by a full opening in a village.
    if (auto* village = System_VilleU1::instance.get()) Show(village->OverUI_Container, true);
    isModalCollection = false;
    ville::Haptic();
    if (auto* popups = ScenePopups()) Show(popups->modal_starBonus, false);
}

// ---- Grid

void CollectionList::Start() {
    if (!loopGridView.get()) loopGridView = gameObject().GetComponent<engine::RecyclingGrid>();
    auto* grid = loopGridView.get();
    auto* manager = CollectionManager::instance.get();
    // Init runs once. It takes the list's size at this moment, so the manager must have filled its
    // list beforehand.
    if (!grid || !manager || grid->initialized()) return;
    engine::Ref<CollectionList> self(this);
    grid->Init(manager->TotalItemCount(), [self](engine::RecyclingGrid& view, int index, int row, int column) {
        auto* me = self.get();
        return me ? me->OnGetItemByRowColumn(view, index, row, column) : nullptr;
    });
}

engine::GameObject* CollectionList::OnGetItemByRowColumn(engine::RecyclingGrid& view, int itemIndex, int row,
                                                         int column) {
    auto* manager = CollectionManager::instance.get();
    const auto item = manager ? manager->GetItemDataByIndex(itemIndex) : std::nullopt;
    // The index is checked before a cell is taken, so none is requested for an item that does not
    // exist.
    if (!item) return nullptr;
    engine::GameObject* cell = view.NewItem(kCellTemplate);
    if (auto* c = cell->GetComponent<Item_Collection>()) c->SetItemData(*item, itemIndex, row, column);
    return cell;
}

void CollectionList::RefreshAllShown() {
    if (auto* grid = loopGridView.get(); grid && grid->initialized()) grid->RefreshAllShown();
}

// ---- Cells

void Item_Collection::SetItemData(const ItemData& itemData, int itemIndex, int, int) {
    // Cells are reused for other buildings, so every field that SetImage reads is overwritten
    // before it runs.
    mItemDataIndex = itemIndex;
    _item_BldNum = itemData._item_BldNum;
    _item_bldType = itemData._item_bldType;
    _item_BldLevel = itemData._item_BldLevel;
    _item_BldStatus = itemData._item_BldStatus;
    // Named by its building, so the runner's `tap` finds it.
    gameObject().SetName("Collection_" + std::to_string(_item_BldNum));
    SetImage();
}

void Item_Collection::SetImage() {
    gameObject().transform.localScale = {1, 1, 1};
    if (auto* image = image_Bld.get())
        if (auto* models = List_BuildingPrefabs::instance.get()) {
            const int i = _item_BldNum - 1;
            if (i >= 0 && i < static_cast<int>(models->building_Images.size()))
                image->sprite = models->building_Images[static_cast<size_t>(i)];
        }
    if (auto* icon = typeIcon.get(); icon && _item_bldType >= 1 && _item_bldType <= 5)
        icon->sprite = typeIcons[static_cast<size_t>(_item_bldType - 1)];
    const int rank = CollectionManager::RankOf(_item_BldNum - 1);
    Show(icon_gradeRare, rank == 1);
    Show(icon_gradeHoly, rank == 2);
    // Level 3 lights stars 0 to 2, and a level above 5 simply lights all five. An unobtained
    // building gets one lit star, but its star group is hidden below.
    const int lit = _item_BldStatus < 1 ? 1 : _item_BldLevel;
    for (int s = 0; s < 5; ++s)
        if (auto* star = itemStarLv[static_cast<size_t>(s)].get())
            star->color = s < lit ? BuildingPanelLayout::StarLit() : BuildingPanelLayout::StarUnlit();
    Show(group_stars, _item_BldStatus != 0);
    Show(screen_unlock, _item_BldStatus == 0);
}

void Item_Collection::OpenBldInfoModal() {
    if (!ville::PassTapGuard()) return;
    auto* manager = CollectionManager::instance.get();
    auto* holder = manager ? manager->obj_CollectionInfo.get() : nullptr;
    if (!holder) return;
    // The same holder object is used in both hubs; only the component looked up on it differs. The
    // level passed on is the best one among the copies.
    if (System_World::instance.get()) {
        if (auto* info = holder->GetComponent<CollectionInfo_World>()) info->ActiveBldInfoModal(_item_BldNum, _item_BldLevel);
    } else if (auto* info = holder->GetComponent<CollectionInfo_Ville>()) {
        info->ActiveBldInfoModal(_item_BldNum, _item_BldLevel);
    }
}
