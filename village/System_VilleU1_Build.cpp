// Construction of a copy on a tile, and the village economy formulas: construction time, lava
// cost of a level, gold of one collection.
#include <string>
#include <vector>

#include "buildings/UI_OverInfo.h"
#include "core/AlertBanner.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/services/ClockService.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

using namespace ville;

namespace {

// Added to the measured height of the question text to get the modal's height: a text 120 high
// gives a modal of 570.
constexpr float kSameBuildMargin = 450;

// The build modal closes whatever the tap guard says when a build has gone through: a build
// button pressed within the guard's 0.15 s must not leave the modal open over a placed copy.
void HideBldBuildModal(System_VilleU1& village) {
    if (auto* gm = GameManager::instance.get()) gm->_depth2 = false;
    CloseSmallPopups(village);
    Show(village.modal_BldBuild, false);
    Show(village.screen_BldInfo, false);
    Show(village.OverUI_Container, true);
    village.isBldBuildActive = false;
    Haptic();
}

// The same-building question over the dark screen, sliding in from below the screen's middle.
void AskSameBuild(System_VilleU1& village) {
    if (auto* gm = GameManager::instance.get()) gm->_depth2 = true;
    CloseSmallPopups(village);
    // Set before the player answers, so the next ProceedBuild skips its scan for standing copies
    // and goes on to build. DeactiveSameBuildModal clears it on cancel, and a completed build
    // clears it too. It is set even when the modal is missing, so a second press still gets
    // through.
    village.passSameBuild = true;
    auto* modal = village.modal_ConfirmSameBuild.get();
    if (auto* text = village.txt_descSameBuild.get()) {
        text->SetTerm("Village/Desc_SameBuildConfirm");
        // Measured only after SetTerm, because the preferred height depends on the text just put
        // in.
        const float h = text->PreferredHeight();
        engine::SetSizeWithCurrentAnchors(text->gameObject(), engine::RectAxis::Vertical, h);
        if (modal) engine::SetSizeWithCurrentAnchors(*modal, engine::RectAxis::Vertical, h + kSameBuildMargin);
    }
    Show(village.screenBlack_Depth2, true);
    if (!modal) return;
    modal->SetActive(true);
    // The resting position is read before SlideIn moves the modal; it supplies the unchanged x and
    // the y where the slide ends.
    const engine::Vec2 rest = engine::ScreenPosition(*modal);
    const float from = static_cast<float>(AlertBanner::ScreenHeight()) / 2 - kSlideBelowMiddle;
    AlertBanner::SlideIn(*modal, rest.x, from, rest.y);
}

// Tile numbers start at 1, and Container_Timer_VilleU1 holds one slot per tile, so its size is the
// highest valid number. A refusal is only logged here; ProceedBuild tells the player.
bool TileUsable(const System_VilleU1& village, int tileNum) {
    if (tileNum < 1 || tileNum > static_cast<int>(village.Container_Timer_VilleU1.size())) {
        engine::Log::Error("build on tile {} refused: the village has tiles 1..{}", tileNum,
                           village.Container_Timer_VilleU1.size());
        return false;
    }
    // Having an entry in DATAS_TileSave is what makes a tile taken, whatever the status of the
    // copy on it.
    if (village.DATAS_TileSave.find(tileNum) != village.DATAS_TileSave.end()) {
        engine::Log::Error("build on tile {} of {} refused: the tile is taken", tileNum, village.villeCode);
        return false;
    }
    return true;
}

}  // namespace

// ---- Formulas

int System_VilleU1::StandingWeight(int level) {
    switch (level) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        case 4: return 5;
        case 5: return 8;
        default: return 0;
    }
}

// Gives seconds. The first two stretches compute minutes and multiply by 60, while the last starts
// from T, which is therefore already in seconds. Up to step 16 each step multiplies the time by B,
// so step 1 is just r * c minutes. From step 17, which is B to the 16th, each step multiplies by B
// to the K. From step 30 growth is linear: step 30 gives r * c * T, and step 32 gives that times 1
// + 2G.
float System_VilleU1::BuildTimeCurve(int step, float c, float r, float B, float K, int T, float G) {
    const float rc = r * c;
    if (step <= 16) return rc * engine::PowF(B, static_cast<float>(step - 1)) * 60.0f;
    if (step <= 29) return rc * engine::PowF(B, 16.0f + K * static_cast<float>(step - 17)) * 60.0f;
    return rc * static_cast<float>(T) * (1.0f + G * static_cast<float>(step - 30));
}

