// The island level at the map's start: the walk over the score table, the level-up modal and the
// chain of notices, the row effects (achievements and reminder removals each entry, attribution
// only for newly reached rows) and the spot buttons' checks, the airport's on any rise into 10.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../village/VillageFixture.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "platform/Attribution.h"
#include "platform/GamesService.h"
#include "worldmap/SpotButton.h"
#include "worldmap/System_World.h"

namespace {

using engine::GameObject;

// Stands in for the games service: it reports a signed-in player and answers at once. Unlocked ids
// are kept in order with repeats, which is what lets a test tell one unlock from two.
class RecordingGames : public platform::GamesService {
public:
    std::vector<std::string> unlocked;
    void Configure(const Options&) override {}
    void Initialize() override {}
    void Activate() override {}
    bool IsAuthenticated() const override { return true; }
    std::string UserId() const override { return "p"; }
    std::string DisplayName() const override { return "P"; }
    void Authenticate(AuthCallback cb) override { cb(true); }
    std::string IdToken() const override { return ""; }
    std::string Email() const override { return ""; }
    std::string ServerAuthCode() override { return ""; }
    bool ShowAchievements() override { return true; }
    bool ShowLeaderboards() override { return true; }
    bool UnlockAchievement(const std::string& id) override {
        unlocked.push_back(id);
        return true;
    }
    bool SubmitScore(const std::string&, int64_t) override { return true; }
};

// Tokens are kept in the order they were sent, so both their order and a missing repeat can be
// checked.
class RecordingAttribution : public platform::Attribution {
public:
    std::vector<std::string> tokens;
    void TrackEvent(const std::string& token) override { tokens.push_back(token); }
};

// The overrides replace the button's own checks and painting, so the map's calls are counted
// without the state that the real ones would need.
class CountingSpot : public SpotButton {
public:
    int checks = 0, icons = 0;
    void SpotStatusCheck() override { ++checks; }
    void IconStatus() override { ++icons; }
};

class IslandLevelTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        auto games = std::make_unique<RecordingGames>();
        // The raw pointer is taken before ownership moves to platform_. It is valid only as long
        // as platform_ keeps that service.
        games_ = games.get();
        platform_.games = std::move(games);
        auto attribution = std::make_unique<RecordingAttribution>();
        attribution_ = attribution.get();
        platform_.attribution = std::move(attribution);
        engine_->RegisterScene("Scene_Multi", 6, [](engine::Scene&) {});
        engine_->Step(0.02f);
        gm_->stepTutorial = 99;  // neither the tutorial nor the package notice
        todo_ = GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
    }
    void TearDown() override {
        // The tween manager is a singleton that outlives the test, so its tweens are stopped
        // before the objects they act on go away.
        engine::TweenManager::Instance().KillAll();
        VillageFixture::TearDown();
    }

    // Objects made here start inactive, so finding one active later shows that the code under test
    // opened it.
    GameObject* Hidden(const std::string& name, GameObject* parent = nullptr) {
        auto* o = GameObject::Create(name, parent);
        o->SetActive(false);
        return o;
    }
    engine::Text* Label(const std::string& name) { return GameObject::Create(name)->AddComponent<engine::Text>(); }

    // The hub with its modals and spot buttons, entered at `level` with `score`.
    System_World* Enter(int level, int score) {
        // Level and score are set before the hub is created, because the walk over the table
        // belongs to its start and reads them there.
        gm_->totalLevel = level;
        gm_->totalScore = score;
        System_World* w = nullptr;
        GameObject::Instantiate([&](GameObject& root) {
            w = root.AddComponent<System_World>();
            w->screen_IsleLvUP = Hidden("Screen_IsleLvUP");
            w->screen_IsleLvUP->AddComponent<engine::Image>();
            w->modal_IsleLevelUp = Hidden("Modal_IsleLevelUp");
            w->modal_newContent = Hidden("Modal_NewContent");
            w->obj_textTitle = GameObject::Create("Obj_TextTitle");
            w->frame_descNewContentBox = GameObject::Create("Frame_Desc");
            for (auto* block : {&w->content_standard, &w->content_ville, &w->content_ruinMuseum, &w->content_newMusic})
                *block = Hidden("Block");
            w->txt_IsleLvUpLevel = Label("Txt_Level");
            w->txt_visitorIncreased = Label("Txt_Visitors");
            w->txt_titleNewAdd = Label("Heading");
            w->txt_titleNewContent = Label("Name");
            w->txt_descNewContent = Label("Desc");
            for (size_t b = 0; b < 10; ++b) {
                // Each call makes ten new buttons with their counters at zero. spots_ then points
                // to the newest set, so counts must be read before the next Enter.
                auto* button = GameObject::Create("Spot_" + std::to_string(b));
                spots_[b] = button->AddComponent<CountingSpot>();
                w->btn_spotUI[b] = button;
            }
        });
        engine_->Step(0.02f);
        return w;
    }
    void Leave(System_World* w) {
        GameObject::Destroy(&w->gameObject());
        engine_->Step(0.02f);
    }
    // The score of row `row` of the table.
    int Row(const System_World& w, size_t row) const { return w.table_totalLevel.at(row); }
    // The descriptions the notices showed, closing each in turn.
    std::vector<std::string> CloseChain(System_World& w) {
        std::vector<std::string> shown;
        w.DeactiveIsleLevelUpModal();
        while (w.modal_newContent->activeSelf()) {
            shown.push_back(w.txt_descNewContent->term());
            EXPECT_TRUE(w.screen_IsleLvUP->activeSelf());  // up until the last closes
            w.DeactiveModalNewContent();
        }
        return shown;
    }
    int Count(const std::string& id) const {
        int n = 0;
        for (const auto& u : games_->unlocked) n += u == id;
        return n;
    }

    RecordingGames* games_ = nullptr;
    RecordingAttribution* attribution_ = nullptr;
    ToDoListManager* todo_ = nullptr;
    CountingSpot* spots_[10] = {};
};

