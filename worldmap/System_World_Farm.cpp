// The farm and the lava quarry: two recharging spots, one charge per harvest.
#include "core/GameManager.h"
#include "engine/base/Rounding.h"
#include "engine/ui/Text.h"
#include "services/Firebase_Events.h"
#include "worldmap/SpotModalParts.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

using namespace spot_parts;

namespace {

// Shows and works the two spots in the same way: opening a modal paints the charges held in
// GameManager, and a harvest spends one charge, pays out, repaints and saves. A harvest taken from
// a full stock also stamps and resets that spot's clock in TimeManager_World. The Refresh methods
// repaint the count, turn the button green and save. The lava quarry has one more condition than
// the farm, a limit on the stock of lava.
constexpr int kMissionFarm = 23, kMissionLava = 24;
constexpr size_t kFarmButton = 0, kLavaButton = 1;
constexpr double kFarmFloor = 10;

// Shows the stock against its limit, in blue while there is room and in red from the limit
// upwards. The colour channels run from 0 to 1, hence the division by 255.
void PaintLavaAmount(const engine::Ref<engine::Text>& text, int lava) {
    auto* t = text.get();
    if (!t) return;
    t->SetText(System_World::TextBigComma(lava) + " / " + std::to_string(System_World::kLavaLimit));
    t->color = lava < System_World::kLavaLimit ? engine::Color(0, 133 / 255.0f, 1)
                                               : engine::Color(247 / 255.0f, 61 / 255.0f, 47 / 255.0f);
}

}  // namespace

// Seven seconds of income, raised by one percent per skill level and rounded: 20 gold per second
// at skill 10 gives 140 x 1.1 = 154. The floor of 10 is not applied here; both callers add it
// themselves.
double System_World::FarmHarvest(double goldPerSec, int skill) {
    // The factor is formed in single precision: 1.05f is 1.0499999523..., so 70 gold x 1.05 is 73.
    const float factor = 1.0f + 0.01f * static_cast<float>(skill);
    return engine::RoundToEven((goldPerSec * 7.0) * static_cast<double>(factor));
}

void System_World::ActiveModalFarm() {
    auto* gm = GameManager::instance.get();
    if (!ToggleSpotModal(modal_spotFarm.get(), isSpotFarmActive, 0)) {
        Haptic();
        return;
    }
    FitDescription(txt_descSpotFarm, modal_spotFarm.get(), kFarmModalExtra);
    if (!gm) return;
    const double h = FarmHarvest(GoldPerSec(), gm->level_Type0[0]);
    // The preview uses the same formula and floor as GainFarmGold. The text "+10" is a literal, so
    // it has to change together with kFarmFloor.
    SetText(txt_farmGoldGain, h < kFarmFloor ? "+10" : "+" + TextBigComma(h));
    if (gm->spotFarm_count <= 0) {
        SetText(txt_farmGainCount, "0 / 0");
        SetSprite(btnImg_farmHarvest, kGray);
        return;
    }
    // A full stock has no recharge under way, so the whole cooling time is shown. Below full the
    // timer text is left alone here.
    if (gm->spotFarm_count >= gm->spotFarm_maxCount)
        SetText(txt_farmGainTimer, TimeManager_World::TimerCalc(gm->spotFarm_coolTime));
    SetText(txt_farmGainCount, CountText(gm->spotFarm_count, gm->spotFarm_maxCount));
}

void System_World::DeactiveModalFarm() { CloseSpotModal(modal_spotFarm.get(), isSpotFarmActive, false); }

