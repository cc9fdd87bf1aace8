#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Value.h"

namespace platform {

// The dictionary of a backend answer: text keys in the order the service sent them.
// Readers go through text, as the game does: a number sent as "12" and one sent as 12 read the
// same.
class Dict {
public:
    using Entry = std::pair<std::string, Value>;

    Dict() = default;
    Dict(std::initializer_list<Entry> entries);

    // Replaces an existing key in place, so the order stays the first insertion's.
    void Set(const std::string& key, Value value);
    bool Has(const std::string& key) const;
    const Value* Find(const std::string& key) const;
    bool Remove(const std::string& key);

    // The value's text, fallback when the key is missing.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    std::optional<int64_t> GetInt(const std::string& key) const;
    int64_t GetInt(const std::string& key, int64_t fallback) const;
    std::optional<double> GetDouble(const std::string& key) const;
    // Empty when the key is missing or is not a list.
    const Value::List& GetList(const std::string& key) const;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    nlohmann::ordered_json ToJson() const;
    // Arrays of objects become lists; a nested object or an array of anything else is kept as
    // its JSON text. Throws std::invalid_argument unless json is an object.
    static Dict FromJson(const nlohmann::ordered_json& json);

    bool operator==(const Dict& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace platform
