/*
 * Turns numbers into text and text back into numbers. Formatting goes through FormatAny, which
 * settles NaN and infinities, then sends a letter with optional digits to FormatStandard and other
 * patterns to Custom. Both work on a Digits record, so once FromDouble, a shortest conversion or
 * FromInteger has built it, rounding, grouping and padding are plain string work. RoundDigits has
 * to run before Fixed or the output pass of Custom, because those copy digits without rounding.
 * Parsing is separate: a syntax check decides what is accepted and from_chars supplies the value.
 */
#include "engine/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// A decimal number as 0.d1d2d3... x 10^scale; digits hold no trailing zeros, and zero has none.
struct Digits {
    // Can be set while digits are empty, as for -0.0. RoundDigits and Custom clear it for zero,
    // and General ignores it then.
    bool negative = false;
    std::string digits;
    // 123.4 has digits 1234 and scale 3; 0.05 has digits 5 and scale -1.
    int scale = 0;
};

// Remembers the caller's type after a float has been widened to double. It decides how many digits
// are kept and whether the double or the integer argument is read.
enum class Kind { Double, Float, Integer };

// Digits kept before N, F, E and custom rounding, which hides binary noise: 2.675 is stored
// slightly too low, but 15 digits give 2.67500000000000, so F2 yields 2.68.
constexpr int kDoubleTextDigits = 15;
constexpr int kFloatTextDigits = 7;

// The scale counts from the front, so dropping digits at the end leaves it valid.
void StripTrailingZeros(Digits& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

// Parses the "d.ddde+XX" scientific text that printf and to_chars write.
Digits FromScientific(const char* text, bool negative) {
    Digits n;
    n.negative = negative;
    const char* p = text;
    // Whatever is not a digit is skipped, so the decimal point may be any character the C locale
    // makes snprintf print.
    while (*p && *p != 'e') {
        if (*p >= '0' && *p <= '9') n.digits.push_back(*p);
        ++p;
    }
    int exponent = 0;
    if (*p == 'e') exponent = std::atoi(p + 1);
    // The text has one digit before its point and Digits has none, hence the extra one: 1.234e+02
    // becomes digits 1234 with scale 3.
    n.scale = exponent + 1;
    // Leading zero only for the value zero.
    if (!n.digits.empty() && n.digits[0] == '0') n.digits.clear();
    StripTrailingZeros(n);
    return n;
}

// Correctly rounded to `significant` digits of the exact binary value.
Digits FromDouble(double value, int significant) {
    char buf[512];
    // fabs keeps a minus out of the text; signbit reports the sign separately and, unlike a
    // comparison with zero, also sees -0.0.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
    return FromScientific(buf, std::signbit(value));
}

// Without a precision, to_chars writes the fewest digits that read back as the same double. It
// adds no terminator, so one byte of the buffer is held back for the one FromScientific needs.
Digits ShortestDouble(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific);
    *r.ptr = '\0';
    return FromScientific(buf, std::signbit(value));
}

// Not merged with the double version because the shortest digits depend on the type: 0.1f gives
// just 1, but widened to double it would need 0.10000000149011612.
Digits ShortestFloat(float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific);
    *r.ptr = '\0';
    return FromScientific(buf, std::signbit(value));
}

Digits FromInteger(std::int64_t value) {
    Digits n;
    n.negative = value < 0;
    // Negating in unsigned arithmetic copes with the smallest int64, whose magnitude
    // 9223372036854775808 does not fit the signed type.
    std::uint64_t magnitude = n.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    n.digits = std::to_string(magnitude);
    if (magnitude == 0) n.digits.clear();
    // Taken before stripping, so dropped zeros still count: 1200 becomes digits 12 with scale 4.
    n.scale = static_cast<int>(n.digits.size());
    StripTrailingZeros(n);
    return n;
}

// Keeps `pos` digits, rounding half away from zero on the decimal digits.
void RoundDigits(Digits& n, int pos) {
    // `pos` counts from the first significant digit, not from the decimal point. At 0 the value
    // can still round up to one unit of the last shown place; a negative `pos` gives zero.
    int count = static_cast<int>(n.digits.size());
    int i = 0;
    while (i < pos && i < count) ++i;
    if (i == pos && i < count && n.digits[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && n.digits[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            n.digits[static_cast<size_t>(i - 1)]++;
        } else {
            // No digit is left to take the carry: 9.96 kept to 2 digits becomes digits 1 with
            // scale 2, that is 10.
            n.scale++;
            n.digits = "1";
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[static_cast<size_t>(i - 1)] == '0') --i;
    }
    n.digits.resize(static_cast<size_t>(std::max(i, 0)));
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;
    }
}