// Turns the building's situation into one step for BuildTimeCurve: the weight of its standing
// copies, plus the level being built, plus its unlock rank. With standing copies at levels 2 and 4
// (2 + 5), a level 1 build and an unlock rank of 3, the step is 11. The result is the full time;
// the VIP build buff is applied later, in StartConstruct.
float System_VilleU1::CalcBuildTime(int bldNum, int currentLevel) const {
    auto* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::Error("CalcBuildTime: no game state");
        return 0;
    }
    int weight = 0;
    if (auto copies = DATAS_Inventory.find(bldNum); copies != DATAS_Inventory.end()) {
        // A record that fails to parse is logged and left out, so one bad record lowers the step
        // but does not stop the calculation. Copies that are not on a tile add no weight.
        for (const auto& text : copies->second) {
            std::string why;
            auto copy = CopyRecord::Parse(text, &why);
            if (!copy) engine::Log::Error("CalcBuildTime: a copy of building {} skipped: {}", bldNum, why);
            else if (StandsOnTile(copy->status)) weight += StandingWeight(copy->level);
        }
    }
    int unlock = 0;
    int type = 0;
    // Only bld_Type is checked for range, so the other bld_ catalogue columns must have at least
    // as many rows.
    if (bldNum >= 1 && bldNum <= static_cast<int>(bld_Type.size())) {
        const auto i = static_cast<size_t>(bldNum - 1);
        type = bld_Type[i];
        // Groups 2 and 3 shift the unlock level by 10 and 20, so the ranks continue from one group
        // to the next: unlock level 4 becomes 4, 14 or 24 in groups 1, 2 and 3. Group 0 ignores
        // the unlock column and always ranks 1.
        switch (bld_VilleGroup[i]) {
            case 0: unlock = 1; break;
            case 1: unlock = bld_Unlock_Lv[i]; break;
            case 2: unlock = bld_Unlock_Lv[i] + 10; break;
            case 3: unlock = bld_Unlock_Lv[i] + 20; break;
            default: unlock = 0; break;
        }
    } else {
        engine::Log::Error("CalcBuildTime: building {} has no catalogue row; timed as an unknown type", bldNum);
    }
    float c = 1, r = 1;
    // One percent less time per research level: level 10 gives 0.9, which makes r * c for type 2
    // equal to 1.7 * 0.9 = 1.53. Type 5 and unknown types have no research and keep r at 1.
    const auto research = [](int level) { return 1.0f - 0.01f * static_cast<float>(level); };
    switch (type) {
        case 1: c = 1.9f; r = research(gm->level_Type1[2]); break;
        case 2: c = 1.7f; r = research(gm->level_Type2[2]); break;
        case 3: c = 1.8f; r = research(gm->level_Type3[2]); break;
        case 4: c = 2.0f; r = research(gm->level_Type4[3]); break;
        case 5: c = 5.0f; break;
        default: break;
    }
    const int step = weight + currentLevel + unlock;
    return BuildTimeCurve(step, c, r, gm->var_buildtimeFloat1, gm->var_buildtimeFloat2, gm->var_buildtimeInt1,
                          gm->var_buildtimeFloat3);
}

// Ten lava per level for levels 1 to 5, and nothing for any other level.
int System_VilleU1::LavaCost(int level) { return level >= 1 && level <= 4 ? 10 * level : level == 5 ? 50 : 0; }

int System_VilleU1::CalcCostLava(int, int bldLv) const { return LavaCost(bldLv); }

// Type 1 needs no workers; other types need as many as the level. A level outside 1..5 needs none.
int System_VilleU1::BuildWorkers(int type, int level) {
    if (type == 1 || level < 1 || level > 5) return 0;
    return level;
}

