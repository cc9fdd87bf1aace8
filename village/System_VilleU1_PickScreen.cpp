// The pick box screen and the detail card of one slot.
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SpriteAtlas.h"
#include "buildings/List_BuildingPrefabs.h"
#include "shop/Button_PickInfo.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/BuildingPanelLayout.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/PickRerollGuide.h"

using namespace ville;

namespace {

// Does nothing when the holder or its Button_PickInfo component is absent.
void ClosePickInfoBubble(const engine::Ref<engine::GameObject>& holder) {
    if (auto* o = holder.get())
        if (auto* bubble = o->GetComponent<Button_PickInfo>()) bubble->ClosePickInfo();
}

// The card's layout over its widgets, from the recorded origin fields.
BuildingPanelLayout PickInfoLayout(const System_VilleU1& v) {
    BuildingPanelLayout layout;
    layout.panel = v.modal_PickInfo;
    layout.topGroup = v.group_pickInfoTopContent;
    layout.bottomGroup = v.group_pickInfoBotContent;
    layout.description = v.txt_pickInfoDesc;
    layout.descriptionRect = v.rect_pickInfoDesc;
    layout.ribbonRare = v.pickInfo_RibbonRare;
    layout.ribbonHoly = v.pickInfo_RibbonHoly;
    // The layout object is built anew for each use, so the resting geometry lives in these fields.
    // RecordPickInfoLayout has to fill them before the card is first opened.
    layout.origin.size = {v.originSize_PickInfo_x, v.originSize_PickInfo_y};
    layout.origin.top = {v.originPos_PickInfoContentTop_x, v.originPos_PickInfoContentTop_y};
    layout.origin.bottom = {v.originPos_PickInfoContentBot_x, v.originPos_PickInfoContentBot_y};
    return layout;
}

}  // namespace

// ---- Screen

void System_VilleU1::ActivePickModal() {
    // Opens the screen, or closes it when it is already open. The tap guard is passed once here,
    // for both outcomes.
    if (!PassTapGuard()) return;
    auto* gm = GameManager::instance.get();
    // Over a second-level panel (the placement panel over the inventory) the screen would hide
    // that panel's closer, and it can't close itself while the panel is open: nothing changes.
    if (gm && gm->_depth2) return;
    // Must run before _depth1 is read. An open inventory holds that flag and gives it up here;
    // read earlier, it would count as another panel and the pick box would not open.
    DeactiveInvenPanel();
    const bool firstLevelTaken = gm && gm->_depth1;
    // Closing goes through ClosePickModal, not DeactivePickModal, which would ask the tap guard a
    // second time for the same press.
    if (isModalActive || firstLevelTaken) {
        // A second press closes the screen; another first-level panel is left as it is.
        if (isModalActive) ClosePickModal();
        Haptic();
        return;
    }

    if (gm) gm->_depth1 = true;
    isModalActive = true;
    isPickBoxOpen = true;
    if (_pickBoxIconStatus == 0) Show(alarmIcon_menuPickbox, false);
    Show(OverUI_Container, false);
    Show(screen_PickBox, true);
    Show(modal_PickBox, true);
    RefreshCard();
    if (auto* popups = Popups(*this)) popups->DeactiveAllModal();

    auto* tutorial = Tutorial_Ville::instance.get();
    if (tutorial) {
        if (Showing(tutorial->obj_buyBldGuide)) tutorial->CloseBuyBldGuide();
        // The Mati slot is left out: the reroll guide waits only for the three gold slots.
        const bool goldSlotsSold = isSlotSold[0] && isSlotSold[1] && isSlotSold[2];
        // Village 1's level whatever village is loaded; the guide itself waits for the tutorial's end.
        if (gm && gm->currentLevel_VilleU1 <= 4 && goldSlotsSold)
            if (auto* holder = tutorial->obj_rerollGuide.get())
                if (auto* guide = holder->GetComponent<PickRerollGuide>()) guide->OpenRerollGuide();
        // Takes the build tiles away while the screen is up. ClosePickModal brings them back only
        // up to reached level 4 and after the tutorial, so the two limits differ.
        if (villeCode == "V001" && gm && gm->reachedLevel_VilleU1 <= 6 && tutorial->guideTileBuildOn)
            tutorial->CloseAllBuildAbleTile();
    }
    Haptic();
    // Start of the tutorial's sequence through the pick box: 1 on opening the screen, 2 on opening
    // a card, 3 on buying.
    if (gm && gm->stepTutorial <= 98) Flow(*this, 1);
}

