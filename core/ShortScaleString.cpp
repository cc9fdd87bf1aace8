/*
 * Turns amounts into short texts such as "1.23 B". A parser splits off the sign, gives "0" for
 * zero, and prints magnitudes below 1000 or below the caller's threshold without a suffix. Larger
 * ones are divided by 1000 until they drop under 1000 or the table ends, and the number of
 * divisions picks the suffix. The digits are formatted with invariant separators, then localised,
 * and only then joined to the suffix. The two suffix tables are shared by all parsers and stay
 * constant once built.
 */
#include "core/ShortScaleString.h"

#include <cmath>
#include <cstdint>

#include "core/GameManager.h"
#include "engine/base/NumberText.h"
#include "engine/base/Rounding.h"
#include "engine/base/TextUtil.h"

namespace {

using engine::NumberText;
using engine::TextUtil;

// The names as the game has always shown them, odd spellings included ("quinvigitillion").
std::vector<std::string> MakeNames() {
    // The position carries the meaning: "billion" at index 2 stands for 1000^3. Adding, removing
    // or moving a name would relabel every amount after it.
    return {"thousand", "million", "billion", "trillion", "quadrillion", "quintillion", "sextillion",
            "septillion", "octillion", "nonillion", "decillion", "undecillion", "duodecillion", "tredecillion",
            "quattuordecillion", "quindecillion", "sexdecillion", "septendecillion", "octodecillion",
            "novemdecillion", "vigintillion", "unvigintillion", "duovigintillion", "trevigintillion",
            "quattuorvigintillion", "quinvigitillion", "sexvigintillion", "septenvigitillion",
            "octovigintillion", "novemvigitillion", "trigintillion", "untrigintillion", "duotrigintillion",
            "tretrigintillion", "quattuortrigintillion", "quintrigintillion", "sextrigintillion",
            "septentrigintillion", "octotrigintillion", "novemtrigintillion", "quadragintillion",
            "unquadragintillion", "duoquadragintillion", "trequadragintillion", "quattuorquadragintillion",
            "quinquadragintillion", "sexquadragintillion", "septenquadragintillion", "octoquadragintillion",
            "novemquadragintillion", "quinquagintillion", "unquinquagintillion", "duoquinquagintillion",
            "trequinquagintillion", "quattuorquinquagintillion", "quinquinquagintillion",
            "sexquinquagintillion", "septenquinquagintillion", "octoquinquagintillion",
            "novemquinquagintillion", "sexagintillion", "unsexagintillion", "duosexagintillion",
            "tresexagintillion", "quattuorsexagintillion", "quinsexagintillion", "sexsexagintillion",
            "septensexagintillion", "octosexagintillion", "novemsexagintillion", "septuagintillion",
            "unseptuagintillion", "duoseptuagintillion", "treseptuagintillion", "quattuorseptuagintillion",
            "quinseptuagintillion", "sexseptuagintillion", "septenseptuagintillion", "octoseptuagintillion",
            "novemseptuagintillion", "octogintillion", "unoctogintillion", "duooctogintillion",
            "treoctogintillion", "quattuoroctogintillion", "quinoctogintillion", "sexoctogintillion",
            "septenoctogintillion", "octooctogintillion", "novemoctogintillion", "nonagintillion",
            "unnonagintillion", "duononagintillion", "trenonagintillion", "quattuornonagintillion",
            "quinnonagintillion", "sexnonagintillion", "septennonagintillion", "octononagintillion",
            "novemnonagintillion", "centillion"};
}

// "A".."Z", then two letters "AA".."CX": 102 codes.
std::vector<std::string> MakeSymbols() {
    std::vector<std::string> codes;
    for (char c = 'A'; c <= 'Z'; ++c) codes.emplace_back(1, c);
    // The inner size test ends the list: 26 single letters, 26 pairs each for A and B, then 24 for
    // C make 102, so the last code is "CX".
    for (char first = 'A'; codes.size() < 102; ++first) {
        for (char second = 'A'; second <= 'Z' && codes.size() < 102; ++second) codes.push_back({first, second});
    }
    return codes;
}

const std::vector<std::string>& Table(bool useSymbol) {
    return useSymbol ? ShortScaleString::ShortScaleSymbolReference : ShortScaleString::ShortScaleReference;
}

int CurrentLanguage() {
    if (auto* gm = GameManager::instance.get()) return gm->currentLangNum;
    return 1;
}

std::string Hashes(int precision) { return std::string(static_cast<size_t>(precision > 0 ? precision : 0), '#'); }

// 10^precision in single precision, then used as a double, as the game computes it.
double Scale(int precision) {
    // A negative precision counts as 0 and gives 1, in step with Hashes, which then returns no
    // digit places. Precision 2 gives 100.
    return static_cast<double>(engine::PowF(10.0f, static_cast<float>(precision > 0 ? precision : 0)));
}

}  // namespace

