/*
 * Opens, closes and fills the village info modal. Opening takes the shared _depth1 flag in
 * GameManager and hides the village's over-UI, and closing gives both back, so the two must stay
 * in step. Each opening runs RefreshVilleInfo, which reads the current village's fields, has
 * System_VilleU1 recompute the three ratios, and restarts the animations from zero. The static
 * helpers turn levels, scores and counts into texts, fills and colours without touching any state.
 */
#include "village_features/UI_VilleInfo.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/ShortScaleString.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/Item_UnlockContent.h"

namespace {

using ville::SetText;
using ville::Show;

// The pointer leads into the GameManager itself, so nothing is copied; null means the number has
// no village name.
const NoneOrText* NameOf(const GameManager& gm, int village) {
    switch (village) {
        case 1: return &gm.villeName_VilleU1;
        case 2: return &gm.villeName_VilleU2;
        case 3: return &gm.villeName_VilleU3;
        default: return nullptr;
    }
}

const std::vector<int>* ThresholdsOf(const System_VilleU1& v, int village) {
    switch (village) {
        case 1: return &v.table_scoreLevel_Ville1;
        case 2: return &v.table_scoreLevel_Ville2;
        case 3: return &v.table_scoreLevel_Ville3;
        default: return nullptr;
    }
}

// Takes a signed index so that callers can pass level - 1 or cap - 2 unchecked: level 0 asks for
// entry -1 and gets nothing.
std::optional<int> Entry(const std::vector<int>& list, int k) {
    if (k < 0 || k >= static_cast<int>(list.size())) return std::nullopt;
    return list[static_cast<size_t>(k)];
}

// Sets the circle empty at once, then fills it after `delay`.
void FillFrom0(engine::Image* image, float to, float seconds, float delay) {
    if (!image) return;
    // A fill still running from an earlier refresh would go on writing to the image, so it is
    // ended before the reset.
    engine::TweenManager::Instance().KillTarget(image);
    image->SetFillAmount(0);
    if (auto t = engine::DOFillAmount(image, to, seconds)) t->SetEase(engine::Ease::OutCubic).SetDelay(delay);
}

}  // namespace

std::string UI_VilleInfo::TextPercent(float x) {
    // NaN fails every comparison and would otherwise reach the formatter, so it is caught first.
    if (std::isnan(x)) return "";
    if (x == 0) return "0%";
    // The format is chosen on the unrounded value: 99.97 still takes the one-decimal form.
    const char* format = x >= 100 ? "N0" : "N1";
    return System_VilleU1::TextNumeric(engine::NumberText::Format(x, format)) + "%";
}

UI_VilleInfo::LevelBar UI_VilleInfo::LevelBarOf(const std::vector<int>& t, int level, int score, int cap) {
    LevelBar bar;
    // With cap 30, level 30 shows levels 29 and 30 with entries 28 and 29. Going on as for a lower
    // level would label the right end 31, a level that doesn't exist.
    if (level >= cap) {
        bar.leftLevel = cap - 1;
        bar.rightLevel = cap;
        bar.leftThreshold = Entry(t, cap - 2);
        bar.rightThreshold = Entry(t, cap - 1);
        bar.fill = 1;
        return bar;
    }
    bar.leftLevel = level;
    bar.rightLevel = level + 1;
    bar.leftThreshold = Entry(t, level - 1);
    bar.rightThreshold = Entry(t, level);
    // With thresholds {0, 100, 250}, level 2 and score 175, the ends are 100 and 250, and the fill
    // is 75 / 150 = 0.5.
    if (bar.leftThreshold && bar.rightThreshold && *bar.rightThreshold != *bar.leftThreshold) {
        const double done = static_cast<double>(score - *bar.leftThreshold);
        const double span = static_cast<double>(*bar.rightThreshold - *bar.leftThreshold);
        bar.fill = static_cast<float>(done / span);
    } else {
        bar.fill = 1;
    }
    return bar;
}

float UI_VilleInfo::LandUse(int buildings, int tiles) {
    if (tiles <= 0) return 0;
    // Dividing as double keeps the fraction that integer division would drop: 30 buildings on 120
    // tiles give 25, not 0.
    return static_cast<float>(static_cast<double>(buildings) / tiles * 100);
}

