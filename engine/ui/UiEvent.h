#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// An interface event (click, value changed). Two kinds of receivers, called in this order:
// bindings, which name the operation they call as "Class::Method" with an optional int or text
// argument (what a scene wires, so the runner can list and press them by name), and plain
// listeners added from code. Receivers added or removed while the event runs take effect at the
// next invocation.
template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;
    using Arg = std::variant<int, std::string>;

    struct Binding {
        std::string handler;       // "Class::Method"
        std::optional<Arg> arg;    // none, an int or a text
        Fn fn;
        // The argument as the runner writes it ("2", "txt"), or empty when there is none.
        std::string ArgText() const {
            if (!arg) return "";
            if (auto* i = std::get_if<int>(&*arg)) return std::to_string(*i);
            return std::get<std::string>(*arg);
        }
    };

    UiEvent& Bind(std::string handler, Fn fn) {
        bindings_.push_back({std::move(handler), std::nullopt, std::move(fn)});
        return *this;
    }
    UiEvent& Bind(std::string handler, int arg, Fn fn) {
        bindings_.push_back({std::move(handler), Arg{arg}, std::move(fn)});
        return *this;
    }
    UiEvent& Bind(std::string handler, std::string arg, Fn fn) {
        bindings_.push_back({std::move(handler), Arg{std::move(arg)}, std::move(fn)});
        return *this;
    }
    UiEvent& Bind(std::string handler, const char* arg, Fn fn) {
        return Bind(std::move(handler), std::string(arg), std::move(fn));
    }
    void ClearBindings() { bindings_.clear(); }
    const std::vector<Binding>& Bindings() const { return bindings_; }

    int AddListener(Fn fn) {
        listeners_.emplace_back(++lastId_, std::move(fn));
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    // Removes the listeners added from code; bindings stay, as a scene's wiring does.
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        auto bindings = bindings_;
        auto listeners = listeners_;
        for (auto& b : bindings)
            if (b.fn) b.fn(args...);
        for (auto& l : listeners)
            if (l.second) l.second(args...);
    }

private:
    std::vector<Binding> bindings_;
    std::vector<std::pair<int, Fn>> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
