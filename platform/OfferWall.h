#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The offer wall: a service page on which the player earns premium currency. Every notice
// arrives through the dispatcher on the main thread.
class OfferWall {
public:
    struct RewardRequest {
        std::string placement;
        std::string requestId;
        std::string itemId;
        int quantity = 0;
    };
    // Currency the player earned on the wall, recorded by the service under its own id until the
    // game acknowledges it.
    struct Credit {
        std::string id;
        std::string currency;
        int amount = 0;
    };
    // The answer to a balance request: the number GetCurrencyBalance returned, the currency's
    // balance and the credits of that currency not yet acknowledged.
    struct BalanceAnswer {
        std::uint64_t request = 0;
        std::string currency;
        int balance = 0;
        std::vector<Credit> credits;
    };
    // Notices; an empty function is not called. Replacing the listener (or passing an empty
    // one) is how a component unsubscribes.
    struct Listener {
        std::function<void()> onConnected;
        std::function<void(const std::string& error)> onConnectFailed;
        std::function<void(const std::string& placement)> onContentReady;
        std::function<void(const std::string& placement)> onContentDismissed;
        std::function<void(const RewardRequest&)> onRewardRequest;
        // A notice only: what pays is the balance answer.
        std::function<void(const std::string& currency, int amount)> onEarnedCurrency;
        std::function<void(const BalanceAnswer&)> onCurrencyBalance;
        std::function<void(const std::string& error)> onCurrencyBalanceFailed;
    };
    using UserValue = std::variant<double, std::string>;

    virtual ~OfferWall() = default;

    virtual void SetListener(Listener listener) = 0;
    virtual void Connect() = 0;
    virtual bool IsConnected() const = 0;
    // False before the service connected or for an empty name.
    virtual bool CreatePlacement(const std::string& name) = 0;
    virtual void RequestContent(const std::string& placement) = 0;
    virtual bool IsContentReady(const std::string& placement) const = 0;
    // False when no content is ready; showing uses the content up.
    virtual bool ShowContent(const std::string& placement) = 0;
    virtual void CompleteRewardRequest(const std::string& requestId) = 0;
    // Asks for the balance; returns the request's number (from 1), which its answer carries.
    virtual std::uint64_t GetCurrencyBalance() = 0;
    // The credit was paid; the service reports it no more.
    virtual void AcknowledgeCredit(const std::string& creditId) = 0;
    // Player cohort values ("TutorialStep", "Ville01", the user level...).
    virtual void SetUserVariable(const std::string& name, UserValue value) = 0;
};

}  // namespace platform
