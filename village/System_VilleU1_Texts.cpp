// The number and time texts every panel writes.
#include <string>

#include "core/ScriptLocalization.h"
#include "core/ShortScaleString.h"
#include "engine/base/NumberText.h"
#include "engine/services/Localization.h"
#include "village/System_VilleU1.h"

// Turns heights, amounts and durations into display strings without keeping any state. Plain
// integers are grouped by NumberText and then passed through ConvertLocalNumuric, while doubles go
// to one of three ShortScaleString parsers with differing numeric arguments. The height text
// builds on TextComma and fills the {0} of a localized term, or falls back to a plain m suffix.
// TimerCalc pads its own digits and joins them with localized unit texts.
std::string System_VilleU1::TextMeters(int meters) {
    auto* loc = engine::Localization::Current();
    std::string text = loc && loc->HasTerm("UI/Height_Meters") ? loc->Get("UI/Height_Meters") : "{0}m";
    const auto at = text.find("{0}");
    if (at == std::string::npos) return TextComma(meters) + "m";
    return text.replace(at, 3, TextComma(meters));
}

std::string System_VilleU1::TextBigComma(double data) { return ShortScaleString::parseDouble(data, 2, 1000, true); }

std::string System_VilleU1::TextBigCommaLarge(double data) {
    return ShortScaleString::parseDoubleLarge(data, 2, 10000000, true);
}

std::string System_VilleU1::TextBigCommaMini(double data) {
    return ShortScaleString::parseDoubleMini(data, 1, 1000, true);
}

std::string System_VilleU1::TextComma(int data) {
    return ShortScaleString::ConvertLocalNumuric(engine::NumberText::Format(static_cast<std::int32_t>(data), "#,0"));
}

std::string System_VilleU1::TextNumeric(const std::string& data) { return ShortScaleString::ConvertLocalNumuric(data); }

namespace {
// The sign goes on after the padding, so -5 with minDigits 2 gives -05. Longer values are not cut.
std::string Digits(int value, int minDigits) {
    std::string s = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<size_t>(minDigits) - s.size(), '0');
    return value < 0 ? "-" + s : s;
}
}  // namespace

std::string System_VilleU1::TimerCalc(int time) {
    const int seconds = time % 60;
    // Each unit drops what the larger one holds: 93784 seconds split into 1 day, 2 hours, 3
    // minutes and 4 seconds.
    const int minutes = time / 60 - (time / 3600) * 60;
    const int hours = time / 3600 - (time / 86400) * 24;
    const int days = (time / 86400) % 365;
    // A leading day or hour figure gets its second digit at ten: 36000 seconds are ten hours,
    // 864000 ten days.
    if (time >= 86400) {
        return Digits(days, time >= 864000 ? 2 : 1) + ScriptLocalization::UI::Day_Short() + " " + Digits(hours, 2) +
               ScriptLocalization::UI::Hour_Short();
    }
    if (time >= 3600) {
        return Digits(hours, time >= 36000 ? 2 : 1) + ScriptLocalization::UI::Hour_Short() + " " +
               Digits(minutes, 2) + ScriptLocalization::UI::Minute_Short();
    }
    return Digits(minutes, 2) + ":" + Digits(seconds, 2);
}
