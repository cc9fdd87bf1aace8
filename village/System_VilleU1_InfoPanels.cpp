// The building information panel (an owned copy, plus the closer of its catalogue and collection
// views) and the placement panel (a copy as it would stand on the chosen tile, with its price).
#include <functional>
#include <string>
#include <vector>

#include "buildings/List_BuildingPrefabs.h"
#include "buildings/Tile_Control.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiTweens.h"
#include "village/BuildingPanelLayout.h"
#include "village/CatalogueSlots.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"

#include <optional>
#include "village/VilleCommon.h"

using namespace ville;

namespace {

constexpr int kSingleFontBelow = 3600;  // build times under an hour read in the single font
constexpr float kSingleFontSize = 40;
constexpr float kGlobalFontSize = 36;

// The widgets of one panel that both panels fill the same way.
struct PanelWidgets {
    engine::Ref<engine::Image> image, typeIcon;
    engine::Ref<engine::Text> typeName;
    // The arrays are borrowed from the village, not copied, so a PanelWidgets must not outlive it.
    // ResetContent dereferences these pointers without a test; fill them through InfoWidgets or
    // BuildWidgets rather than leaving the null defaults.
    const std::array<engine::Ref<engine::Image>, 5>* stars = nullptr;
    const std::array<engine::Ref<engine::Image>, 8>* slotIcon = nullptr;
    const std::array<engine::Ref<engine::Image>, 8>* slotBox = nullptr;
    const std::array<engine::Ref<engine::Text>, 8>* slotText = nullptr;
    const std::array<engine::Ref<engine::Image>, 8>* slotTextBox = nullptr;
    const std::array<engine::Ref<engine::GameObject>, 5>* yieldGroups = nullptr;
};

// The values are matched to the fields of PanelWidgets by position. Several neighbours have the
// same type, slotIcon, slotBox and slotTextBox among them, so swapping two of them here or in the
// struct still compiles and fills the wrong widgets.
PanelWidgets InfoWidgets(const System_VilleU1& v) {
    return {v.bldInfo_BldImage,      v.bldInfo_TypeIcon,       v.txt_bldInfoTypeName,    &v.bldInfo_LvStars,
            &v.bldInfo_BonusTypeIcon, &v.bldInfo_BonusTypeBox, &v.bldInfo_BonusText,     &v.bldInfo_BonusTextBox,
            &v.bldInfo_TypeResource};
}

PanelWidgets BuildWidgets(const System_VilleU1& v) {
    return {v.bldBuild_BldImage,      v.bldBuild_TypeIcon,       v.txt_bldBuildTypeName,  &v.bldBuild_LvStars,
            &v.bldBuild_BonusTypeIcon, &v.bldBuild_BonusTypeBox, &v.bldBuild_BonusText,   &v.bldBuild_BonusTextBox,
            &v.bldBuild_TypeResource};
}

// Every opening starts from this: stars unlit, yield groups hidden, slots at rest and not pulsing.
void ResetContent(const PanelWidgets& w) {
    for (const auto& star : *w.stars)
        if (auto* s = star.get()) s->color = BuildingPanelLayout::StarUnlit();
    for (const auto& group : *w.yieldGroups) Show(group, false);
    auto& tweens = engine::TweenManager::Instance();
    for (int k = 0; k < 8; ++k) {
        auto* box = At(*w.slotBox, k);
        auto* textBox = At(*w.slotTextBox, k);
        // The pulse that the placement panel puts on active slots is stopped before the resting
        // look is set, so a tween left from the last opening can't go on changing a slot that now
        // belongs to another copy.
        if (box) tweens.KillTarget(box);
        if (textBox) tweens.KillTarget(textBox);
        BuildingPanelLayout::ShowSlotRest(At(*w.slotIcon, k), box, At(*w.slotText, k), textBox);
    }
}

// Picture, type icon and name, and the level stars.
void ShowHeader(const System_VilleU1& v, const PanelWidgets& w, int bldNum, int type, int level) {
    // Building numbers start at 1 and the catalogue at 0. The picture list belongs to the prefabs
    // object and has its own length, hence its own bounds test: a number past its end leaves the
    // old picture in place.
    const auto i = static_cast<size_t>(bldNum - 1);
    if (auto* image = w.image.get())
        if (auto* models = List_BuildingPrefabs::instance.get(); models && i < models->building_Images.size())
            image->sprite = models->building_Images[i];
    if (KnownBonusType(type)) {
        const auto t = static_cast<size_t>(type - 1);
        if (auto* icon = w.typeIcon.get()) icon->sprite = v.icon_BldType[t];
        if (auto* name = w.typeName.get())
            if (auto* source = v.txt_typeName[t].get()) {
                // Hands on the localisation term where the source label has one, and its plain
                // text otherwise.
                if (source->HasTerm()) name->SetTerm(source->term());
                else name->SetText(source->text());
            }
    }
    // Level 3 lights the stars 0, 1 and 2. Stars are only lit here, so the call relies on
    // ResetContent having put all five out, and a level above 5 still lights five.
    for (int s = 0; s < 5 && s < level; ++s)
        if (auto* star = At(*w.stars, s)) star->color = BuildingPanelLayout::StarLit();
}

// Name, score, description and height, with the layout's rank, height and description steps.
void ShowTexts(const System_VilleU1& v, BuildingPanelLayout& layout, const engine::Ref<engine::Text>& name,
               const engine::Ref<engine::Text>& score, const engine::Ref<engine::Text>& desc,
               const engine::Ref<engine::Text>& height, size_t i, int copyScore) {
    // The index is used unchecked on the rank, name, description and height columns. OpenPanelFor
    // has tested it against bld_Type only, so these columns must be as long as that one.
    layout.ApplyRank(v.bld_Rank[i]);
    SetText(name, v.bld_Name[i]);
    SetText(score, System_VilleU1::TextComma(copyScore));
    SetText(desc, v.bld_Descrition[i]);
    const int h = v.bld_Bld_Height[i];
    SetText(height, System_VilleU1::TextMeters(h));
    layout.ApplyHeight(h);
    layout.ApplyDescription();
}

// A locked slot shows its unlock level's mark; a level the copies never reach has no mark, so
// the slot keeps only its locked box.
void ShowLocked(const System_VilleU1& v, engine::Image* icon, engine::Image* box, int unlockLv) {
    const std::string mark = BuildingPanelLayout::LockMark(v.icon_BonusUnlock, unlockLv);
    if (!mark.empty()) BuildingPanelLayout::ShowSlotLocked(icon, box, mark);
    else if (box) box->color = BuildingPanelLayout::SlotBoxLocked();
}

BuildingPanelLayout InfoLayout(const System_VilleU1& v) {
    // Built anew for each opening from the village's widgets and its stored original sizes and
    // positions. The origin values have to be in place before OpenPanelFor calls Reset, which is
    // the first thing it does with the layout.
    BuildingPanelLayout layout;
    layout.panel = v.modal_BldInfo;
    layout.topGroup = v.group_bldInfoTopContent;
    layout.bottomGroup = v.group_bldInfoBotContent;
    layout.description = v.txt_bldInfoDesc;
    layout.descriptionRect = v.rect_bldInfoDesc;
    layout.ribbonRare = v.bldInfo_RibbonRare;
    layout.ribbonHoly = v.bldInfo_RibbonHoly;
    layout.origin.size = {v.originSize_BldInfo_x, v.originSize_BldInfo_y};
    layout.origin.top = {v.originPos_BldInfoContentTop_x, v.originPos_BldInfoContentTop_y};
    layout.origin.bottom = {v.originPos_BldInfoContentBot_x, v.originPos_BldInfoContentBot_y};
    return layout;
}

BuildingPanelLayout BuildLayout(const System_VilleU1& v) {
    BuildingPanelLayout layout;
    layout.panel = v.modal_BldBuild;
    layout.topGroup = v.group_bldBuildTopContent;
    layout.bottomGroup = v.group_bldBuildBotContent;
    layout.description = v.txt_bldBuildDesc;
    layout.descriptionRect = v.rect_bldBuildDesc;
    layout.ribbonRare = v.bldBuild_RibbonRare;
    layout.ribbonHoly = v.bldBuild_RibbonHoly;
    layout.origin.size = {v.originSize_BldBuild_x, v.originSize_BldBuild_y};
    layout.origin.top = {v.originPos_BldBuildContentTop_x, v.originPos_BldBuildContentTop_y};
    layout.origin.bottom = {v.originPos_BldBuildContentBot_x, v.originPos_BldBuildContentBot_y};
    return layout;
}

// The yield texts of one panel, by building type 1..4.
struct YieldTexts {
    engine::Ref<engine::Text> worker, hotelBed, hotelGold, hotelTimer, food, foodGold, foodTimer, shopGold, shopTimer;
};

// Shows the type's yield group and its figures; a landmark has none and shortens the panel.
void ShowYield(const PanelWidgets& w, const YieldTexts& t, BuildingPanelLayout& layout, float landmarkShorter,
               int type, const CopyRecord& copy, int food, float cooltime) {
    const std::string gold = "+" + System_VilleU1::TextBigComma(copy.earnGold);
    const std::string interval = System_VilleU1::TimerCalc(engine::RoundToInt(cooltime));
    if (type >= 1 && type <= 4) Show((*w.yieldGroups)[static_cast<size_t>(type - 1)], true);
    switch (type) {
        case 1: SetText(t.worker, "+" + System_VilleU1::TextComma(copy.workers)); break;
        case 2:
            SetText(t.hotelBed, "+" + System_VilleU1::TextComma(copy.beds));
            SetText(t.hotelGold, gold);
            SetText(t.hotelTimer, interval);
            break;
        case 3:
            // The food comes as an argument instead of from the copy because the two panels
            // differ: the information panel passes the recorded figure, the placement panel the
            // one raised by food research.
            SetText(t.food, "+" + System_VilleU1::TextComma(food));
            SetText(t.foodGold, gold);
            SetText(t.foodTimer, interval);
            break;
        case 4:
            SetText(t.shopGold, gold);
            SetText(t.shopTimer, interval);
            break;
        case 5: layout.ApplyLandmark(landmarkShorter); break;
        default: break;
    }
}

// Opens a building panel over the village from its designed layout with its content reset, and
// reads the copy it shows; none (logged, the panel left empty) when the copy is gone.
std::optional<CopyRecord> OpenPanelFor(System_VilleU1& v, BuildingPanelLayout& layout,
                                       const engine::Ref<engine::GameObject>& modal, bool& openFlag,
                                       const PanelWidgets& w, int itemNum, int itemSubNum, const char* what) {
    layout.Reset();
    Show(v.OverUI_Container, false);
    Show(v.screen_BldInfo, true);
    Show(modal, true);
    // The flag is set before the copy is looked up. A panel whose copy is missing is therefore
    // open as far as the callers are concerned, and the next call to ActiveBldInfoModal closes it
    // instead of trying to fill it again.
    openFlag = true;
    ResetContent(w);
    auto copy = v.FindCopy(itemNum, itemSubNum);
    // Tests the number inside the record, not the one asked for, since the callers go on to index
    // the catalogue with the record's number minus 1.
    if (!copy || copy->bldNum < 1 || copy->bldNum > static_cast<int>(v.bld_Type.size())) {
        engine::Log::Error("{}: no copy {}/{} to show; the panel stays empty", what, itemNum, itemSubNum);
        return std::nullopt;
    }
    return copy;
}

}  // namespace

