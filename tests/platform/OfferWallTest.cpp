/*
 * Turns each listener callback of a RecordingOfferWall into one line of text in a shared log, so a
 * single vector comparison checks which callbacks ran, with what values and in what order. The
 * wall is built on the fixture's dispatcher, and its callbacks reach the log when that dispatcher
 * is drained. Tests therefore make their calls first, then drain, then compare. Return values and
 * state such as readiness and balances are checked directly on the wall, apart from the log.
 */
#include <gtest/gtest.h>

#include "platform/RecordingOfferWall.h"

using platform::OfferWall;
using platform::RecordingOfferWall;

namespace {
class RecordingOfferWallTest : public ::testing::Test {
protected:
    void SetUp() override {
        OfferWall::Listener l;
        l.onConnected = [this] { log.push_back("connected"); };
        l.onConnectFailed = [this](const std::string&) { log.push_back("connectFailed"); };
        l.onContentReady = [this](const std::string& p) { log.push_back("ready:" + p); };
        l.onContentDismissed = [this](const std::string& p) { log.push_back("closed:" + p); };
        l.onRewardRequest = [this](const OfferWall::RewardRequest& r) {
            log.push_back("request:" + r.itemId + "x" + std::to_string(r.quantity));
            // Completing the request inside the callback is what puts its id into
            // completedRequests(), where the first test looks for "req-1".
            wall.CompleteRewardRequest(r.requestId);
        };
        l.onEarnedCurrency = [this](const std::string& c, int a) {
            log.push_back("earned:" + c + "+" + std::to_string(a));
        };
        l.onCurrencyBalance = [this](const OfferWall::BalanceAnswer& a) {
            std::string line = "balance#" + std::to_string(a.request) + ":" + a.currency + "=" + std::to_string(a.balance);
            // Credits follow on the same line in the order of the answer, so one 30 Mati credit
            // gives "balance#1:Mati=30 credit-1+30".
            for (const auto& c : a.credits) line += " " + c.id + "+" + std::to_string(c.amount);
            log.push_back(line);
        };
        l.onCurrencyBalanceFailed = [this](const std::string&) { log.push_back("balanceFailed"); };
        wall.SetListener(l);
    }

    // Must stay declared before the wall, whose initializer uses it.
    engine::Dispatcher dispatcher;
    RecordingOfferWall wall{dispatcher};
    std::vector<std::string> log;
};
}  // namespace

TEST_F(RecordingOfferWallTest, ConnectPlaceShowCloseAndCredit) {
    EXPECT_FALSE(wall.CreatePlacement("Offerwall_AOS"));  // not connected yet
    wall.Connect();
    EXPECT_TRUE(log.empty());
    dispatcher.Drain();
    ASSERT_TRUE(wall.CreatePlacement("Offerwall_AOS"));
    wall.RequestContent("Offerwall_AOS");
    // Readiness changes with the request itself; only the "ready:" line waits for the next drain.
    EXPECT_TRUE(wall.IsContentReady("Offerwall_AOS"));
    EXPECT_TRUE(wall.ShowContent("Offerwall_AOS"));
    EXPECT_FALSE(wall.IsContentReady("Offerwall_AOS"));  // used up by showing
    EXPECT_FALSE(wall.ShowContent("Offerwall_AOS"));
    // Logged as "request:matix5": the item id "mati", an "x", then the quantity 5. The 5 is no
    // credit, so the balance at the end is the 30 credited below and not 35.
    wall.RaiseRewardRequest("Offerwall_AOS", "mati", 5);
    EXPECT_EQ(wall.Credit("Mati", 30), "credit-1");
    wall.Dismiss("Offerwall_AOS");
    EXPECT_EQ(wall.GetCurrencyBalance(), 1u);
    dispatcher.Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"connected", "ready:Offerwall_AOS", "request:matix5",
                                             "earned:Mati+30", "closed:Offerwall_AOS",
                                             "balance#1:Mati=30 credit-1+30"}));
    EXPECT_EQ(wall.completedRequests(), (std::vector<std::string>{"req-1"}));
    EXPECT_EQ(wall.balance("Mati"), 30);
}

TEST_F(RecordingOfferWallTest, FailureSwitches) {
    wall.SetConnectFails(true);
    wall.Connect();
    // Asked while connecting fails, the query is answered through the failure callback, after the
    // connection's own failure.
    wall.GetCurrencyBalance();
    dispatcher.Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"connectFailed", "balanceFailed"}));
    EXPECT_FALSE(wall.IsConnected());

    wall.SetConnectFails(false);
    wall.Connect();
    wall.CreatePlacement("p");
    wall.SetContentAvailable(false);
    wall.RequestContent("p");
    EXPECT_FALSE(wall.IsContentReady("p"));
    EXPECT_FALSE(wall.ShowContent("p"));
}

TEST_F(RecordingOfferWallTest, UnsubscribedListenerHearsNothingQueued) {
    wall.Credit("Mati", 5);
    wall.SetListener({});  // the component was disabled before the frame drained
    dispatcher.Drain();
    EXPECT_TRUE(log.empty());
    // Removing the listener drops only the notice; the credited 5 is still in the balance.
    EXPECT_EQ(wall.balance("Mati"), 5);
}

TEST_F(RecordingOfferWallTest, UserVariablesKeepLatestValue) {
    wall.SetUserVariable("TutorialStep", 12.0);
    wall.SetUserVariable("TutorialStep", 13.0);
    wall.SetUserVariable("Ville01", std::string("5"));
    // std::get throws when the variant holds the other type, so these lines also check that a
    // number stays a double and the text "5" isn't turned into a number.
    EXPECT_EQ(std::get<double>(wall.userVariables().at("TutorialStep")), 13.0);
    EXPECT_EQ(std::get<std::string>(wall.userVariables().at("Ville01")), "5");
}

// Credits stay in the balance answers until acknowledged, each under its own id; an unasked
// answer carries request number 0.
TEST_F(RecordingOfferWallTest, CreditsAreAnsweredByIdUntilAcknowledged) {
    wall.Connect();
    dispatcher.Drain();
    log.clear();
    wall.Credit("Mati", 10);
    wall.Credit("Gems", 4);
    wall.Credit("Mati", 5);
    dispatcher.Drain();
    // Drops the "earned" lines so the comparison below starts at the first balance answer.
    log.clear();
    EXPECT_EQ(wall.GetCurrencyBalance(), 1u);
    wall.AcknowledgeCredit("credit-1");
    // The number counts balance queries, so the acknowledgement in between doesn't move it.
    // Acknowledging credit-1 (10 Mati) takes it off the list but not out of the balance, which
    // stays 15.
    EXPECT_EQ(wall.GetCurrencyBalance(), 2u);
    wall.SendUnaskedBalance();
    dispatcher.Drain();
    // The first answer was built when asked, before the acknowledgement.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "balance#1:Gems=4 credit-2+4", "balance#1:Mati=15 credit-1+10 credit-3+5",
                       "balance#2:Gems=4 credit-2+4", "balance#2:Mati=15 credit-3+5",
                       "balance#0:Gems=4 credit-2+4", "balance#0:Mati=15 credit-3+5"}));
    EXPECT_EQ(wall.acknowledgedCredits(), (std::vector<std::string>{"credit-1"}));
}
