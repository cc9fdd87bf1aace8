// The management panel of a placed building: its copy rescored on its tile, the neighbour slots
// against the buildings working around it, its yields as they pay now, the view status and the
// bonus totals, and the hand-over to the level-up panel, the demolition question and homestays.
#include <cmath>
#include <string>
#include <vector>

#include "buildings/List_BuildingPrefabs.h"
#include "buildings/Tile_Control.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Rounding.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "online/System_Homestay.h"
#include "village/BuildingPanelLayout.h"
#include "village/CatalogueSlots.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

using namespace ville;

namespace {

// Distance and time of the detail popup's slide: it starts 40 units below its resting place and
// arrives after 0.2 seconds.
constexpr float kDetailRise = 40;
constexpr float kDetailSeconds = 0.2f;

// Takes channels from 0 to 255 and divides them to the engine's 0 to 1 range, with alpha fixed at
// 1.
constexpr engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
constexpr engine::Color kCapEmpty = Rgb(194, 194, 194);
constexpr engine::Color kCapStaying = Rgb(55, 181, 73);

// "{0:0.#}" then "%", with the language's marks.
std::string OneDecimalPercent(float percent) {
    // Adds no plus sign, unlike TextPercent, and the "0.#" pattern drops a zero decimal: 12.5
    // gives "12.5%", 10 gives "10%".
    return System_VilleU1::TextNumeric(engine::NumberText::Format(percent, "0.#")) + "%";
}

// Gathers this panel's widgets into the layout helper. The origin size and places come from stored
// numbers, not from where the widgets stand at the moment, so an earlier opening does not shift
// them.
BuildingPanelLayout ManageLayout(const System_VilleU1& v) {
    BuildingPanelLayout layout;
    layout.panel = v.modal_BldManage;
    layout.topGroup = v.group_bldManageTopContent;
    layout.bottomGroup = v.group_bldManageBotContent;
    layout.description = v.txt_bldManageDesc;
    layout.descriptionRect = v.rect_bldManageDesc;
    layout.ribbonRare = v.bldManage_RibbonRare;
    layout.ribbonHoly = v.bldManage_RibbonHoly;
    layout.origin.size = {v.originSize_BldManage_x, v.originSize_BldManage_y};
    layout.origin.top = {v.originPos_BldManageContentTop_x, v.originPos_BldManageContentTop_y};
    layout.origin.bottom = {v.originPos_BldManageContentBot_x, v.originPos_BldManageContentBot_y};
    return layout;
}

// The Tile_Control of a tile of the registered tile list, or none.
const Tile_Control* TileControlOf(int tileNum) {
    auto* tiles = List_TilesVilleU1::instance.get();
    // Tile numbers count from 1, so tile 1 is entry 0. Zero, negative and too large numbers give
    // null, as does an empty entry, and callers must test for it.
    if (!tiles || tileNum < 1 || tileNum > static_cast<int>(tiles->tile_VilleU1.size())) return nullptr;
    auto* tile = tiles->tile_VilleU1[static_cast<size_t>(tileNum - 1)].get();
    return tile ? tile->GetComponent<Tile_Control>() : nullptr;
}

}  // namespace

// ---- What the panel shows

std::string System_VilleU1::TextPercent(float data) {
    // NaN is caught first because it fails each comparison below and would end in the last branch
    // as a number. The sign and decimals depend on the range: 5 gives "+5.0%", -5 gives "-5.0%", 0
    // gives "0%", and from 100 on there is neither plus nor decimal, so 150 gives "150%".
    if (std::isnan(data)) return "";
    std::string text;
    if (data > 0 && data < 100) text = "+" + engine::NumberText::Format(data, "N1");
    else if (data == 0) text = "0";
    else if (data < 0) text = engine::NumberText::Format(data, "N1");
    else text = engine::NumberText::Format(data, "N0");
    return TextNumeric(text) + "%";
}

