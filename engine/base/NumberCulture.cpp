/*
 * Looks up number formats in a fixed table, by code, culture name or language number, and falls
 * back to the invariant culture when nothing matches. The table and the invariant culture are
 * built on first use and live until the program exits, so the returned references can be kept.
 */
#include "engine/base/NumberCulture.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

struct Entry {
    const char* code;
    NumberCulture culture;
};

// Sets only the name and the two separators; the signs and symbols keep the defaults of the
// struct.
NumberCulture Make(const char* name, const char* group, const char* decimal) {
    NumberCulture c;
    c.name = name;
    c.groupSeparator = group;
    c.decimalSeparator = decimal;
    return c;
}

// Index i holds language number i + 1.
const std::array<Entry, 11>& Table() {
    // The order is part of the contract, because ForLanguage finds an entry by position alone.
    static const std::array<Entry, 11> table = {{
        {"en-US", Make("en-US", ",", ".")},
        {"ko", Make("ko-KR", ",", ".")},
        {"es-ES", Make("es-ES", ".", ",")},
        {"pt-BR", Make("pt-BR", ".", ",")},
        {"fr-FR", Make("fr-FR", " ", ",")},
        {"ru", Make("ru-RU", " ", ",")},
        {"ja", Make("ja-JP", ",", ".")},
        {"de-DE", Make("de-DE", ".", ",")},
        {"zh-CN", Make("zh-CN", ",", ".")},
        {"zh-TW", Make("zh-TW", ",", ".")},
        {"tr", Make("tr-TR", ".", ",")},
    }};
    return table;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, so bytes above 127 must be
        // cast to unsigned char first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

const Entry* Find(const std::string& code) {
    for (const auto& e : Table()) {
        // "KO" and "ko-kr" both find the Korean entry, but the whole text must match, so "en" does
        // not find "en-US".
        if (EqualsIgnoreCase(code, e.code) || EqualsIgnoreCase(code, e.culture.name)) return &e;
    }
    return nullptr;
}

}  // namespace

const NumberCulture& NumberCulture::Invariant() {
    static const NumberCulture invariant = Make("", ",", ".");
    return invariant;
}

const NumberCulture& NumberCulture::ForCode(const std::string& code) {
    const Entry* e = Find(code);
    return e ? e->culture : Invariant();
}

const NumberCulture& NumberCulture::ForLanguage(int languageNumber) {
    // Checked before the subtraction below: 5 reads index 4, fr-FR, while 0 would wrap to a huge
    // index and 12 would run past the end.
    if (languageNumber < 1 || languageNumber > static_cast<int>(Table().size())) return Invariant();
    return Table()[static_cast<size_t>(languageNumber - 1)].culture;
}

bool NumberCulture::IsKnownCode(const std::string& code) { return Find(code) != nullptr; }

}  // namespace engine
