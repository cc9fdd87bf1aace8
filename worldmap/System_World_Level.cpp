// The island level: the walk over the score table, each reached row's effects, the level-up
// modal, the spot buttons' checks and the chain of new-content notices.
#include <string>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/services/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "missions/ToDoListManager.h"
#include "online/PlayVorelManager.h"
#include "platform/GamesService.h"
#include "platform/OfferWall.h"
#include "platform/Platform.h"
#include "services/AttributionTokens.h"
#include "services/Firebase_Events.h"
#include "worldmap/SpotButton.h"
#include "worldmap/System_Airport.h"
#include "worldmap/System_World.h"

namespace {

// The attribution events of the island's score rows, by row.
constexpr AttributionToken kRow2{"attribution_token_island_row2", "isl002"};
constexpr AttributionToken kRow3{"attribution_token_island_row3", "isl003"};
constexpr AttributionToken kRow5{"attribution_token_island_row5", "isl005"};
constexpr AttributionToken kRow8{"attribution_token_island_row8", "isl008"};
constexpr AttributionToken kRow10{"attribution_token_island_row10", "isl010"};
constexpr AttributionToken kRow13{"attribution_token_island_row13", "isl013"};
constexpr AttributionToken kRow20{"attribution_token_island_row20", "isl020"};

// What happens when the score covers one row of table_totalLevel. The row is the table index, not
// the level: passing row 5 makes totalLevel 6. Notices, in contrast, are keyed by level.
struct RowEffect {
    int row;
    const AttributionToken* attribution;
    int reminder;  // mission reminder removed; 0 none
    const char* achievement;
};
// A null pointer or a 0 means the row has no effect of that kind. TotalLevelCalc scans the whole
// list for a row, so the order does not matter.
constexpr RowEffect kRowEffects[] = {
    {2, &kRow2, 0, nullptr},          {3, &kRow3, 0, nullptr},         {4, nullptr, 1034, nullptr},
    {5, &kRow5, 0, "AC_Level5"},      {6, nullptr, 1035, nullptr},     {8, &kRow8, 0, nullptr},
    {10, &kRow10, 1036, "AC_Level10"}, {13, &kRow13, 0, nullptr},      {15, nullptr, 0, "AC_Level15"},
    {20, &kRow20, 0, "AC_Level20"},   {25, nullptr, 0, "AC_Level25"},  {30, nullptr, 0, "AC_Level30"},
    {35, nullptr, 0, "AC_Level35"},   {40, nullptr, 0, "AC_Level40"},  {45, nullptr, 0, "AC_Level45"},
    {50, nullptr, 0, "AC_Level50"},   {55, nullptr, 0, "AC_Level55"},  {60, nullptr, 0, "AC_Level60"},
};

// One new-content message for a level. The block number is an index into the blocks array of
// ActiveModalNewContent, so the two must keep the same order. Width and height size the icon and
// are not used without one.
struct Notice {
    int level;
    const char* heading;
    const char* title;  // nullptr: the title line is hidden
    const char* desc;
    int block;          // 0 standard, 1 village, 2 ruins and museum, 3 new music
    const char* icon;   // nullptr: none
    float width, height;
};
// The levels with block 3 are repeated in DeactiveModalNewContent, which starts the new track;
// change both together.
constexpr Notice kNotices[] = {
    {2, "UI/Title_NewSpotAdded", "WorldMap/Title_GrapeFarm", "WorldMap/Desc_NewSpotFarm", 0, "Icon_Cutter", 110, 48},
    {3, "UI/Title_NewSpotAdded", "WorldMap/Title_RecycleCenter", "WorldMap/Desc_NewSpotRecycleCenter", 0,
     "Icon_Recycle(Large)", 100, 100},
    {4, "UI/Title_NewSpotAdded", "WorldMap/Title_NewHarbor", "WorldMap/Desc_NewSpotNewHarbor", 0, "Icon_Harbor", 110,
     110},
    {5, "UI/Title_NewMusicAdded", nullptr, "WorldMap/Desc_NewMusic", 3, nullptr, 0, 0},
    {6, "UI/Title_NewSpotAdded", "WorldMap/Title_LightHouse", "WorldMap/Desc_NewSpotLightHouse", 0, "Icon_LightHouse",
     110, 110},
    {8, "UI/Title_NewSpotAdded", "WorldMap/Title_Lumenta", "WorldMap/Desc_NewVilleLumenta", 1, nullptr, 0, 0},
    {10, "UI/Title_NewSpotAdded", "WorldMap/Title_Airport", "WorldMap/Desc_NewSpotAirport", 0, "Icon_Airport", 110,
     110},
    {11, "UI/Title_NewMusicAdded", nullptr, "WorldMap/Desc_NewMusic", 3, nullptr, 0, 0},
    {13, "UI/Title_NewSpotAdded", "WorldMap/Title_RuinAndMuseum", "WorldMap/Desc_NewSpotRuinAndMuseum", 2, nullptr, 0,
     0},
    {15, "UI/Title_NewMusicAdded", nullptr, "WorldMap/Desc_NewMusic", 3, nullptr, 0, 0},
    {20, "UI/Title_NewSpotAdded", "WorldMap/Title_Uro", "WorldMap/Desc_NewVilleUro", 1, nullptr, 0, 0},
};

// Returns null for a level without a notice, which is also how IsAnnouncedLevel tells the two
// apart.
const Notice* NoticeOf(int level) {
    for (const Notice& n : kNotices)
        if (n.level == level) return &n;
    return nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.get()) o->SetActive(on);
}