// Decides how one neighbour slot looks. With type 2 and unlockLv 3, level 2 is Locked even beside
// a type 2 building; level 3 is Active beside type 2 and Available beside anything else. An
// unknown type becomes 0, and the test for t != 0 keeps it from matching a neighbourType of 0: it
// ends as Rest, or as Locked below its level.
System_VilleU1::BonusLook System_VilleU1::ManageBonusLook(int type, int unlockLv, int level, int neighbourType) {
    const int t = KnownBonusType(type) ? type : 0;
    const bool reached = level >= unlockLv;
    if (t != 0 && neighbourType == t && reached) return BonusLook::Active;
    if (!reached) return BonusLook::Locked;
    return t != 0 ? BonusLook::Available : BonusLook::Rest;
}

const char* System_VilleU1::ViewStatusTerm(float viewRatio) {
    // NaN and infinity have no integer value, so they are turned away before the rounding. A
    // rounded ratio outside the six cases, such as 7, also gives null, and the caller then leaves
    // the scenery label as it was.
    if (!std::isfinite(viewRatio)) return nullptr;
    switch (engine::RoundToInt(viewRatio)) {
        case 15: return "UI/ViewStatus_Perfect";
        case 10: return "UI/ViewStatus_Great";
        case 5: return "UI/ViewStatus_Good";
        case 0: return "UI/ViewStatus_Average";
        case -5: return "UI/ViewStatus_Bad";
        case -10: return "UI/ViewStatus_Worst";
        default: return nullptr;
    }
}

// Percentages add up inside each group of three, then the two groups multiply. Surround 10, view
// 10 and landmark 20 give 1.2 * 1.2 = 1.44, so 44 and not 40.
float System_VilleU1::TotalBonus(float surround, float view, float spot, float landmark, float research,
                                 float special) {
    const float first = 1.0f + (surround + view + spot) * 0.01f;
    const float second = 1.0f + (landmark + research + special) * 0.01f;
    return (first * second - 1.0f) * 100.0f;
}

// ---- Opening