// Each row enters at a level with the score of a table row. From 3 with row 5 the level becomes 6
// and the notices of the newly reached levels follow one another. From 9 the airport's check runs
// whether the walk stops at 10 or goes on to 11; from 11 to 12 it does not.
TEST_F(IslandLevelTest, TheWalkRaisesTheLevelAndChainsTheNoticesInRisingOrder) {
    struct Case {
        int level;
        int scoreRow;     // the score is that row's; -1: below row 0
        int after;
        bool modal;
        std::vector<std::string> notices;
        bool airport;     // the airport button's check ran
    };
    const Case cases[] = {
        {1, -1, 1, false, {}, false},
        {3, 5, 6, true, {"WorldMap/Desc_NewSpotNewHarbor", "WorldMap/Desc_NewMusic", "WorldMap/Desc_NewSpotLightHouse"},
         false},
        {12, 3, 12, false, {}, false},  // a lower score never lowers the level
        {6, 6, 7, true, {}, false},
        {8, 8, 9, true, {}, false},
        {11, 11, 12, true, {}, false},
        {9, 10, 11, true, {"WorldMap/Desc_NewSpotAirport", "WorldMap/Desc_NewMusic"}, true},
        {9, 9, 10, true, {"WorldMap/Desc_NewSpotAirport"}, true},
    };
    for (const Case& c : cases) {
        // The number packs both inputs into one trace: level 3 with row 5 prints 305.
        SCOPED_TRACE(c.level * 100 + c.scoreRow);
        // The score table belongs to the hub, so a first hub is entered just to read it and then
        // removed. The counters checked below come from the second one.
        auto* probe = Enter(1, 0);
        const int score = c.scoreRow < 0 ? -1 : Row(*probe, static_cast<size_t>(c.scoreRow));
        Leave(probe);
        auto* w = Enter(c.level, score);
        EXPECT_EQ(gm_->totalLevel, c.after);
        EXPECT_EQ(w->modal_IsleLevelUp->activeSelf(), c.modal);
        EXPECT_EQ(spots_[5]->checks, c.airport ? 1 : 0);
        if (c.modal) {
            EXPECT_EQ(w->txt_IsleLvUpLevel->text(), std::to_string(c.after));
            EXPECT_EQ(spots_[0]->checks, 1);
            EXPECT_EQ(spots_[9]->checks, 1);
            EXPECT_EQ(spots_[6]->icons, 1);
            // The visitor figure is animated, so its tween is finished first; otherwise the label
            // could still hold a number on the way.
            engine::TweenManager::Instance().CompleteTarget(w->txt_visitorIncreased.get());
            EXPECT_EQ(w->txt_visitorIncreased->text(), System_World::TextComma(gm_->totalVisitor));
            EXPECT_EQ(CloseChain(*w), c.notices);
            EXPECT_FALSE(w->screen_IsleLvUP->activeSelf());
        }
        Leave(w);
    }
}