void Term(const engine::Ref<engine::Text>& text, const char* term) {
    if (auto* t = text.get()) t->SetTerm(term);
}

void Height(const engine::Ref<engine::GameObject>& object, float height) {
    if (auto* o = object.get()) o->transform.sizeDelta.y = height;
}

// Prefers the component on the GameManager's own object and falls back to a search if any step of
// that path is missing.
Firebase_Events* Events() {
    if (auto* gm = GameManager::instance.get())
        if (auto* holder = gm->obj_FirebaseEvent.get())
            if (auto* events = holder->GetComponent<Firebase_Events>()) return events;
    return Firebase_Events::Find();
}

// Runs either the icon check or the status check of a spot button, and does nothing if the button
// or its component is missing.
void SpotCheck(const engine::Ref<engine::GameObject>& button, bool icon) {
    auto* o = button.get();
    auto* spot = o ? o->GetComponent<SpotButton>() : nullptr;
    if (!spot) return;
    if (icon) spot->IconStatus();
    else spot->SpotStatusCheck();
}

}  // namespace

bool System_World::IsAnnouncedLevel(int level) { return NoticeOf(level) != nullptr; }

// Walks the table from row 0 for as long as the score covers the rows, so the thresholds have to
// be in rising order. With totalLevel 4 and a score covering rows 0 to 5, rows 4 and 5 are new:
// the level becomes 5, then 6, and both are queued for notices. The level is only ever raised
// here.
void System_World::TotalLevelCalc() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    _newStepLevel.clear();
    // Kept from before the walk because UnlockNewSpot needs to know whether the rise crossed level
    // 10.
    _levelBeforeRise = gm->totalLevel;
    bool levelled = false;
    auto* games = platform::Platform::HasCurrent() ? platform::Platform::Current().games.get() : nullptr;
    auto* todo = ToDoListManager::instance.get();
    for (size_t i = 0; i < table_totalLevel.size() && gm->totalScore >= table_totalLevel[i]; ++i) {
        const int row = static_cast<int>(i);
        // Must be worked out before totalLevel is raised. Afterwards the comparison would be false
        // for this very row and its attribution event would not be sent.
        const bool reachedNow = row >= gm->totalLevel;
        if (reachedNow) {
            gm->totalLevel = row + 1;
            gm->CalcTotalVisitor();
            levelled = true;
            if (IsAnnouncedLevel(row + 1)) _newStepLevel.push_back(row + 1);
        }
        // Reminders and achievements are handled again for the rows already passed, so one missed
        // while its manager was absent is made up on a later call.
        for (const RowEffect& effect : kRowEffects) {
            if (effect.row != row) continue;
            if (effect.reminder && todo) todo->Clear_AlarmToDo(effect.reminder);
            if (effect.achievement && games) games->UnlockAchievement(effect.achievement);
            // Counted once per player: only where this computation reaches the row.
            if (effect.attribution && reachedNow) effect.attribution->Track();
        }
    }
    // Everything below belongs to a rise: the modal, the spots, the backend save, the sound and
    // the event.
    if (!levelled) return;
    ActiveIsleLevelUpModal();
    UnlockNewSpot();
    if (auto* holder = obj_PlayVorelManager.get())
        if (auto* backend = holder->GetComponent<PlayVorelManager>()) backend->PV_AutoSave_PrivateData();
    // Current() is asked for only after HasCurrent(), as in the achievements lookup above.
    if (platform::Platform::HasCurrent())
        if (auto* wall = platform::Platform::Current().offerWall.get())
            wall->SetUserVariable("UserLevel", static_cast<double>(gm->totalLevel));
    if (auto* sound = SoundManager::instance.get()) {
        // The music stays lowered through the level-up modal and any notices; whichever of them
        // closes last turns it back on.
        sound->VolumeControlBGM("QuickDown");
        sound->SetPlaylist();
        sound->PlaySound(37);
    }
    gm->SaveData();
    if (auto* events = Events()) events->Event_TotalLevelUp();
}