// ---- What the panels show

System_VilleU1::BonusLook System_VilleU1::InfoBonusLook(int type, int unlockLv, int level) {
    // Compares the level alone, so the result is never Active: neighbours play no part in this
    // panel. A known type that unlocks at level 3 is Locked on a level 2 copy and Available from
    // level 3. An unknown type rests, which also keeps the caller's icon index, type minus 1,
    // within range.
    if (!KnownBonusType(type)) return BonusLook::Rest;
    return level >= unlockLv ? BonusLook::Available : BonusLook::Locked;
}

System_VilleU1::BonusLook System_VilleU1::PlacementBonusLook(int type, int unlockLv, int level, int neighbourType) {
    // Take a slot of type 2 that unlocks at level 3, on a level 3 copy: a neighbour of type 2
    // makes it Active, one of type 4 only Available. On a level 2 copy both give Locked. A slot of
    // unknown type rests beside a working neighbour at any level, but with no neighbour it is
    // Locked until its level is reached. Active and Available are returned only for a known type,
    // as the caller indexes the type icons with it.
    const int t = KnownBonusType(type) ? type : 0;
    const bool reached = level >= unlockLv;
    if (neighbourType != 0) {
        if (t != 0 && neighbourType == t && reached) return BonusLook::Active;
        if (t == 0) return BonusLook::Rest;
        return reached ? BonusLook::Available : BonusLook::Locked;
    }
    // With nothing working next door the unlock level decides first, whatever the type.
    if (!reached) return BonusLook::Locked;
    return t == 0 ? BonusLook::Rest : BonusLook::Available;
}

