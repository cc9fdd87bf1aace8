#include "platform/Value.h"

#include <charconv>
#include <cmath>

#include "platform/Dict.h"

namespace platform {

namespace {
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// A number that fills the text (blanks around it and one leading '+' allowed), else nullopt.
template <class T>
std::optional<T> ParseNumber(const std::string& raw) {
    std::string text = Trim(raw);
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty()) return std::nullopt;
    T out = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return out;
}
}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool b) : data_(b) {}
Value::Value(Int i) : data_(i.v) {}
Value::Value(double d) : data_(d) {}
Value::Value(std::string s) : data_(std::move(s)) {}
Value::Value(const char* s) : data_(std::string(s ? s : "")) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::IsNull() const { return std::holds_alternative<std::monostate>(data_); }
bool Value::IsBool() const { return std::holds_alternative<bool>(data_); }
bool Value::IsInt() const { return std::holds_alternative<int64_t>(data_); }
bool Value::IsDouble() const { return std::holds_alternative<double>(data_); }
bool Value::IsString() const { return std::holds_alternative<std::string>(data_); }
bool Value::IsList() const { return std::holds_alternative<List>(data_); }
const Value::List* Value::AsList() const { return std::get_if<List>(&data_); }

std::string Value::ToText() const {
    switch (data_.index()) {
        case 0: return "";
        case 1: return std::get<bool>(data_) ? "true" : "false";
        case 2: return std::to_string(std::get<int64_t>(data_));
        case 3: {
            double d = std::get<double>(data_);
            if (std::isnan(d)) return "NaN";
            if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
            char buf[64];
            auto res = std::to_chars(buf, buf + sizeof buf, d);
            return std::string(buf, res.ptr);
        }
        case 4: return std::get<std::string>(data_);
        default: {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& d : std::get<List>(data_)) list.push_back(d.ToJson());
            return list.dump();
        }
    }
}

std::optional<int64_t> Value::ToInt() const {
    if (auto* i = std::get_if<int64_t>(&data_)) return *i;
    return ParseNumber<int64_t>(ToText());
}

std::optional<double> Value::ToDouble() const {
    if (auto* d = std::get_if<double>(&data_)) return *d;
    if (auto* i = std::get_if<int64_t>(&data_)) return static_cast<double>(*i);
    return ParseNumber<double>(ToText());
}

bool Value::operator==(const Value& other) const { return data_ == other.data_; }

}  // namespace platform
