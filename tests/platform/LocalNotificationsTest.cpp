/*
 * Tests notifications whose schedule is kept in a file of the data folder. Sending works only
 * after Initialize and stores the absolute time at which the entry is due. New instances over the
 * same folder read the list back, which shows that the file and not the object holds it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "platform/DataFolder.h"
#include "platform/LocalNotifications.h"
#include "TempFolder.h"

using platform::DataFolder;
using platform::LocalNotifications;
using platform::Notifications;

namespace {

class LocalNotificationsTest : public ::testing::Test {
protected:
    LocalNotifications Make() {
        // The clock refers to the fixture's now, so advancing it also affects instances made
        // earlier.
        return LocalNotifications(DataFolder(temp.path()), [this] { return now; });
    }
    TempFolder temp;
    int64_t now = 1'800'000'000;
};

TEST_F(LocalNotificationsTest, ScheduleIsKeptInTheFileAndReadByAnotherProcess) {
    auto n = Make();
    EXPECT_FALSE(n.Send("t", "x", {0, 0, 0, 5}, "icon_small", "icon_large", ""));  // not initialised
    n.Initialize();
    EXPECT_TRUE(n.Send("Daily", "Come back", {0, 3, 20, 15}, "icon_small", "icon_large", ""));
    now += 10;
    EXPECT_TRUE(n.Send("Day 3", "Miss you", {3, 0, 0, 0}, "icon_small", "icon_large", "d3"));

    // A second instance over the same folder (the front end, a restarted game) sees the same list.
    auto reader = Make();
    const auto list = reader.ReadBack();
    ASSERT_EQ(list.size(), 2u);
    // The delay is days, hours, minutes and seconds: 3 h 20 min 15 s is 12015 seconds, added to
    // the time of sending.
    EXPECT_EQ(list[0], (LocalNotifications::Scheduled{"Daily", "Come back", {0, 3, 20, 15}, "icon_small",
                                                      "icon_large", "", 1'800'000'000,
                                                      1'800'000'000 + 3 * 3600 + 20 * 60 + 15}));
    EXPECT_EQ(list[1].delay, (Notifications::Delay{3, 0, 0, 0}));
    EXPECT_EQ(list[1].customData, "d3");
    // This entry was sent 10 seconds later, so its due time counts from 1'800'000'010.
    EXPECT_EQ(list[1].fireAt, 1'800'000'010 + 3 * 86400);
    EXPECT_TRUE(std::filesystem::exists(temp.Sub(LocalNotifications::kFileName)));
}

TEST_F(LocalNotificationsTest, InitializeAndCancelAllClearTheFile) {
    auto n = Make();
    n.Initialize();
    n.Send("a", "b", {30, 0, 0, 0}, "", "", "");
    // The argument decides whether pending entries are cancelled; leaving it out cancels them.
    n.Initialize(false);  // keeps what is pending
    EXPECT_EQ(Make().ReadBack().size(), 1u);
    n.Initialize();
    EXPECT_TRUE(Make().ReadBack().empty());
    n.Send("a", "b", {1, 0, 0, 0}, "", "", "");
    n.CancelAll();
    EXPECT_TRUE(Make().ReadBack().empty());
    // The negative part is refused before anything is written, so the list stays empty.
    EXPECT_THROW(n.Send("a", "b", {0, -1, 0, 0}, "", "", ""), std::invalid_argument);
    EXPECT_TRUE(Make().ReadBack().empty());
}

TEST_F(LocalNotificationsTest, UnreadableFileIsMovedAsideNotLost) {
    {
        std::ofstream out(temp.Sub(LocalNotifications::kFileName));
        out << "{\"notifications\":[{\"title\":";  // torn
    }
    auto n = Make();
    EXPECT_TRUE(n.ReadBack().empty());
    EXPECT_TRUE(std::filesystem::exists(temp.Sub(std::string(LocalNotifications::kFileName) + ".bad")));
    // Moving the torn file aside must leave the folder usable: the next send starts a new list
    // with one entry.
    n.Initialize(false);
    EXPECT_TRUE(n.Send("after", "ok", {0, 0, 1, 0}, "", "", ""));
    ASSERT_EQ(n.ReadBack().size(), 1u);
    EXPECT_EQ(n.ReadBack()[0].title, "after");
}

}  // namespace
