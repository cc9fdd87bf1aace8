/*
 * Reads each text twice: a scan that builds no values checks syntax and depth, and only a text
 * that passes is parsed into a value. ScanText drives DepthScan through the library's event
 * interface, and the three public methods differ only in how they report its verdict. The scan
 * must come first, since it is what bounds the depth of the value built afterwards.
 */
#include "engine/base/BoundedJson.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Reads the text without building anything (the library's reader keeps its own stack, so this
// does not recurse) and stops at the first level past the bound.
struct DepthScan {
    using number_integer_t = nlohmann::json::number_integer_t;
    using number_unsigned_t = nlohmann::json::number_unsigned_t;
    using number_float_t = nlohmann::json::number_float_t;
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    int maxDepth = BoundedJson::kMaxDepth;
    int depth = 0;
    bool tooDeep = false;

    // Scalars and keys do not change the depth, so they just let the reading go on; returning
    // false from a callback ends it.
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(number_integer_t) { return true; }
    bool number_unsigned(number_unsigned_t) { return true; }
    bool number_float(number_float_t, const string_t&) { return true; }
    bool string(string_t&) { return true; }
    bool binary(binary_t&) { return true; }
    bool key(string_t&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }
    // Leaves tooDeep unset, which is how ScanText tells broken syntax from excess depth.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    // With maxDepth 2, "[[1]]" reaches depth 2 and passes, while the third bracket of "[[[1]]]"
    // makes it 3 and stops the scan. A limit of 0 admits only scalars.
    bool Enter() {
        if (++depth <= maxDepth) return true;
        tooDeep = true;
        return false;
    }
    bool Leave() {
        --depth;
        return true;
    }
};

enum class Scan { Ok, NotJson, TooDeep };

Scan ScanText(std::string_view text, int maxDepth) {
    DepthScan scan;
    scan.maxDepth = maxDepth;
    if (nlohmann::json::sax_parse(text, &scan)) return Scan::Ok;
    // A text that is too deep and also broken further on counts as TooDeep, because the scan stops
    // before it gets to the error.
    return scan.tooDeep ? Scan::TooDeep : Scan::NotJson;
}

}  // namespace

bool BoundedJson::Accept(std::string_view text, int maxDepth) { return ScanText(text, maxDepth) == Scan::Ok; }

template <class BasicJson>
BasicJson BoundedJson::Parse(std::string_view text, int maxDepth) {
    if (ScanText(text, maxDepth) != Scan::Ok) return BasicJson(BasicJson::value_t::discarded);
    return BasicJson::parse(text, nullptr, /*allow_exceptions=*/false);
}

template <class BasicJson>
BasicJson BoundedJson::ParseOrThrow(std::string_view text, int maxDepth) {
    switch (ScanText(text, maxDepth)) {
        case Scan::Ok: break;
        case Scan::NotJson: throw std::invalid_argument("not JSON text");
        case Scan::TooDeep:
            throw std::invalid_argument("JSON nested deeper than " + std::to_string(maxDepth) + " levels");
    }
    return BasicJson::parse(text);
}

// The template bodies are in this source file, so each JSON type in use needs an instantiation
// here, matching the extern declarations in the header; another type would fail to link.
template nlohmann::json BoundedJson::Parse<nlohmann::json>(std::string_view, int);
template nlohmann::ordered_json BoundedJson::Parse<nlohmann::ordered_json>(std::string_view, int);
template nlohmann::json BoundedJson::ParseOrThrow<nlohmann::json>(std::string_view, int);
template nlohmann::ordered_json BoundedJson::ParseOrThrow<nlohmann::ordered_json>(std::string_view, int);

}  // namespace engine