TEST_F(IslandLevelTest, RowEffectsRepeatEachEntryButAttributionCountsARowOnce) {
    auto* w = Enter(1, 0);
    const int score = Row(*w, 10);
    Leave(w);
    // These entries are put in place so that their removal can be seen. Entry 1035 below does the
    // same for the second visit.
    todo_->dickList_ToDoData.insert_or_assign(1034, "1,1,0");
    todo_->dickList_ToDoData.insert_or_assign(1036, "1,1,0");
    w = Enter(1, score);
    EXPECT_EQ(gm_->totalLevel, 11);
    EXPECT_FALSE(todo_->dickList_ToDoData.contains(1034));
    EXPECT_FALSE(todo_->dickList_ToDoData.contains(1036));
    // Row 10 lifts the level from 1 to 11 in one entry. Every milestone passed on the way must
    // report, in rising order, not just the last one.
    EXPECT_EQ(attribution_->tokens, (std::vector<std::string>{"isl002", "isl003", "isl005", "isl008", "isl010"}));
    EXPECT_EQ(Count("AC_Level5"), 1);
    EXPECT_EQ(Count("AC_Level10"), 1);
    CloseChain(*w);
    Leave(w);

    // The same level again: the achievements and reminder removals again, no attribution.
    todo_->dickList_ToDoData.insert_or_assign(1035, "1,1,0");
    w = Enter(11, score);
    EXPECT_FALSE(w->modal_IsleLevelUp->activeSelf());
    EXPECT_FALSE(todo_->dickList_ToDoData.contains(1035));
    // Still the five tokens of the first visit: the level did not rise, so nothing was sent,
    // although the achievements below were unlocked a second time.
    EXPECT_EQ(attribution_->tokens.size(), 5u);
    EXPECT_EQ(Count("AC_Level5"), 2);
    EXPECT_EQ(Count("AC_Level10"), 2);
    EXPECT_EQ(Count("AC_Level15"), 0);
    Leave(w);
}

}  // namespace

TEST_F(IslandLevelTest, TheTopBarRefreshRepaintsTheRecyclingHarbourAndAirportIcons) {
    auto* w = Enter(1, 0);
    int before[10];
    // Entering the map may already have painted the icons, so the refresh is judged by the
    // increase and not by the total.
    for (size_t b = 0; b < 10; ++b) before[b] = spots_[b]->icons;
    w->UI_refresh();
    // Exactly buttons 2, 3 and 5 gain one repaint each. The other seven must not change, so an
    // extra repaint fails as well.
    for (size_t b = 0; b < 10; ++b) EXPECT_EQ(spots_[b]->icons - before[b], b == 2 || b == 3 || b == 5 ? 1 : 0) << b;
    Leave(w);
}

TEST_F(IslandLevelTest, TheMusicDucksForTheChainAndANewTrackStartsWhenItEnds) {
    auto& audio = engine::AudioSystem::Instance();
    audio.Reset();
    audio.clips().Clear();
    audio.clips().LoadIndex(std::string(VEL_SOURCE_DIR) + "/data/Audio/clips.json");
    // The sound manager is a singleton and may already exist from an earlier test, so it is
    // created only when there is none.
    if (!SoundManager::instance) SoundManager::Create();
    engine_->Step(0.02f);
    auto* sound = SoundManager::instance.get();
    ASSERT_TRUE(sound);
    auto* probe = Enter(1, 0);
    const int score = Row(*probe, 5);
    Leave(probe);
    // Track 0 plays before the map is entered. The music then has something to duck, and a later
    // playing number above zero proves that the track changed.
    sound->StartBGM(0);
    auto* w = Enter(3, score);
    ASSERT_TRUE(sound->audio_BGM);
    engine::TweenManager::Instance().Update(0.02f, 0.02f);
    EXPECT_FLOAT_EQ(sound->audio_BGM->volume(), 0.5f);  // at once, for the modal
    ASSERT_GT(sound->newUnlockedNumber, 0);              // level 6 unlocked a track
    EXPECT_EQ(CloseChain(*w).size(), 3u);
    EXPECT_EQ(sound->playingNumber, sound->newUnlockedNumber);  // the chain held level 5
    // A single large update takes the fade past its end, so the volume is compared at its final
    // value and not halfway.
    engine::TweenManager::Instance().Update(2.0f, 2.0f);  // past the 1.5-s fade back
    EXPECT_FLOAT_EQ(sound->audio_BGM->volume(), 1.0f);
    Leave(w);
    audio.Reset();
}
