// The three ruins: an expedition on one of the ruin's weekdays, runes collected on any day. One
// modal serves all three.
#include <string>

#include "core/GameManager.h"
#include "core/ScriptLocalization.h"
#include "engine/base/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "worldmap/SpotModalParts.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

using namespace spot_parts;

namespace {

constexpr int kMissionRuin = 28;
// Index of the first ruin's map button; ruins 1 to 3 use 6, 7 and 8. ActiveModalRuin passes the
// same numbers as 5 + ruinIndex, so the two must move together.
constexpr size_t kFirstRuinButton = 6;
constexpr const char* kYellowS = "atlas_global/Frame_Button(Yellow)_s";
constexpr const char* kGrayS = "atlas_global/Frame_Button(Gray)_s";
// Letter that ends the day label's term: an open day at ruin 2 gives
// "Worldmap/Ref_EnableRuinDayB".
constexpr char kSuffix[3] = {'A', 'B', 'C'};
constexpr int kEffectIcon[3] = {3, 2, 4};

const engine::Color kChosen(1, 1, 1, 1), kUnchosen(85 / 255.0f, 85 / 255.0f, 85 / 255.0f, 1),
    kOpenDay(56 / 255.0f, 181 / 255.0f, 73 / 255.0f, 1), kClosedDay(197 / 255.0f, 197 / 255.0f, 197 / 255.0f, 1);

// Pointers into the game state for one ruin, so a write through them changes what SaveData stores.
// Fetch them anew in each call and don't keep them beyond the GameManager's life.
struct RuinFields {
    int* status;
    int* rewardType;
    float* base;
    int* runes;
};

// Everything but 1 and 2 falls to the third ruin, so callers check the range 1 to 3 first.
RuinFields Fields(GameManager& gm, int k) {
    switch (k) {
        case 1: return {&gm.spotRuin1_status, &gm.spotRuin1_rewardType, &gm.spotRuin1_rerollTime, &gm.totalCore_Fire};
        case 2: return {&gm.spotRuin2_status, &gm.spotRuin2_rewardType, &gm.spotRuin2_rerollTime, &gm.totalCore_Earth};
        default: return {&gm.spotRuin3_status, &gm.spotRuin3_rewardType, &gm.spotRuin3_rerollTime, &gm.totalCore_Wind};
    }
}

void Color(const engine::Ref<engine::Text>& text, engine::Color c) {
    if (auto* t = text.get()) t->color = c;
}

std::string RewardText(int option) { return "+" + std::to_string(System_World::RuinOptionRunes(option)); }

}  // namespace

// The three expedition lengths are 3, 5 and 9 hours; another option gives 0. RuinOptionRunes pairs
// them with 3, 5 and 8 runes, so the longer trips pay less per hour.
float System_World::RuinOptionSeconds(int option) {
    return option == 1 ? 10800.0f : option == 2 ? 18000.0f : option == 3 ? 32400.0f : 0.0f;
}

int System_World::RuinOptionRunes(int option) { return option == 1 ? 3 : option == 2 ? 5 : option == 3 ? 8 : 0; }

// `buff` is a fraction of the time saved: 10800 seconds with a buff of 0.1 become 9720.
// ExploreRuin saves the length without the buff, so it must not be assumed to be included in the
// stored value.
int System_World::RuinDuration(float baseSeconds, float buff) {
    const float d = baseSeconds - baseSeconds * buff;
    return engine::RoundToInt(d);
}

// Days follow ISO numbering, Monday 1 to Sunday 7, as GetTodayIndex returns them. Ruin 1 opens on
// Monday and Thursday, ruin 2 on Tuesday and Friday, ruin 3 on Wednesday and Saturday, and all
// three on Sunday.
bool System_World::RuinOpenOn(int ruin, int day) {
    if (ruin < 1 || ruin > 3) return false;
    return day == 7 || day == ruin || day == ruin + 3;
}