void System_VilleU1::ActiveBldManageModal(int this_bldNum, int this_bldSubNum, int this_tileNum) {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    // Called before the _depth1 test, so it also takes effect when an open panel stops this one
    // from opening. From here on _depth1 belongs to this panel, and DeactiveBldManageModal refuses
    // to close without it.
    gm->SetMultiOpen();
    if (gm->_depth1) return;
    gm->_depth1 = true;

    if (isInvenActive) {
        Show(panel_Inventory, false);
        Show(Object_Marker, false);
        Show(UI_SpotBonus, false);
        isInvenActive = false;
    }

    BuildingPanelLayout layout = ManageLayout(*this);
    layout.Reset();
    Show(OverUI_Container, false);
    Show(bldManageBonusDetail, false);
    Show(bldManage_ManagerBtn, false);
    Show(screen_BldInfo, true);
    Show(modal_BldManage, true);
    isBldManageActive = true;

    // The widgets are reused from one building to the next, and the code below lights only what
    // this building has. Stars, resource groups and slots therefore go back to their rest state
    // first.
    for (const auto& star : bldManage_LvStars)
        if (auto* s = star.get()) s->color = BuildingPanelLayout::StarUnlit();
    for (const auto& group : bldManage_TypeResource) Show(group, false);
    auto& tweens = engine::TweenManager::Instance();
    for (int k = 0; k < 8; ++k) {
        auto* box = At(bldManage_BonusTypeBox, k);
        auto* textBox = At(bldManage_BonusTextBox, k);
        // Tweens left from an earlier opening are ended before the rest look is set; otherwise
        // they would go on changing the boxes afterwards.
        if (box) tweens.KillTarget(box);
        if (textBox) tweens.KillTarget(textBox);
        BuildingPanelLayout::ShowSlotRest(At(bldManage_BonusTypeIcon, k), box, At(bldManage_BonusText, k), textBox);
    }

    // Must run before the lookup below: the copy's score and the temp ratios shown in the totals
    // are read after it.
    CalcBuildingScore(this_tileNum, this_bldNum, this_bldSubNum, false);

    const auto copy = FindCopy(this_bldNum, this_bldSubNum);
    // Only bld_Type's length is checked. The other catalogue arrays, such as bld_Rank, bld_Name
    // and bld_Earn_Gold_Cooltime, are read with the same index and must be at least as long. On
    // failure the panel stays open with _depth1 held, so it is closed in the usual way.
    if (!copy || copy->bldNum < 1 || copy->bldNum > static_cast<int>(bld_Type.size())) {
        engine::Log::Error("management panel: no copy {}/{} on tile {}; the panel stays empty", this_bldNum,
                           this_bldSubNum, this_tileNum);
        Haptic();
        return;
    }
    const auto i = static_cast<size_t>(copy->bldNum - 1);
    const int type = bld_Type[i];
    const int level = copy->level;

    // Header.
    if (auto* image = bldManage_BldImage.get())
        if (auto* models = List_BuildingPrefabs::instance.get(); models && i < models->building_Images.size())
            image->sprite = models->building_Images[i];
    std::string typeName;
    if (KnownBonusType(type)) {
        const auto t = static_cast<size_t>(type - 1);
        if (auto* icon = bldManage_TypeIcon.get()) icon->sprite = icon_BldType[t];
        if (auto* source = txt_typeName[t].get()) {
            if (auto* name = txt_bldManageTypeName.get()) {
                // A label with a term passes on the term rather than its present text, so the name
                // stays tied to the localisation; a plain label passes its text.
                if (source->HasTerm()) name->SetTerm(source->term());
                else name->SetText(source->text());
            }
            if (auto* header = txt_MaterialTypeName.get()) {
                if (source->HasTerm()) header->SetTerm(source->term());
                else header->SetText(source->text());
            }
        }
    }
    // This value, _tempDestroyBldLevel and _tempDestroyType1Worker outlive the method. The worker
    // count is written for type 1 alone, so with other types it still holds an older building's
    // number.
    _tempDestroyTypeNum = type;

    if (type == 1) {
        Show(bldManage_ManagerBtn, true);
        if (auto* homestay = System_Homestay::instance.get()) {
            homestay->_tempBldNum = this_bldNum;
            homestay->_tempSubBldNum = this_bldSubNum;
            homestay->_tempTileNum = this_tileNum;
            homestay->_tempWorker = copy->workers;
            // Other managerType values leave the status, icon and cap colour untouched. The
            // nickname is written only for a staying manager, so it goes with _tempStatus 1.
            if (copy->managerType == 0 || copy->managerType == 1) {
                const bool staying = copy->managerType == 1;
                homestay->_tempStatus = staying ? 1 : 0;
                if (staying) homestay->_homestayNickName = copy->managerId;
                if (auto* icon = bldManage_ManagerIcon.get())
                    icon->sprite = AtlasSprite(atlas_global, staying ? "Icon_HomeStayIn" : "Icon_HomeStayAdd");
                if (auto* cap = bldManage_ManagerBtnCap.get()) cap->color = staying ? kCapStaying : kCapEmpty;
            }
        }
    }

    _tempDestroyBldLevel = level;
    // Level 3 lights stars 0 to 2; a level above 5 still lights five.
    for (int s = 0; s < 5 && s < level; ++s)
        if (auto* star = At(bldManage_LvStars, s)) star->color = BuildingPanelLayout::StarLit();
    layout.ApplyRank(bld_Rank[i]);

    // Slots: the museum research, doubled from level 4, against what works around the tile.
    const float research = BonusResearchFactor(type);
    // Without a Tile_Control the eight entries stay 0. Entry k is paired with catalogue slot k
    // below, so both lists must keep the same order of neighbours.
    std::array<int, 8> around{};
    if (const auto* control = TileControlOf(this_tileNum)) around = control->tile_Around;
    float surround = 0;
    const auto slots = CatalogueSlotsOf(*this, i);
    for (int k = 0; k < 8; ++k) {
        const auto& s = slots[static_cast<size_t>(k)];
        auto* icon = At(bldManage_BonusTypeIcon, k);
        auto* box = At(bldManage_BonusTypeBox, k);
        auto* text = At(bldManage_BonusText, k);
        auto* textBox = At(bldManage_BonusTextBox, k);
        // The slot value is a fraction. With research 1.1 and value 0.05, p is 5.5, and from level
        // 4 it is 11.
        float p = research * s.value * 100.0f;
        if (level >= 4) p *= 2.0f;
        const std::string shown = OneDecimalPercent(p);
        if (text) text->SetText(shown);
        const BonusLook look = ManageBonusLook(s.type, s.unlockLv, level, WorkingTypeOn(around[static_cast<size_t>(k)]));
        switch (look) {
            case BonusLook::Active:
            case BonusLook::Available:
                if (icon) {
                    icon->SetEnabled(true);
                    // The index is in range because ManageBonusLook returns Active or Available
                    // only for a known type, never for 0.
                    icon->sprite = icon_BldType[static_cast<size_t>(s.type - 1)];
                }
                if (box) box->color = BuildingPanelLayout::SlotBoxLit();
                if (text) text->SetEnabled(true);
                if (textBox) {
                    textBox->color = BuildingPanelLayout::SlotBoxLit();
                    textBox->SetEnabled(true);
                }
                // An Available slot shows its percentage but adds nothing; only a matching
                // neighbour counts. Active slots of 5.5 and 11 make surround 16.5.
                if (look == BonusLook::Active) {
                    PulseActiveSlot(box);
                    PulseActiveSlot(textBox);
                    surround += p;
                }
                break;
            case BonusLook::Locked: {
                const std::string mark = BuildingPanelLayout::LockMark(icon_BonusUnlock, s.unlockLv);
                // With no mark for this unlock level, the icon keeps its rest look and the box
                // colour alone tells that the slot is locked.
                if (!mark.empty()) BuildingPanelLayout::ShowSlotLocked(icon, box, mark);
                else if (box) box->color = BuildingPanelLayout::SlotBoxLocked();
                break;
            }
            // Nothing to do, since ShowSlotRest has already set this look at the start.
            case BonusLook::Rest: break;
        }
    }

    // Yields as they pay now.
    const std::string gold = "+" + TextBigComma(GoldReward(copy->bldNum, level));
    const std::string interval = TimerCalc(engine::RoundToInt(bld_Earn_Gold_Cooltime[i]));
    // Types 1 to 4 each have a resource group, and all were hidden above, so at most one shows.
    // Type 5 has no group and gets the landmark layout instead.
    if (type >= 1 && type <= 4) Show(bldManage_TypeResource[static_cast<size_t>(type - 1)], true);
    switch (type) {
        case 1:
            SetText(txt_bldManageResType1_Worker, "+" + TextComma(copy->workers));
            _tempDestroyType1Worker = copy->workers;
            break;
        case 2:
            SetText(txt_bldManageResType2_Bed, "+" + TextComma(copy->beds));
            SetText(txt_bldManageResType2_Gold, gold);
            SetText(txt_bldManageResType2_Timer, interval);
            break;
        case 3: {
            // The level counts as percent: at level 10 the factor is 1.1, and 50 food shows as
            // "+55".
            const float foodFactor = 1.0f + 0.01f * static_cast<float>(gm->level_Type3[4]);
            SetText(txt_bldManageResType3_Food,
                    "+" + TextComma(engine::RoundToInt(static_cast<float>(copy->food) * foodFactor)));
            SetText(txt_bldManageResType3_Gold, gold);
            SetText(txt_bldManageResType3_Timer, interval);
            break;
        }
        case 4:
            SetText(txt_bldManageResType4_Gold, gold);
            SetText(txt_bldManageResType4_Timer, interval);
            break;
        case 5: layout.ApplyLandmark(BuildingPanelLayout::kLandmarkShorterOther); break;
        default: break;
    }

    if (const char* term = ViewStatusTerm(tempViewRatio))
        if (auto* scenery = txt_bldManageScenery.get()) scenery->SetTerm(term);

    // Texts and layout.
    SetText(txt_bldManageName, bld_Name[i]);
    SetText(txt_bldManageScore, TextComma(copy->score));
    // The layout holds this same label, so the text has to be in place before ApplyDescription
    // runs.
    SetText(txt_bldManageDesc, bld_Descrition[i]);
    SetText(txt_bldManageHeight, TextMeters(bld_Bld_Height[i]));
    SetText(txt_bldManageSurroundBounus, OneDecimalPercent(surround));
    layout.ApplyHeight(bld_Bld_Height[i]);
    layout.ApplyDescription();
    // Uses the surround sum from the slot loop, so it must stay after that loop; the other five
    // parts are the stored temp ratios.
    SetText(txt_bldManageTotalBonus, TextPercent(TotalBonus(surround, tempViewRatio, tempSpotRatio, tempLandmarkRatio,
                                                            tempResearchRatio, tempSpecialRatio)));
    // The position here selects the label in bldManage_BonusDetailText, so the order must match
    // the labels. Surround appears signed in this list, "+16.5%", and unsigned in its own field,
    // "16.5%".
    const std::array<float, 6> details{surround,          tempViewRatio,     tempSpotRatio,
                                       tempLandmarkRatio, tempResearchRatio, tempSpecialRatio};
    for (size_t d = 0; d < details.size(); ++d) SetText(bldManage_BonusDetailText[d], TextPercent(details[d]));
    SetText(txt_MaterialName, bld_Name[i]);
    Haptic();
}

