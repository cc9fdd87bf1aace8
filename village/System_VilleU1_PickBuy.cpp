// The pick box's prices, purchase and rerolls.
#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "buildings/List_BuildingPrefabs.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/Firebase_Events.h"
#include "shop/Button_PickInfo.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/CopyRecord.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/PickRerollGuide.h"

using namespace ville;

namespace {

// Codes passed to Refuse; the rerolls share the gold and Mati ones with the purchase.
constexpr int kAlertSoldOut = 0;
constexpr int kAlertOutOfGold = 1;
constexpr int kAlertOutOfMati = 3;
constexpr int kSoundReward = 10;
constexpr int kSoundMati = 12;
// One third equals 85/255, the grey the detail card gives a sold price, so the two match only
// while both are changed together.
const engine::Color kSoldGrey(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f, 1.0f);

std::string GreySprite() {
    return AtlasSprite("atlas_global", "Frame_Button(Gray)_xs");
}

// The pick-box screen is the open first-level modal with nothing over it.
bool PickScreenOnTop() {
    // False without a GameManager as well, which is why the rerolls use their pointer after this
    // check without testing it.
    auto* gm = GameManager::instance.get();
    return gm && gm->_depth1 && !gm->_depth2;
}

void ResetPickTimer() {
    if (auto* clock = TimeManager::instance.get()) clock->ResetPickTimer();
}

// Copies the tuning values out of the game state so that the price formulas depend on nothing but
// their arguments. Without a game state the struct's own defaults apply.
System_VilleU1::PickPriceTuning TuningOf(const GameManager* gm) {
    System_VilleU1::PickPriceTuning t;
    if (!gm) return t;
    t.priceGoldInt1 = gm->var_priceGoldInt1;
    t.priceGoldFloat1 = gm->var_priceGoldFloat1;
    t.priceGoldFloat2 = gm->var_priceGoldFloat2;
    t.calcPriceFloat1 = gm->var_calcPriceFloat1;
    t.calcPriceFloat2 = gm->var_calcPriceFloat2;
    t.calcPriceFloat3 = gm->var_calcPriceFloat3;
    return t;
}

// The purchase's popup: the building's name, picture and rank ribbon.
void ShowRewardBuilding(const System_VilleU1& v, PopupManager& popups, int index) {
    // A negative index becomes a huge unsigned value, so the size checks below cover both ends of
    // the range.
    const auto at = static_cast<size_t>(index);
    if (auto* label = popups.txt_rewardBuilding.get()) label->SetText(at < v.bld_Name.size() ? v.bld_Name[at] : "");
    if (auto* picture = popups.img_rewardBuilding.get())
        if (auto* models = List_BuildingPrefabs::instance.get(); models && at < models->building_Images.size())
            picture->sprite = models->building_Images[at];
    // Both ribbons are set each time, so one left from an earlier purchase goes away for a
    // building of another rank.
    const int rank = at < v.bld_Rank.size() ? v.bld_Rank[at] : 0;
    Show(popups.rewardBuilding_RibbonRare, rank == 1);
    Show(popups.rewardBuilding_RibbonHoly, rank == 2);
    Show(popups.modal_rewardBuilding, true);
}

}  // namespace

// ---- Formulas

int System_VilleU1::CopyWeight(int level, int status) {
    // Fibonacci-like: a copy weighs the level-1 copies merged into it.
    static constexpr int kWeights[5] = {1, 2, 3, 5, 8};
    // A copy in status 4 or 5 counts at the level it is moving to: at level 2 it weighs 3, while a
    // level 2 copy in another status weighs 2.
    const bool levelling = status == 4 || status == 5;
    const int effective = levelling ? level + 1 : level;
    // Level 5 cannot level up, so a levelling copy at 5 weighs nothing, as any level outside 1..5.
    if (effective < 1 || effective > 5 || (levelling && level >= 5)) return 0;
    return kWeights[effective - 1];
}