void System_World::UnlockNewSpot() {
    auto* gm = GameManager::instance.get();
    // The airport, button 5, is left out of both loops because it is checked only when the rise
    // crosses level 10.
    for (size_t b = 0; b <= 4; ++b) SpotCheck(btn_spotUI[b], false);
    // Any rise into 10 or past it opens the airport, also one from 9 straight to 11.
    if (gm && _levelBeforeRise < 10 && gm->totalLevel >= 10) {
        if (auto* airport = GetComponent<System_Airport>()) airport->Check_NewArrival();
        SpotCheck(btn_spotUI[5], false);
    }
    for (size_t b = 6; b <= 9; ++b) SpotCheck(btn_spotUI[b], false);
    // Buttons 6 to 8 get their icon check as a second pass, after the status checks.
    for (size_t b = 6; b <= 8; ++b) SpotCheck(btn_spotUI[b], true);
}

void System_World::ActiveIsleLevelUpModal() {
    auto* gm = GameManager::instance.get();
    auto& tweens = engine::TweenManager::Instance();
    engine::Image* backdrop = screen_IsleLvUP ? screen_IsleLvUP->GetComponent<engine::Image>() : nullptr;
    // Tweens still running from an earlier opening are finished first. The resting alpha and
    // position are read from the objects further down, and a half-done tween would hand over an
    // in-between value as the final one.
    if (backdrop) tweens.CompleteTarget(backdrop);
    if (auto* modal = modal_IsleLevelUp.get()) tweens.CompleteTarget(modal);
    const int level = gm ? gm->totalLevel : 0;
    if (auto* t = txt_IsleLvUpLevel.get()) t->SetText(std::to_string(level));
    if (auto* t = txt_visitorIncreased.get()) {
        t->SetText(TextComma(0));
        const float visitors = gm ? static_cast<float>(gm->totalVisitor) : 0;
        // The counter is shared by both lambdas because the tween runs on after this method
        // returns. The text is held by a Ref and looked up at each step, in case it is gone by
        // then.
        auto shown = std::make_shared<float>(0.0f);
        engine::Ref<engine::Text> ref(t);
        tweens.To([shown] { return *shown; },
                  [shown, ref](float v) {
                      *shown = v;
                      if (auto* text = ref.get()) text->SetText(TextComma(static_cast<int>(v)));
                  },
                  visitors, 1.0f)
            ->SetTarget(t);
    }
    Show(modal_IsleLevelUp, true);
    Show(screen_IsleLvUP, true);
    if (backdrop) {
        // The alpha found here is the target of the fade, so it is read before being set to 0.
        const float alpha = backdrop->alpha();
        backdrop->SetAlpha(0);
        engine::DOFade(backdrop, alpha, 0.1f);
    }
    if (auto* modal = modal_IsleLevelUp.get()) {
        // The modal drops in from 1000 to the place it had, so that place is noted first.
        const float rest = modal->transform.anchoredPosition.y;
        modal->transform.anchoredPosition.y = 1000;
        if (auto t = engine::DOAnchorPosY(modal, rest, 0.2f)) t->SetSnapping(true);
    }
    if (gm) gm->Haptic(1);
    if (level >= 8) Show(icon_NewVille2, true);
    if (level >= 20) Show(icon_NewVille3, true);
}

