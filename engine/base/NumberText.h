#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/NumberCulture.h"

namespace engine {

// Number texts in the game's format-string language, and the invariant parsers its tables
// and saves rely on.
//
// Formats: "" or "G" (default text), "Gn", "R", "Nn", "Fn", "En", "Dn" (integers only) and custom
// patterns of 0 # . , % with literal text ('quoted', "quoted", \x), E+0 exponents and up to three
// ';' sections (positive;negative;zero). Custom, N, F and E formats first take a double to 15 and
// a float to 7 significant digits, then round half away from zero at the last shown digit; G with
// a precision gives that many correctly rounded significant digits. A value that rounds to zero
// never carries a minus sign. NaN and infinities print the culture's symbols whatever the format.
// An unknown standard format letter (e.g. "Q") throws std::invalid_argument.
class NumberText {
public:
    static std::string Format(double value, std::string_view pattern,
                              const NumberCulture& culture = NumberCulture::Invariant());
    static std::string Format(float value, std::string_view pattern,
                              const NumberCulture& culture = NumberCulture::Invariant());
    static std::string Format(std::int32_t value, std::string_view pattern,
                              const NumberCulture& culture = NumberCulture::Invariant());
    static std::string Format(std::int64_t value, std::string_view pattern,
                              const NumberCulture& culture = NumberCulture::Invariant());

    // 7 / 15 significant digits, trailing zeros dropped, "1E+15" / "1E-05" outside the plain range.
    static std::string G7(float value, const NumberCulture& culture = NumberCulture::Invariant());
    static std::string G15(double value, const NumberCulture& culture = NumberCulture::Invariant());
    // The plain conversions: a float as G7; a double as its shortest round-trip digits, plain up to
    // 15 integer digits ("100000000000000", then "1E+15").
    static std::string ToStringFloat(float value, const NumberCulture& culture = NumberCulture::Invariant());
    static std::string ToStringDouble(double value, const NumberCulture& culture = NumberCulture::Invariant());

    // Invariant parsing: surrounding white space (tab, LF, VT, FF, CR, space), one leading '+' or
    // '-'. Integers: digits only, out of range -> nullopt. Floating point: digits with an optional
    // '.' fraction and exponent, no group separators, or exactly "NaN", "Infinity", "+Infinity",
    // "-Infinity"; a value beyond the type's range -> nullopt, one too small -> (signed) zero.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};

}  // namespace engine