// Works from its argument alone; GoldReward collects the terms. Level, crowd and research factors
// multiply the base gold, then a bonus depending on type and village applies, then the VIP reward.
// Type 2 in village 1 at level 3, with 100 base gold, 25 visitors and stars together, and research
// 10, gives 100 * 1.6 * 1.25 * 1.1 = 220; a vipReward of 0.5 makes it 330. Other types or villages
// earn 0.
double System_VilleU1::GoldOfCollection(const GoldTerms& g) {
    if (g.type < 2 || g.type > 4 || g.village < 1 || g.village > 3) return 0;
    const float levelFactor = 1.0f + 0.3f * static_cast<float>(g.level - 1);
    const float crowdFactor = 1.0f + 0.01f * static_cast<float>(g.visitors + g.stars);
    const float researchFactor = 1.0f + 0.01f * static_cast<float>(g.research);
    float base = researchFactor * (levelFactor * static_cast<float>(g.earnGold)) * crowdFactor;
    double value = base;
    switch (g.type) {
        case 2:
            if (g.village == 3) base = base * (1.0f + 0.01f * static_cast<float>(g.oldCastle));
            value = base;
            break;
        case 3:
            // The cathedral's factor is applied in double, after the widening.
            if (g.village == 1) value = static_cast<double>(base) * (1.0f + 0.03f * static_cast<float>(g.mainSquare));
            else if (g.village == 2) value = base * (1.0f + 0.01f * static_cast<float>(g.parasol));
            else value = base;
            break;
        case 4: {
            // Both village 1 levels add up inside a single factor instead of multiplying:
            // donkeyRoad 5 and mainSquare 2 give 1.11.
            if (g.village == 1)
                base = base * (1.0f + 0.01f * static_cast<float>(g.donkeyRoad) + 0.03f * static_cast<float>(g.mainSquare));
            // The comparison takes the food without its research bonus.
            if (g.foodTable >= 0 && g.food > g.foodTable) {
                // Research raises the food only once the plain amount has passed the table. Food
                // 120 against a table of 100 with foodResearch 10 counts as 132, a factor of 1.32;
                // food 95 gets no bonus although research would lift it to 104.5. A negative
                // foodTable turns this factor off.
                const float fed = static_cast<float>(g.food) * (1.0f + 0.01f * static_cast<float>(g.foodResearch));
                base = base * (1.0f + 0.01f * (fed - static_cast<float>(g.foodTable)));
            }
            value = base;
            break;
        }
        default: break;
    }
    // Rounded to whole gold before the VIP reward and again after it, so the order affects the
    // result: 10.4 with a reward of 0.3 becomes 10 and then 13, while a single rounding at the end
    // would give 14.
    const double rounded = engine::RoundToEven(value);
    return engine::RoundToEven(rounded * (1.0f + g.vipReward));
}

double System_VilleU1::GoldReward(int builded_bldNum, int bldLevel) const {
    auto* gm = GameManager::instance.get();
    if (!gm) return 0;
    if (builded_bldNum < 1 || builded_bldNum > static_cast<int>(bld_Type.size())) {
        engine::Log::Error("GoldReward: building {} has no catalogue row; it earns nothing", builded_bldNum);
        return 0;
    }
    const auto i = static_cast<size_t>(builded_bldNum - 1);
    GoldTerms g;
    g.type = bld_Type[i];
    g.village = VilleNumber();
    g.earnGold = bld_Earn_Gold[i];
    g.level = bldLevel;
    g.stars = gm->totalStar;
    // Two percentage points per level, shared by types 2, 3 and 4. For type 4, levels of 10, 5 and
    // 3 in its three sources add to 10 + 10 + 6 = 26, a factor of 1.26.
    const int museumGold = 2 * gm->level_Type0[6];
    switch (g.type) {
        case 2: g.research = gm->level_Type2[5] + museumGold; break;
        case 3: g.research = gm->level_Type3[5] + museumGold; break;
        case 4: g.research = gm->level_Type4[1] + 2 * gm->level_Type4[5] + museumGold; break;
        default: break;
    }
    g.oldCastle = gm->level_oldCastle_VilleU3;
    g.mainSquare = gm->level_mainSquare_VilleU1;
    g.parasol = gm->level_parasol_VilleU2;
    g.donkeyRoad = gm->level_donkeyRoad_VilleU1;
    g.foodResearch = gm->level_Type3[4];
    g.vipReward = gm->vipBuff_reward;
    const std::vector<int>* table = nullptr;
    int reached = 0;
    switch (g.village) {
        case 1: g.visitors = gm->visitor_VilleU1; g.food = gm->totalFood_VilleU1; table = &table_foodRatio_Ville1; reached = gm->reachedLevel_VilleU1; break;
        case 2: g.visitors = gm->visitor_VilleU2; g.food = gm->totalFood_VilleU2; table = &table_foodRatio_Ville2; reached = gm->reachedLevel_VilleU2; break;
        case 3: g.visitors = gm->visitor_VilleU3; g.food = gm->totalFood_VilleU3; table = &table_foodRatio_Ville3; reached = gm->reachedLevel_VilleU3; break;
        default: break;
    }
    // Only type 4 uses the food table, which has one row per reached level starting at level 1.
    // Outside the table the building still earns, just without the food factor.
    if (g.type == 4 && table) {
        if (reached >= 1 && reached <= static_cast<int>(table->size()))
            g.foodTable = (*table)[static_cast<size_t>(reached - 1)];
        else
            engine::Log::Error("GoldReward: reached level {} of {} is outside its food table; no food factor", reached,
                               villeCode);
    }
    return GoldOfCollection(g);
}