// Puts back the zeros that StripTrailingZeros removed.
char DigitAt(const Digits& n, size_t i) { return i < n.digits.size() ? n.digits[i] : '0'; }

// `minDigits` pads with zeros: an exponent of 5 gives E+05 for 2 and E+005 for 3. The minus comes
// from the culture, the plus is a fixed character.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool positiveSign,
                    const NumberCulture& culture) {
    out.push_back(letter);
    if (exponent < 0) {
        out += culture.negativeSign;
        exponent = -exponent;
    } else if (positiveSign) {
        out.push_back('+');
    }
    std::string d = std::to_string(exponent);
    if (static_cast<int>(d.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - d.size(), '0');
    out += d;
}

// General form: plain while the decimal point lies within maxDigits and the value is at least
// 0.0001, otherwise d.dddE+XX.
std::string General(const Digits& n, int maxDigits, char letter, const NumberCulture& culture) {
    std::string out;
    // General also receives numbers that RoundDigits has not seen, so the minus of -0.0 is held
    // back here.
    if (n.negative && !n.digits.empty()) out += culture.negativeSign;
    int digPos = n.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes 1E-05.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t cur = 0;
    if (digPos > 0) {
        do {
            out.push_back(DigitAt(n, cur++));
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    // A negative digPos is now the number of zeros between the point and the first digit.
    if (cur < n.digits.size() || digPos < 0) {
        out += culture.decimalSeparator;
        while (digPos < 0) {
            out.push_back('0');
            ++digPos;
        }
        while (cur < n.digits.size()) out.push_back(n.digits[cur++]);
    }
    if (scientific) AppendExponent(out, n.scale - 1, letter, 2, true, culture);
    return out;
}

// Integer part with optional grouping, then `decimals` fraction digits.
std::string Fixed(const Digits& n, int decimals, bool grouped, const NumberCulture& culture) {
    // Expects digits already rounded to `decimals` places; surplus ones would be cut off, not
    // rounded.
    std::string out;
    if (n.negative) out += culture.negativeSign;
    size_t cur = 0;
    if (n.scale > 0) {
        std::string whole;
        for (int i = 0; i < n.scale; ++i) whole.push_back(DigitAt(n, cur++));
        if (grouped) {
            // The first group takes what does not fill a three: 1234567 has 7 % 3 = 1, giving 1,
            // then 234 and 567.
            size_t lead = whole.size() % 3;
            if (lead == 0) lead = 3;
            out.append(whole, 0, lead);
            for (size_t i = lead; i < whole.size(); i += 3) {
                out += culture.groupSeparator;
                out.append(whole, i, 3);
            }
        } else {
            out += whole;
        }
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out += culture.decimalSeparator;
        int written = 0;
        if (n.scale < 0) {
            // 0.05 has scale -1, so one zero precedes its digit. The minimum stops a tiny value
            // from writing more than `decimals` places.
            int zeros = std::min(-n.scale, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            written = zeros;
        }
        while (written < decimals) {
            out.push_back(DigitAt(n, cur++));
            ++written;
        }
    }
    return out;
}

// Index of section `section` (0 positive, 1 negative, 2 zero); 0 when it is absent or empty.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (src < f.size()) {
        char ch = f[src++];
        // Quoted and escaped characters are stepped over, so a ';' inside literal text does not
        // end a section.
        if (ch == '\'' || ch == '"') {
            while (src < f.size() && f[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < f.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            // A later section cannot start at index 0, which leaves 0 free to mean the fallback to
            // the first one.
            if (src < f.size() && f[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

// Matches the three UTF-8 bytes of the per mille sign. `at` must not exceed the size, or substr
// throws; both callers test that first.
bool IsPerMille(std::string_view f, size_t at) { return f.substr(at, 3) == "\xE2\x80\xB0"; }

// Reads one section of the pattern twice. The first pass counts placeholders and scaling and
// rounds the number to fit; the second copies the pattern out with digits in place of the
// placeholders. `n` is a copy because scaling and rounding change it.
std::string Custom(Digits n, std::string_view f, const NumberCulture& culture) {
    size_t section = FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0);
    int digitCount = 0, decimalPos = -1, firstDigit = 0, lastDigit = 0, scaleAdjust = 0;
    bool scientific = false, thousandSeps = false;
    constexpr int kNone = std::numeric_limits<int>::max();
    // Repeats when rounding produced zero and zero belongs to another section: -0.4 with "0;(0)"
    // starts in the negative section, rounds away and ends in the first one as 0. The digits are
    // empty by then, so scaling is not applied twice.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = kNone;
        lastDigit = 0;
        scientific = false;
        thousandSeps = false;
        scaleAdjust = 0;
        int thousandPos = -1, thousandCount = 0;
        size_t src = section;
        while (src < f.size() && f[src] != ';') {
            if (IsPerMille(f, src)) {
                scaleAdjust += 3;
                src += 3;
                continue;
            }
            char ch = f[src++];
            switch (ch) {
                case '#': digitCount++; break;
                case '0':
                    // Counted from the left for now: firstDigit is the number of placeholders
                    // before the first 0, lastDigit the number up to and including the last 0.
                    if (firstDigit == kNone) firstDigit = digitCount;
                    digitCount++;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma matters only after a placeholder and before the point. Repeats at
                    // one spot are tallied, since they may prove to be divisions; a further comma
                    // at a new spot shows that the earlier one meant grouping.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                thousandCount++;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\'':
                case '"':
                    while (src < f.size() && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size()) ++src;
                    break;
                case 'E':
                case 'e':
                    // An E starts an exponent only when a 0 follows, with or without a sign
                    // between; otherwise it is literal text. Its zeros are skipped so that they do
                    // not count as placeholders.
                    if ((src < f.size() && f[src] == '0') ||
                        (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                        while (++src < f.size() && f[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default: break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        // With "0,," both positions are 1 and the count is 2, so the scale of 1234567 drops by 6
        // and it prints as 1. In "#,##0" they are 1 and 4, which means grouping.
        if (thousandPos >= 0) {
            // Commas right before the point divide by a thousand each.
            if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
            else thousandSeps = true;
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // A scientific pattern keeps one digit per placeholder, a plain one its decimals plus
            // the number's own integer digits: 3.14159 with "0.00" keeps 1 + 3 - 1 = 3 digits,
            // 314.
            int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundDigits(n, pos);
            if (n.digits.empty()) {
                size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here both are measured from the point: firstDigit is the number of integer places that
    // must be filled, lastDigit is minus the number of required decimals. "#,##0.0#" gives 1 and
    // -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place about to be written: 1 for units, 0 for the first decimal, then
        // negative. adjust is the surplus of integer digits over placeholders or, when negative,
        // the places to pass before the first stored digit: 5 in "000" gives 1 - 3 = -2.
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    // Where group separators go, counted in digits from the decimal point.
    std::vector<int> sepPos;
    if (thousandSeps && !culture.groupSeparator.empty()) {
        // Places left blank do not count, but those filled by a 0 do. 1234567 with "#,##0" has 7
        // digits, so separators belong at 3 and 6.
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int total = 3; numDigits > total; total += 3) sepPos.push_back(total);
    }
    int sepIndex = static_cast<int>(sepPos.size()) - 1;

    std::string out;
    // A negative section of its own replaces the sign: -5 with "0;(0)" prints (5).
    if (n.negative && section == 0) out += culture.negativeSign;
    bool decimalWritten = false;
    size_t cur = 0;
    auto nextDigit = [&]() -> char { return cur < n.digits.size() ? n.digits[cur++] : '\0'; };
    auto maybeSeparator = [&]() {
        // Must run after a digit is written and before digPos drops: the separator at 3 follows
        // the digit in place 4. Positions are used up from the largest down.
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == sepPos[static_cast<size_t>(sepIndex)] + 1) {
            out += culture.groupSeparator;
            --sepIndex;
        }
    };
    size_t src = section;
    while (src < f.size() && f[src] != ';') {
        if (IsPerMille(f, src)) {
            out += culture.perMilleSymbol;
            src += 3;
            continue;
        }
        char ch = f[src++];
        // The point is included for patterns without integer placeholders: 12.3 with ".0" has to
        // print 12 before it.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go out at the first placeholder.
            while (adjust > 0) {
                char d = nextDigit();
                out.push_back(d ? d : '0');
                maybeSeparator();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char d;
                // The stored digits start further right, so this place stays blank unless a 0
                // stands here or to its left: 5 prints as 005 with "000" but as 5 with "##0".
                if (adjust < 0) {
                    ++adjust;
                    d = digPos <= firstDigit ? '0' : '\0';
                } else {
                    d = nextDigit();
                    // Once the digits run out, zeros continue up to the last required place and no
                    // further: 1.5 with "0.0##" stays 1.5.
                    if (!d) d = digPos > lastDigit ? '0' : '\0';
                }
                if (d) {
                    out.push_back(d);
                    maybeSeparator();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point needs a required decimal or a remaining digit behind it, so 5 with
                // "0.##" prints as 5.
                if (lastDigit < 0 || (decimalPos < digitCount && cur < n.digits.size())) {
                    out += culture.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%': out += culture.percentSymbol; break;
            case ',': break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != ch) out.push_back(f[src++]);
                if (src < f.size()) ++src;
                break;
            case '\\':
                if (src < f.size()) out.push_back(f[src++]);
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int zeros = 0;
                if (scientific) {
                    if (src < f.size() && f[src] == '0') {
                        ++zeros;
                    } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
                        positiveSign = true;
                    } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
                    } else {
                        out.push_back(ch);
                        break;
                    }
                    while (++src < f.size() && f[src] == '0') ++zeros;
                    if (zeros > 10) zeros = 10;
                    // Integer places shown lower the exponent: 1234 with "0.00E+0" has scale 4 and
                    // one such place, giving 1.23E+3.
                    int exponent = n.digits.empty() ? 0 : n.scale - decimalPos;
                    AppendExponent(out, exponent, ch, zeros, positiveSign, culture);
                    // Only the first exponent in a section is filled in; a later E is copied as
                    // text.
                    scientific = false;
                } else {
                    // The sign and zeros are copied along with the letter, or the zeros would be
                    // taken for placeholders.
                    out.push_back(ch);
                    if (src < f.size() && (f[src] == '+' || f[src] == '-')) out.push_back(f[src++]);
                    while (src < f.size() && f[src] == '0') out.push_back(f[src++]);
                }
                break;
            }
            default: out.push_back(ch); break;
        }
    }
    return out;
}

struct Standard {
    char letter = 0;
    int precision = -1;  // -1: none given
};

// A standard format is one letter and at most nine digits; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view f) {
    if (f.empty()) return Standard{'G', -1};
    char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    // Nine digits keep the precision below 10^9, which fits an int.
    if (f.size() > 10) return std::nullopt;
    int precision = -1;
    for (size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return std::nullopt;
        precision = (precision < 0 ? 0 : precision * 10) + (f[i] - '0');
    }
    return Standard{c, precision};
}

// Does not return, so the branches of FormatStandard that end here need no result.
[[noreturn]] void BadFormat(std::string_view f, const char* why) {
    throw std::invalid_argument("number format \"" + std::string(f) + "\": " + why);
}

std::string FormatStandard(const Standard& s, double value, Kind kind, std::int64_t integer,
                           std::string_view f, const NumberCulture& culture) {
    int textDigits = kind == Kind::Float ? kFloatTextDigits : kDoubleTextDigits;
    auto prerounded = [&]() {
        if (kind == Kind::Integer) return FromInteger(integer);
        return FromDouble(value, textDigits);
    };
    char upper = static_cast<char>(s.letter >= 'a' ? s.letter - 32 : s.letter);
    switch (upper) {
        case 'G': {
            if (s.precision > 0) {
                // Rounds the exact binary value once, straight to the requested digits, without
                // the 15 or 7 digit step of `prerounded`. The cap of 120 keeps the text within
                // FromDouble's buffer.
                Digits n = kind == Kind::Integer ? FromInteger(integer) : FromDouble(value, std::min(s.precision, 120));
                if (kind == Kind::Integer) RoundDigits(n, s.precision);
                return General(n, s.precision, s.letter == 'g' ? 'e' : 'E', culture);
            }
            if (kind == Kind::Integer) {
                Digits n = FromInteger(integer);
                // The limit is the integer's own length, so the exponent form is never chosen.
                return General(n, std::max(n.scale, 1), 'E', culture);
            }
            if (kind == Kind::Float) {
                Digits n = FromDouble(value, kFloatTextDigits);
                return General(n, kFloatTextDigits, s.letter == 'g' ? 'e' : 'E', culture);
            }
            Digits n = ShortestDouble(value);
            // 15 integer places stay plain, and more if the digits need them: 1234567890123456 has
            // 16 digits and prints in full, while 10^15 has one digit and scale 16 and becomes
            // 1E+15.
            return General(n, std::max(static_cast<int>(n.digits.size()), kDoubleTextDigits),
                           s.letter == 'g' ? 'e' : 'E', culture);
        }
        case 'R': {
            if (kind == Kind::Integer) return General(FromInteger(integer), 1000, 'E', culture);
            // Widening a float is exact, so the cast restores the caller's value.
            Digits n = kind == Kind::Float ? ShortestFloat(static_cast<float>(value)) : ShortestDouble(value);
            return General(n, std::max(static_cast<int>(n.digits.size()), textDigits), 'E', culture);
        }
        case 'N':
        case 'F': {
            int decimals = s.precision < 0 ? 2 : s.precision;
            Digits n = prerounded();
            // Converts decimals to a digit count: 0.005 with two decimals has scale -2, so the
            // position is 0 and its 5 rounds up to 0.01.
            RoundDigits(n, n.scale + decimals);
            return Fixed(n, decimals, upper == 'N', culture);
        }
        case 'E': {
            int decimals = s.precision < 0 ? 6 : s.precision;
            Digits n = prerounded();
            RoundDigits(n, decimals + 1);
            std::string out;
            if (n.negative) out += culture.negativeSign;
            out.push_back(DigitAt(n, 0));
            if (decimals > 0) {
                out += culture.decimalSeparator;
                for (int i = 1; i <= decimals; ++i) out.push_back(DigitAt(n, static_cast<size_t>(i)));
            }
            // Zero has scale 0, which would otherwise show as an exponent of -1.
            AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, s.letter, 3, true, culture);
            return out;
        }
        case 'D': {
            if (kind != Kind::Integer) BadFormat(f, "D takes integers only");
            Digits n = FromInteger(integer);
            std::string digits;
            for (int i = 0; i < n.scale; ++i) digits.push_back(DigitAt(n, static_cast<size_t>(i)));
            if (digits.empty()) digits = "0";
            // The precision is a minimum number of digits, sign not included: -42 with D5 gives
            // -00042.
            if (s.precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<size_t>(s.precision) - digits.size(), '0');
            return (n.negative ? culture.negativeSign : std::string()) + digits;
        }
        default: BadFormat(f, "unknown standard format");
    }
}

std::string FormatAny(double value, Kind kind, std::int64_t integer, std::string_view f,
                      const NumberCulture& culture) {
    // Decided before the pattern is looked at, so NaN with an unknown format letter returns its
    // symbol and does not throw.
    if (kind != Kind::Integer) {
        if (std::isnan(value)) return culture.nanSymbol;
        if (std::isinf(value)) return value > 0 ? culture.positiveInfinity : culture.negativeInfinity;
    }
    if (auto s = ParseStandard(f)) return FormatStandard(*s, value, kind, integer, f, culture);
    Digits n = kind == Kind::Integer ? FromInteger(integer)
                                     : FromDouble(value, kind == Kind::Float ? kFloatTextDigits : kDoubleTextDigits);
    return Custom(std::move(n), f, culture);
}

// ---- parsing ----

bool IsParseSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimParseSpace(std::string_view t) {
    while (!t.empty() && IsParseSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsParseSpace(t.back())) t.remove_suffix(1);
    return t;
}

// Sign, digits, optional fraction, optional exponent; `decimalExponent` estimates the power of ten
// of the value so that an out-of-range result can be told apart as overflow or underflow.
bool CheckFloatSyntax(std::string_view t, long long& decimalExponent) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t intStart = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    size_t intDigits = i - intStart;
    size_t fracDigits = 0;
    long long leadingFracZeros = 0;
    bool seenNonZero = false;
    long long intSignificant = 0;
    for (size_t k = intStart; k < intStart + intDigits; ++k) {
        if (t[k] != '0') seenNonZero = true;
        // Counting starts at the first nonzero digit, so the zeros of 000123 do not raise the
        // estimate.
        if (seenNonZero) ++intSignificant;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        size_t fracStart = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        fracDigits = i - fracStart;
        if (!seenNonZero) {
            for (size_t k = fracStart; k < i && t[k] == '0'; ++k) ++leadingFracZeros;
        }
    }
    // Either side of the point may be empty, so "5." and ".5" pass, but "." does not.
    if (intDigits + fracDigits == 0) return false;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        size_t expStart = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            // Growth stops well before overflow, while the remaining digits are still consumed and
            // checked.
            if (exponent < 100000000) exponent = exponent * 10 + (t[i] - '0');
            ++i;
        }
        if (i == expStart) return false;
        if (negative) exponent = -exponent;
    }
    if (i != t.size()) return false;
    // 123 gives 3, 0.001 gives -2 and 1e400 gives 401.
    decimalExponent = exponent + (intSignificant > 0 ? intSignificant : -leadingFracZeros);
    return true;
}

// The syntax check has to precede from_chars, which by itself would also accept spellings such as
// "inf".
template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    std::string_view t = TrimParseSpace(text);
    if (t == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (t == "Infinity" || t == "+Infinity") return std::numeric_limits<T>::infinity();
    if (t == "-Infinity") return -std::numeric_limits<T>::infinity();
    long long decimalExponent = 0;
    if (!CheckFloatSyntax(t, decimalExponent)) return std::nullopt;
    bool negative = false;
    // from_chars takes no leading plus, so the sign is removed here and applied at the end, which
    // also turns "-0" into -0.0.
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    T value{};
    auto r = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Out-of-range values are extreme one way or the other, so the sign of the estimate is
        // enough: 1e400 has 401 and fails, 1e-400 has -399 and becomes zero.
        if (decimalExponent > 0) return std::nullopt;
        value = 0;
    } else if (r.ec != std::errc() || r.ptr != t.data() + t.size()) {
        return std::nullopt;
    }
    if (std::isinf(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::string NumberText::Format(double value, std::string_view pattern, const NumberCulture& culture) {
    return FormatAny(value, Kind::Double, 0, pattern, culture);
}

std::string NumberText::Format(float value, std::string_view pattern, const NumberCulture& culture) {
    return FormatAny(static_cast<double>(value), Kind::Float, 0, pattern, culture);
}

std::string NumberText::Format(std::int32_t value, std::string_view pattern, const NumberCulture& culture) {
    // FormatAny does not read the double argument for Kind::Integer, so 0 merely fills the slot.
    return FormatAny(0, Kind::Integer, value, pattern, culture);
}

std::string NumberText::Format(std::int64_t value, std::string_view pattern, const NumberCulture& culture) {
    return FormatAny(0, Kind::Integer, value, pattern, culture);
}

std::string NumberText::G7(float value, const NumberCulture& culture) { return Format(value, "G7", culture); }

std::string NumberText::G15(double value, const NumberCulture& culture) { return Format(value, "G15", culture); }

// Seven digits do not identify every float; "R" is the pattern whose text reads back exactly.
std::string NumberText::ToStringFloat(float value, const NumberCulture& culture) {
    return Format(value, "G", culture);
}

std::string NumberText::ToStringDouble(double value, const NumberCulture& culture) {
    return Format(value, "R", culture);
}

std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) {
    std::string_view t = TrimParseSpace(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    const std::uint64_t limit = negative ? 9223372036854775808ull : 9223372036854775807ull;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        unsigned d = static_cast<unsigned>(c - '0');
        // Tested before multiplying so that nothing wraps. After 922337203685477580 a positive
        // number may still take a 7, but for 8 the bound (limit - 8) / 10 is one lower and the
        // text is rejected.
        if (magnitude > (limit - d) / 10) return std::nullopt;
        magnitude = magnitude * 10 + d;
    }
    // Unsigned negation also covers the smallest int64, whose magnitude has no positive
    // counterpart.
    if (negative) return static_cast<std::int64_t>(0 - magnitude);
    return static_cast<std::int64_t>(magnitude);
}

std::optional<std::int32_t> NumberText::ParseInt32(std::string_view text) {
    std::string_view t = TrimParseSpace(text);
    // Long digit runs would overflow the 64-bit reader too; they are out of range either way.
    auto v = ParseInt64(t);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

}  // namespace engine