// The guarded way to close; the work sits in ClosePickModal so that ActivePickModal can use it
// after its own guard.
void System_VilleU1::DeactivePickModal() {
    if (!PassTapGuard()) return;
    ClosePickModal();
}

void System_VilleU1::ClosePickModal() {
    auto* gm = GameManager::instance.get();
    // An open detail card holds the second level and has to be closed first. Without this check
    // the screen would go from under it while _depth2 stayed set.
    if (gm && gm->_depth2) return;
    if (gm) gm->_depth1 = false;
    Show(modal_PickBox, false);
    Show(screen_PickBox, false);
    Show(OverUI_Container, true);
    isModalActive = false;
    isPickBoxOpen = false;
    ClosePickInfoBubble(obj_modalPickInfo);
    Haptic();

    auto* tutorial = Tutorial_Ville::instance.get();
    // The screen is fully closed by now; what follows only concerns the guides.
    if (!tutorial) return;
    Show(tutorial->obj_closePickboxGuide, false);
    // The build tiles return only in village 1, once the tutorial is done and while the reached
    // level is 4 or lower.
    if (villeCode == "V001" && gm && gm->stepTutorial >= kTutorialDone && gm->reachedLevel_VilleU1 <= 4) {
        if (tutorial->guideTileBuildOn) tutorial->ShowBuildAbleTile();
        else tutorial->CreateBuildAbleTile();
    }
}

// ---- Detail card

namespace {

constexpr engine::Color kPriceWhite{1, 1, 1, 1};
constexpr engine::Color kPriceSold{85.0f / 255.0f, 85.0f / 255.0f, 85.0f / 255.0f, 1};

std::string Plus(int amount) { return "+" + std::to_string(amount); }

}  // namespace

