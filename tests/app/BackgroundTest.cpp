// What the game leaves behind when it goes to the background from the map, as the window's close
// or a phone's home button sends it there.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "HeadlessGameFixture.h"
#include "engine/core/Engine.h"
#include "platform/LocalNotifications.h"

namespace {

class BackgroundTest : public HeadlessGameFixture {
protected:
    BackgroundTest() : HeadlessGameFixture("vel-background", 5) {}
    nlohmann::json Scheduled() const {
        std::ifstream in(dir / "data" / platform::LocalNotifications::kFileName);
        return nlohmann::json::parse(in, nullptr, false);
    }
};

TEST_F(BackgroundTest, LeavingTheMapBooksTheRemindersAndComingBackCancelsThem) {
    Play("start\nwait 2\ntap Canvas/StartButton\nwait 8\nset stepTutorial 100\n");
    game->engine().SetFocus(false);
    const auto booked = Scheduled();
    ASSERT_TRUE(booked.is_object());
    ASSERT_EQ(booked["notifications"].size(), 5u);  // the daily one and the four retention ones
    EXPECT_EQ(booked["notifications"][1]["delay"]["days"], 3);
    EXPECT_FALSE(booked["notifications"][0]["title"].get<std::string>().empty());

    game->engine().SetFocus(true);
    EXPECT_TRUE(Scheduled()["notifications"].empty());
}

}  // namespace