// ---- Construction

void System_VilleU1::ProceedBuild() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const auto copy = FindCopy(select_BldNum, select_BldSubNum);
    const bool known = select_BldNum >= 1 && select_BldNum <= static_cast<int>(bld_Type.size());
    if (!copy || copy->status != 0 || !known || !TileUsable(*this, select_TileNum) || !engine::ClockService::Current()) {
        if (!engine::ClockService::Current()) engine::Log::Error("ProceedBuild: no clock service to stamp the build");
        Refuse(*this, 6);
        return;
    }
    const int type = bld_Type[static_cast<size_t>(select_BldNum - 1)];
    const int lava = CalcCostLava(select_BldNum, copy->level);
    const int workers = BuildWorkers(type, copy->level);

    if (!passSameBuild) {
        std::vector<int> tiles;
        // The keys are copied first, so no iterator into DATAS_TileSave is held across the TileAt
        // calls.
        for (const auto& [tile, record] : DATAS_TileSave) tiles.push_back(tile);
        for (int tile : tiles) {
            auto entry = TileAt(tile);
            if (entry && entry->bldNum == select_BldNum && StandsOnTile(entry->status)) {
                AskSameBuild(*this);
                return;
            }
        }
    }

    const bool lavaShort = gm->totalLava < lava;
    const bool workersShort = gm->totalWorker < workers;
    if (lavaShort || workersShort) {
        // The refusal code tells the player what is short: 5 for both, 2 for lava alone, 4 for
        // workers alone.
        Refuse(*this, lavaShort && workersShort ? 5 : lavaShort ? 2 : 4);
        return;
    }

    // What the player receives is saved (tile and inventory stores) before what is taken (the
    // game state), so a kill between the saves never loses what was paid.
    const int tileNum = select_TileNum;
    // Payment depends on this result: when the construction does not start, nothing is deducted.
    if (!StartConstruct(tileNum)) {
        Refuse(*this, 6);
        return;
    }
    if (Showing(modal_ConfirmSameBuild)) {
        Show(modal_ConfirmSameBuild, false);
        Show(screenBlack_Depth2, false);
        passSameBuild = false;
    }
    // These are the amounts compared with the totals above, worked out from the copy's level
    // before the construction started.
    gm->totalLava -= lava;
    gm->totalWorker -= workers;
    UI_refresh();
    SaveGame();
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound_Working();
    HideBldBuildModal(*this);
    DeactiveInvenPanel();
    if (auto* tiles = List_TilesVilleU1::instance.get();
        tiles && tileNum <= static_cast<int>(tiles->tile_VilleU1.size()))
        if (auto* tile = tiles->tile_VilleU1[static_cast<size_t>(tileNum - 1)].get()) tile->SetActive(false);
    passSameBuild = false;
    if (gm->stepTutorial <= 98) Flow(*this, 6);
}

