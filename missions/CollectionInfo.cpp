/*
 * Shows the details of one building, either from the catalogue or from a copy the player owns, on
 * the world map's own widgets or on the village manager's panel. RowOf copies a building's data
 * out of either hub into a CatalogueRow, so the drawing code below does not depend on the hub.
 * Fill draws what both cases share and then hands over to OwnedView or CatalogueView. The panel
 * has to be reset to its recorded layout before Fill, which adjusts it for the building. Opening
 * also hides the collection and moves GameManager's depth flags from _depth1 to _depth2.
 */
#include "missions/CollectionInfo.h"

#include <optional>
#include <string>

#include "buildings/List_BuildingPrefabs.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "engine/base/Rounding.h"
#include "missions/CollectionManager.h"
#include "village/BuildingPanelLayout.h"
#include "village/CatalogueSlots.h"
#include "village/CopyRecord.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "worldmap/System_World.h"

namespace {

using ville::At;
using ville::SetText;
using ville::Show;

// What the screen shows of one catalogue building, read from the scene's hub.
struct CatalogueRow {
    int type = 0, rank = 0, height = 0, score = 0, reward1 = 0;
    double earnGold = 0;
    float cooltime = 0;
    std::string name, desc;
    std::array<CatalogueSlot, 8> slots{};
    std::array<std::string, 5> typeIcons{};
    std::array<std::string, 4> locks{};
    std::string typeNameTerm, typeNameText;
};

// Columns may be shorter than bld_Type: a missing entry reads as 0 or an empty string and does not
// lose the row.
template <class T>
T Cell(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T{};
}

// The catalogue columns both hubs load alike.
template <class Hub>
std::optional<CatalogueRow> CommonRowOf(const Hub& h, size_t i) {
    // bld_Type alone decides whether a building exists. The index counts from 0, while item
    // numbers count from 1.
    if (i >= h.bld_Type.size()) return std::nullopt;
    CatalogueRow r;
    r.type = h.bld_Type[i];
    r.rank = Cell(h.bld_Rank, i);
    r.height = Cell(h.bld_Bld_Height, i);
    r.score = Cell(h.bld_Score, i);
    r.earnGold = Cell(h.bld_Earn_Gold, i);
    r.cooltime = Cell(h.bld_Earn_Gold_Cooltime, i);
    r.name = Cell(h.bld_Name, i);
    r.desc = Cell(h.bld_Descrition, i);
    return r;
}

// Adds what the village hub keeps in its own form. The type name is taken from a text widget, with
// its term as well as its text, so Fill can set it by term.
std::optional<CatalogueRow> RowOf(const System_VilleU1& v, size_t i) {
    auto row = CommonRowOf(v, i);
    if (!row) return std::nullopt;
    CatalogueRow& r = *row;
    r.slots = CatalogueSlotsOf(v, i);
    r.reward1 = v.CalcRewardCount(static_cast<int>(i), 1);
    r.typeIcons = v.icon_BldType;
    r.locks = v.icon_BonusUnlock;
    // Types 1 to 5 map to entries 0 to 4; another type, or an empty widget reference, leaves both
    // name fields empty.
    if (r.type >= 1 && r.type <= 5)
        if (auto* source = v.txt_typeName[static_cast<size_t>(r.type - 1)].get()) {
            r.typeNameTerm = source->term();
            r.typeNameText = source->text();
        }
    return row;
}

// The map stores bonuses as one list per slot, indexed by building, so each slot is put together
// from three lists. The type name is plain text here and typeNameTerm stays empty, which makes
// Fill use SetText.
std::optional<CatalogueRow> RowOf(const System_World& w, size_t i) {
    auto row = CommonRowOf(w, i);
    if (!row) return std::nullopt;
    CatalogueRow& r = *row;
    for (size_t k = 0; k < 8; ++k)
        r.slots[k] = {Cell(w.bld_Bonus_Type[k], i), Cell(w.bld_Bonus_Value[k], i), Cell(w.bld_Bonus_UnlockLv[k], i)};
    r.reward1 = w.CalcRewardCount(static_cast<int>(i), 1);
    // The map names its type icons without their atlas.
    for (size_t t = 0; t < 5; ++t)
        r.typeIcons[t] = w.icon_BldType[t].find('/') == std::string::npos ? ville::GlobalSprite(w.icon_BldType[t])
                                                                          : w.icon_BldType[t];
    r.locks = w.icon_BonusUnlock;
    if (r.type >= 1 && r.type <= 5) r.typeNameText = w.txt_typeName[static_cast<size_t>(r.type - 1)];
    return row;
}

}  // namespace

