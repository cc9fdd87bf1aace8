#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Dispatcher.h"
#include "platform/OfferWall.h"

namespace platform {

// Offer-wall fake: content is available unless switched off, and the test credits currency,
// closes the wall or raises reward requests when it wants to.
class RecordingOfferWall : public OfferWall {
public:
    explicit RecordingOfferWall(engine::Dispatcher& dispatcher);

    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    void Connect() override;
    bool IsConnected() const override { return connected_; }
    bool CreatePlacement(const std::string& name) override;
    void RequestContent(const std::string& placement) override;
    bool IsContentReady(const std::string& placement) const override;
    bool ShowContent(const std::string& placement) override;
    void CompleteRewardRequest(const std::string& requestId) override;
    std::uint64_t GetCurrencyBalance() override;
    void AcknowledgeCredit(const std::string& creditId) override;
    void SetUserVariable(const std::string& name, UserValue value) override;

    // Switches.
    void SetConnectFails(bool fails) { connectFails_ = fails; }
    void SetContentAvailable(bool available) { contentAvailable_ = available; }
    void SetBalanceFails(bool fails) { balanceFails_ = fails; }

    // What the player does on the wall. A credit is recorded under a new id ("credit-1", ...),
    // told by the earned notice and carried by every balance answer until acknowledged.
    std::string Credit(const std::string& currency, int amount);
    // A balance answer that answers no request of the game (number 0), carrying the pending credits.
    void SendUnaskedBalance();
    void Dismiss(const std::string& placement);
    // What stands for the wall's own screen while it shows: told of each shown placement and of
    // its dismissal (a player's close goes through Dismiss, as the wall's own close would).
    void SetViewHooks(std::function<void(const std::string&)> shown, std::function<void()> dismissed) {
        onShown_ = std::move(shown);
        onDismissed_ = std::move(dismissed);
    }
    void RaiseRewardRequest(const std::string& placement, const std::string& itemId,
                            int quantity);

    int balance(const std::string& currency) const;
    const std::set<std::string>& placements() const { return placements_; }
    const std::vector<std::string>& shownPlacements() const { return shown_; }
    const std::vector<std::string>& completedRequests() const { return completed_; }
    const std::vector<std::string>& acknowledgedCredits() const { return acknowledged_; }
    int balanceRequests() const { return static_cast<int>(lastBalanceRequest_); }
    const std::map<std::string, UserValue>& userVariables() const { return userVariables_; }
    int contentRequests() const { return contentRequests_; }

private:
    // Listener fields are read when the notice runs, so a later unsubscribe silences it.
    template <class F>
    void Notify(F f);
    void Answer(std::uint64_t request);

    engine::Dispatcher& dispatcher_;
    Listener listener_;
    std::function<void(const std::string&)> onShown_;
    std::function<void()> onDismissed_;
    bool connected_ = false;
    bool connectFails_ = false;
    bool contentAvailable_ = true;
    bool balanceFails_ = false;
    std::set<std::string> placements_;
    std::set<std::string> ready_;
    std::vector<std::string> shown_;
    std::vector<std::string> completed_;
    std::map<std::string, int> balances_;
    std::vector<OfferWall::Credit> pending_;
    std::vector<std::string> acknowledged_;
    std::uint64_t lastBalanceRequest_ = 0;
    int nextCreditId_ = 1;
    std::map<std::string, UserValue> userVariables_;
    int contentRequests_ = 0;
    int nextRequestId_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