// Gives the type of the building working on a tile, or 0 for everything that doesn't count as a
// neighbour: tile number 0, a tile without a saved record, an unreadable entry, another status, or
// a building outside the catalogue. Status 9, a building under garbage, counts as a neighbour here
// although it earns no gold in GoldPerSecOf.
int System_VilleU1::WorkingTypeOn(int tileNum) const {
    if (tileNum < 1 || DATAS_TileSave.find(tileNum) == DATAS_TileSave.end()) return 0;
    const auto entry = TileAt(tileNum);
    if (!entry) return 0;
    const int s = entry->status;
    if (s != 3 && s != 4 && s != 5 && s != 9) return 0;
    if (entry->bldNum < 1 || entry->bldNum > static_cast<int>(bld_Type.size())) return 0;
    return bld_Type[static_cast<size_t>(entry->bldNum - 1)];
}

float System_VilleU1::BonusResearchFactor(int type) {
    auto* gm = GameManager::instance.get();
    if (!gm) return 1;
    // One research level is worth 1 percent, so level 5 gives 1.05.
    const auto f = [](int level) { return 1.0f + 0.01f * static_cast<float>(level); };
    switch (type) {
        case 1: return f(gm->level_Type1[1]);
        case 2: return f(gm->level_Type2[1]);
        case 3: return f(gm->level_Type3[1]);
        case 4: return f(gm->level_Type4[2]);
        // Landmarks draw on two researches, the second counting double: levels 3 and 2 make 3 + 2
        // * 2 = 7, a factor of 1.07.
        case 5: return f(gm->level_Type5[1] + 2 * gm->level_Type5[5]);
        default: return 1;
    }
}

