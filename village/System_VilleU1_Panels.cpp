// The head-up display, the level-up cards and the new-content notices.
#include <string>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiTweens.h"
#include "services/AllowPushManager.h"
#include "services/AppTracking.h"
#include "services/ReviewManager.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/Item_UnlockContent.h"
#include "village_features/V1_SpecialBldManager.h"
#include "village_features/V2_SpecialBldManager.h"
#include "village_features/V3_SpecialBldManager.h"

using namespace ville;

namespace {

// A ratio of 1 or more gives the fixed text "100", so an overfull score never shows a larger
// figure. Below that the fraction is scaled first: 0.45 reaches the formatter as 45.
std::string RatioText(float ratio) {
    if (ratio >= 1) return "100";
    const float percent = ratio * 100.0f;
    return System_VilleU1::TextNumeric(engine::NumberText::Format(percent, "N1"));
}

// Does nothing on null, so the panels can call it with whatever GameManager pointer they hold.
void Haptic(GameManager* gm) {
    if (gm) gm->Haptic(1);
}

// Called at the two places where the level-up presentation ends: closing the cards with no notice
// to follow, and closing the last notice.
void MusicOn() {
    if (auto* sound = SoundManager::instance.get()) sound->VolumeControlBGM("ON");
}

bool In(int value, std::initializer_list<int> list) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

// One new-spot notice: the village 1 level it belongs to, the text terms for title and
// description, and the icon with its display size.
struct NewSpot {
    int level;
    const char* title;
    const char* desc;
    const char* icon;
    engine::Vec2 size;
};
// These levels must agree with the 5, 10, 16 list in DeactiveLevelUpModal, which chooses this kind
// of notice. A level added only there would open the notice with its texts and icon left as they
// were; one added only here would never be shown.
constexpr NewSpot kNewSpots[] = {
    {5, "Village/Title_DonkeyRoad", "Village/Desc_NewSpotDonkey", "Icon_Donkey", {100, 86}},
    {10, "Village/Title_Cathedral", "Village/Desc_NewSpotCathedral", "Icon_Cathedral", {110, 110}},
    {16, "Village/Title_CableCar", "Village/Desc_NewSpotCableCar", "Icon_CableCar", {110, 86}},
};

}  // namespace

// Rewrites the display from GameManager's current values, so whoever changes a currency or a score
// has to call it afterwards, as the purchase and the rerolls do.
void System_VilleU1::UI_refresh() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    Write(txt_totalGold, TextBigComma(gm->totalGold));
    Write(txt_totalLava, TextBigCommaLarge(gm->totalLava));
    Write(txt_totalMati, TextBigCommaLarge(gm->totalMati));
    Write(txt_totalWorker, TextBigCommaLarge(gm->totalWorker));

    // Gathers the loaded village's own set of fields under common names, so that the writes below
    // exist once for the three villages.
    struct Ville {
        int level, score, visitor;
        const NoneOrText* name;
        float view, food, clean;
    };
    Ville v{};
    switch (VilleNumber()) {
        case 1:
            v = {gm->currentLevel_VilleU1, gm->totalScore_VilleU1, gm->visitor_VilleU1, &gm->villeName_VilleU1,
                 gm->ratioView_VilleU1, gm->ratioFood_VilleU1, gm->ratioClean_VilleU1};
            break;
        case 2:
            v = {gm->currentLevel_VilleU2, gm->totalScore_VilleU2, gm->visitor_VilleU2, &gm->villeName_VilleU2,
                 gm->ratioView_VilleU2, gm->ratioFood_VilleU2, gm->ratioClean_VilleU2};
            break;
        case 3:
            v = {gm->currentLevel_VilleU3, gm->totalScore_VilleU3, gm->visitor_VilleU3, &gm->villeName_VilleU3,
                 gm->ratioView_VilleU3, gm->ratioFood_VilleU3, gm->ratioClean_VilleU3};
            break;
        default:
            return;  // no village: only the currencies
    }
    Write(txt_level_Ville, TextComma(v.level));
    Write(txt_score_Ville, TextComma(v.score));
    // The pointer only tells that a village was chosen; the text itself comes from VilleShownName.
    Write(txt_villeName, v.name ? gm->VilleShownName(VilleNumber()) : std::string(), "System/GlobalFont");
    Write(txt_visitor_Ville, TextBigCommaLarge(v.visitor));
    Write(txt_ratioView, RatioText(v.view));
    Write(txt_ratioFood, RatioText(v.food));
    Write(txt_ratioClean, RatioText(v.clean));

    switch (VilleNumber()) {
        case 1:
            // Only village 1 has a level gate here. It tests the reached level, and 5 is the level
            // at which kNewSpots announces the donkey road.
            if (gm->reachedLevel_VilleU1 >= 5)
                if (auto* special = On<V1_SpecialBldManager>(obj_specialBldManager)) special->CheckDonkeyUpgradeGold();
            break;
        case 2:
            if (auto* special = On<V2_SpecialBldManager>(obj_specialBldManager)) special->CheckParasolUpgradeGold();
            break;
        case 3:
            if (auto* special = On<V3_SpecialBldManager>(obj_specialBldManager)) special->CheckCastleUpgradeGold();
            break;
    }
}

