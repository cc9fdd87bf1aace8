#pragma once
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
    void GetCurrencyBalance() override;
    void SetUserVariable(const std::string& name, UserValue value) override;

    // Switches.
    void SetConnectFails(bool fails) { connectFails_ = fails; }
    void SetContentAvailable(bool available) { contentAvailable_ = available; }
    void SetBalanceFails(bool fails) { balanceFails_ = fails; }

    // What the player does on the wall.
    void Credit(const std::string& currency, int amount);
    void Dismiss(const std::string& placement);
    void RaiseRewardRequest(const std::string& placement, const std::string& itemId,
                            int quantity);

    int balance(const std::string& currency) const;
    const std::set<std::string>& placements() const { return placements_; }
    const std::vector<std::string>& shownPlacements() const { return shown_; }
    const std::vector<std::string>& completedRequests() const { return completed_; }
    const std::map<std::string, UserValue>& userVariables() const { return userVariables_; }
    int contentRequests() const { return contentRequests_; }

private:
    // Listener fields are read when the notice runs, so a later unsubscribe silences it.
    template <class F>
    void Notify(F f);

    engine::Dispatcher& dispatcher_;
    Listener listener_;
    bool connected_ = false;
    bool connectFails_ = false;
    bool contentAvailable_ = true;
    bool balanceFails_ = false;
    std::set<std::string> placements_;
    std::set<std::string> ready_;
    std::vector<std::string> shown_;
    std::vector<std::string> completed_;
    std::map<std::string, int> balances_;
    std::map<std::string, UserValue> userVariables_;
    int contentRequests_ = 0;
    int nextRequestId_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
