/*
 * Exercises RecordingBackend, which records each call as a name with text arguments and answers
 * through the dispatcher with scripted results. The fixture's callbacks file each answer under a
 * tag, so the tests can check the number, content and order of answers after a drain. An answer is
 * settled when the call is made; delays, holding and release order decide only when it is
 * delivered. The last test covers the process-wide shared client.
 */
#include <gtest/gtest.h>

#include "platform/RecordingBackend.h"

using platform::BackendClient;
using platform::Configure;
using platform::Dict;
using platform::RecordingBackend;

namespace {

struct Reply {
    std::string tag;
    int state = 0;
    std::string message;
    std::string raw;
    // Kept as a copy, so the answer can be read after the callback has returned.
    Dict dict;
};

class RecordingBackendTest : public ::testing::Test {
protected:
    // A callback that files its answer under a tag.
    BackendClient::Callback Into(const std::string& tag) {
        // The tag is captured by value because the callback runs at a later drain, when the
        // parameter is gone. It also writes to the fixture, which has to outlive the drain.
        return [this, tag](int state, const std::string& message, const std::string& raw,
                           const Dict& dict) { replies.push_back({tag, state, message, raw, dict}); };
    }
    // Gives the tags in order of delivery, which may differ from the order of the calls.
    std::vector<std::string> Tags() const {
        std::vector<std::string> out;
        for (const auto& r : replies) out.push_back(r.tag);
        return out;
    }

    engine::Dispatcher dispatcher;
    RecordingBackend backend{dispatcher};
    std::vector<Reply> replies;
};

}  // namespace

TEST_F(RecordingBackendTest, AnswersOnlyOnDrainAndExactlyOnce) {
    backend.AccessEvent(Into("access"));
    backend.StorageLoad("VOREL_VELMORINE_INFO", Into("load"));
    EXPECT_TRUE(replies.empty());
    dispatcher.Drain();
    ASSERT_EQ(Tags(), (std::vector<std::string>{"access", "load"}));
    EXPECT_EQ(replies[0].state, Configure::PV_API_STATE_SUCCESS);
    // Two more drains would show an answer that was posted twice or left in the queue.
    dispatcher.Drain();
    dispatcher.Drain();
    EXPECT_EQ(replies.size(), 2u);
}

TEST_F(RecordingBackendTest, ScriptedAnswersOnceThenStanding) {
    backend.Script("AccessEvent",
                   RecordingBackend::Answer::Success({{"postbox_count", 2}, {"open_id", "AB12"}}));
    // One-time answers go before the standing one even when scripted after it: call 1 is denied,
    // calls 2 and 3 get the standing success.
    backend.ScriptOnce("AccessEvent", RecordingBackend::Answer::Failure(
                                          Configure::PV_API_STATE_DENIED, "banned"));
    backend.AccessEvent(Into("1"));
    backend.AccessEvent(Into("2"));
    backend.AccessEvent(Into("3"));
    dispatcher.Drain();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].state, Configure::PV_API_STATE_DENIED);
    EXPECT_EQ(replies[0].message, "banned");
    EXPECT_TRUE(replies[0].dict.empty());
    for (int i : {1, 2}) {
        EXPECT_EQ(replies[i].state, Configure::PV_API_STATE_SUCCESS);
        EXPECT_EQ(replies[i].dict.GetString("open_id"), "AB12");
        EXPECT_EQ(replies[i].dict.GetInt("postbox_count"), 2);
        // The raw text keeps the scripted key order, postbox_count before open_id, and not the
        // alphabetical one.
        EXPECT_EQ(replies[i].raw, R"({"postbox_count":2,"open_id":"AB12"})");
    }
}