// ---- Closing

void System_VilleU1::DeactiveBldManageModal() {
    auto* gm = GameManager::instance.get();
    // Refuses while _depth2 is set, so the panel cannot close underneath something opened on top
    // of it. The closing itself is left to CloseBldManageModal.
    if (!gm || gm->_tempMultiSwitch || !gm->_depth1 || gm->_depth2) return;
    CloseBldManageModal();
}

// Closing path that does nothing until the tutorial step reaches kTutorialDone; after that the
// ordinary guards still apply.
void System_VilleU1::DeactiveBldManageModal_Tutorial() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->stepTutorial < kTutorialDone) return;
    DeactiveBldManageModal();
}

// The same tutorial gate for the build panel.
void System_VilleU1::DeactiveBldBuildModal_Tutorial() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->stepTutorial < kTutorialDone) return;
    DeactiveBldBuildModal();
}

// ---- Bonus detail

void System_VilleU1::ActiveBldManageBonusDetail() {
    CloseSmallPopups(*this);
    if (auto* popup = bldManageBonusDetail.get()) {
        popup->SetActive(true);
        // The popup's own position serves as the target only when there is no anchor.
        engine::Vec2 place = popup->transform.anchoredPosition;
        if (auto* anchor = rect_bonusDetail.get()) place = anchor->transform.anchoredPosition;
        // A slide still running would write the position together with the new one, so it is ended
        // before the popup is moved to its start. With the target at y 100, it starts at 60 and
        // rises to 100, snapped to whole units on the way.
        engine::TweenManager::Instance().KillTarget(popup);
        popup->transform.anchoredPosition = {place.x, place.y - kDetailRise};
        if (auto tween = engine::DOAnchorPos(popup, place, kDetailSeconds)) tween->SetSnapping(true);
    }
    Haptic();
}

void System_VilleU1::DeactiveBldManageBonusDetail() {
    // Hides at once, without a slide back, and leaves _depth1 and isBldManageActive alone, so the
    // management panel stays open.
    Show(bldManageBonusDetail, false);
    Haptic();
}