// Puts the unlock levels of the village groups on one price scale: level 5 stays 5 in group 1 but
// counts as 15 in group 2 and 25 in group 3.
int System_VilleU1::PriceLevel(int unlockLv, int villeGroup) {
    if (villeGroup == 2) return unlockLv + 10;
    if (villeGroup == 3) return unlockLv + 20;
    return unlockLv;
}

// Multiplies a power of the level, a growth per level, a factor per copy weight held and the
// building's own rate. The steps stay in single precision and in this order, because another order
// could round differently and shift prices.
float System_VilleU1::PickPriceQ(int priceLevel, int copies, float priceRate, const PickPriceTuning& t) {
    const float L = static_cast<float>(priceLevel);
    // The factor per copy falls as the level rises, down to the floor calcPriceFloat3. With a
    // factor of 1.5, a held weight of 2 makes the price 2.25 times as high.
    float base = t.calcPriceFloat1 - t.calcPriceFloat2 * L;
    if (base < t.calcPriceFloat3) base = t.calcPriceFloat3;
    float q = engine::PowF(L, t.priceGoldFloat1);
    q = q * static_cast<float>(t.priceGoldInt1);
    // The exponent starts at 0, so this factor is 1 at price level 1.
    q = q * engine::PowF(t.priceGoldFloat2, L - 1.0f);
    q = q * engine::PowF(base, static_cast<float>(copies));
    q = q * priceRate;
    return q;
}

double System_VilleU1::PickGoldPrice(int priceLevel, int copies, float priceRate, int rank, int villeNumber,
                                     const PickPriceTuning& tuning) {
    // Rank is applied before rounding and the village factor after it, so prices in villages 2 and
    // 3 can carry a fraction: 101 becomes about 131.3 in village 2.
    const double g = rank == 1 ? 3.5 : rank == 2 ? 7.0 : 1.0;
    double price = engine::RoundToEven(static_cast<double>(PickPriceQ(priceLevel, copies, priceRate, tuning)) * g);
    // The float literal widened to double is slightly below 1.3, so writing a double literal here
    // would change the results.
    if (villeNumber == 2) price *= static_cast<double>(1.3f);
    else if (villeNumber == 3) price *= static_cast<double>(1.5f);
    return price;
}

// saleRate is the share taken off: 0.2 on a price of 50 leaves 40. Price tag, detail card and
// purchase go through here, so they agree as long as the rate stays the same.
int System_VilleU1::PickMatiPrice(float saleRate, int priceMati) {
    const float price = (1.0f - saleRate) * static_cast<float>(priceMati);
    return engine::RoundToInt(price);
}

double System_VilleU1::RepickGoldPrice(int villeNumber, float rerolls) {
    // Single precision as the table gives it; the rounded result is a gold amount, so a double:
    // the price passes the range of an int after a few dozen rerolls.
    const float rise = engine::PowF(1.15f, rerolls);
    float price = 0;
    switch (villeNumber) {
        // Village 1 gives its first rerolls free, since a result of 20 or less counts as 0. Counts
        // 0, 1 and 2 stay under that limit; at count 3 the sum is about 10.4 + 15.2, so the price
        // is 26.
        case 1: {
            const float grow = engine::PowF(rerolls, 1.5f);
            price = engine::RoundToEven(grow + grow + rise * 10.0f);
            return price <= 20.0f ? 0.0 : static_cast<double>(price);
        }
        // No free rerolls here: the price starts at 10000 and rises by 15 percent a time, so the
        // second costs 11500.
        case 2: price = engine::RoundToEven(10000.0f * rise); break;
        case 3: price = engine::RoundToEven(1000000.0f * rise); break;
        default: return 0;
    }
    return static_cast<double>(price);
}