TEST_F(RecordingBackendTest, FailNextThenRecovers) {
    // Counts calls, not operations or codes: A and B fail, and C succeeds again.
    backend.FailNext(2);
    backend.Coupon("A", Into("a"));
    backend.Coupon("B", Into("b"));
    backend.Coupon("C", Into("c"));
    dispatcher.Drain();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].state, Configure::PV_API_STATE_NETWORK_ERROR);
    EXPECT_EQ(replies[1].state, Configure::PV_API_STATE_NETWORK_ERROR);
    EXPECT_EQ(replies[2].state, Configure::PV_API_STATE_SUCCESS);

    backend.SetOffline(true);
    backend.Friend("code", Into("offline"));
    backend.SetOffline(false);  // decided when called, not when delivered
    dispatcher.Drain();
    EXPECT_EQ(replies.back().state, Configure::PV_API_STATE_NETWORK_ERROR);
}

TEST_F(RecordingBackendTest, DelayedAnswersKeepCallOrder) {
    // With a delay of 2, two drains deliver nothing and the third delivers both answers, still in
    // call order.
    backend.SetAnswerDelay(2);
    backend.SetUUID("G:1", Into("uuid"));
    backend.SetNickname("Mira", Into("nick"));
    dispatcher.Drain();
    dispatcher.Drain();
    EXPECT_TRUE(replies.empty());
    dispatcher.Drain();
    EXPECT_EQ(Tags(), (std::vector<std::string>{"uuid", "nick"}));
}

TEST_F(RecordingBackendTest, HeldAnswersReleaseInReverse) {
    backend.HoldAnswers();
    backend.FriendInfo("f", Into("info"));
    backend.Friend("f", Into("list"));
    backend.Invite("i", Into("invite"));
    dispatcher.Drain();
    EXPECT_TRUE(replies.empty());
    // Held answers are counted here and not posted, which is why the drain above delivered
    // nothing.
    EXPECT_EQ(backend.heldCount(), 3u);
    backend.ReleaseHeld(RecordingBackend::Order::Reversed);
    EXPECT_TRUE(replies.empty());  // released answers still go through the dispatcher
    dispatcher.Drain();
    EXPECT_EQ(Tags(), (std::vector<std::string>{"invite", "list", "info"}));
    backend.Invite("i", Into("after"));  // holding ended with the release
    dispatcher.Drain();
    EXPECT_EQ(replies.back().tag, "after");
}

TEST_F(RecordingBackendTest, RecordsEveryCallWithItsArguments) {
    // Arguments are recorded as text, so true becomes "true" and 100 becomes "100". The callback,
    // empty here, isn't part of the record.
    backend.StorageSave("uuid_data", R"({"a":1})", true, {});
    backend.PostboxFriendItemSend("friend-uuid", "Gold", 100, 7, "hi", {});
    backend.SetHelpDeskOptional("level", "12");
    backend.OpenShare("Title", "https://example.org/i");
    backend.OpenForum();
    using Call = RecordingBackend::Call;
    EXPECT_EQ(backend.calls(),
              (std::vector<Call>{{"StorageSave", {"uuid_data", R"({"a":1})", "true"}},
                                 {"PostboxFriendItemSend", {"friend-uuid", "Gold", "100", "7", "hi"}},
                                 {"SetHelpDeskOptional", {"level", "12"}},
                                 {"OpenShare", {"Title", "https://example.org/i"}},
                                 {"OpenForum", {}}}));
    EXPECT_EQ(backend.CountOf("OpenForum"), 1u);
    // A call without a callback still answers (into nothing); screens post nothing.
    EXPECT_EQ(dispatcher.Drain(), 2);
}

TEST(BackendClientShared, FailsLoudlyUntilSet) {
    BackendClient::SetShared(nullptr);
    EXPECT_FALSE(BackendClient::HasShared());
    EXPECT_THROW(BackendClient::Shared(), std::logic_error);
    engine::Dispatcher d;
    RecordingBackend backend(d);
    BackendClient::SetShared(&backend);
    EXPECT_EQ(&BackendClient::Shared(), &backend);
    // The shared pointer doesn't own the backend, so it is cleared before the local object goes
    // out of scope.
    BackendClient::SetShared(nullptr);
}
