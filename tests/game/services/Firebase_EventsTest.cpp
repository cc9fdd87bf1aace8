#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "../RecordingAnalytics.h"
#include "../core/GameFixture.h"
#include "services/Firebase_Events.h"

namespace {

class Firebase_EventsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto analytics = std::make_unique<RecordingAnalytics>();
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        gm_ = StartGame();
        events_ = gm_->gameObject().AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = &gm_->gameObject();
    }
    RecordingAnalytics* analytics_ = nullptr;
    GameManager* gm_ = nullptr;
    Firebase_Events* events_ = nullptr;
};

TEST_F(Firebase_EventsTest, FoundThroughTheGameStateAndLoggedWithTheirParameters) {
    ASSERT_EQ(events_, Firebase_Events::Find());
    gm_->totalLevel = 9;
    gm_->reachedLevel_VilleU2 = 4;
    gm_->playCount = 3;
    events_->Event_TutorialStart();
    events_->Event_VilleLevelUp("V002");
    events_->Event_VilleLevelUp("V009");  // no such village: its level reads 0
    using Param = platform::Analytics::Param;
    ASSERT_EQ(analytics_->events.size(), 3u);
    EXPECT_EQ(analytics_->events[0].first, platform::Analytics::kEventTutorialBegin);
    EXPECT_EQ(analytics_->events[0].second, (std::vector<Param>{{"tutorial_tryPlay", int64_t{3}}}));
    EXPECT_EQ(analytics_->events[1],
              std::make_pair(std::string("Village_Levelup"),
                             std::vector<Param>{{"Velmorine_Lv", int64_t{9}}, {"Village_id", std::string("V002")},
                                                {"Village_Lv", int64_t{4}}}));
    EXPECT_EQ(analytics_->events[2].second.back(), (Param{"Village_Lv", int64_t{0}}));
}

}  // namespace