// Adds up the weights of the copies held of one building; idle copies at levels 1 and 3 make 4.
// The key is the building number, starting at 1. A building not in the inventory gives 0, and an
// unreadable record is logged and left out.
int System_VilleU1::HeldCopyWeight(int bldNum) const {
    auto entry = DATAS_Inventory.find(bldNum);
    if (entry == DATAS_Inventory.end()) return 0;
    int weight = 0;
    for (const auto& text : entry->second) {
        std::string why;
        if (auto copy = CopyRecord::Parse(text, &why)) weight += CopyWeight(copy->level, copy->status);
        else engine::Log::Error("pick price: copy record of building {} skipped: {}", bldNum, why);
    }
    return weight;
}

// ---- Prices

void System_VilleU1::CalcPickPrice(int slotNum, bool soldout) {
    if (slotNum < 0 || slotNum > 3) {
        engine::Log::Error("CalcPickPrice: slot {} outside 0..3", slotNum);
        return;
    }
    const auto s = static_cast<size_t>(slotNum);
    // pickNum holds an index starting at 0, while the inventory is keyed by building number; hence
    // the b + 1 further down.
    const int b = pickNum[s];
    if (b < 0 || static_cast<size_t>(b) >= bld_Num.size()) {
        engine::Log::Error("CalcPickPrice: slot {} holds building index {} outside the catalogue", slotNum, b);
        return;
    }
    const auto i = static_cast<size_t>(b);
    const PickPriceTuning tuning = TuningOf(GameManager::instance.get());
    const int level = PriceLevel(bld_Unlock_Lv[i], bld_VilleGroup[i]);
    const int held = HeldCopyWeight(b + 1);
    const int v = VilleNumber();
    const double price = PickGoldPrice(level, held, bld_Price_Rate[i], bld_Rank[i], v, tuning);
    // Once a slot is sold, the new copy is in the inventory and counts in the held weight. Taking
    // 1 off, the weight of a level-1 copy, gives back the price that was paid instead of the price
    // of the next copy.
    const double bought = held >= 1 ? PickGoldPrice(level, held - 1, bld_Price_Rate[i], bld_Rank[i], v, tuning) : price;

    if (slotNum < 3) {
        // BuyPickbox charges this stored amount, so a gold slot has to be priced here before it
        // can be bought.
        temp_PickGoldPrice[s] = soldout ? bought : price;
        Write(txt_pickslot[s], TextBigCommaMini(temp_PickGoldPrice[s]));
    } else {
        // The Mati card shows its Mati price; its gold price becomes the copy's return gold.
        if (!soldout) temp_PickGoldPrice[s] = price;
        Write(txt_pickslot[s], TextComma(PickMatiPrice(saleRate, bld_Price_Mati[i])));
    }
    // This method only applies the grey; a call with soldout false leaves the colour and the
    // button sprite as they are.
    if (soldout) {
        if (auto* text = txt_pickslot[s].get()) text->color = kSoldGrey;
        if (auto* button = pick_buyBtn[s].get()) button->sprite = GreySprite();
    }
}

// ---- Purchase

