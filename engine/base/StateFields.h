#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Named views of the game state for the headless runner and tests: the game registers each field
// of its state under the field's name in the code, with a reader and a writer, and each save
// store under its key. The runner's `print state`, `set` and `print store` go through here, so
// the runner needs no knowledge of the game's classes.
class StateFields {
public:
    using Json = nlohmann::ordered_json;
    struct Field {
        std::string name;
        std::function<Json()> get;
        // Takes the value as the script wrote it; throws std::invalid_argument when it can't be
        // read as the field's kind.
        std::function<void(const std::string&)> set;
    };
    // Reads a store's decrypted value; the argument is the village code for per-village stores
    // (empty when none was given). nullopt = no such file or key.
    using StoreReader = std::function<std::optional<Json>(const std::string& ville)>;

    static void Register(Field field);  // a second registration of a name replaces the first
    static void Unregister(const std::string& name);
    static void RegisterStore(const std::string& key, StoreReader reader);
    static void Clear();

    static Json Snapshot();  // every field, in registration order
    static bool Has(const std::string& name);
    static void Set(const std::string& name, const std::string& value);  // throws on unknown name
    static bool HasStore(const std::string& key);
    static std::optional<Json> ReadStore(const std::string& key, const std::string& ville);
    // Runs after every `set`, so the game saves as after any other change.
    static void SetAfterChange(std::function<void()> hook);

private:
    static std::vector<Field>& fields();
};

}  // namespace engine
