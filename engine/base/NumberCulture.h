#pragma once
#include <string>
#include <vector>

namespace engine {

// Separators and symbols of one number-formatting culture. The table holds the cultures of the
// game's eleven languages, by their short language code and by their specific culture name:
//
//   lang  code     culture   group  decimal
//   1     en-US    en-US     ","    "."     (also the invariant culture)
//   2     ko       ko-KR     ","    "."
//   3     es-ES    es-ES     "."    ","
//   4     pt-BR    pt-BR     "."    ","
//   5     fr-FR    fr-FR     " "    ","     plain space (U+0020) on purpose: the game's fonts
//   6     ru       ru-RU     " "    ","     and saved texts use it, not U+00A0 / U+202F
//   7     ja       ja-JP     ","    "."
//   8     de-DE    de-DE     "."    ","
//   9     zh-CN    zh-CN     ","    "."
//   10    zh-TW    zh-TW     ","    "."
//   11    tr       tr-TR     "."    ","
struct NumberCulture {
    std::string name;              // specific culture name, "" for the invariant one
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\xE2\x80\xB0";
    std::string nanSymbol = "NaN";
    std::string positiveInfinity = "Infinity";
    std::string negativeInfinity = "-Infinity";

    static const NumberCulture& Invariant();
    // By short code ("ko") or specific name ("ko-KR"), case-insensitive; unknown codes give the
    // invariant culture, as a device with an unlisted language formats like English.
    static const NumberCulture& ForCode(const std::string& code);
    // By the game's language number 1..11; anything else gives the invariant culture.
    static const NumberCulture& ForLanguage(int languageNumber);
    static bool IsKnownCode(const std::string& code);
};

}  // namespace engine