void System_VilleU1::BuyPickbox() {
    Haptic();
    const int s = tempPickNum;
    // The slot is tested before it indexes pickNum, and the building index before it reaches the
    // catalogue lists.
    if (s < 0 || s > 3 || pickNum[static_cast<size_t>(s)] < 0 ||
        static_cast<size_t>(pickNum[static_cast<size_t>(s)]) >= bld_Num.size()) {
        engine::Log::Error("BuyPickbox: slot {} or its building is outside the pick box; nothing bought", s);
        return;
    }
    const auto slot = static_cast<size_t>(s);
    auto* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::Error("BuyPickbox: no game state; nothing bought");
        return;
    }
    const int index = pickNum[slot];
    const bool mati = s == 3;
    const int matiPrice = mati ? PickMatiPrice(saleRate, bld_Price_Mati[static_cast<size_t>(index)]) : 0;
    // Kept in a local, because CalcPickPrice writes the stored price again before the purchase
    // event reports this one.
    const double goldPrice = temp_PickGoldPrice[slot];

    auto refuse = [&](int alert) { Refuse(*this, alert); };
    // The sold check comes first, so a sold slot is reported as sold even when the player also
    // lacks the money. A refusal changes no totals but still reaches the badge check at the end.
    if (isSlotSold[slot]) refuse(kAlertSoldOut);
    else if (!mati && gm->totalGold < goldPrice) refuse(kAlertOutOfGold);
    else if (mati && gm->totalMati < matiPrice) refuse(kAlertOutOfMati);
    else {
        // The copy is saved first (inventory, counts and the game data as it stands); only then
        // is the price charged and saved, so a kill in between costs the player nothing.
        inven_Return_Gold = temp_PickGoldPrice[slot];
        // The return gold set just before is the slot's gold price, for a Mati purchase too.
        AddPickToInven(index);
        if (mati) gm->totalMati -= matiPrice;
        else gm->totalGold -= goldPrice;
        isSlotSold[slot] = true;
        // Other status values are left alone and keep counting in the sum at the end of the
        // method.
        if (pickStatus[slot] == 0 || pickStatus[slot] == 1) {
            pickStatus[slot] = 0;
            // The ribbons go back to where the status icon is.
            Show(pick_statusIcon[slot], false);
            if (auto* icon = pick_statusIcon[slot].get())
                for (auto* ribbon : {pick_iconRare[slot].get(), pick_iconHoly[slot].get()})
                    if (ribbon) ribbon->transform.localPosition = icon->transform.localPosition;
        }
        SavePickData();
        UI_refresh();
        // Has to come after the copy is in the inventory, because the sold-out price takes one
        // copy off the held weight.
        CalcPickPrice(s, true);
        // The card goes first: closing it also closes the small popups, and the reward popup is
        // opened next.
        DeactivePickInfoModal();

        if (auto* holder = obj_popupManager.get())
            if (auto* popups = holder->GetComponent<PopupManager>()) ShowRewardBuilding(*this, *popups, index);
        PlaySound(kSoundReward);

        if (mati) {
            PlaySound(kSoundMati);
            if (auto* events = Firebase_Events::Find()) events->Event_UseMatiBuyBldg(matiPrice, index);
        } else if (gm->stepTutorial >= kTutorialDone) {
            if (auto* events = Firebase_Events::Find()) events->Event_BuyBldgByGold(villeCode, goldPrice, index);
            if (gm->currentLevel_VilleU1 <= 4)
                if (auto* tutorial = Tutorial_Ville::instance.get()) {
                    // Only the three gold slots count, not the Mati slot. Once they are sold the
                    // player is pointed to the reroll; before that, to closing the box.
                    if (isSlotSold[0] && isSlotSold[1] && isSlotSold[2]) {
                        if (auto* holder = tutorial->obj_rerollGuide.get())
                            if (auto* guide = holder->GetComponent<PickRerollGuide>()) guide->OpenRerollGuide();
                        if (Showing(tutorial->obj_closePickboxGuide)) Show(tutorial->obj_closePickboxGuide, false);
                    } else {
                        Show(tutorial->obj_closePickboxGuide, true);
                    }
                }
        }
        if (gm->stepTutorial <= 98) Flow(*this, 3);
    }

    // Runs after refusals as well. The menu badge goes out only when the statuses of the four
    // slots add up to 0.
    if (pickStatus[0] + pickStatus[1] + pickStatus[2] + pickStatus[3] == 0) {
        Show(alarmIcon_menuPickbox, false);
        pickBadgeShown = false;
    }
}