// Takes the first-level flag, hides the normal display and fills one card for each building
// unlocked at the level just reached. DeactiveLevelUpModal returns early unless _depth1 is still
// set from here.
void System_VilleU1::ActiveLevelUpModal() {
    auto* gm = GameManager::instance.get();
    if (gm) gm->_depth1 = true;
    Show(OverUI_Container, false);

    auto& tweens = engine::TweenManager::Instance();
    engine::Image* backdrop = screen_LvUP ? screen_LvUP->GetComponent<engine::Image>() : nullptr;
    // Ends any tween still running from an earlier opening. The alpha and position are read below
    // as the values to animate back to, so reading them in mid-tween would make a half-faded or
    // displaced state the new resting one.
    if (backdrop) tweens.CompleteTarget(backdrop);
    if (modal_LevelUp) tweens.CompleteTarget(modal_LevelUp.get());
    Show(modal_LevelUp, true);
    Show(screen_LvUP, true);
    _newContentType = 0;
    isLevalUpModalActive = true;

    // Group 0 stands for no game state or no village; the card loop then doesn't run and the cards
    // stay hidden.
    int group = 0;
    int level = 0;
    if (gm) {
        switch (VilleNumber()) {
            case 1: group = 1, level = gm->reachedLevel_VilleU1; break;
            case 2: group = 2, level = gm->reachedLevel_VilleU2; break;
            case 3: group = 3, level = gm->reachedLevel_VilleU3; break;
        }
    }
    // Hidden first, because this level may unlock fewer buildings than the last one and old cards
    // would stay up.
    for (auto& card : newUnlockContents) Show(card, false);
    size_t slot = 0;
    // The catalogue lists are parallel and share this index. The level must match exactly, so
    // after a jump from 3 to 5 only the buildings of level 5 get cards.
    for (size_t i = 0; group != 0 && i < bld_VilleGroup.size(); ++i) {
        if (bld_VilleGroup[i] != group || bld_Unlock_Lv[i] != level) continue;
        // Going on instead of stopping gives each building left without a card its own warning.
        if (slot == newUnlockContents.size()) {
            engine::Log::Warn("level-up cards: building {} also unlocks at level {} of group {}; no card left",
                              i + 1, level, group);
            continue;
        }
        if (auto* card = On<Item_UnlockContent>(newUnlockContents[slot])) {
            // Building numbers start at 1 while the lists start at 0. showCardInfo takes no
            // arguments, so the fields are set before it is called.
            card->item_BldNum = static_cast<int>(i) + 1;
            card->item_bldType = bld_Type[i];
            card->item_BldRank = bld_Rank[i];
            card->showCardInfo();
        }
        ++slot;
    }

    // The alpha in place is the target: it is remembered, set to 0 and faded back within 0.2
    // seconds.
    if (backdrop) {
        const float alpha = backdrop->alpha();
        backdrop->SetAlpha(0);
        engine::DOFade(backdrop, alpha, 0.2f);
    }
    // Same pattern for the window, which slides from y 1000 to its resting y; snapping keeps the
    // steps on whole units.
    if (auto* modal = modal_LevelUp.get()) {
        const float rest = modal->transform.anchoredPosition.y;
        modal->transform.anchoredPosition.y = 1000;
        if (auto t = engine::DOAnchorPosY(modal, rest, 0.2f)) t->SetSnapping(true);
    }
    Haptic(gm);
}