// Fills the card from the catalogue entry behind one slot, 0..2 for gold and 3 for Mati. It opens
// only over a first-level panel with no second-level one above it.
void System_VilleU1::ActivePickInfoModal(int chosenNum) {
    if (!PassTapGuard()) return;
    auto* gm = GameManager::instance.get();
    if (!gm || !gm->_depth1 || gm->_depth2) return;
    if (chosenNum < 0 || chosenNum > 3) {
        engine::Log::Error("pick box: no slot {} to show", chosenNum);
        return;
    }
    auto* popups = Popups(*this);
    if (isPickInfoActive) {
        // Same as DeactivePickInfoModal past its tap guard.
        gm->_depth2 = false;
        if (popups) popups->DeactiveAllModal();
        Show(modal_PickInfo, false);
        Show(screen_PickInfo, false);
        isPickInfoActive = false;
        Haptic();
        return;
    }
    const int i = pickNum[static_cast<size_t>(chosenNum)];
    // Checked before any flag is set or panel shown, so a bad index leaves the pick screen usable.
    // The other catalogue lists are read at this same index and must be as long as bld_Type.
    if (i < 0 || i >= static_cast<int>(bld_Type.size())) {
        engine::Log::Error("pick box {}: slot {} holds building index {}, outside the catalogue", villeCode, chosenNum,
                           i);
        return;
    }
    const auto at = static_cast<size_t>(i);

    gm->_depth2 = true;
    // BuyPickbox takes no argument; this is how it learns which slot to buy.
    tempPickNum = chosenNum;
    BuildingPanelLayout layout = PickInfoLayout(*this);
    // Puts the card back to its recorded geometry before the Apply calls fit it to this building,
    // so adjustments for the last one don't carry over.
    layout.Reset();
    Show(screen_PickInfo, true);
    Show(modal_PickInfo, true);
    isPickInfoActive = true;
    ClosePickInfoBubble(obj_modalPickInfo);
    if (popups && Showing(popups->modal_rewardBuilding)) Show(popups->modal_rewardBuilding, false);
    // The grey is set further down only for a sold slot, so it has to be undone here for the next
    // card.
    if (auto* price = txt_pickInfoPrice.get()) price->color = kPriceWhite;
    // The switch at the end shows one group at most, so a group left from a building of another
    // type has to be hidden first.
    for (auto& group : pickInfo_TypeResource) Show(group, false);
    // The bonus loop below skips slots with nothing to show, so each slot starts from its resting
    // look.
    for (int k = 0; k < 8; ++k)
        BuildingPanelLayout::ShowSlotRest(At(pickInfo_BonusTypeIcon, k), At(pickInfo_BonusTypeBox, k),
                                          At(pickInfo_BonusText, k), At(pickInfo_BonusTextBox, k));

    // Who the building is.
    if (auto* image = pickInfo_BldImage.get())
        if (auto* models = List_BuildingPrefabs::instance.get(); models && at < models->building_Images.size())
            image->sprite = models->building_Images[at];
    // Types run from 1 to 5 and the icon and name lists from 0. For another type the icon and the
    // type name keep what they had.
    const int t = bld_Type[at];
    const bool knownType = t >= 1 && t <= 5;
    if (auto* icon = pickInfo_TypeIcon.get(); icon && knownType) icon->sprite = icon_BldType[static_cast<size_t>(t - 1)];
    if (auto* name = txt_pickInfoTypeName.get(); name && knownType) {
        if (auto* source = txt_typeName[static_cast<size_t>(t - 1)].get()) {
            // Passing on the term keeps the label tied to its translation; plain text is copied
            // only when the source has no term.
            if (source->HasTerm()) name->SetTerm(source->term());
            else name->SetText(source->text());
        }
    }
    layout.ApplyRank(bld_Rank[at]);

    SetText(txt_pickInfoName, bld_Name[at]);
    SetText(txt_pickInfoScore, TextComma(bld_Score[at]));
    SetText(txt_pickInfoDesc, bld_Descrition[at]);
    const int h = bld_Bld_Height[at];
    SetText(txt_pickInfoHeight, TextMeters(h));
    layout.ApplyHeight(h);
    layout.ApplyDescription();

    // The price, grey once the slot is sold.
    const bool mati = chosenNum == 3;
    if (auto* icon = bldPickInfo_CostIcon.get()) icon->sprite = AtlasSprite("atlas_global", mati ? "Mati_s" : "Gold_s");
    // The gold figure is the stored amount BuyPickbox charges, so card and charge agree. The Mati
    // figure is worked out again by the same formula the purchase uses.
    SetText(txt_pickInfoPrice, mati ? TextComma(PickMatiPrice(saleRate, bld_Price_Mati[at]))
                                    : TextBigComma(temp_PickGoldPrice[static_cast<size_t>(chosenNum)]));
    const bool sold = isSlotSold[static_cast<size_t>(chosenNum)];
    // Sold wins over the currency: a sold Mati slot gets the grey button, not the purple one.
    if (auto* button = bldPickInfo_CostBtn.get())
        button->sprite = AtlasSprite("atlas_global", sold ? "Frame_Button(Gray)_m" : mati ? "Frame_Button(Purple)_m"
                                                                          : "Frame_Button(Blue)_m");
    if (auto* price = txt_pickInfoPrice.get(); price && sold) price->color = kPriceSold;

    // Bonus slots as a fresh level-1 copy has them: lit from level 1, locked at level 2; the card
    // leaves later unlocks out.
    const std::array<const std::vector<int>*, 8> types{&bld_Bonus_Top_L_Type, &bld_Bonus_Top_C_Type,
                                                       &bld_Bonus_Top_R_Type, &bld_Bonus_Mid_L_Type,
                                                       &bld_Bonus_Mid_R_Type, &bld_Bonus_Bot_L_Type,
                                                       &bld_Bonus_Bot_C_Type, &bld_Bonus_Bot_R_Type};
    // The three tables and the card's widget lists share one order: 0..2 top, 3..4 middle, 5..7
    // bottom, left to right. Changing it in one place would pair a value with the wrong slot.
    const std::array<const std::vector<float>*, 8> values{&bld_Bonus_Top_L_Value, &bld_Bonus_Top_C_Value,
                                                          &bld_Bonus_Top_R_Value, &bld_Bonus_Mid_L_Value,
                                                          &bld_Bonus_Mid_R_Value, &bld_Bonus_Bot_L_Value,
                                                          &bld_Bonus_Bot_C_Value, &bld_Bonus_Bot_R_Value};
    const std::array<const std::vector<int>*, 8> unlocks{
        &bld_Bonus_Top_L_UnlockLv, &bld_Bonus_Top_C_UnlockLv, &bld_Bonus_Top_R_UnlockLv, &bld_Bonus_Mid_L_UnlockLv,
        &bld_Bonus_Mid_R_UnlockLv, &bld_Bonus_Bot_L_UnlockLv, &bld_Bonus_Bot_C_UnlockLv, &bld_Bonus_Bot_R_UnlockLv};
    for (int k = 0; k < 8; ++k) {
        const auto s = static_cast<size_t>(k);
        const int T = (*types[s])[at];
        const int U = (*unlocks[s])[at];
        // A type outside 1..5 means the building has no bonus on this side.
        if (T < 1 || T > 5) continue;
        // An unlock level of 1 shows icon and value, 2 shows the lock, and 3 leaves the slot in
        // its resting look.
        if (U <= 1)
            BuildingPanelLayout::ShowSlotLit(At(pickInfo_BonusTypeIcon, k), At(pickInfo_BonusTypeBox, k),
                                             At(pickInfo_BonusText, k), At(pickInfo_BonusTextBox, k),
                                             icon_BldType[static_cast<size_t>(T - 1)], (*values[s])[at]);
        else if (U == 2)
            BuildingPanelLayout::ShowSlotLocked(At(pickInfo_BonusTypeIcon, k), At(pickInfo_BonusTypeBox, k),
                                                BuildingPanelLayout::LockMark(icon_BonusUnlock, 2));
    }

    // What a level-1 copy yields.
    const int amount = CalcRewardCount(i, 1);
    // Worked out for every building, though only types 2, 3 and 4 show gold and interval.
    const std::string gold = "+" + TextBigComma(bld_Earn_Gold[at]);
    const std::string interval = TimerCalc(engine::RoundToInt(bld_Earn_Gold_Cooltime[at]));
    // Type 1 shows an amount only, types 2 and 3 an amount with gold and interval, type 4 gold and
    // interval. Type 5 has no resource group; its card gets the landmark layout instead.
    switch (t) {
        case 1:
            Show(pickInfo_TypeResource[0], true);
            SetText(txt_pickInfoResType1_Worker, Plus(amount));
            break;
        case 2:
            Show(pickInfo_TypeResource[1], true);
            SetText(txt_pickInfoResType2_Bed, Plus(amount));
            SetText(txt_pickInfoResType2_Gold, gold);
            SetText(txt_pickInfoResType2_Timer, interval);
            break;
        case 3:
            Show(pickInfo_TypeResource[2], true);
            SetText(txt_pickInfoResType3_Food, Plus(amount));
            SetText(txt_pickInfoResType3_Gold, gold);
            SetText(txt_pickInfoResType3_Timer, interval);
            break;
        case 4:
            Show(pickInfo_TypeResource[3], true);
            SetText(txt_pickInfoResType4_Gold, gold);
            SetText(txt_pickInfoResType4_Timer, interval);
            break;
        case 5: layout.ApplyLandmark(BuildingPanelLayout::kLandmarkShorterOther); break;
        default: break;
    }
    Haptic();
    if (gm->stepTutorial <= 98) Flow(*this, 2);
}

