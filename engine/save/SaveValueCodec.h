#pragma once
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/save/OrderedMap.h"

namespace engine {

// Turns the value kinds a store can hold into JSON and back. Each kind has a name
// ("list<string>", "map<int,array<string,5>>"...) kept next to the value in the file, so a load
// under the wrong type is refused instead of misread. Decode returns nullopt on any shape error.
template <class T>
struct SaveValueCodec;  // only the kinds below exist

template <>
struct SaveValueCodec<std::string> {
    static std::string Kind() { return "string"; }
    static bool Encode(const std::string& v, nlohmann::ordered_json& out) {
        out = v;
        return true;
    }
    static std::optional<std::string> Decode(const nlohmann::ordered_json& j) {
        if (!j.is_string()) return std::nullopt;
        return j.get<std::string>();
    }
};

template <class Int>
struct SaveIntegerCodec {
    static bool Encode(Int v, nlohmann::ordered_json& out) {
        out = static_cast<std::int64_t>(v);
        return true;
    }
    static std::optional<Int> Decode(const nlohmann::ordered_json& j) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
            return static_cast<Int>(u);
        }
        if (!j.is_number_integer()) return std::nullopt;
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return std::nullopt;
        return static_cast<Int>(v);
    }
};

template <>
struct SaveValueCodec<int> : SaveIntegerCodec<int> {
    static std::string Kind() { return "int"; }
};

template <>
struct SaveValueCodec<std::int64_t> : SaveIntegerCodec<std::int64_t> {
    static std::string Kind() { return "long"; }
};

template <>
struct SaveValueCodec<bool> {
    static std::string Kind() { return "bool"; }
    static bool Encode(bool v, nlohmann::ordered_json& out) {
        out = v;
        return true;
    }
    static std::optional<bool> Decode(const nlohmann::ordered_json& j) {
        if (!j.is_boolean()) return std::nullopt;
        return j.get<bool>();
    }
};

template <>
struct SaveValueCodec<double> {
    static std::string Kind() { return "double"; }
    // JSON has no NaN or infinity; refusing them keeps every stored double exact.
    static bool Encode(double v, nlohmann::ordered_json& out) {
        if (!std::isfinite(v)) return false;
        out = v;
        return true;
    }
    static std::optional<double> Decode(const nlohmann::ordered_json& j) {
        if (!j.is_number()) return std::nullopt;
        return j.get<double>();
    }
};

// Lists and fixed arrays: a JSON array of the items in order; one item that cannot be stored
// fails the whole value.
template <class T, class Items>
bool SaveEncodeItems(const Items& items, nlohmann::ordered_json& out) {
    out = nlohmann::ordered_json::array();
    for (const auto& item : items) {
        nlohmann::ordered_json e;
        if (!SaveValueCodec<T>::Encode(item, e)) return false;
        out.push_back(std::move(e));
    }
    return true;
}

template <class T>
struct SaveValueCodec<std::vector<T>> {
    static std::string Kind() { return "list<" + SaveValueCodec<T>::Kind() + ">"; }
    static bool Encode(const std::vector<T>& v, nlohmann::ordered_json& out) { return SaveEncodeItems<T>(v, out); }
    static std::optional<std::vector<T>> Decode(const nlohmann::ordered_json& j) {
        if (!j.is_array()) return std::nullopt;
        std::vector<T> v;
        v.reserve(j.size());
        for (const auto& e : j) {
            auto item = SaveValueCodec<T>::Decode(e);
            if (!item) return std::nullopt;
            v.push_back(std::move(*item));
        }
        return v;
    }
};

template <class T, std::size_t N>
struct SaveValueCodec<std::array<T, N>> {
    static std::string Kind() {
        return "array<" + SaveValueCodec<T>::Kind() + "," + std::to_string(N) + ">";
    }
    static bool Encode(const std::array<T, N>& v, nlohmann::ordered_json& out) { return SaveEncodeItems<T>(v, out); }
    static std::optional<std::array<T, N>> Decode(const nlohmann::ordered_json& j) {
        if (!j.is_array() || j.size() != N) return std::nullopt;
        std::array<T, N> v{};
        for (std::size_t i = 0; i < N; ++i) {
            auto item = SaveValueCodec<T>::Decode(j[i]);
            if (!item) return std::nullopt;
            v[i] = std::move(*item);
        }
        return v;
    }
};

// A map is stored as an array of [key, value] pairs in its order. (A JSON object would read
// better, but an insertion-ordered JSON object looks keys up linearly, which makes a 2,000-entry
// store quadratic to write and to parse.)
template <class K>
concept SaveMapKey = std::same_as<K, int> || std::same_as<K, std::string>;

template <SaveMapKey K, class V>
struct SaveValueCodec<OrderedMap<K, V>> {
    static std::string Kind() {
        return "map<" + SaveValueCodec<K>::Kind() + "," + SaveValueCodec<V>::Kind() + ">";
    }
    static bool Encode(const OrderedMap<K, V>& m, nlohmann::ordered_json& out) {
        out = nlohmann::ordered_json::array();
        out.get_ref<nlohmann::ordered_json::array_t&>().reserve(m.size());
        for (const auto& [k, v] : m) {
            nlohmann::ordered_json pair = nlohmann::ordered_json::array();
            nlohmann::ordered_json key, value;
            if (!SaveValueCodec<K>::Encode(k, key) || !SaveValueCodec<V>::Encode(v, value)) return false;
            pair.push_back(std::move(key));
            pair.push_back(std::move(value));
            out.push_back(std::move(pair));
        }
        return true;
    }
    static std::optional<OrderedMap<K, V>> Decode(const nlohmann::ordered_json& j) {
        if (!j.is_array()) return std::nullopt;
        OrderedMap<K, V> m;
        for (const auto& pair : j) {
            if (!pair.is_array() || pair.size() != 2) return std::nullopt;
            auto k = SaveValueCodec<K>::Decode(pair[0]);
            auto v = SaveValueCodec<V>::Decode(pair[1]);
            if (!k || !v) return std::nullopt;
            if (!m.emplace(*k, std::move(*v)).second) return std::nullopt;  // a key twice
        }
        return m;
    }
};

}  // namespace engine