// Copies the references and the recorded origin numbers, not the widgets, so drawing through the
// result changes the village's panel itself. A field added to BldInfoWidgets needs a line here
// too, or it stays at its default on the village side.
BldInfoWidgets VillageInfoWidgets(const System_VilleU1& v) {
    BldInfoWidgets w;
    w.modal_BldInfo = v.modal_BldInfo;
    w.group_bldInfoTopContent = v.group_bldInfoTopContent;
    w.group_bldInfoBotContent = v.group_bldInfoBotContent;
    w.txt_bldInfoScore = v.txt_bldInfoScore;
    w.txt_bldInfoName = v.txt_bldInfoName;
    w.txt_bldInfoTypeName = v.txt_bldInfoTypeName;
    w.txt_bldInfoDesc = v.txt_bldInfoDesc;
    w.txt_bldInfoHeight = v.txt_bldInfoHeight;
    w.bldInfo_RibbonRare = v.bldInfo_RibbonRare;
    w.bldInfo_RibbonHoly = v.bldInfo_RibbonHoly;
    w.rect_bldInfoDesc = v.rect_bldInfoDesc;
    w.bldInfo_TypeIcon = v.bldInfo_TypeIcon;
    w.bldInfo_BldImage = v.bldInfo_BldImage;
    w.bldInfo_LvStars = v.bldInfo_LvStars;
    w.bldInfo_BonusTypeIcon = v.bldInfo_BonusTypeIcon;
    w.bldInfo_BonusTypeBox = v.bldInfo_BonusTypeBox;
    w.bldInfo_BonusTextBox = v.bldInfo_BonusTextBox;
    w.bldInfo_BonusText = v.bldInfo_BonusText;
    w.bldInfo_TypeResource = v.bldInfo_TypeResource;
    w.txt_bldInfoResType1_Worker = v.txt_bldInfoResType1_Worker;
    w.txt_bldInfoResType2_Bed = v.txt_bldInfoResType2_Bed;
    w.txt_bldInfoResType2_Gold = v.txt_bldInfoResType2_Gold;
    w.txt_bldInfoResType2_Timer = v.txt_bldInfoResType2_Timer;
    w.txt_bldInfoResType3_Food = v.txt_bldInfoResType3_Food;
    w.txt_bldInfoResType3_Gold = v.txt_bldInfoResType3_Gold;
    w.txt_bldInfoResType3_Timer = v.txt_bldInfoResType3_Timer;
    w.txt_bldInfoResType4_Gold = v.txt_bldInfoResType4_Gold;
    w.txt_bldInfoResType4_Timer = v.txt_bldInfoResType4_Timer;
    w.originSize_BldInfo_x = v.originSize_BldInfo_x;
    w.originSize_BldInfo_y = v.originSize_BldInfo_y;
    w.originPos_BldInfoContentTop_x = v.originPos_BldInfoContentTop_x;
    w.originPos_BldInfoContentTop_y = v.originPos_BldInfoContentTop_y;
    w.originPos_BldInfoContentBot_x = v.originPos_BldInfoContentBot_x;
    w.originPos_BldInfoContentBot_y = v.originPos_BldInfoContentBot_y;
    return w;
}