// A close that is ignored until the tutorial is done, and also when there is no game state. After
// that it acts like the ordinary one, tap guard included.
void System_VilleU1::DeactivePickInfoModal_Tutorial() {
    auto* gm = GameManager::instance.get();
    if (gm && gm->stepTutorial >= kTutorialDone) DeactivePickInfoModal();
}

// Stores the card's geometry as it stands at the call. It must run while the card is in its
// resting layout; after a building has been shown, the fitted sizes would be recorded as the
// origin.
void System_VilleU1::RecordPickInfoLayout() {
    BuildingPanelLayout layout = PickInfoLayout(*this);
    const auto& origin = layout.Record();
    originSize_PickInfo_x = origin.size.x;
    originSize_PickInfo_y = origin.size.y;
    originPos_PickInfoContentTop_x = origin.top.x;
    originPos_PickInfoContentTop_y = origin.top.y;
    originPos_PickInfoContentBot_x = origin.bottom.x;
    originPos_PickInfoContentBot_y = origin.bottom.y;
}

// ---- Inventory panel

void System_VilleU1::DeactiveInvenPanel() {
    // _depth1 is given up only if the inventory was open. Otherwise the flag may belong to another
    // panel, and ActivePickModal, which calls this first, relies on it staying set.
    if (isInvenActive) {
        isInvenActive = false;
        if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
        Show(panel_Inventory, false);
    }
    // The marker and the bonus displays are hidden even when the inventory was already closed.
    Show(Object_Marker, false);
    Show(UI_SpotBonus, false);
    Show(UI_BonusRecommend, false);
    Haptic();
}
