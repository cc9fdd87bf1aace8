/*
 * Keeps key and value pairs in one vector, so order is insertion order and each lookup is a linear
 * scan through Find. Set is the way in for the initializer list and for FromJson, which keeps keys
 * unique. The typed getters build on Find and on the conversions of Value. FromJson and ToJson
 * call each other's value helpers recursively for lists of dictionaries.
 */
#include "platform/Dict.h"

#include <limits>
#include <stdexcept>

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// Text is the last case, so a nested object that was read in as its JSON text goes out as a JSON
// string, not as an object again.
Json ValueToJson(const Value& v) {
    if (v.IsNull()) return nullptr;
    if (v.IsBool()) return v.ToText() == "true";
    if (v.IsInt()) return *v.ToInt();
    if (v.IsDouble()) return *v.ToDouble();
    if (const Value::List* list = v.AsList()) {
        Json a = Json::array();
        for (const auto& d : *list) a.push_back(d.ToJson());
        return a;
    }
    return v.ToText();
}

Value ValueFromJson(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return Value();
        case Json::value_t::boolean: return Value(j.get<bool>());
        case Json::value_t::number_integer: return Value(j.get<int64_t>());
        case Json::value_t::number_unsigned: {
            uint64_t u = j.get<uint64_t>();
            // 9223372036854775807 still fits and stays an integer; 9223372036854775808 becomes a
            // double, and larger values may lose their last digits.
            if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return Value(static_cast<int64_t>(u));
            return Value(static_cast<double>(u));
        }
        case Json::value_t::number_float: return Value(j.get<double>());
        case Json::value_t::string: return Value(j.get<std::string>());
        case Json::value_t::array: {
            // Starts true, so an empty array becomes an empty list, while [{"a":1},2] is kept
            // whole as text.
            bool allObjects = true;
            for (const auto& e : j) allObjects = allObjects && e.is_object();
            if (!allObjects) return Value(j.dump());
            Value::List list;
            for (const auto& e : j) list.push_back(Dict::FromJson(e));
            return Value(std::move(list));
        }
        default: return Value(j.dump());
    }
}

const Value::List& EmptyList() {
    // GetList returns a reference, so a missing key needs an empty list that outlives the call.
    static const Value::List empty;
    return empty;
}

}  // namespace

Dict::Dict(std::initializer_list<Entry> entries) {
    // A repeated key keeps its first place and its last value: a=1, b=2, a=3 gives a=3, b=2.
    for (const auto& e : entries) Set(e.first, e.second);
}

void Dict::Set(const std::string& key, Value value) {
    for (auto& e : entries_) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

bool Dict::Has(const std::string& key) const { return Find(key) != nullptr; }

// The pointer aims into entries_, so a Set that adds a key or a Remove can leave it dangling; the
// same holds for the reference from GetList.
const Value* Dict::Find(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

bool Dict::Remove(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

std::string Dict::GetString(const std::string& key, const std::string& fallback) const {
    const Value* v = Find(key);
    return v ? v->ToText() : fallback;
}

std::optional<int64_t> Dict::GetInt(const std::string& key) const {
    const Value* v = Find(key);
    return v ? v->ToInt() : std::nullopt;
}

int64_t Dict::GetInt(const std::string& key, int64_t fallback) const {
    // Unlike GetString, the fallback also replaces a value that is present but gives no integer.
    return GetInt(key).value_or(fallback);
}

std::optional<double> Dict::GetDouble(const std::string& key) const {
    const Value* v = Find(key);
    return v ? v->ToDouble() : std::nullopt;
}

const Value::List& Dict::GetList(const std::string& key) const {
    const Value* v = Find(key);
    const Value::List* list = v ? v->AsList() : nullptr;
    return list ? *list : EmptyList();
}

nlohmann::ordered_json Dict::ToJson() const {
    Json j = Json::object();
    for (const auto& [k, v] : entries_) j[k] = ValueToJson(v);
    return j;
}

Dict Dict::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) throw std::invalid_argument("backend dictionary must be a JSON object");
    Dict d;
    for (const auto& [k, v] : json.items()) d.Set(k, ValueFromJson(v));
    return d;
}

}  // namespace platform
