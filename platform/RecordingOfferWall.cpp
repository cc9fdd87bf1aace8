#include "platform/RecordingOfferWall.h"

namespace platform {

RecordingOfferWall::RecordingOfferWall(engine::Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

template <class F>
void RecordingOfferWall::Notify(F f) {
    std::weak_ptr<int> alive = alive_;
    dispatcher_.Post([this, alive, f = std::move(f)] {
        if (!alive.expired()) f(listener_);
    });
}

void RecordingOfferWall::Connect() {
    const bool fails = connectFails_;
    if (!fails) connected_ = true;
    Notify([fails](const Listener& l) {
        if (fails) {
            if (l.onConnectFailed) l.onConnectFailed("offer wall unreachable");
        } else if (l.onConnected) {
            l.onConnected();
        }
    });
}

bool RecordingOfferWall::CreatePlacement(const std::string& name) {
    if (!connected_ || name.empty()) return false;
    placements_.insert(name);
    return true;
}

void RecordingOfferWall::RequestContent(const std::string& placement) {
    ++contentRequests_;
    if (!connected_ || !placements_.count(placement) || !contentAvailable_) return;
    ready_.insert(placement);
    Notify([placement](const Listener& l) {
        if (l.onContentReady) l.onContentReady(placement);
    });
}

bool RecordingOfferWall::IsContentReady(const std::string& placement) const {
    return ready_.count(placement) > 0;
}

bool RecordingOfferWall::ShowContent(const std::string& placement) {
    if (!ready_.erase(placement)) return false;
    shown_.push_back(placement);
    if (onShown_) onShown_(placement);
    return true;
}

void RecordingOfferWall::CompleteRewardRequest(const std::string& requestId) {
    completed_.push_back(requestId);
}

std::uint64_t RecordingOfferWall::GetCurrencyBalance() {
    const std::uint64_t request = ++lastBalanceRequest_;
    if (balanceFails_ || !connected_) {
        Notify([](const Listener& l) {
            if (l.onCurrencyBalanceFailed) l.onCurrencyBalanceFailed("balance unavailable");
        });
        return request;
    }
    Answer(request);
    return request;
}

// One answer per currency the player holds; none before the first credit.
void RecordingOfferWall::Answer(std::uint64_t request) {
    for (const auto& entry : balances_) {
        BalanceAnswer answer{request, entry.first, entry.second, {}};
        for (const auto& credit : pending_)
            if (credit.currency == entry.first) answer.credits.push_back(credit);
        Notify([answer = std::move(answer)](const Listener& l) {
            if (l.onCurrencyBalance) l.onCurrencyBalance(answer);
        });
    }
}

void RecordingOfferWall::AcknowledgeCredit(const std::string& creditId) {
    acknowledged_.push_back(creditId);
    std::erase_if(pending_, [&](const OfferWall::Credit& c) { return c.id == creditId; });
}

void RecordingOfferWall::SendUnaskedBalance() { Answer(0); }

void RecordingOfferWall::SetUserVariable(const std::string& name, UserValue value) {
    userVariables_[name] = std::move(value);
}

std::string RecordingOfferWall::Credit(const std::string& currency, int amount) {
    balances_[currency] += amount;
    std::string id = "credit-" + std::to_string(nextCreditId_++);
    pending_.push_back({id, currency, amount});
    Notify([currency, amount](const Listener& l) {
        if (l.onEarnedCurrency) l.onEarnedCurrency(currency, amount);
    });
    return id;
}

void RecordingOfferWall::Dismiss(const std::string& placement) {
    if (onDismissed_) onDismissed_();
    Notify([placement](const Listener& l) {
        if (l.onContentDismissed) l.onContentDismissed(placement);
    });
}

void RecordingOfferWall::RaiseRewardRequest(const std::string& placement,
                                            const std::string& itemId, int quantity) {
    RewardRequest request{placement, "req-" + std::to_string(nextRequestId_++), itemId, quantity};
    Notify([request](const Listener& l) {
        if (l.onRewardRequest) l.onRewardRequest(request);
    });
}

int RecordingOfferWall::balance(const std::string& currency) const {
    auto it = balances_.find(currency);
    return it == balances_.end() ? 0 : it->second;
}

}  // namespace platform