// With the modal open a call just toggles it shut, whatever index it gets. Otherwise it copies the
// ruin's saved state into the shared members and draws from them. The status is 0 when idle, 1 to
// 3 while that option's expedition runs, and 9 when the runes wait to be collected.
void System_World::ActiveModalRuin(int ruinIndex) {
    auto* gm = GameManager::instance.get();
    if (isSpotRuinActive) {
        ToggleSpotModal(modal_spotRuin.get(), isSpotRuinActive, -1);
        Haptic();
        return;
    }
    if (ruinIndex < 1 || ruinIndex > 3 || !gm) return;
    // Without its modal nothing would close a dimmed screen: only the ruin is kept.
    indexRuin = ruinIndex;
    if (!modal_spotRuin) return;
    ToggleSpotModal(modal_spotRuin.get(), isSpotRuinActive, 5 + ruinIndex);
    const auto i = static_cast<size_t>(ruinIndex - 1);
    const auto ruin = Fields(*gm, ruinIndex);
    // DayChecker, SetRuinExploreTime and ExploreRuin work on these copies, so they must be loaded
    // before DayChecker is called below.
    ruinStatus = *ruin.status;
    ruinRewardType = *ruin.rewardType;
    const std::string n = std::to_string(ruinIndex);
    SetText(txt_ruinName, ScriptLocalization::Get("WorldMap/Title_Ruin" + n));
    SetText(txt_ruinDesc, ScriptLocalization::Get("WorldMap/Desc_Ruin" + n));
    SetSprite(icon_ruinReward, icon_ruinRewardSet[i].c_str());
    FitDescription(txt_ruinDesc, modal_spotRuin.get(), kRuinModalExtra);
    // The times shown include the explore buff, while the choice is stored later as plain option
    // seconds.
    for (int o = 1; o <= 3; ++o) {
        const auto j = static_cast<size_t>(o - 1);
        SetSprite(btnImg_ruinTime[j], kGrayS);
        SetText(txt_ruinSetTime[j], TimerCalc(RuinDuration(RuinOptionSeconds(o), gm->vipBuff_explore)));
        Color(txt_ruinSetTime[j], kUnchosen);
    }
    SetText(txt_ruinRewardCount, "+00");
    for (auto& timer : obj_timer_Ruin) Show(timer, false);
    Show(obj_ruinBtnExplore, false);
    Show(obj_ruinExploreTimer, false);
    Show(obj_ruinExploreReward, false);
    if (ruinStatus == 0) {
        Show(obj_ruinBtnExplore, true);
        SetText(txt_ruinRewardCount, "+3");
        SetSprite(btnImg_ruinExplore, kBlue);
    } else if (ruinStatus >= 1 && ruinStatus <= 3) {
        Show(obj_ruinExploreTimer, true);
        SetText(txt_ruinRewardCount, RewardText(ruinStatus));
        SetSprite(btnImg_ruinExplore, kGray);
    }
    // On an open day this also preselects option 1 for an idle ruin, and on a closed day it grays
    // the button and resets the reward text.
    DayChecker();
    if (ruinStatus >= 1 && ruinStatus <= 3) Show(obj_timer_Ruin[i], true);
    // Has to follow DayChecker, which would otherwise leave the button gray on a closed day. Runes
    // can be collected on any day, so the green button and the real reward are put back.
    if (ruinStatus == 9) {
        Show(obj_ruinExploreReward, true);
        SetSprite(btnImg_ruinExplore, kGreen);
        if (ruinRewardType >= 1 && ruinRewardType <= 3) SetText(txt_ruinRewardCount, RewardText(ruinRewardType));
    }
}

// The selection is dropped only if the modal really closed. Index 0 then makes ExploreRuin and
// DayChecker return at once.
void System_World::DeactiveModalRuin() {
    if (!CloseSpotModal(modal_spotRuin.get(), isSpotRuinActive, false)) return;
    indexRuin = 0;
    ruinRewardType = 0;
}

void System_World::DayChecker() {
    if (indexRuin < 1 || indexRuin > 3) return;
    const std::string suffix(1, kSuffix[indexRuin - 1]);
    const bool open = RuinOpenOn(indexRuin, TimeManager_World::GetTodayIndex());
    // SetRuinExploreTime refuses a choice while this is false, so it is set before the call
    // further down.
    isRuinDayEnable = open;
    if (auto* icon = icon_avaiableDay.get()) icon->color = open ? kOpenDay : kClosedDay;
    const std::string which = open ? "Ref_EnableRuinDay" : "Ref_DisableRuinDay";
    // Attached under the group "Worldmap", whose twins hold the texts of "WorldMap": the label
    // shows the "WorldMap" text now and follows a language change while the modal is open.
    if (auto* t = txt_avaiableDay.get()) t->SetTerm("Worldmap/" + which + suffix);
    if (open) {
        if (ruinStatus == 0) SetSprite(btnImg_ruinExplore, kBlue);
        if (ruinStatus != 9) SetRuinExploreTime(1);
    } else {
        SetSprite(btnImg_ruinExplore, kGray);
        SetText(txt_ruinRewardCount, "+3");
    }
}