System_VilleU1::BuildPrice System_VilleU1::PlacementPrice(int bldNum, int level) const {
    BuildPrice price;
    const bool known = bldNum >= 1 && bldNum <= static_cast<int>(bld_Type.size());
    // A number outside the catalogue becomes type 0 for the worker price, while the lava and time
    // calculations get the number as it came.
    const int type = known ? bld_Type[static_cast<size_t>(bldNum - 1)] : 0;
    price.lava = CalcCostLava(bldNum, level);
    price.workers = BuildWorkers(type, level);
    // As the construction overlay counts it: the VIP reduction in single precision, then rounded.
    auto* gm = GameManager::instance.get();
    const float vip = gm ? gm->vipBuff_build : 0.0f;
    // With 7200 seconds and a VIP share of 0.25 the price shows 5400 seconds.
    price.seconds = engine::RoundToInt(CalcBuildTime(bldNum, level) * (1.0f - vip));
    return price;
}

// ---- Information panel

void System_VilleU1::ActiveBldInfoModal(int itemNum, int itemSubNum) {
    if (!PassTapGuard()) return;
    // A call while the panel is open closes it, whichever copy it names; showing another copy
    // takes a second call.
    if (isBldInfoActive) {
        DeactiveBldInfoModal();
        Show(screen_BldInfo, false);
        isBldInfoActive = false;
        Haptic();
        return;
    }
    // These two outlive the opening: ActiveDeleteModal and DeleteInvenItem read them to know which
    // copy is up for sale. They must keep naming the copy the panel shows.
    tempBldNum = itemNum;
    tempBldSubNum = itemSubNum;
    BuildingPanelLayout layout = InfoLayout(*this);
    const PanelWidgets w = InfoWidgets(*this);
    const auto copy = OpenPanelFor(*this, layout, modal_BldInfo, isBldInfoActive, w, itemNum, itemSubNum,
                                   "building info");
    if (!copy) {
        Haptic();
        return;
    }
    const auto i = static_cast<size_t>(copy->bldNum - 1);
    const int type = bld_Type[i];
    const int level = copy->level;
    ShowHeader(*this, w, copy->bldNum, type, level);
    ShowTexts(*this, layout, txt_bldInfoName, txt_bldInfoScore, txt_bldInfoDesc, txt_bldInfoHeight, i, copy->score);

    // The catalogue values as they stand: no research, no doubling, no neighbours.
    const auto slots = CatalogueSlotsOf(*this, i);
    for (int k = 0; k < 8; ++k) {
        const auto& s = slots[static_cast<size_t>(k)];
        // Slots at rest need no work, because ResetContent has already given them that look. The
        // Active case shares the lit branch to cover the whole enum; InfoBonusLook doesn't return
        // it.
        switch (InfoBonusLook(s.type, s.unlockLv, level)) {
            case BonusLook::Available:
            case BonusLook::Active:
                BuildingPanelLayout::ShowSlotLit(At(bldInfo_BonusTypeIcon, k), At(bldInfo_BonusTypeBox, k),
                                                 At(bldInfo_BonusText, k), At(bldInfo_BonusTextBox, k),
                                                 icon_BldType[static_cast<size_t>(s.type - 1)], s.value);
                break;
            case BonusLook::Locked:
                ShowLocked(*this, At(bldInfo_BonusTypeIcon, k), At(bldInfo_BonusTypeBox, k), s.unlockLv);
                break;
            case BonusLook::Rest: break;
        }
    }

    const YieldTexts texts{txt_bldInfoResType1_Worker, txt_bldInfoResType2_Bed,   txt_bldInfoResType2_Gold,
                           txt_bldInfoResType2_Timer,  txt_bldInfoResType3_Food,  txt_bldInfoResType3_Gold,
                           txt_bldInfoResType3_Timer,  txt_bldInfoResType4_Gold,  txt_bldInfoResType4_Timer};
    ShowYield(w, texts, layout, BuildingPanelLayout::kLandmarkShorterOther, type, *copy, copy->food,
              bld_Earn_Gold_Cooltime[i]);
    Haptic();
}