// Repeats the copy and tile checks, then records the construction through SetTilePhase. Failures
// are possible only up to that call; afterwards a missing overlay or tutorial is tolerated and the
// result stays true, because the build already exists and the caller must charge for it.
bool System_VilleU1::StartConstruct(int tileNum) {
    auto* gm = GameManager::instance.get();
    auto* clock = engine::ClockService::Current();
    const auto copy = FindCopy(select_BldNum, select_BldSubNum);
    if (!gm || !clock || !copy || tileNum < 1 || tileNum > static_cast<int>(Container_Timer_VilleU1.size())) {
        engine::Log::Error("StartConstruct: copy {}/{} on tile {} not started", select_BldNum, select_BldSubNum, tileNum);
        return false;
    }
    const int level = copy->level;
    // Timed before the copy turns to status 1: it does not count among the standing copies.
    const float seconds = CalcBuildTime(select_BldNum, level);
    const std::string stamp = clock->NowStamp();

    TileEntry entry;
    entry.bldNum = select_BldNum;
    entry.serial = select_BldSubNum;
    entry.status = 1;
    entry.stamp = stamp;
    entry.seconds = seconds;
    if (auto held = DATAS_TileSave.find(tileNum); held != DATAS_TileSave.end()) {
        engine::Log::Error("StartConstruct: tile {} is taken; not started", tileNum);
        return false;
    }
    if (!SetTilePhase(tileNum, entry, true)) return false;
    SearchNum_UpgradeAbleBuilding(select_BldNum);

    // The overlay over the tile, shortened by the VIP build buff.
    if (auto* tiles = List_TilesVilleU1::instance.get();
        tiles && tileNum <= static_cast<int>(tiles->tile_VilleU1.size()))
        if (auto* tile = tiles->tile_VilleU1[static_cast<size_t>(tileNum - 1)].get())
            tempTilePositon = tile->WorldPosition();
    // An overlay left from earlier use of the tile is destroyed and the slot emptied first, so the
    // slot holds nothing if no template exists.
    auto& slot = Container_Timer_VilleU1[static_cast<size_t>(tileNum - 1)];
    if (auto* stale = slot.get()) engine::GameObject::Destroy(stale);
    slot = nullptr;
    if (UI_OverInfoGroup) {
        auto* overlay = engine::GameObject::Instantiate(UI_OverInfoGroup, OverUI_Container.get());
        slot = overlay;
        if (auto* info = overlay->GetComponent<UI_OverInfo>()) {
            // Only the overlay gets the shortened time: 600 seconds with a buff of 0.2 shows 480,
            // while the tile entry keeps 600.
            const float effective = seconds * (1.0f - gm->vipBuff_build);
            info->tileNum = tileNum;
            info->CalculateTimer(std::to_string(engine::RoundToInt(effective)));
            info->completeTime = effective;
            // select_BldNum must have a catalogue row here; ProceedBuild checks that before
            // calling.
            info->ShowTypeIcon(bld_Type[static_cast<size_t>(select_BldNum - 1)]);
        } else {
            engine::Log::Error("StartConstruct: the overlay template carries no UI_OverInfo");
        }
    } else {
        engine::Log::Warn("StartConstruct: no overlay template in the scene; tile {} builds without one", tileNum);
    }

    // The build guide of village 1's first levels.
    if (villeCode == "V001" && gm->stepTutorial >= kTutorialDone && gm->reachedLevel_VilleU1 <= 4) {
        if (auto* tutorial = Tutorial(*this)) {
            // Looks for any copy still at status 0 in the whole inventory. If none is left, the
            // player is guided to buy a building; otherwise the buildable tile guide is shown, or
            // created when it does not exist yet.
            bool unbuilt = false;
            for (const auto& [bldNum, records] : DATAS_Inventory) {
                for (const auto& text : records)
                    if (auto c = CopyRecord::Parse(text); c && c->status == 0) unbuilt = true;
                if (unbuilt) break;
            }
            if (!unbuilt) tutorial->OpenBuyBldGuide();
            else if (tutorial->guideTileBuildOn) tutorial->ShowBuildAbleTile();
            else tutorial->CreateBuildAbleTile();
        }
    }
    return true;
}

// ---- Closers

void System_VilleU1::DeactiveBldBuildModal() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    HideBldBuildModal(*this);
}

void System_VilleU1::DeactiveSameBuildModal() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    // The build modal below stays open, so _depth2 stays set.
    Show(screenBlack_Depth2, false);
    Show(modal_ConfirmSameBuild, false);
    // Cancelling withdraws the pass, so the next build press asks the question again if a copy
    // still stands.
    passSameBuild = false;
    Haptic();
}