namespace {

// Bundles the same widgets and origins for the layout helper. The layout is a fresh copy each
// time: sizes recorded in it are lost unless written back, as RecordInfoLayout does.
BuildingPanelLayout LayoutOf(const BldInfoWidgets& w) {
    BuildingPanelLayout layout;
    layout.panel = w.modal_BldInfo;
    layout.topGroup = w.group_bldInfoTopContent;
    layout.bottomGroup = w.group_bldInfoBotContent;
    layout.description = w.txt_bldInfoDesc;
    layout.descriptionRect = w.rect_bldInfoDesc;
    layout.ribbonRare = w.bldInfo_RibbonRare;
    layout.ribbonHoly = w.bldInfo_RibbonHoly;
    layout.origin.size = {w.originSize_BldInfo_x, w.originSize_BldInfo_y};
    layout.origin.top = {w.originPos_BldInfoContentTop_x, w.originPos_BldInfoContentTop_y};
    layout.origin.bottom = {w.originPos_BldInfoContentBot_x, w.originPos_BldInfoContentBot_y};
    return layout;
}

// Callers check KnownBonusType first, since the slot's type minus 1 picks the icon: type 3 takes
// typeIcons[2].
void Lit(const BldInfoWidgets& w, const CatalogueRow& row, int k, float value) {
    BuildingPanelLayout::ShowSlotLit(At(w.bldInfo_BonusTypeIcon, k), At(w.bldInfo_BonusTypeBox, k),
                                     At(w.bldInfo_BonusText, k), At(w.bldInfo_BonusTextBox, k),
                                     row.typeIcons[static_cast<size_t>(row.slots[static_cast<size_t>(k)].type - 1)],
                                     value);
}

// With no mark for this level, only the box is tinted as locked and the icon keeps its resting
// look.
void Locked(const BldInfoWidgets& w, const CatalogueRow& row, int k, int unlockLv) {
    const std::string mark = BuildingPanelLayout::LockMark(row.locks, unlockLv);
    if (!mark.empty())
        BuildingPanelLayout::ShowSlotLocked(At(w.bldInfo_BonusTypeIcon, k), At(w.bldInfo_BonusTypeBox, k), mark);
    else if (auto* box = At(w.bldInfo_BonusTypeBox, k))
        box->color = BuildingPanelLayout::SlotBoxLocked();
}

// The yield group of the type with its figures; a landmark has none and the screen shrinks.
void Yields(const BldInfoWidgets& w, BuildingPanelLayout& layout, int type, const std::string& count,
            const std::string& gold, float cooltime) {
    // The cooldown is rounded to a whole number before formatting; types without a timer ignore
    // it.
    const std::string interval = System_VilleU1::TimerCalc(engine::RoundToInt(cooltime));
    // Only the matching group is shown. Fill has hidden all of them beforehand, so the group of an
    // earlier building does not linger.
    if (type >= 1 && type <= 4) Show(w.bldInfo_TypeResource[static_cast<size_t>(type - 1)], true);
    // Types differ in what they use: 1 takes only the count, 2 and 3 take count, gold and timer, 4
    // takes gold and timer. Callers may therefore pass an empty count for 4 and 5.
    switch (type) {
        case 1: SetText(w.txt_bldInfoResType1_Worker, "+" + count); break;
        case 2:
            SetText(w.txt_bldInfoResType2_Bed, "+" + count);
            SetText(w.txt_bldInfoResType2_Gold, gold);
            SetText(w.txt_bldInfoResType2_Timer, interval);
            break;
        case 3:
            SetText(w.txt_bldInfoResType3_Food, "+" + count);
            SetText(w.txt_bldInfoResType3_Gold, gold);
            SetText(w.txt_bldInfoResType3_Timer, interval);
            break;
        case 4:
            SetText(w.txt_bldInfoResType4_Gold, gold);
            SetText(w.txt_bldInfoResType4_Timer, interval);
            break;
        case 5: layout.ApplyLandmark(BuildingPanelLayout::kLandmarkShorterOther); break;
        default: break;
    }
}

// The building as it is at level 1, with bonus values unscaled by research.
void CatalogueView(const BldInfoWidgets& w, BuildingPanelLayout& layout, const CatalogueRow& row) {
    SetText(w.txt_bldInfoScore, System_VilleU1::TextComma(row.score));
    for (int k = 0; k < 8; ++k) {
        const CatalogueSlot& s = row.slots[static_cast<size_t>(k)];
        if (!KnownBonusType(s.type)) continue;
        // Slots opening at level 1 or lower are lit and those opening at 2 carry the lock mark.
        // Slots opening at 3 or later keep the resting look Fill gave them, so only the next step
        // is hinted at.
        if (s.unlockLv <= 1) Lit(w, row, k, s.value);
        else if (s.unlockLv == 2) Locked(w, row, k, 2);
    }
    Yields(w, layout, row.type, std::to_string(row.reward1), "+" + System_VilleU1::TextBigComma(row.earnGold),
           row.cooltime);
}

// The copy of building `itemNum` at `level`, first in list order; none when it is gone.
std::optional<CopyRecord> CopyAt(int itemNum, int level) {
    auto* manager = CollectionManager::instance.get();
    if (!manager) return std::nullopt;
    const InventoryMap& inventory = manager->Inventory();
    const auto found = inventory.find(itemNum);
    if (found == inventory.end()) return std::nullopt;
    // The level field is compared as text, so only the record that matches is parsed in full.
    const std::string wanted = std::to_string(level);
    for (const auto& record : found->second)
        if (CopyRecord::FieldOf(record, CopyRecord::Level) == wanted) return CopyRecord::Parse(record);
    return std::nullopt;
}

// Score, workers, beds, food and gold come from the copy itself; bonus slots, type and cooldown
// still come from the catalogue row.
void OwnedView(const BldInfoWidgets& w, BuildingPanelLayout& layout, const CatalogueRow& row,
               const CopyRecord& copy, int level) {
    // Level 3 lights stars 0 to 2. Levels above 5 stop at the fifth star.
    for (int s = 0; s < 5 && s < level; ++s)
        if (auto* star = At(w.bldInfo_LvStars, s)) star->color = BuildingPanelLayout::StarLit();
    SetText(w.txt_bldInfoScore, System_VilleU1::TextComma(copy.score));
    // Chosen by the building's type, not the slot's, so one factor scales all of its bonuses.
    const float m = System_VilleU1::BonusResearchFactor(row.type);
    for (int k = 0; k < 8; ++k) {
        const CatalogueSlot& s = row.slots[static_cast<size_t>(k)];
        if (!KnownBonusType(s.type)) continue;
        // Unlike the catalogue view, each known slot is either lit or marked here. At level 3, a
        // slot opening at 3 is lit and one opening at 4 is marked with lock level 4.
        if (level >= s.unlockLv) Lit(w, row, k, m * s.value);
        else Locked(w, row, k, s.unlockLv);
    }
    std::string count;
    if (row.type == 1) count = System_VilleU1::TextComma(copy.workers);
    else if (row.type == 2) count = System_VilleU1::TextComma(copy.beds);
    else if (row.type == 3) {
        auto* gm = GameManager::instance.get();
        const int research = gm ? gm->level_Type3[4] : 0;
        // Each research level adds one percent: 40 food at research 15 gives 40 * 1.15 = 46.
        // Without a GameManager the factor is 1 and the copy's own figure shows.
        const auto factor = static_cast<float>(1.0 + 0.01 * research);
        count = System_VilleU1::TextComma(engine::RoundToInt(static_cast<float>(copy.food) * factor));
    }
    Yields(w, layout, row.type, count, "+" + System_VilleU1::TextBigComma(copy.earnGold), row.cooltime);
}

// What both twins do once the screen is open: from the designed layout, the common part and
// then one of the two views.
void Fill(const BldInfoWidgets& w, const CatalogueRow& row, int itemNum, int level) {
    BuildingPanelLayout layout = LayoutOf(w);
    // The widgets are reused from building to building, so groups, stars and slots are first put
    // back to a neutral state; the views below only touch what they need.
    for (const auto& group : w.bldInfo_TypeResource) Show(group, false);
    for (int s = 0; s < 5; ++s)
        if (auto* star = At(w.bldInfo_LvStars, s))
            star->color = s == 0 ? BuildingPanelLayout::StarLit() : BuildingPanelLayout::StarUnlit();
    for (int k = 0; k < 8; ++k)
        BuildingPanelLayout::ShowSlotRest(At(w.bldInfo_BonusTypeIcon, k), At(w.bldInfo_BonusTypeBox, k),
                                          At(w.bldInfo_BonusText, k), At(w.bldInfo_BonusTextBox, k));
    // Callers have already found a row for this number, so it is at least 1. The image list has
    // its own length and is checked separately; a building past its end leaves the sprite as it
    // was.
    const auto i = static_cast<size_t>(itemNum - 1);
    if (auto* image = w.bldInfo_BldImage.get())
        if (auto* models = List_BuildingPrefabs::instance.get(); models && i < models->building_Images.size())
            image->sprite = models->building_Images[i];
    if (row.type >= 1 && row.type <= 5) {
        if (auto* icon = w.bldInfo_TypeIcon.get()) icon->sprite = row.typeIcons[static_cast<size_t>(row.type - 1)];
        if (auto* name = w.txt_bldInfoTypeName.get()) {
            // A term wins over plain text. Only the village row can carry one.
            if (!row.typeNameTerm.empty()) name->SetTerm(row.typeNameTerm);
            else name->SetText(row.typeNameText);
        }
    }
    layout.ApplyRank(row.rank);
    SetText(w.txt_bldInfoName, row.name);
    SetText(w.txt_bldInfoDesc, row.desc);
    SetText(w.txt_bldInfoHeight, System_VilleU1::TextComma(row.height) + "m");
    layout.ApplyHeight(row.height);
    // Runs after the description text is set, since the layout holds that same text widget and
    // adjusts the panel for it.
    layout.ApplyDescription();
    // A copy gone since the book was drawn shows the catalogue, never the last building's score.
    const auto copy = level >= 1 ? CopyAt(itemNum, level) : std::nullopt;
    if (copy) OwnedView(w, layout, row, *copy, level);
    else CatalogueView(w, layout, row);
}

// DeactiveBldInfoModal on the world map undoes both halves: it sets the two flags back and, unless
// the screen was opened on its own, shows the collection again.
void HideCollection() {
    if (auto* manager = CollectionManager::instance.get()) Show(manager->modal_Collection, false);
    if (auto* gm = GameManager::instance.get()) {
        gm->_depth1 = false;
        gm->_depth2 = true;
    }
}

void CloseWorldPopups(const System_World& world) {
    if (auto* holder = world.obj_popupManager.get())
        if (auto* popups = holder->GetComponent<PopupManager>()) popups->DeactiveAllModal();
}

}  // namespace