void System_VilleU1::DeactiveBldInfoModal() {
    CloseSmallPopups(*this);
    auto* gm = GameManager::instance.get();
    // LevelUpBuilding and ActiveBldBuildModal turn back while _depth2 is set, so the closer
    // releases it whatever view was open.
    if (gm) gm->_depth2 = false;
    Show(modal_BldInfo, false);
    // One closer serves several views of the same modal. The flags are tested one by one, not as
    // alternatives, and each block undoes only what its own view changed, such as the
    // OverUI_Container that OpenPanelFor hid.
    if (isBldInfoActive) {
        Show(screen_BldInfo, false);
        Show(OverUI_Container, true);
        isBldInfoActive = false;
    }
    if (isCollectionInfoActive) {
        Show(disableDeleteBld, true);
        // Cleared before the callback runs, so that the reopened collection doesn't find the
        // information view still marked as open. The callback may be unset, hence the test.
        isCollectionInfoActive = false;
        if (reopenCollection) reopenCollection();
    }
    if (isNextUnlockInfoActive) {
        Show(screen_OverVilleInfo, false);
        Show(disableDeleteBld, true);
        isNextUnlockInfoActive = false;
    }
    if (isLevalUpModalActive) {
        // Undoes the catalogue view's move over the level-up popup.
        if (auto* screen = screen_OverVilleInfo.get(); screen && order_modalBldInfo >= 1)
            screen->SetSiblingIndex(order_modalBldInfo - 1);
        if (auto* modal = modal_BldInfo.get()) modal->SetSiblingIndex(order_modalBldInfo);
    }
    Haptic();
}

// ---- Placement panel