// Clearing _depth2 puts the pick screen on top again; until then the gold and Mati rerolls and
// ClosePickModal refuse. A press stopped by the tap guard changes nothing.
void System_VilleU1::DeactivePickInfoModal() {
    if (!PassTapGuard()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth2 = false;
    CloseSmallPopups(*this);
    Show(modal_PickInfo, false);
    Show(screen_PickInfo, false);
    isPickInfoActive = false;
    Haptic();
}

// ---- Rerolls

void System_VilleU1::ShowRepickGoldPrice() {
    const int v = VilleNumber();
    const double price = RepickGoldPrice(v, static_cast<float>(pickGoldCount));
    if (v == 1) {
        auto* tutorial = Tutorial_Ville::instance.get();
        // The same limit of 20 as in RepickGoldPrice, which returns 0 up to there. In village 1 a
        // free reroll swaps the price label for the free one and leaves the price text unwritten.
        const bool paid = price > 20;
        if (tutorial) {
            Show(tutorial->obj_rerollPriceText, paid);
            Show(tutorial->obj_rerollPriceText_Free, !paid);
        }
        if (paid) Write(txt_repickGoldPrice, TextBigComma(price));
    } else if (v != 0) {
        Write(txt_repickGoldPrice, TextBigComma(price));
    }
}

// Charges the price for the present reroll count, raises the count and draws a new offer. The
// checks come before the first change, so a refused reroll costs nothing and leaves the timer
// running.
void System_VilleU1::RepickViaGold() {
    if (!PassTapGuard()) return;
    Haptic();
    if (!PickScreenOnTop()) return;
    auto* gm = GameManager::instance.get();
    const int v = VilleNumber();
    if (v == 0) {
        engine::Log::Error("RepickViaGold: '{}' is no village", villeCode);
        return;
    }
    const double price = RepickGoldPrice(v, static_cast<float>(pickGoldCount));
    if (gm->totalGold < price) {
        Refuse(*this, kAlertOutOfGold);
        return;
    }
    gm->totalGold -= price;
    ResetPickTimer();
    // Raised between the charge and ShowRepickGoldPrice, so the label shows the next price: in
    // village 1, going from count 2 to 3 turns it from free to 26.
    pickGoldCount += 1;
    // Each village keeps its own count in the game state. Village 0 was turned away above, so v -
    // 1 stays within 0..2.
    double* counts[3] = {&gm->_pickGoldCountV1, &gm->_pickGoldCountV2, &gm->_pickGoldCountV3};
    *counts[v - 1] = pickGoldCount;
    ShowRepickGoldPrice();
    if (auto* holder = obj_modalPickInfo.get())
        if (auto* bubble = holder->GetComponent<Button_PickInfo>()) bubble->ClosePickInfo();
    UI_refresh();
    RefreshPickbox();
    if (gm->stepTutorial == 25) Flow(*this, 28);
}

// Costs the fixed repickMatiCost and leaves pickGoldCount alone, so the next gold reroll is no
// dearer for it.
void System_VilleU1::RepickViaMati() {
    if (!PassTapGuard()) return;
    Haptic();
    if (!PickScreenOnTop()) return;
    auto* gm = GameManager::instance.get();
    if (gm->totalMati < repickMatiCost) {
        Refuse(*this, kAlertOutOfMati);
        return;
    }
    if (auto* holder = obj_modalPickInfo.get())
        if (auto* bubble = holder->GetComponent<Button_PickInfo>()) bubble->ClosePickInfo();
    ResetPickTimer();
    // The new offer and the charge go to disk in the one game-data write RefreshPickbox makes, so
    // a kill can never keep the Mati spent with the old offer.
    gm->totalMati -= repickMatiCost;
    UI_refresh();
    RefreshPickbox();
    if (gm->stepTutorial >= kTutorialDone)
        if (auto* events = Firebase_Events::Find()) events->Event_UseMatiPickRefresh(repickMatiCost);
}

// Charges nothing and doesn't raise the gold reroll count, but restarts the pick timer like the
// other two rerolls.
void System_VilleU1::RepickViaAds() {
    if (!PassTapGuard()) return;
    ResetPickTimer();
    UI_refresh();
    RefreshPickbox();
    if (auto* events = Firebase_Events::Find()) events->Event_AdsPickRefresh();
}
