#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON that comes from outside the program (service requests and answers, snapshots, operator
// records, saves, settings, preferences) is parsed here. Nesting is refused past kMaxDepth
// while the text is read, before any value is built, because copying and comparing a parsed
// value recurse once per level: a small text nested a hundred thousand deep would otherwise
// overflow the stack of whoever touches it.
class BoundedJson {
public:
    // Arrays and objects inside one another; the game's own documents stay far below it.
    static constexpr int kMaxDepth = 64;

    // True when text is one JSON value that nests at most maxDepth arrays and objects.
    static bool Accept(std::string_view text, int maxDepth = kMaxDepth);
    // The value, or a discarded value (is_discarded()) for a text that Accept refuses.
    template <class BasicJson = nlohmann::json>
    static BasicJson Parse(std::string_view text, int maxDepth = kMaxDepth);
    // As Parse, but throws std::invalid_argument saying why the text was refused.
    template <class BasicJson = nlohmann::json>
    static BasicJson ParseOrThrow(std::string_view text, int maxDepth = kMaxDepth);
};

extern template nlohmann::json BoundedJson::Parse<nlohmann::json>(std::string_view, int);
extern template nlohmann::ordered_json BoundedJson::Parse<nlohmann::ordered_json>(std::string_view, int);
extern template nlohmann::json BoundedJson::ParseOrThrow<nlohmann::json>(std::string_view, int);
extern template nlohmann::ordered_json BoundedJson::ParseOrThrow<nlohmann::ordered_json>(std::string_view, int);

}  // namespace engine
