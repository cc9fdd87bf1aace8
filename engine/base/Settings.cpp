/*
 * Keeps settings in one JSON object, merged from a required defaults file and an optional override
 * whose keys win. Load builds the merge apart and stores it only after both steps succeed, so a
 * throw leaves the earlier values in place, while a success also drops whatever Set had stored.
 */
#include "engine/base/Settings.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/base/BoundedJson.h"

namespace engine {

namespace {
void Merge(nlohmann::ordered_json& into, const std::string& path, bool required) {
    std::ifstream in(path);
    if (!in) {
        if (required) throw std::runtime_error("settings file missing: " + path);
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::ordered_json j = BoundedJson::Parse<nlohmann::ordered_json>(text);
    if (j.is_discarded() || !j.is_object())
        throw std::runtime_error("settings file is not a JSON object (or nests too deep): " + path);
    // Replaces whole top-level values; nested objects are not merged, so an override of one inner
    // key drops its siblings.
    for (auto& [k, v] : j.items()) into[k] = v;
}
}  // namespace

void Settings::Load(const std::string& defaultsPath, const std::string& overridePath) {
    Json merged = Json::object();
    Merge(merged, defaultsPath, true);
    if (!overridePath.empty()) Merge(merged, overridePath, false);
    values_ = std::move(merged);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A value that is not a string comes back as its JSON text: 5 gives "5", true gives "true".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

long long Settings::GetInt(const std::string& key, long long fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->is_number_integer()) return it->get<long long>();
    if (it->is_string()) {
        try {
            // stoll stops at the first non-digit, so "12abc" gives 12; "abc" or an out-of-range
            // number throws and gives the fallback.
            return std::stoll(it->get<std::string>());
        } catch (const std::exception&) {
            return fallback;
        }
    }
    return fallback;
}

bool Settings::Has(const std::string& key) const { return values_.contains(key); }

Settings& Settings::Current() {
    static Settings s;
    return s;
}

}  // namespace engine
