/*
 * Tests ClockService against a time source that moves only when a test moves it, so times can be
 * compared exactly. One half covers stamps: writing them, parsing several forms, refusing bad or
 * out-of-range ones, and measuring the time since. The other covers the ready notice: a subscriber
 * is called once, and only from Dispatcher::Drain after the clock is ready, however the two are
 * ordered. The last test turns UTC into local weekdays.
 */
#include "engine/services/ClockService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "engine/base/Dispatcher.h"
#include "engine/services/FakeClockSource.h"

using engine::ClockService;
using engine::Dispatcher;
using engine::FakeClockSource;
using namespace std::chrono;

namespace {

// Dereferences the result unchecked, so it may only be given dates that FromDateTime accepts.
ClockService::TimePoint At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *ClockService::FromDateTime({y, mo, d, h, mi, s});
}

class ClockServiceTest : public ::testing::Test {
protected:
    // The order of these members matters: clock is built from the other two, and being declared
    // last it is also destroyed first.
    FakeClockSource fake{At(2026, 12, 26, 9, 0, 0)};
    Dispatcher dispatcher;
    ClockService clock{&dispatcher, fake.Source()};
};

TEST_F(ClockServiceTest, StampsOfNow) {
    EXPECT_EQ(clock.NowStamp(), "2026-12-26T09:00:00Z");
    fake.AdvanceSeconds(0.75);  // whole seconds only
    EXPECT_EQ(clock.NowStamp(), "2026-12-26T09:00:00Z");
    // Month first: 07/04 is the 4th of July.
    EXPECT_EQ(ClockService::InvariantStamp(At(2021, 7, 4, 18, 5, 9)), "07/04/2021 18:05:09");
    EXPECT_EQ(ClockService::Stamp(At(1999, 1, 2, 3, 4, 5)), "1999-01-02T03:04:05Z");
}