// Marks one option and keeps its length and number for ExploreRuin; nothing is saved yet. The
// choice is accepted only for an idle ruin on an open day. In other cases the call just gives
// haptic feedback.
void System_World::SetRuinExploreTime(int btnNum) {
    if (ruinStatus == 0 && isRuinDayEnable && btnNum >= 1 && btnNum <= 3) {
        for (int o = 1; o <= 3; ++o) {
            const auto j = static_cast<size_t>(o - 1);
            SetSprite(btnImg_ruinTime[j], o == btnNum ? kYellowS : kGrayS);
            Color(txt_ruinSetTime[j], o == btnNum ? kChosen : kUnchosen);
        }
        SetText(txt_ruinRewardCount, RewardText(btnNum));
        ruin_rolltime = RuinOptionSeconds(btnNum);
        ruinRewardType = btnNum;
    }
    Haptic();
}

// One button serves the whole cycle, and the status decides what a tap does: start when idle,
// collect at 9, and only feedback while an expedition runs.
void System_World::ExploreRuin() {
    auto* gm = GameManager::instance.get();
    if (!gm || indexRuin < 1 || indexRuin > 3) return;
    const auto i = static_cast<size_t>(indexRuin - 1);
    const auto ruin = Fields(*gm, indexRuin);
    auto* clock = TimeManager_World::instance.get();
    switch (ruinStatus) {
        case 0: {
            if (!isRuinDayEnable) {
                Alert(*this, 28);
                Sound(14);
                Haptic();
                return;
            }
            // ruinRewardType becomes the saved status, so a value outside 1 to 3 must not pass: 0
            // would read as idle again.
            if (ruinRewardType < 1 || ruinRewardType > 3) return;
            if (clock) clock->StampTime_Ruin(indexRuin);
            *ruin.status = ruinRewardType;
            *ruin.rewardType = ruinRewardType;
            *ruin.base = ruin_rolltime;
            Show(obj_timer_Ruin[i], true);
            RefreshIcon(*this, kFirstRuinButton + i);
            // Keeps the modal's copy in step with the saved status, so a second tap lands in the
            // running cases and doesn't start again.
            ruinStatus = ruinRewardType;
            Show(obj_ruinBtnExplore, false);
            Show(obj_ruinExploreTimer, true);
            SetSprite(btnImg_ruinExplore, kGray);
            for (size_t j = 0; j < 3; ++j) {
                SetSprite(btnImg_ruinTime[j], kGrayS);
                Color(txt_ruinSetTime[j], kChosen);
            }
            // Runs after the stamp and the saved fields are in place, so the timer is brought up
            // to date without waiting for the next Tick.
            if (clock) clock->TimerExcute_Ruin(indexRuin);
            gm->SaveData();
            Sound(24);
            Mission(kMissionRuin);
            Haptic();
            return;
        }
        case 1: Haptic(); return;
        case 2:
        case 3:
            Sound(14);
            Haptic();
            return;
        // No day is checked here. The runes follow the saved reward type, not the option marked in
        // the modal, and the status goes back to 0 so they can't be collected twice.
        case 9: {
            SpawnReward(*this, btnImg_ruinExplore.get() ? engine::Ref<engine::GameObject>(&btnImg_ruinExplore->gameObject())
                                                        : engine::Ref<engine::GameObject>(),
                        kEffectIcon[i]);
            *ruin.runes += RuinOptionRunes(*ruin.rewardType);
            *ruin.status = 0;
            *ruin.base = 0;
            RefreshIcon(*this, kFirstRuinButton + i);
            Show(obj_ruinExploreReward, false);
            Show(obj_ruinBtnExplore, true);
            SetSprite(btnImg_ruinExplore, kBlue);
            // Must be 0 before the next call, which ignores a choice for a ruin that isn't idle.
            ruinStatus = 0;
            SetRuinExploreTime(1);
            // Comes last because the day may have changed while the modal was open: on a closed
            // day it turns the button set to blue above back to gray.
            DayChecker();
            RefreshMuseumIcon();
            gm->SaveData();
            Sound(27);
            Haptic();
            return;
        }
        default: return;
    }
}