// Both tables are filled during static initialisation, whose order across source files is not
// fixed. A static initialiser elsewhere must therefore not format amounts that need a suffix,
// since the table could still be empty.
const std::vector<std::string> ShortScaleString::ShortScaleReference = MakeNames();
const std::vector<std::string> ShortScaleString::ShortScaleSymbolReference = MakeSymbols();

std::string ShortScaleString::ConvertLocalNumuric(const std::string& value) {
    return ConvertLocalNumuric(value, CurrentLanguage());
}

std::string ShortScaleString::ConvertLocalNumuric(const std::string& value, int languageNumber) {
    switch (languageNumber) {
        case 3: case 4: case 8: case 11: {
            // The underscore holds the place of the decimal point while commas become points; a
            // direct swap would merge the two. "1,234.5" goes through "1,234_5" and "1.234_5" to
            // "1.234,5".
            std::string s = TextUtil::ReplaceAll(value, ".", "_");
            s = TextUtil::ReplaceAll(s, ",", ".");
            return TextUtil::ReplaceAll(s, "_", ",");
        }
        case 5: case 6: {
            // Commas go first, otherwise the new decimal comma would turn into a space as well.
            // "1,234.5" becomes "1 234,5".
            std::string s = TextUtil::ReplaceAll(value, ",", " ");
            return TextUtil::ReplaceAll(s, ".", ",");
        }
        default:
            return value;
    }
}

namespace {
// The sign and size of a number; false for zero (and NaN), which prints as "0".
bool SplitSign(double value, double& sign, double& magnitude) {
    if (value < 0) {
        sign = -1;
        magnitude = -value;
    } else if (value > 0) {
        sign = 1;
        magnitude = value;
    } else {
        // NaN fails both comparisons and lands here too. The outputs are left unset, so a caller
        // must return without reading them.
        return false;
    }
    return true;
}
}  // namespace

std::string ShortScaleString::parseDouble(double value, int precision, double startShortScale, bool useSymbol) {
    const double p = Scale(precision);
    double sign, a;
    if (!SplitSign(value, sign, a)) return "0";
    // Thresholds under 1000 change nothing, because the first test already catches those amounts.
    // With a threshold of 1000000, 250000 stays "250,000". Passing this test also guarantees at
    // least one division below, so i is 0 or more when it indexes the table.
    if (a < 1000 || a < startShortScale) {
        const double v = std::floor(sign * a * p) / p;
        // This pattern has no decimal point, so the added places do not show decimals; the amount
        // appears as a whole number.
        return ConvertLocalNumuric(NumberText::Format(v, "#,#" + Hashes(precision)));
    }
    const auto& table = Table(useSymbol);
    int i = -1;
    // The index limit matters for huge values: the largest double, about 1.8e308, stops at
    // "centillion" with a mantissa near 179769, while the letter codes go one step further to "CX"
    // with about 179.77. Infinity also stops at the last entry instead of looping forever.
    while (a >= 1000 && i < static_cast<int>(table.size()) - 1) {
        a = a / 1000;
        ++i;
    }
    // The sign returns before the floor, so negatives move away from zero. With precision 2,
    // 1234567 is divided twice to 1.234567 and gives "1.23 B", while -1234567 gives "-1.24 B".
    // Flooring also keeps 999999 at "999.99 A" instead of rounding it up to 1,000.
    const double v = std::floor(sign * a * p) / p;
    return ConvertLocalNumuric(NumberText::Format(v, "#,#." + Hashes(precision))) + " " +
           table[static_cast<size_t>(i)];
}

std::string ShortScaleString::parseDoubleLarge(double value, int precision, double startShortScale, bool useSymbol) {
    return parseDouble(value, precision, startShortScale, useSymbol);
}