std::optional<engine::Color> UI_VilleInfo::GradeColour(int grade) {
    const auto rgb = [](int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); };
    switch (grade) {
        case 5: return rgb(0, 133, 255);
        case 4: return rgb(56, 181, 73);
        case 3: return rgb(251, 175, 92);
        case 2: return rgb(143, 66, 239);
        case 1: return rgb(247, 62, 47);
        default: return std::nullopt;
    }
}

void UI_VilleInfo::Start() {
    // A scene starts with no modal open: hidden without touching the depth flags or the tap guard.
    isVilleInfoActive = false;
    Show(Layout_Content, false);
    Show(Group_MaxLevel, false);
    for (const auto& card : object_UnlockContents) Show(card, false);
    Show(screen_Black, false);
    Show(modal_VilleInfo, false);
}

void UI_VilleInfo::ActiveVilleInfoModal() {
    // A tap the guard rejects changes nothing. One that passes closes the inventory panel even
    // when the modal then stays shut because _depth1 is taken.
    if (!ville::PassTapGuard()) return;
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (village) village->DeactiveInvenPanel();
    if (!gm || gm->_depth1 || isVilleInfoActive) return;
    isVilleInfoActive = true;
    Show(screen_Black, true);
    if (village) Show(village->OverUI_Container, false);
    gm->_depth1 = true;
    Show(modal_VilleInfo, true);
    ville::Haptic();
    RefreshVilleInfo();
}

void UI_VilleInfo::DeactiveVilleInfoModal() {
    auto* gm = GameManager::instance.get();
    // Never under the name editor.
    if (gm && (gm->_tempMultiSwitch || gm->_depth2)) return;
    if (gm) gm->SetMultiOpen();
    if (gm) gm->_depth1 = false;
    // FillUnlockCards never hides a card, so one left visible here could carry over into an
    // opening that has fewer buildings to show.
    for (const auto& card : object_UnlockContents) Show(card, false);
    isVilleInfoActive = false;
    Show(screen_Black, false);
    Show(modal_VilleInfo, false);
    if (auto* village = System_VilleU1::instance.get()) Show(village->OverUI_Container, true);
    ville::Haptic();
}