// Closes the cards, then either passes on to a new-content notice or ends the presentation,
// depending on village and reached level.
void System_VilleU1::DeactiveLevelUpModal() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    if (!gm->_depth1 || gm->_depth2) return;

    gm->_depth1 = false;
    for (auto& card : newUnlockContents) Show(card, false);
    Show(modal_LevelUp, false);
    isLevalUpModalActive = false;
    Haptic(gm);

    const int village = VilleNumber();
    // With no village this reads village 3's level, but then none of the branches below uses it.
    const int a = village == 1 ? gm->reachedLevel_VilleU1 : village == 2 ? gm->reachedLevel_VilleU2
                                                                          : gm->reachedLevel_VilleU3;
    // 0 is no notice, 1 a new spot, 2 an extended area.
    int notice = 0;
    // The level lists don't overlap, so one branch at most runs. Level 3 and levels 6, 12, 20 open
    // something else but leave the notice at 0, so the presentation still ends below.
    if (village == 1) {
        if (In(a, {5, 10, 16})) {
            notice = 1;
        } else if (In(a, {4, 7, 13, 19, 22, 25, 28})) {
            notice = 2;
        } else if (a == 3) {
            if (auto* tracking = On<AppTracking>(obj_ATTallowManager)) tracking->Show_AllowATTscreen();
            if (auto* tutorial = On<Tutorial_Ville>(obj_tutorialManager)) {
                tutorial->CloseAllBuildAbleTile();
                Show(tutorial->obj_goWorldmapGuide, true);
            }
        } else if (In(a, {6, 12, 20})) {
            if (auto* push = On<AllowPushManager>(obj_PushAllowManager)) push->Show_PushAllowScreen();
        }
        // Independent of the branches above: until stepTutorial passes 98, each close in village 1
        // also calls this step.
        if (gm->stepTutorial <= 98)
            if (auto* tutorial = On<Tutorial_Ville>(obj_tutorialManager)) tutorial->Tutorial_Step13();
    } else if (village == 2) {
        if (In(a, {2, 4, 5, 7, 8, 10, 11, 13, 14})) notice = 2;
    } else if (village == 3) {
        if (In(a, {4, 8, 12, 16, 20, 24, 28, 32, 36})) notice = 2;
    }

    if (notice != 0) {
        // The notice keeps the backdrop; its close ends the presentation.
        gm->_depth1 = true;
        // Must be set before the call, since ActivateNewContentModal takes no argument and chooses
        // its content by this field.
        _newContentType = notice;
        ActivateNewContentModal();
        return;
    }
    Show(OverUI_Container, true);
    Show(screen_LvUP, false);
    MusicOn();
}

