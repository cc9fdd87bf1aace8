#pragma once
#include <string>
#include <vector>

// Short texts for amounts that grow without bound (gold above all): below a threshold the whole
// number with group separators, above it the number divided by 1000 as often as needed, a few
// decimals and a suffix for the power of 1000 ("A" thousands, "B" millions... or "thousand",
// "million"...). Digits are formatted the invariant way, then ConvertLocalNumuric rewrites the
// separators for the player's language (GameManager::currentLangNum; 1 when there is no game state).
class ShortScaleString {
public:
    // Entry i names 1000^(i+1): 101 short-scale names, "thousand" .. "centillion".
    static const std::vector<std::string> ShortScaleReference;
    // Entry i stands for 1000^(i+1): 102 letter codes, "A" .. "Z", "AA" .. "CX".
    static const std::vector<std::string> ShortScaleSymbolReference;

    // `precision` decimals after the division (floored towards minus infinity), `startShortScale`
    // the smallest magnitude that is shortened. Zero and NaN give "0".
    static std::string parseDouble(double value, int precision, double startShortScale, bool useSymbol);
    // Same computation as parseDouble; the callers pass their own precision and threshold.
    static std::string parseDoubleLarge(double value, int precision, double startShortScale, bool useSymbol);
    static std::string parseDoubleCut(double value, int precision, double startShortScale, bool useSymbol);
    // At most four characters of mantissa before the suffix (1.23, 12.3, 123).
    static std::string parseDoubleMini(double value, int precision, double startShortScale, bool useSymbol);
    // parseDouble in single precision; below the threshold it keeps up to `precision` decimals.
    static std::string parseFloat(float value, int precision, float startShortScale, bool useSymbol);
    // Whole-number mantissa by truncating division; `precision` shows no decimals.
    static std::string parseInt(int value, int precision, int startShortScale, bool useSymbol);

    // Invariant separators to the current language's: swapped for es-ES, pt-BR, de-DE and tr;
    // "," to a plain space and "." to "," for fr-FR and ru; unchanged otherwise.
    static std::string ConvertLocalNumuric(const std::string& value);
    static std::string ConvertLocalNumuric(const std::string& value, int languageNumber);
};