std::string ShortScaleString::parseDoubleCut(double value, int precision, double startShortScale, bool useSymbol) {
    return parseDouble(value, precision, startShortScale, useSymbol);
}

std::string ShortScaleString::parseDoubleMini(double value, int precision, double startShortScale, bool useSymbol) {
    const double p = Scale(precision);
    double sign, a;
    if (!SplitSign(value, sign, a)) return "0";
    if (a < 1000 || a < startShortScale) {
        const double v = std::floor(sign * a * p) / p;
        return ConvertLocalNumuric(NumberText::Format(v, "#,#."));
    }
    const auto& table = Table(useSymbol);
    int i = -1;
    while (a >= 1000 && i < static_cast<int>(table.size()) - 1) {
        a = a / 1000;
        ++i;
    }
    const double v = sign * a * p / p;
    // Only the length matters here, and every culture of the game has a one-character decimal
    // separator, so the invariant one measures the same as the device's.
    const size_t n = NumberText::Format(v, "###.##").size();
    std::string s;
    // Short texts are cut, not rounded: 1.239 measures four characters as "1.24", but its G15 text
    // is cut to "1.23".
    if (n <= 4) {
        s = NumberText::G15(v);
        if (s.size() >= 4) s = s.substr(0, 4);
    } else if (n == 5) {
        // 12.345 measures five characters and shows one decimal, "12.3". A minus sign counts in
        // the length, so -1.234 lands here as well and becomes "-1.2".
        s = NumberText::Format(v, "0.#");
    } else {
        // Six or more characters leave no room for decimals: 123.456 becomes "123".
        s = NumberText::Format(v, "0");
    }
    return ConvertLocalNumuric(s) + " " + table[static_cast<size_t>(i)];
}

std::string ShortScaleString::parseFloat(float value, int precision, float startShortScale, bool useSymbol) {
    const double p = Scale(precision);
    float sign, a;
    if (value < 0) {
        sign = -1;
        a = -value;
    } else if (value > 0) {
        sign = 1;
        a = value;
    } else {
        return "0";
    }
    if (a < 1000.0f || a < startShortScale) {
        // The floor works on a double product, so scaling by p adds no further single-precision
        // error. Unlike parseDouble, the pattern below has a decimal point: 12.345 with precision
        // 2 shows as "12.34".
        const double v = std::floor(p * static_cast<double>(sign * a)) / p;
        return ConvertLocalNumuric(NumberText::Format(v, "#,#." + Hashes(precision)));
    }
    const auto& table = Table(useSymbol);
    int i = -1;
    // The largest finite float, about 3.4e38, needs twelve divisions and ends at index 11, so only
    // infinity reaches the end of the table.
    while (a >= 1000.0f && i < static_cast<int>(table.size()) - 1) {
        a = a / 1000.0f;
        ++i;
    }
    const double v = std::floor(p * static_cast<double>(sign * a)) / p;
    return ConvertLocalNumuric(NumberText::Format(v, "#,#." + Hashes(precision))) + " " +
           table[static_cast<size_t>(i)];
}

std::string ShortScaleString::parseInt(int value, int precision, int startShortScale, bool useSymbol) {
    // 64 bits so that the smallest int has a magnitude too.
    std::int64_t sign, a;
    if (value < 0) {
        sign = -1;
        a = -static_cast<std::int64_t>(value);
    } else if (value == 0) {
        return "0";
    } else {
        sign = 1;
        a = value;
    }
    if (a < 1000 || a < startShortScale) return ConvertLocalNumuric(NumberText::Format(sign * a, "#,#"));
    const auto& table = Table(useSymbol);
    int i = -1;
    for (;;) {
        if (i >= static_cast<int>(table.size()) - 1) break;
        // Integer division drops the remainder at each step, so the result moves towards zero:
        // 1999 gives "1 A" and -1999 gives "-1 A", where parseDouble with precision 2 gives "-2
        // A". The smallest int goes through 2147483 and 2147 to "-2 C".
        a = a / 1000;
        ++i;
        if (a < 1000) break;
    }
    return ConvertLocalNumuric(NumberText::Format(sign * a, "#,#." + Hashes(precision))) + " " +
           table[static_cast<size_t>(i)];
}
