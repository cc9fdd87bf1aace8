/*
 * Tests the notifications class that keeps its schedule in memory, along with its simulated
 * permission state. Sending needs Initialize first, and a plain Initialize drops whatever is
 * pending.
 */
#include <gtest/gtest.h>

#include "platform/RecordingNotifications.h"

using platform::Notifications;
using platform::RecordingNotifications;

TEST(RecordingNotifications, ScheduleIsKeptAndInitializeCancelsPending) {
    RecordingNotifications n;
    // Refused by the return value, not by an exception, as the class is not initialized yet.
    EXPECT_FALSE(n.Send("t", "x", {0, 0, 0, 5}, "icon_small", "icon_large", ""));
    n.Initialize();
    EXPECT_TRUE(n.Send("Daily", "Come back", {0, 3, 20, 15}, "icon_small", "icon_large", ""));
    EXPECT_TRUE(n.Send("Day 3", "Miss you", {3, 0, 0, 0}, "icon_small", "icon_large", "d3"));
    ASSERT_EQ(n.pending().size(), 2u);
    EXPECT_EQ(n.pending()[0].title, "Daily");
    // 10800 + 1200 + 15 gives 12015 seconds.
    EXPECT_EQ(n.pending()[0].delay.TotalSeconds(), 3 * 3600 + 20 * 60 + 15);
    EXPECT_EQ(n.pending()[1].delay, (Notifications::Delay{3, 0, 0, 0}));
    EXPECT_EQ(n.pending()[1].customData, "d3");

    n.Initialize(false);
    EXPECT_EQ(n.pending().size(), 2u);
    n.Initialize();
    EXPECT_TRUE(n.pending().empty());
    n.Send("a", "b", {30, 0, 0, 0}, "", "", "");
    n.CancelAll();
    EXPECT_TRUE(n.pending().empty());
    EXPECT_THROW(n.Send("a", "b", {0, -1, 0, 0}, "", "", ""), std::invalid_argument);
}

TEST(RecordingNotifications, PermissionAndSystemSettings) {
    RecordingNotifications n;
    n.SetAllowed(false);
    // Opening the settings grants nothing until the switch is set, but the visit still counts,
    // hence 2 at the end.
    n.OpenApplicationSetting();
    EXPECT_FALSE(n.IsNotificationState());
    n.SetGrantOnOpenSettings(true);
    n.OpenApplicationSetting();
    EXPECT_TRUE(n.IsNotificationState());
    EXPECT_EQ(n.settingsOpened(), 2);
}
