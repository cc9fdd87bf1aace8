/*
 * Writes events and user properties as single JSON lines and parses them back into a Log. Names
 * are checked and the whole line is built before Append touches the file, so a rejected call
 * leaves no trace there. Append and ReadBack share mutex_, which keeps a read from overlapping a
 * write made through the same object.
 */
#include "platform/JsonLinesAnalytics.h"

#include <limits>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/BoundedJson.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

void RequireName(const std::string& name, const char* what) {
    if (!Analytics::IsValidName(name))
        throw std::invalid_argument(std::string("bad analytics ") + what + " name: \"" + name +
                                    "\"");
}

Json ParamToJson(const Analytics::Param& p) {
    Json j = Json::object();
    j["name"] = p.name;
    // The type label is chosen from the alternative the variant holds, and ParamFromJson uses it
    // to restore the same one.
    if (auto* i = std::get_if<int64_t>(&p.value)) {
        j["type"] = "int";
        j["value"] = *i;
    } else if (auto* d = std::get_if<double>(&p.value)) {
        j["type"] = "double";
        j["value"] = *d;  // non-finite numbers are written as null and read back as NaN
    } else {
        j["type"] = "text";
        j["value"] = std::get<std::string>(p.value);
    }
    return j;
}

Analytics::Param ParamFromJson(const Json& j) {
    Analytics::Param p;
    p.name = j.at("name").get<std::string>();
    const std::string type = j.at("type").get<std::string>();
    const Json& v = j.at("value");
    if (type == "int") {
        p.value = v.get<int64_t>();
    } else if (type == "double") {
        // JSON has no NaN or infinity, so infinity also comes back as NaN.
        p.value = v.is_null() ? std::numeric_limits<double>::quiet_NaN() : v.get<double>();
    } else if (type == "text") {
        p.value = v.get<std::string>();
    } else {
        throw std::runtime_error("unknown parameter type " + type);
    }
    return p;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(DataFolder folder) : folder_(std::move(folder)) {}

void JsonLinesAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<Param>& params) {
    RequireName(name, "event");
    Json line = Json::object();
    line["event"] = name;
    Json list = Json::array();
    for (const auto& p : params) {
        RequireName(p.name, "parameter");
        list.push_back(ParamToJson(p));
    }
    line["params"] = std::move(list);
    // dump() escapes line breaks inside text, so a value such as "a\nb" still takes one line in
    // the file.
    Append(line.dump());
}

void JsonLinesAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    RequireName(name, "user property");
    Json line = Json::object();
    line["user_property"] = name;
    line["value"] = value;
    Append(line.dump());
}

void JsonLinesAnalytics::Append(const std::string& line) {
    std::lock_guard lock(mutex_);
    folder_.AppendLine(kFileName, line, 0600);
}

JsonLinesAnalytics::Log JsonLinesAnalytics::ReadBack() const {
    Log log;
    std::string text;
    {
        // The lock covers only the file read; parsing works on the copy, so writers do not wait
        // for it.
        std::lock_guard lock(mutex_);
        text = folder_.ReadText(kFileName).value_or("");
    }
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        // Blank lines are passed over without counting as broken.
        if (raw.empty()) continue;
        try {
            Json j = engine::BoundedJson::ParseOrThrow<Json>(raw);
            if (j.contains("event")) {
                Event e;
                e.name = j.at("event").get<std::string>();
                // The event joins the log only after all its parameters were read, so one bad
                // parameter drops the whole event and counts one broken line.
                for (const auto& p : j.at("params")) e.params.push_back(ParamFromJson(p));
                log.events.push_back(std::move(e));
            } else {
                // The right side is evaluated before the map is touched, so a line without a text
                // value adds no empty property.
                log.userProperties[j.at("user_property").get<std::string>()] =
                    j.at("value").get<std::string>();
            }
        } catch (const std::exception&) {
            // Lands here for bad JSON, a missing field, a wrong type or an unknown type label;
            // reading goes on with the next line.
            ++log.brokenLines;
        }
    }
    return log;
}

}  // namespace platform