void System_VilleU1::ActivateNewContentModal() {
    auto* gm = GameManager::instance.get();
    float margin = 0;
    if (_newContentType == 1) {
        Show(obj_newSpotContent, true);
        Show(obj_newAreaContent, false);
        const int level = gm ? gm->reachedLevel_VilleU1 : 0;
        for (const auto& spot : kNewSpots) {
            if (spot.level != level) continue;
            if (auto* t = txt_titleContentFlag.get()) t->SetTerm("UI/Title_NewSpotAdded");
            if (auto* t = txt_titleNewContent.get()) t->SetTerm(spot.title);
            if (auto* t = txt_descNewContent.get()) t->SetTerm(spot.desc);
            if (auto* icon = icon_content.get()) {
                // If the atlas has no sprite of that name, a name joined from atlas and icon is
                // used instead.
                icon->sprite = engine::SpriteAtlas::Get(atlas_global).GetSprite(spot.icon).value_or(
                    atlas_global + "/" + spot.icon);
                icon->gameObject().transform.sizeDelta = spot.size;
            }
        }
        // The margin is what the window needs beyond its description box. For a text 120 high the
        // box becomes 220, and the window 810 here or 760 for an extended area.
        margin = 590;
    } else if (_newContentType == 2) {
        Show(obj_newSpotContent, false);
        Show(obj_newAreaContent, true);
        if (auto* t = txt_titleContentFlag.get()) t->SetTerm("UI/Title_VilleAreaExtended");
        if (auto* t = txt_descNewContent.get()) t->SetTerm("UI/Desc_VilleAreaExtended");
        margin = 540;
    } else {
        engine::Log::Error("new-content notice: no notice of type {}", _newContentType);
        return;
    }
    if (auto* desc = txt_descNewContent.get()) {
        // Measured only after the new term is set, because the height depends on the text; box and
        // window are then sized from it in turn.
        const float height = desc->PreferredHeight();
        desc->gameObject().transform.sizeDelta.y = height;
        if (auto* box = frame_descNewContentBox.get()) {
            box->transform.sizeDelta.y = height + 100;
            if (auto* modal = modal_newContent.get()) modal->transform.sizeDelta.y = box->transform.sizeDelta.y + margin;
        }
    }
    Show(modal_newContent, true);
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(36);
    Haptic(gm);
}

// Either moves on to the next step or ends the presentation. The early returns leave _depth1 set
// and the backdrop up for whatever follows.
void System_VilleU1::DeactiveNewContentModal() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    if (VilleNumber() == 1) {
        // A new spot is followed by the area notice. At level 5 the player closes the spot notice,
        // then the area notice, and only that second close reaches the end.
        if (_newContentType == 1) {
            Show(modal_newContent, false);
            _newContentType = 2;
            ActivateNewContentModal();
            Haptic(gm);
            return;
        }
        // At level 4 the review prompt takes over from the notice. It is looked up before anything
        // is hidden, so a failed lookup can still fall through to the normal end.
        if (_newContentType == 2 && gm->reachedLevel_VilleU1 == 4 && !gm->isReviewVersion) {
            auto* special = On<V1_SpecialBldManager>(obj_specialBldManager);
            if (auto* review = special ? On<ReviewManager>(special->obj_reviewManager) : nullptr) {
                Show(modal_newContent, false);
                review->ActivateReviewModal();
                _newContentType = 0;
                Haptic(gm);
                return;
            }
            // Without the prompt the presentation ends here, never leaving the backdrop up.
            engine::Log::Warn("new-content notice: no review prompt in this scene");
        }
    }
    // Undoes what ActiveLevelUpModal set up: the depth flag, the hidden display and the backdrop.
    gm->_depth1 = false;
    Show(OverUI_Container, true);
    Show(modal_newContent, false);
    Show(screen_LvUP, false);
    MusicOn();
    _newContentType = 0;
    Haptic(gm);
}

// Makes the same choice as the end of ClosePickModal: show the build tiles if guideTileBuildOn is
// set, otherwise create them.
void System_VilleU1::Guide_Build() {
    auto* tutorial = On<Tutorial_Ville>(obj_tutorialManager);
    if (!tutorial) return;
    if (tutorial->guideTileBuildOn)
        tutorial->ShowBuildAbleTile();
    else
        tutorial->CreateBuildAbleTile();
}