TEST_F(ClockServiceTest, ParsesBothStampFormsAndTheirRelatives) {
    struct Case {
        const char* text;
        ClockService::TimePoint expected;
    };
    // A stamp without a zone is read as UTC. An offset is subtracted, so 18:05:09+09:00 is
    // 09:05:09. With AM and PM, 6 PM is hour 18 and 12 AM is hour 0.
    const Case cases[] = {
        {"2021-07-14T18:05:09Z", At(2021, 7, 14, 18, 5, 9)},
        {"07/14/2021 18:05:09", At(2021, 7, 14, 18, 5, 9)},
        {"2021-07-14", At(2021, 7, 14)},
        {"07/14/2021", At(2021, 7, 14)},
        {"  2021-07-14 18:05:09  ", At(2021, 7, 14, 18, 5, 9)},
        {"2021-07-14T18:05:09+09:00", At(2021, 7, 14, 9, 5, 9)},
        {"7/4/2021 6:05:09 PM", At(2021, 7, 4, 18, 5, 9)},
        {"7/4/2021 12:00:00 AM", At(2021, 7, 4, 0, 0, 0)},
        {"2024-02-29T00:00:00Z", At(2024, 2, 29)},
        {"2021-07-14T18:05:09.5Z", At(2021, 7, 14, 18, 5, 9) + milliseconds(500)},
    };
    for (const Case& c : cases) {
        auto parsed = ClockService::TryParse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST_F(ClockServiceTest, EmptyOrUnreadableStampsReadAsNow) {
    // Range errors are refused and not carried over: 2023 has no 29 February, and hour 24 and
    // minute 60 don't exist. Text left over after a valid date also spoils the stamp.
    const char* bad[] = {"", "   ", "garbage", "2021-13-01", "02/30/2021", "2023-02-29", "2021-07-14T24:00:00Z",
                         "07/14/2021 18:60:00", "07-14-2021", "2021-07-14T18:05:09,5Z", "2021-07-14Tx"};
    for (const char* text : bad) {
        EXPECT_FALSE(ClockService::TryParse(text)) << text;
        // Two separate readings of the time can be equal only because the fake source stands
        // still.
        EXPECT_EQ(clock.Parse(text), clock.Now()) << text;
        EXPECT_EQ(clock.SecondsSince(text), 0.0) << text;
    }
}

// The clock counts nanoseconds in 64 bits: a year it can't hold (or whose distance to now it can't
// hold) is refused like any unreadable stamp, never wrapped into some other time.
TEST_F(ClockServiceTest, StampsOutsideTheClocksYearsReadAsUnreadable) {
    struct Case {
        const char* text;
        bool readable;
    };
    // The readable years run from 1900 through 2189, judged after conversion to UTC: 20:00 at
    // -05:00 on the last day of 2189 is 01:00 on 1 January 2190, and so refused.
    const Case cases[] = {
        {"9999-12-31T23:59:59Z", false},
        {"2262-04-12T00:00:00Z", false},
        {"2190-01-01T00:00:00Z", false},
        {"2189-12-31T23:59:59Z", true},
        {"2189-12-31T20:00:00-05:00", false},  // 2190 in UTC
        {"1900-01-01T00:00:00Z", true},
        {"1900-01-01T10:00:00+11:00", false},  // 1899 in UTC
        {"1899-12-31T23:59:59Z", false},
        {"1677-09-21T00:00:00Z", false},
        {"01/01/1026 00:00:00", false},
        {"0001-01-01T00:00:00Z", false},
    };
    // The sign check below compares years with 2026, so now has to lie in that year.
    fake.Set(At(2026, 12, 26, 9, 0, 0));
    for (const Case& c : cases) {
        const auto parsed = ClockService::TryParse(c.text);
        EXPECT_EQ(parsed.has_value(), c.readable) << c.text;
        const double since = clock.SecondsSince(c.text);
        if (c.readable) {
            // The distance to now, counted without wrapping: sign and size as the calendar says.
            const int year = ClockService::Split(*parsed).year;
            EXPECT_EQ(since > 0, year < 2026) << c.text;
            // The readable cases lie about 126 years back and 163 ahead, so both must exceed 100
            // years; a wrapped count could come out with the wrong sign or size.
            EXPECT_GT(std::abs(since), 100.0 * 365 * 86400) << c.text;
            EXPECT_EQ(ClockService::Stamp(*parsed).substr(0, 4), std::to_string(year)) << c.text;
        } else {
            EXPECT_EQ(since, 0.0) << c.text;
            EXPECT_EQ(clock.Parse(c.text), clock.Now()) << c.text;
        }
    }
    EXPECT_FALSE(ClockService::FromDateTime({9999, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(ClockService::FromDateTime({1026, 1, 1, 0, 0, 0}));
}

TEST_F(ClockServiceTest, StampsRoundTrip) {
    // Stamps hold whole seconds, so a fraction has to go before comparing. Below, an empty
    // optional never equals a time, so a failed parse fails the test too.
    auto now = floor<seconds>(clock.Now());
    EXPECT_EQ(ClockService::TryParse(clock.NowStamp()), now);
    EXPECT_EQ(ClockService::TryParse(ClockService::InvariantStamp(now)), now);
}

TEST_F(ClockServiceTest, SecondsSince) {
    std::string stamp = clock.NowStamp();
    fake.AdvanceSeconds(90.5);
    EXPECT_DOUBLE_EQ(clock.SecondsSince(stamp), 90.5);
    // The second argument is an upper limit: 90.5 is cut to 60. A negative one, as in the next
    // line, means no limit.
    EXPECT_DOUBLE_EQ(clock.SecondsSince(stamp, 60), 60.0);
    EXPECT_DOUBLE_EQ(clock.SecondsSince(stamp, -1), 90.5);
    // Now is 09:01:30.5, so 100 seconds on is 09:03:10.5, which the stamp cuts to 09:03:10. That
    // is 99.5 ahead, and a time ahead counts as negative.
    std::string ahead = ClockService::InvariantStamp(clock.Now() + seconds(100));
    EXPECT_NEAR(clock.SecondsSince(ahead), -99.5, 1e-9);
}

TEST_F(ClockServiceTest, NoticeWaitsForReadyAndForTheDrain) {
    int calls = 0;
    int token = 0;
    // The address of token is the subscriber's id; its value is never used.
    clock.Subscribe(&token, [&] { ++calls; });
    EXPECT_FALSE(clock.IsReady());
    EXPECT_EQ(clock.Now(), fake.Now());  // time is there before the notice
    dispatcher.Drain();
    EXPECT_EQ(calls, 0);
    clock.MarkReady();
    EXPECT_EQ(calls, 0);  // not inside MarkReady
    dispatcher.Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(clock.IsSubscribed(&token));
    // Being ready again notifies nobody, since the subscription ended when it was served.
    clock.MarkReady();
    dispatcher.Drain();
    EXPECT_EQ(calls, 1);
}

TEST_F(ClockServiceTest, LateSubscribersStillGetTheNoticeOnce) {
    clock.MarkReady();
    dispatcher.Drain();
    int calls = 0;
    int token = 0;
    // The clock is already ready, yet Subscribe must not call the handler itself; it still waits
    // for the next Drain.
    clock.Subscribe(&token, [&] { ++calls; });
    clock.Subscribe(&token, [&] { ++calls; });  // same id: still one subscription
    EXPECT_EQ(calls, 0);
    dispatcher.Drain();
    EXPECT_EQ(calls, 1);
    dispatcher.Drain();
    EXPECT_EQ(calls, 1);
}

TEST_F(ClockServiceTest, UnsubscribeAndResubscribeFromTheHandler) {
    int a = 0, b = 0;
    int calls = 0, dropped = 0;
    // The handler subscribes again under its own id while being served. That has to count as a new
    // subscription and must not be lost when the old one is cleared.
    clock.Subscribe(&a, [&] {
        ++calls;
        clock.Subscribe(&a, [&] { ++calls; });  // as the village clock does on focus
    });
    clock.Subscribe(&b, [&] { ++dropped; });
    clock.MarkReady();
    // By now the clock is ready and the notice is due, but unsubscribing before the drain must
    // still keep the handler from running.
    clock.Unsubscribe(&b);
    dispatcher.Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dropped, 0);
    // If a drain served new subscriptions too, a handler that always subscribes again would keep
    // it from ending.
    dispatcher.Drain();  // the new subscription is served on the next frame, not in the same drain
    EXPECT_EQ(calls, 2);
}

TEST_F(ClockServiceTest, ReadyFromAnotherThreadIsDeliveredOnTheMainThread) {
    std::thread::id handlerThread;
    int token = 0;
    clock.Subscribe(&token, [&] { handlerThread = std::this_thread::get_id(); });
    std::thread worker([&] { clock.MarkReady(); });
    // Joining first makes sure MarkReady has finished before the checks.
    worker.join();
    EXPECT_TRUE(clock.IsReady());
    // A default id belongs to no running thread, so this shows the handler hasn't run yet.
    EXPECT_EQ(handlerThread, std::thread::id());
    dispatcher.Drain();
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
}

TEST_F(ClockServiceTest, ReadyAfterADelay) {
    // The delay is measured on the fake source and noticed in Update: not at 4 seconds, but at
    // exactly 5.
    clock.MarkReadyAfter(5);
    fake.AdvanceSeconds(4);
    clock.Update();
    EXPECT_FALSE(clock.IsReady());
    fake.AdvanceSeconds(1);
    clock.Update();
    EXPECT_TRUE(clock.IsReady());
}

TEST(ClockServiceLifetime, PendingNoticeOfADestroyedClockIsDropped) {
    Dispatcher dispatcher;
    int calls = 0;
    {
        // Dies at the end of the block with its notice still undelivered, while the dispatcher
        // lives on. Draining afterwards must not reach into the dead clock.
        ClockService clock(&dispatcher);
        ClockService::SetCurrent(&clock);
        EXPECT_EQ(ClockService::Current(), &clock);
        clock.Subscribe(&calls, [&] { ++calls; });
        clock.MarkReady();
    }
    // The destructor clears the current clock, so Current doesn't return a dangling pointer.
    EXPECT_EQ(ClockService::Current(), nullptr);
    dispatcher.Drain();
    EXPECT_EQ(calls, 0);
}

TEST_F(ClockServiceTest, LocalWeekdayFollowsTheOffset) {
    fake.Set(At(2026, 12, 27, 23, 30, 0));  // a Sunday
    EXPECT_EQ(clock.LocalWeekday(), Sunday);
    // 23:30 on Sunday plus 9 hours is 08:30 on Monday the 28th.
    clock.SetUtcOffset(hours(9));
    EXPECT_EQ(clock.LocalWeekday(), Monday);
    EXPECT_EQ(ClockService::Split(clock.ToLocal(clock.Now())), (ClockService::DateTime{2026, 12, 28, 8, 30, 0}));
    // Replaces the offset and doesn't add to it: a full day back from Sunday 23:30 is Saturday,
    // while -24 and +9 together would still give Sunday.
    clock.SetUtcOffset(minutes(-60 * 24));
    EXPECT_EQ(clock.LocalWeekday(), Saturday);
}

}  // namespace