bool FillCatalogueInfo(const BldInfoWidgets& w, const System_VilleU1& village, int itemNum) {
    // The number is tested before 1 is taken off, and nothing is drawn without a row. Level 0 then
    // makes Fill skip the inventory and go straight to the catalogue view.
    const auto row = itemNum >= 1 ? RowOf(village, static_cast<size_t>(itemNum - 1)) : std::nullopt;
    if (!row) return false;
    Fill(w, *row, itemNum, 0);
    return true;
}

void ResetInfoLayout(const BldInfoWidgets& w) { LayoutOf(w).Reset(); }

// The measured values are copied back into w because the layout is a local copy; later LayoutOf
// calls read the origins from there, and Reset depends on them.
void RecordInfoLayout(BldInfoWidgets& w) {
    BuildingPanelLayout layout = LayoutOf(w);
    const auto& origin = layout.Record();
    w.originSize_BldInfo_x = origin.size.x;
    w.originSize_BldInfo_y = origin.size.y;
    w.originPos_BldInfoContentTop_x = origin.top.x;
    w.originPos_BldInfoContentTop_y = origin.top.y;
    w.originPos_BldInfoContentBot_x = origin.bottom.x;
    w.originPos_BldInfoContentBot_y = origin.bottom.y;
}

// ---- World map