void UI_VilleInfo::RefreshVilleInfo() {
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    // Everything below goes through the fields of the village whose code is current, so one body
    // serves all the villages; an unknown code leaves the panel untouched.
    const auto fields = ville::FieldsOf(*gm, village->villeCode);
    if (!fields) return;
    const int n = fields->number;
    const int cap = ville::LevelCapOf(n);
    const int level = *fields->currentLevel;
    const int reached = *fields->reachedLevel;
    const int score = *fields->totalScore;
    // The ratios as they stand now, before the recompute below.
    const std::array<float, 3> before{*fields->ratioView * 100, *fields->ratioFood * 100, *fields->ratioClean * 100};

    const NoneOrText* name = NameOf(*gm, n);
    // An unknown village number and a name that was never set both end as an empty text.
    SetText(txt_VilleName, name && *name ? **name : std::string());
    if (auto* badge = object_LV.get()) {
        auto& tweens = engine::TweenManager::Instance();
        tweens.KillTarget(badge);
        // A refresh in the middle of a pulse would leave the badge at an odd size, so the scale
        // returns to 1 before the new sequence starts.
        badge->transform.localScale = {1, 1, 1};
        auto seq = tweens.NewSequence();
        engine::Ref<engine::GameObject> ref(badge);
        // The link lets the sequence check that the badge is still alive during the long wait
        // before the pulse.
        seq->SetTarget(badge).SetLink([ref] { return ref.alive(); });
        seq->AppendInterval(kBadgeDelay);
        seq->Append(engine::DOScale(badge, 1.05f, 0.075f)->SetEase(engine::Ease::OutQuad).shared_from_this());
        seq->Append(engine::DOScale(badge, 0.9f, 0.05f)->SetEase(engine::Ease::OutQuad).shared_from_this());
        seq->Append(engine::DOScale(badge, 1.0f, 0.05f)->SetEase(engine::Ease::OutQuad).shared_from_this());
    }
    SetText(txt_VilleLv, std::to_string(level));
    SetText(txt_SumScore, System_VilleU1::TextComma(*fields->buildingScore));

    const std::array<engine::Ref<engine::Text>*, 3> texts{&txt_RatioBeauty, &txt_RatioFood, &txt_RatioClean};
    const std::array<engine::Ref<engine::Image>*, 3> circles{&Img_CircleBeauty, &Img_CircleFood, &Img_CircleClean};
    for (size_t k = 0; k < 3; ++k) {
        int grade = 0;
        // The grade must be read after its Calc call, which renews it. Text and fill use the ratio
        // saved beforehand, while the colour follows the new grade.
        if (k == 0) village->CalcRatioView(), grade = village->gradeView;
        else if (k == 1) village->CalcRatioFood(), grade = village->gradeFood;
        else village->CalcRatioClean(), grade = village->gradeClean;
        // Capped once for both text and circle: a ratio of 1.2 becomes 120, then 100, and fills
        // the circle exactly.
        const float p = std::min(before[k], 100.0f);
        SetText(*texts[k], TextPercent(p));
        auto* circle = circles[k]->get();
        if (circle)
            if (const auto colour = GradeColour(grade)) circle->color = *colour;
        FillFrom0(circle, p / 100, kCircleSeconds, kCircleDelays[k]);
    }

    if (auto* total = txt_TotalSC.get()) {
        engine::TweenManager::Instance().KillTarget(total);
        total->SetText("0");
        engine::DOCounter(total, 0, score, kCountSeconds);
    }

    const std::vector<int>* thresholds = ThresholdsOf(*village, n);
    // Without a threshold list the empty one yields a full bar with blank thresholds.
    const LevelBar bar = LevelBarOf(thresholds ? *thresholds : std::vector<int>{}, level, score, cap);
    const auto threshold = [](const std::optional<int>& t) { return t ? System_VilleU1::TextComma(*t) : ""; };
    SetText(txt_LV_L, gm->Text_LevelShort(bar.leftLevel));
    SetText(txt_Huddle_L, threshold(bar.leftThreshold));
    SetText(txt_LV_R, gm->Text_LevelShort(bar.rightLevel));
    SetText(txt_Huddle_R, threshold(bar.rightThreshold));
    FillFrom0(Img_LvGraph.get(), bar.fill, kBarSeconds, kBarDelay);

    // The unlock part follows the highest level reached, whereas the badge and the bar above
    // follow the current level; the two can differ.
    if (reached >= cap) {
        Show(Layout_Content, false);
        Show(Group_MaxLevel, true);
        if (auto* t = txt_UnlockLv.get()) t->SetTerm("UI/MaxLevel");
    } else {
        Show(Layout_Content, true);
        Show(Group_MaxLevel, false);
        gm->_nextVilleLevel = reached + 1;
        if (auto* t = txt_UnlockLv.get()) t->SetTerm("UI/Title_NextLvUnlock");
        FillUnlockCards(n, reached + 1);
    }

    // Without a tile list the count stays 0, and five buildings would read "0% (5/0)".
    int tiles = 0;
    if (auto* list = List_TilesVilleU1::instance.get()) tiles = static_cast<int>(list->tile_VilleU1.size());
    const int buildings = *fields->totalBuildings;
    SetText(txt_Achivement, TextPercent(LandUse(buildings, tiles)) + " (" + std::to_string(buildings) + "/" +
                                std::to_string(tiles) + ")");
}

void UI_VilleInfo::FillUnlockCards(int villeGroup, int nextLevel) {
    auto* village = System_VilleU1::instance.get();
    if (!village) return;
    size_t k = 0;
    // The building lists run in parallel by index. The loop is bounded by the two it filters on;
    // the others are checked per entry and fall back to index + 1 for the number and 0 for type
    // and rank.
    for (size_t j = 0; j < village->bld_VilleGroup.size() && j < village->bld_Unlock_Lv.size(); ++j) {
        if (village->bld_VilleGroup[j] != villeGroup || village->bld_Unlock_Lv[j] != nextLevel) continue;
        if (k == object_UnlockContents.size()) {
            engine::Log::Warn("village info: building {} also unlocks at level {} of group {}; no card left", j + 1,
                              nextLevel, villeGroup);
            // Going on instead of stopping logs each surplus building, not just the first.
            continue;
        }
        if (auto* card = ville::On<Item_UnlockContent>(object_UnlockContents[k])) {
            card->item_BldNum = j < village->bld_Num.size() ? village->bld_Num[j] : static_cast<int>(j) + 1;
            card->item_bldType = j < village->bld_Type.size() ? village->bld_Type[j] : 0;
            card->item_BldRank = j < village->bld_Rank.size() ? village->bld_Rank[j] : 0;
            card->showCardInfo();
        }
        // A slot without an Item_UnlockContent is still used up, so its building is shown nowhere.
        ++k;
    }
}