void System_VilleU1::ActiveBldBuildModal(int itemNum, int itemSubNum) {
    if (!PassTapGuard()) return;
    auto* gm = GameManager::instance.get();
    // The placement panel is a second-level view: it needs a first-level one to be open and the
    // second level to be free, and takes that level at once.
    if (!gm || !gm->_depth1 || gm->_depth2) return;
    gm->_depth2 = true;
    if (isBldBuildActive) {
        // Same as DeactiveBldBuildModal past its tap guard.
        gm->_depth2 = false;
        CloseSmallPopups(*this);
        Show(modal_BldBuild, false);
        Show(screen_BldInfo, false);
        Show(OverUI_Container, true);
        isBldBuildActive = false;
        Haptic();
        return;
    }
    tempBldNum = itemNum;
    tempBldSubNum = itemSubNum;
    // The build button builds the selected copy: keep it the copy the panel shows.
    select_BldNum = itemNum;
    select_BldSubNum = itemSubNum;
    BuildingPanelLayout layout = BuildLayout(*this);
    const PanelWidgets w = BuildWidgets(*this);
    const auto copy = OpenPanelFor(*this, layout, modal_BldBuild, isBldBuildActive, w, itemNum, itemSubNum,
                                   "placement");
    if (!copy) {
        Haptic();
        return;
    }
    const auto i = static_cast<size_t>(copy->bldNum - 1);
    const int type = bld_Type[i];
    const int level = copy->level;
    ShowHeader(*this, w, copy->bldNum, type, level);
    ShowTexts(*this, layout, txt_bldBuildName, txt_bldBuildScore, txt_bldBuildDesc, txt_bldBuildHeight, i,
              copy->score);
    // Status 0 is an unplaced copy, which can be built and gets the green button; any other status
    // gets the gray one.
    if (auto* button = bldBuild_BtnImage.get())
        button->sprite = AtlasSprite(atlas_global, copy->status == 0 ? "Frame_Button(Green)_m" : "Frame_Button(Gray)_m");

    // The slots as they would count on the chosen tile, against what works around it.
    std::array<int, 8> around{};
    // Tile numbers start at 1. If the tile list, the tile or its Tile_Control is missing, the
    // eight entries stay 0, WorkingTypeOn answers 0 for each, and the slots are shown as if
    // nothing worked nearby.
    if (auto* tiles = List_TilesVilleU1::instance.get();
        tiles && select_TileNum >= 1 && select_TileNum <= static_cast<int>(tiles->tile_VilleU1.size()))
        if (auto* tile = tiles->tile_VilleU1[static_cast<size_t>(select_TileNum - 1)].get())
            if (auto* control = tile->GetComponent<Tile_Control>()) around = control->tile_Around;
    const float research = BonusResearchFactor(type);
    const auto slots = CatalogueSlotsOf(*this, i);
    for (int k = 0; k < 8; ++k) {
        const auto& s = slots[static_cast<size_t>(k)];
        auto* icon = At(bldBuild_BonusTypeIcon, k);
        auto* box = At(bldBuild_BonusTypeBox, k);
        auto* text = At(bldBuild_BonusText, k);
        auto* textBox = At(bldBuild_BonusTextBox, k);
        // Research is applied first, then the doubling: a value of 10 with a factor of 1.05 shows
        // as 10.5 on a level 3 copy and as 21 on a level 4 copy.
        const float v = research * s.value;
        const float shown = level >= 4 ? v * 2.0f : v;  // levels 4 and 5 count their bonuses twice
        if (text) text->SetText(BuildingPanelLayout::PercentText(shown));
        const BonusLook look = PlacementBonusLook(s.type, s.unlockLv, level, WorkingTypeOn(around[static_cast<size_t>(k)]));
        switch (look) {
            case BonusLook::Active:
            case BonusLook::Available:
                BuildingPanelLayout::ShowSlotLit(icon, box, text, textBox,
                                                 icon_BldType[static_cast<size_t>(s.type - 1)], shown);
                // Only slots that match a working neighbour pulse, on both boxes. The pulses end
                // when ResetContent kills them at the next opening.
                if (look == BonusLook::Active) {
                    PulseActiveSlot(box);
                    PulseActiveSlot(textBox);
                }
                break;
            case BonusLook::Locked: ShowLocked(*this, icon, box, s.unlockLv); break;
            case BonusLook::Rest: break;
        }
    }

    // The restaurant's food as it would count here, with its food research.
    const float foodFactor = 1.0f + 0.01f * static_cast<float>(gm->level_Type3[4]);
    // A recorded 40 with food research at level 5 shows as 42. Only the figure on the panel
    // changes; the copy keeps its 40.
    const int food = engine::RoundToInt(static_cast<float>(copy->food) * foodFactor);
    const YieldTexts texts{txt_bldBuildResType1_Worker, txt_bldBuildResType2_Bed,   txt_bldBuildResType2_Gold,
                           txt_bldBuildResType2_Timer,  txt_bldBuildResType3_Food,  txt_bldBuildResType3_Gold,
                           txt_bldBuildResType3_Timer,  txt_bldBuildResType4_Gold,  txt_bldBuildResType4_Timer};
    ShowYield(w, texts, layout, BuildingPanelLayout::kLandmarkShorterPlacement, type, *copy, food,
              bld_Earn_Gold_Cooltime[i]);

    const BuildPrice price = PlacementPrice(copy->bldNum, level);
    SetText(txt_bldBuildCost_Lava, TextComma(price.lava));
    SetText(txt_bldBuildCost_Worker, TextComma(price.workers));
    if (auto* time = txt_bldBuildCost_Time.get()) {
        time->SetText(TimerCalc(price.seconds));
        const bool single = price.seconds < kSingleFontBelow;
        // Font and size are set on both paths because the label is reused: after a long build time
        // it would otherwise keep the smaller size for a short one. 3599 seconds take the single
        // font, 3600 the global one.
        time->SetFontTerm(single ? "System/SingleFont" : "System/GlobalFont");
        time->fontSize = single ? kSingleFontSize : kGlobalFontSize;
    }
    Haptic();
}
