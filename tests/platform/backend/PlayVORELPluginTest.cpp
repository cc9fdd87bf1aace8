/*
 * Tests the game's backend client: each call is answered once, on the main thread, and in its
 * proper turn in the dispatcher, whether the service is in-process or behind HTTP. Callbacks run
 * only while the dispatcher is drained, so a test makes its calls, drains by hand or through
 * WaitFor or Call, and then checks. The closing tests build clients with BackendClientFactory
 * instead, to pin which stores and URLs it accepts and how it ties in the games service.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "platform/backend/BackendClientFactory.h"
#include "BackendWorld.h"

using platform::BackendService;
using platform::Configure;
using platform::PlayVOREL::Plugin;

namespace {

class PlayVORELPluginTest : public ::testing::TestWithParam<Form> {
protected:
    BackendWorld world{GetParam()};
};

TEST_P(PlayVORELPluginTest, ManyRequestsOutAtOnceEachAnswerOnceOnTheMainThread) {
    auto& a = world.AddPlayer("a");
    world.SignIn(a, "G:a");
    const auto mainThread = std::this_thread::get_id();
    // Needs no lock, since the callbacks that fill it run on this thread during a drain; the check
    // inside them guards that.
    std::map<std::string, int> answers;
    std::vector<std::string> keys;
    for (int i = 0; i < 12; ++i) keys.push_back("slot" + std::to_string(i));
    for (const auto& key : keys) {
        a.plugin->StorageSave(key, "{\"n\":1}", true, [&, key](int state, auto&, auto&, auto&) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_EQ(state, Configure::PV_API_STATE_SUCCESS);
            ++answers[key];
        });
        a.plugin->AccessEvent([&](int, auto&, auto&, auto&) { ++answers["access"]; });
    }
    // 24 calls are out by now, and none may have answered from inside the call.
    EXPECT_TRUE(answers.empty());
    // The size is tested first, 12 slots plus "access" making 13, because answers["access"] would
    // itself insert the entry if it were read too early.
    world.WaitFor([&] { return answers.size() == keys.size() + 1 && answers["access"] == 12; });
    // Extra turns for any duplicate answer to show up as a count of 2.
    for (int i = 0; i < 5; ++i) world.dispatcher.Drain();
    for (const auto& key : keys) EXPECT_EQ(answers[key], 1) << key;
    EXPECT_EQ(answers["access"], 12);
}

TEST_P(PlayVORELPluginTest, FailureSwitchesAnswerWithoutReachingTheService) {
    auto& a = world.AddPlayer("a");
    world.SignIn(a, "G:a");

    a.plugin->SetNetworkGone(true);
    Reply gone = world.Call([&](auto cb) { a.plugin->StorageSave("G:a_data", "{\"x\":1}", true, cb); });
    EXPECT_EQ(gone.state, Configure::PV_API_STATE_NETWORK_ERROR);
    EXPECT_TRUE(gone.dict.empty());
    a.plugin->SetNetworkGone(false);
    EXPECT_EQ(world.Call([&](auto cb) { a.plugin->StorageLoad("G:a_data", cb); }).state,
              Configure::PV_API_STATE_NOT_FOUND);  // the save never arrived

    // The count runs down by calls: the next two fail as told, and the third reaches the service
    // again.
    a.plugin->FailNext(2, Configure::PV_API_STATE_FAILED, "busy");
    EXPECT_EQ(world.Call([&](auto cb) { a.plugin->AccessEvent(cb); }).message, "busy");
    EXPECT_EQ(world.Call([&](auto cb) { a.plugin->AccessEvent(cb); }).state, Configure::PV_API_STATE_FAILED);
    EXPECT_TRUE(world.Call([&](auto cb) { a.plugin->AccessEvent(cb); }).ok());

    // Late answers: still nothing after two drains, there on the third (in-process form).
    a.plugin->SetAnswerDelay(2);
    int calls = 0;
    // Made without world.Call, which would go on draining until the answer came and hide the
    // delay.
    a.plugin->AccessEvent([&](int, auto&, auto&, auto&) { ++calls; });
    if (GetParam() == Form::InProcess) {
        world.dispatcher.Drain();
        world.dispatcher.Drain();
        EXPECT_EQ(calls, 0);
        world.dispatcher.Drain();
    }
    // Over HTTP only the arrival is checked here, as the answer may not be in after a fixed number
    // of drains.
    world.WaitFor([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
}

// Over the network an answer still reaches the game where the service in-process would have
// put it: its place in the dispatcher is taken when the call is made, its delay counts drains
// from then, and AwaitAnswered says when it is in.
TEST_P(PlayVORELPluginTest, AnswersTakeTheirPlaceInTheDispatcherWhenTheCallIsMade) {
    auto& a = world.AddPlayer("a");
    world.SignIn(a, "G:a");
    // A function rather than a value, so each wait gets its own five seconds.
    const auto deadline = [] { return std::chrono::steady_clock::now() + std::chrono::seconds(5); };
    std::vector<std::string> order;
    world.dispatcher.Post([&] { order.push_back("before"); });
    a.plugin->AccessEvent([&](int state, auto&, auto&, auto&) {
        EXPECT_EQ(state, Configure::PV_API_STATE_SUCCESS);
        order.push_back("answer");
    });
    world.dispatcher.Post([&] { order.push_back("after"); });
    // Waits for the answer without delivering it. The single drain below must then run all three
    // in the order they were queued; without the wait, an HTTP answer might not be in when its
    // turn came.
    ASSERT_TRUE(a.plugin->AwaitAnswered(deadline()));
    world.dispatcher.Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"before", "answer", "after"}));

    a.plugin->SetAnswerDelay(2);
    int calls = 0;
    a.plugin->AccessEvent([&](int, auto&, auto&, auto&) { ++calls; });
    // Waiting does not count as a drain: the delay of 2 still needs two empty drains before the
    // third delivers.
    ASSERT_TRUE(a.plugin->AwaitAnswered(deadline()));
    world.dispatcher.Drain();
    world.dispatcher.Drain();
    EXPECT_EQ(calls, 0);
    world.dispatcher.Drain();
    EXPECT_EQ(calls, 1);
}

TEST_P(PlayVORELPluginTest, OpenersRecordAPlaceholderAndNeverAnswer) {
    // Started before the player exists, so it sees whatever is logged from then on.
    engine::Log::Capture log;
    auto& a = world.AddPlayer("a");
    a.plugin->SetHelpDeskOptional("UserID", "secret-ish-id");
    a.plugin->OpenHelpDesk();
    a.plugin->OpenForum();
    a.plugin->OpenBanner();
    a.plugin->OpenShare("Velmorine", "https://velmorine.invalid/invite?code=ABCDEF");
    // In call order, each with its arguments. Setting a help desk field is not a screen and adds
    // no entry.
    const std::vector<Plugin::ScreenCall> expected = {
        {"HelpDesk", {}}, {"Forum", {}}, {"Banner", {}},
        {"Share", {"Velmorine", "https://velmorine.invalid/invite?code=ABCDEF"}}};
    EXPECT_EQ(a.plugin->screens(), expected);
    EXPECT_EQ(a.plugin->helpDeskFields().at("UserID"), "secret-ish-id");
    // The field is kept for the help desk, but its value must not reach the log.
    EXPECT_FALSE(log.Contains("secret-ish-id"));
    EXPECT_EQ(world.dispatcher.Drain(), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, PlayVORELPluginTest, ::testing::Values(Form::InProcess, Form::Http),
                         FormName);

TEST(PlayVORELPluginHttpTest, UnreachableServiceIsNoNetwork) {
    BackendWorld world(Form::Http);
    auto& a = world.AddPlayer("a");
    // Stopped after the player was made, so its transport points at a port where nobody answers.
    // The world's destructor calls Stop again, so Stop must bear being called twice.
    world.server->Stop();
    Reply r = world.Call([&](auto cb) { a.plugin->SetUUID("G:a", cb); });
    EXPECT_EQ(r.state, Configure::PV_API_STATE_NETWORK_ERROR);
    EXPECT_TRUE(r.dict.empty());
    // No credential was issued, so the device's first contact can still happen later.
    EXPECT_FALSE(a.plugin->credentials().problem().size());
}

TEST(PlayVORELPluginHttpTest, TwoDevicesTakingOneItemAtOnceGetItOnce) {
    BackendWorld world(Form::Http);
    // Both players use the default account folder and so share one secret, which makes them two
    // devices of one account.
    auto& a = world.AddPlayer("a", "gs-ann");
    auto& a2 = world.AddPlayer("a2", "gs-ann");
    world.SignIn(a, "gs-ann");
    world.SignIn(a2, "gs-ann");
    ASSERT_TRUE(world.Call([&](auto cb) { a.plugin->PostboxItemSend("Building", 9, 7, "", cb); }).ok());
    const std::string uid =
        world.Call([&](auto cb) { a.plugin->PostboxItem(cb); }).dict.GetList("item")[0].GetString("uid");
    std::vector<int> states;
    // All four requests go out before any drain, so over HTTP the service may have several in hand
    // together.
    for (auto* p : {&a, &a2, &a, &a2})
        p->plugin->PostboxItemUse(uid, [&](int state, auto&, auto&, auto&) { states.push_back(state); });
    world.WaitFor([&] { return states.size() == 4; });
    ASSERT_EQ(states.size(), 4u);
    // Which device wins is not fixed, so the outcomes are counted rather than compared in order.
    EXPECT_EQ(std::count(states.begin(), states.end(), Configure::PV_API_STATE_SUCCESS), 1);
    EXPECT_EQ(std::count(states.begin(), states.end(), Configure::PV_API_STATE_USED), 3);
}

TEST(PlayVORELPluginTest, GetInstanceIsTheSharedClient) {
    BackendWorld world(Form::InProcess);
    auto& a = world.AddPlayer("a");
    platform::BackendClient::SetShared(a.plugin.get());
    EXPECT_EQ(&Plugin::GetInstance(), a.plugin.get());
    EXPECT_EQ(&Plugin::GetInstance(), &Plugin::GetInstance());
    // The shared pointer is a plain one and the player still owns the plugin, so it is cleared
    // before the world goes away. From then on GetInstance throws.
    platform::BackendClient::SetShared(nullptr);
    EXPECT_THROW(Plugin::GetInstance(), std::logic_error);
}

TEST(BackendClientFactoryTest, InProcessByDefaultAndLoopbackUrlsOnly) {
    TempFolder tmp;
    engine::Dispatcher dispatcher;
    engine::Settings settings;
    platform::DataFolder folder(tmp.path());
    auto local = platform::BackendClientFactory::Make(folder, dispatcher, settings, nullptr);
    int state = 0;
    local->SetUUID("G:here", [&](int s, auto&, auto&, auto&) { state = s; });
    dispatcher.Drain();
    EXPECT_EQ(state, Configure::PV_API_STATE_SUCCESS);
    EXPECT_TRUE(std::filesystem::exists(tmp.Sub(platform::BackendClientFactory::kDefaultStore)));

    // In turn: a foreign host, https, no port, a port out of range, a path, and another scheme.
    for (const char* url : {"http://example.com:80", "https://127.0.0.1:80", "http://127.0.0.1:",
                            "http://127.0.0.1:99999", "http://127.0.0.1:80/../x", "file:///etc/passwd"})
        EXPECT_THROW(platform::BackendClientFactory::Make(folder, dispatcher, settings, nullptr, {}, url),
                     std::invalid_argument)
            << url;
    // A store name that climbs out of the data folder is refused, not resolved.
    settings.Set(platform::BackendClientFactory::kSettingStore, "../outside.sqlite");
    EXPECT_THROW(platform::BackendClientFactory::Make(folder, dispatcher, settings, nullptr),
                 std::invalid_argument);

    // The setting and the command-line value select the loopback form.
    settings.Set(platform::BackendClientFactory::kSettingUrl, "http://127.0.0.1:1/");
    // The refused store name is still set, yet a client comes back once the URL selects the
    // loopback form. No call is made, so nothing has to listen on port 1.
    auto remote = platform::BackendClientFactory::Make(folder, dispatcher, settings, nullptr);
    EXPECT_NE(remote, nullptr);
}

TEST(BackendClientFactoryTest, InProcessServiceChecksTheLocalGamesServiceTokens) {
    TempFolder tmp;
    engine::Dispatcher dispatcher;
    engine::Settings settings;
    settings.Set(platform::LocalGamesService::kSettingAccountId, "gs-zed");
    platform::DataFolder folder(tmp.path());
    platform::LocalGamesService games(folder, dispatcher, settings);
    platform::GamesService::Options o;
    o.idToken = true;
    games.Configure(o);
    games.Initialize();
    auto client = platform::BackendClientFactory::Make(folder, dispatcher, settings, &games);
    std::vector<int> states;
    auto note = [&](int s, auto&, auto&, auto&) { states.push_back(s); };
    client->SetUUID("gs-zed", note);  // not signed in yet: no token
    dispatcher.Drain();
    games.Authenticate([](bool) {});
    dispatcher.Drain();
    // Same client and same id as the refused call. Only the sign-in came between, so the token is
    // fetched for each call and not once when the client is made.
    client->SetUUID("gs-zed", note);
    dispatcher.Drain();
    EXPECT_EQ(states, (std::vector<int>{Configure::PV_API_STATE_DENIED, Configure::PV_API_STATE_SUCCESS}));
}

}  // namespace