void System_World::DeactiveIsleLevelUpModal() {
    Show(modal_IsleLevelUp, false);
    // Without notices the chain ends here. Otherwise the backdrop and the lowered music are kept
    // for the first notice.
    if (_newStepLevel.empty()) {
        Show(screen_IsleLvUP, false);
        if (auto* sound = SoundManager::instance.get()) sound->VolumeControlBGM("ON");
    } else {
        // Counts down the notices still to be shown, starting with all of them.
        _stepCount = static_cast<int>(_newStepLevel.size());
        ActiveModalNewContent();
    }
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}

void System_World::ActiveModalNewContent() {
    const int count = static_cast<int>(_newStepLevel.size());
    // Keeps the index below within the list, whatever state the count is in.
    if (_stepCount < 1 || _stepCount > count) return;
    // An earlier notice may have hidden the title (new music) or moved it to -425 (village), so
    // both are put back first.
    if (auto* title = obj_textTitle.get()) {
        title->SetActive(true);
        title->transform.anchoredPosition = {0, -375};
    }
    const engine::Ref<engine::GameObject>* blocks[4] = {&content_standard, &content_ville, &content_ruinMuseum,
                                                        &content_newMusic};
    for (const auto* block : blocks) Show(*block, false);
    // The falling count gives the levels in rising order: for levels 5 and 6, count 2 reads index
    // 0 and count 1 reads index 1.
    const int level = _newStepLevel[static_cast<size_t>(count - _stepCount)];
    const Notice* notice = NoticeOf(level);
    if (!notice) return;
    Term(txt_titleNewAdd, notice->heading);
    if (notice->title) Term(txt_titleNewContent, notice->title);
    else Show(obj_textTitle, false);
    Term(txt_descNewContent, notice->desc);
    Show(*blocks[notice->block], true);
    if (auto* icon = icon_content.get(); icon && notice->icon) {
        icon->sprite = std::string("atlas_global/") + notice->icon;
        icon->gameObject().transform.sizeDelta = {notice->width, notice->height};
    }
    // Measured after the new description has been set, as the height depends on that text.
    const float desc = txt_descNewContent ? txt_descNewContent->PreferredHeight() : 0;
    if (notice->block == 1) {
        if (auto* title = obj_textTitle.get()) title->transform.anchoredPosition = {0, -425};
        // The village layout keeps its box as it is and sizes the modal from it.
        const float box = frame_descNewContentBox ? frame_descNewContentBox->transform.sizeDelta.y : 0;
        Height(modal_newContent, box + 650);
    } else {
        Height(frame_descNewContentBox, desc + 100);
        // The frame grows with the text: a description 80 high gives a box of 180 and a modal of
        // 780.
        Height(modal_newContent, desc + 100 + 600);
    }
    Show(modal_newContent, true);
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(36);
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}

void System_World::DeactiveModalNewContent() {
    Show(modal_newContent, false);
    // Lowered before the test, so the call below shows the next level in the list.
    --_stepCount;
    if (_stepCount > 0) {
        ActiveModalNewContent();
    } else {
        auto* sound = SoundManager::instance.get();
        bool newTrack = false;
        // These are the levels whose notices announce music. One of them anywhere in the rise is
        // enough, and the track starts once, after the last notice.
        for (const int level : _newStepLevel) newTrack = newTrack || level == 5 || level == 11 || level == 15;
        if (sound && newTrack) sound->StartBGM(sound->newUnlockedNumber);
        // The backdrop is shared with the level-up modal and goes only when the whole chain is
        // done.
        Show(screen_IsleLvUP, false);
        if (sound) sound->VolumeControlBGM("ON");
    }
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}