void CollectionInfo_World::Start() {
    Show(modal_BldInfo, false);
    // Has to happen before the first Fill, which may resize the panel; a later recording would
    // take the adjusted size for the designed one.
    RecordInfoLayout(*this);
    if (auto* world = System_World::instance.get()) CollectionManager::ShowNewMark(world->alarmIcon_menuCollection);
}

// itemRank is used as the level: it goes to Fill as such, where anything below 1 gives the
// catalogue view.
void CollectionInfo_World::ActiveBldInfoModal(int itemNum, int itemRank) {
    auto* world = System_World::instance.get();
    if (!world) return;
    CloseWorldPopups(*world);
    // A call while the screen is up acts as a toggle: it goes through the close and opens nothing.
    if (isBldInfoActive) {
        DeactiveBldInfoModal();
        isBldInfoActive = false;
        ville::Haptic();
        return;
    }
    // A number of 0 or less wraps to a huge index here, which is past the end of bld_Type, so
    // RowOf returns no row instead of reading out of range.
    const auto row = RowOf(*world, static_cast<size_t>(itemNum - 1));
    if (itemNum < 1 || !row) {
        ville::Haptic();
        return;
    }
    // isStandardOpen is only read here; the close clears it. It marks a screen shown over the
    // black backdrop instead of over the collection.
    if (world->isStandardOpen) Show(screen_black, true);
    // Undoes the adjustments made for the previous building; otherwise they would add up from one
    // opening to the next.
    LayoutOf(*this).Reset();
    HideCollection();
    isBldInfoActive = true;
    Show(modal_BldInfo, true);
    Fill(*this, *row, itemNum, itemRank);
    ville::Haptic();
}