void System_World::GainFarmGold() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->spotFarm_count <= 0) {
        Alert(*this, 27);
        Sound(14);
        Haptic();
        return;
    }
    // Must be tested before the charge is taken. With a maximum of 3, going from 3 to 2 starts the
    // recharge, while going from 2 to 1 leaves the time already running as it is.
    if (gm->spotFarm_count >= gm->spotFarm_maxCount) {
        if (auto* clock = TimeManager_World::instance.get()) {
            clock->StampTime_Farm();
            clock->TimerReset_Farm();
        }
    }
    gm->spotFarm_count -= 1;
    SetText(txt_farmGainCount, CountText(gm->spotFarm_count, gm->spotFarm_maxCount));
    const double h = FarmHarvest(GoldPerSec(), gm->level_Type0[0]);
    gm->AddGold(h < kFarmFloor ? kFarmFloor : h);
    SpawnReward(*this, btn_farmHarvest, 0);
    UI_refresh();
    // Saved after both the charge and the gold have changed, so the two are stored together.
    gm->SaveData();
    Sound(22);
    if (gm->spotFarm_count <= 0) SetSprite(btnImg_farmHarvest, kGray);
    RefreshIcon(*this, kFarmButton);
    Mission(kMissionFarm);
    Haptic();
}

// Turns the button green without looking at the count, so call it once a charge is there to be
// harvested.
void System_World::RefreshFarmCount() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    SetText(txt_farmGainCount, CountText(gm->spotFarm_count, gm->spotFarm_maxCount));
    SetSprite(btnImg_farmHarvest, kGreen);
    gm->SaveData();
}

void System_World::ActiveModalLava() {
    auto* gm = GameManager::instance.get();
    if (!ToggleSpotModal(modal_spotLava.get(), isSpotLavaActive, 1)) {
        Haptic();
        return;
    }
    FitDescription(txt_descSpotLava, modal_spotLava.get(), kFarmModalExtra);
    if (!gm) return;
    SetText(txt_lavaStoneGain, "+" + std::to_string(kLavaPerHarvest));
    PaintLavaAmount(txt_lavaAmountCount, gm->totalLava);
    if (gm->spotLava_count <= 0) {
        SetText(txt_lavaGainCount, "0 / 0");
        SetSprite(btnImg_lavaHarvest, kGray);
    } else {
        if (gm->spotLava_count >= gm->spotLava_maxCount)
            SetText(txt_lavaGainTimer, TimeManager_World::TimerCalc(gm->spotLava_coolTime));
        SetText(txt_lavaGainCount, CountText(gm->spotLava_count, gm->spotLava_maxCount));
    }
    // Reached when the modal opens, also with an empty quarry, but not when the toggle returns
    // false.
    if (auto* events = Firebase_Events::Find()) events->Event_VisitPyrokanos();
}

void System_World::DeactiveModalLava() { CloseSpotModal(modal_spotLava.get(), isSpotLavaActive, false); }

// An empty quarry is reported before a full stock. Both refusals leave the charges, the lava and
// the clock untouched.
void System_World::GainLavaStone() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->spotLava_count <= 0) {
        Alert(*this, 27);
    } else if (gm->totalLava >= kLavaLimit) {
        Alert(*this, 39);
    } else {
        // As at the farm, the clock starts when the stock leaves full, so this test comes before
        // the decrement.
        if (gm->spotLava_count >= gm->spotLava_maxCount) {
            if (auto* clock = TimeManager_World::instance.get()) {
                clock->StampTime_Lava();
                clock->TimerReset_Lava();
            }
        }
        gm->spotLava_count -= 1;
        gm->AddLava(kLavaPerHarvest);
        SetText(txt_lavaGainCount, CountText(gm->spotLava_count, gm->spotLava_maxCount));
        PaintLavaAmount(txt_lavaAmountCount, gm->totalLava);
        SpawnReward(*this, btn_lavaHarvest, 1);
        UI_refresh();
        gm->SaveData();
        Sound(21);
        if (gm->spotLava_count <= 0) SetSprite(btnImg_lavaHarvest, kGray);
        RefreshIcon(*this, kLavaButton);
        Mission(kMissionLava);
    }
    Sound(14);
    Haptic();
}

void System_World::RefreshLavaCount() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    SetText(txt_lavaGainCount, CountText(gm->spotLava_count, gm->spotLava_maxCount));
    SetSprite(btnImg_lavaHarvest, kGreen);
    gm->SaveData();
}
