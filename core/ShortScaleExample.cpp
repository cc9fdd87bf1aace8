/*
 * Reads the typed number on each update and shows its short form. Update parses the field, keeps
 * the result in inputValue and writes the text; while the field holds no valid number, the last
 * output stays.
 */
#include "core/ShortScaleExample.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/ShortScaleString.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

bool ShortScaleExample::ParseInvariant(const std::string& text, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && (*first == ' ' || *first == '\t')) ++first;
    while (last > first && (last[-1] == ' ' || last[-1] == '\t')) --last;
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (first < last && *first == '+') ++first;
    if (first == last) return false;
    double v = 0;
    const auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return false;
    value = v;
    return true;
}

void ShortScaleExample::Update() {
    auto* input = inputTarget.get();
    auto* output = outputTarget.get();
    if (!input || !output) return;
    if (!ParseInvariant(input->text(), inputValue)) return;
    output->SetText(ShortScaleString::parseDouble(inputValue, 2, 1000, true));
}