void CollectionInfo_World::DeactiveBldInfoModal() {
    // A tap the guard refuses changes nothing: flags, panel and collection all stay as they are.
    if (!ville::PassTapGuard()) return;
    if (auto* gm = GameManager::instance.get()) {
        gm->_depth2 = false;
        gm->_depth1 = true;
    }
    auto* world = System_World::instance.get();
    if (world) CloseWorldPopups(*world);
    Show(modal_BldInfo, false);
    // Returns to where the screen came from. In the standard case the backdrop goes and the flag
    // is cleared for next time; otherwise, also when there is no world, the collection comes back.
    if (world && world->isStandardOpen) {
        Show(screen_black, false);
        world->isStandardOpen = false;
    } else if (auto* manager = CollectionManager::instance.get()) {
        Show(manager->modal_Collection, true);
    }
    isBldInfoActive = false;
    ville::Haptic();
}

// ---- Village

void CollectionInfo_Ville::Start() {
    if (auto* village = System_VilleU1::instance.get())
        CollectionManager::ShowNewMark(village->alarmIcon_menuCollection);
}

// itemLevel below 1 shows the catalogue; 1 or more shows the player's copy of that level, or the
// catalogue if there is no such copy.
void CollectionInfo_Ville::ActiveBldInfoModal(int itemNum, int itemLevel) {
    auto* village = System_VilleU1::instance.get();
    if (!village) return;
    ville::CloseSmallPopups(*village);
    const auto row = RowOf(*village, static_cast<size_t>(itemNum - 1));
    // Not a toggle as on the world map: a call while the panel is open gives only the haptic tick.
    // The small popups have been closed by then in either case.
    if (village->isCollectionInfoActive || itemNum < 1 || !row) {
        ville::Haptic();
        return;
    }
    const BldInfoWidgets w = VillageInfoWidgets(*village);
    // The origins come from the village manager through the copied widgets, so this script records
    // none in its Start.
    LayoutOf(w).Reset();
    HideCollection();
    // A level-up card's info: the popup keeps the first level and the panel is drawn over it, where
    // its close can be reached (the close puts it back in draw order).
    if (village->isLevalUpModalActive) {
        // Has to follow HideCollection, which has just cleared _depth1; here both depth flags end
        // up true.
        if (auto* gm = GameManager::instance.get()) gm->_depth1 = true;
        if (auto* modal = village->modal_BldInfo.get()) modal->SetSiblingIndex(village->order_modalLevelUp);
    }
    Show(village->disableDeleteBld, false);
    Show(w.modal_BldInfo, true);
    // Blocks further openings through the test above. It is not cleared in this class, because the
    // village manager does the closing.
    village->isCollectionInfoActive = true;
    Fill(w, *row, itemNum, itemLevel);
    ville::Haptic();
}
