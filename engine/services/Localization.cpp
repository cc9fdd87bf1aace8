/*
 * Turns a CSV table into a map from term to eleven texts and answers lookups in the current
 * language. Load reads a file and hands it to LoadText, which swaps in the new table only once the
 * whole text has been accepted. Translate runs Get, which picks the text and records misses, and
 * then ApplyParameters, which asks the registered providers. A successful load, a changed language
 * and RefreshAll end in NotifyChanged, after the state is updated. Nothing here locks, so calls on
 * one instance must not overlap between threads.
 */
#include "engine/services/Localization.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/base/NumberCulture.h"
#include "engine/base/TextFile.h"
#include "engine/base/TextUtil.h"

namespace engine {

namespace {

// Not owned. The destructor clears it only when it points at the dying instance, so destroying a
// second Localization leaves the current one in place.
Localization* g_current = nullptr;

constexpr std::uintmax_t kMaxTableBytes = 32u * 1024u * 1024u;

// The position is the language number minus one and has to match the column order of the table:
// number 7 is index 6, "ja".
const std::array<const char*, Localization::kLanguageCount>& Codes() {
    static const std::array<const char*, Localization::kLanguageCount> codes = {
        "en-US", "ko", "es-ES", "pt-BR", "fr-FR", "ru", "ja", "de-DE", "zh-CN", "zh-TW", "tr"};
    return codes;
}

}  // namespace

Localization::Localization() = default;

Localization::~Localization() {
    if (g_current == this) g_current = nullptr;
}

Localization* Localization::Current() { return g_current; }
void Localization::SetCurrent(Localization* localization) { g_current = localization; }

bool Localization::Load(const std::string& path) {
    std::string why;
    std::optional<std::string> text = TextFile::Read(path, kMaxTableBytes, &why);
    if (!text) {
        lastError_ = "terms \"" + path + "\": " + why;
        Log::Error("{}", lastError_);
        return false;
    }
    if (!LoadText(*text)) {
        lastError_ = "terms \"" + path + "\": " + lastError_;
        return false;
    }
    return true;
}

bool Localization::LoadText(std::string_view csv) {
    // A UTF-8 byte order mark could otherwise stick to the first header cell, and the "key" test
    // below would refuse the table.
    if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3);
    std::string error;
    auto records = TextUtil::ParseCsvRecords(csv, &error);
    auto fail = [&](const std::string& why) {
        lastError_ = why;
        Log::Error("terms: {}", why);
        return false;
    };
    if (!error.empty()) return fail(error);
    if (records.empty()) return fail("no header row");
    const auto& header = records[0];
    if (TextUtil::ToLower(TextUtil::Trim(header[0])) != "key")
        return fail("the first column must be \"Key\", found \"" + header[0] + "\"");
    if (header.size() < 1 + kLanguageCount)
        return fail("expected Key and " + std::to_string(kLanguageCount) + " language columns, found " +
                    std::to_string(header.size()) + " columns");

    std::unordered_map<std::string, std::vector<std::string>> terms;
    std::vector<std::string> order;
    for (size_t r = 1; r < records.size(); ++r) {
        const auto& row = records[r];
        if (row.empty() || row[0].empty()) continue;
        std::vector<std::string> texts(kLanguageCount);
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            size_t column = static_cast<size_t>(lang) + 1;
            // A row shorter than the header leaves its remaining texts empty, so every stored
            // vector has exactly kLanguageCount entries and Get and GetIn can index it without a
            // size check.
            if (column < row.size()) texts[static_cast<size_t>(lang)] = row[column];
        }
        // texts is copied here, not moved, because the duplicate branch still needs it.
        auto [it, inserted] = terms.try_emplace(row[0], texts);
        if (inserted) {
            order.push_back(row[0]);
        } else {
            // order_ keeps the place of the first appearance. The record number counts the header
            // as 1, so r = 3 is reported as record 4.
            Log::Warn("terms: \"{}\" appears again on record {}; the later one is kept", row[0], r + 1);
            it->second = std::move(texts);
        }
    }
    terms_ = std::move(terms);
    order_ = std::move(order);
    lastError_.clear();
    NotifyChanged();
    return true;
}

bool Localization::HasTerm(const std::string& term) const { return terms_.count(term) != 0; }

std::vector<std::string> Localization::Terms() const { return order_; }

bool Localization::SetLanguage(int languageNumber) {
    if (languageNumber < 1 || languageNumber > kLanguageCount) return false;
    if (languageNumber == language_) return true;
    language_ = languageNumber;
    NotifyChanged();
    return true;
}

std::string Localization::LanguageCode() const { return CodeForLanguage(language_); }

bool Localization::SetLanguageCode(const std::string& code) {
    int n = LanguageForCode(code);
    return n != 0 && SetLanguage(n);
}

std::string Localization::CodeForLanguage(int languageNumber) {
    if (languageNumber < 1 || languageNumber > kLanguageCount) return "";
    return Codes()[static_cast<size_t>(languageNumber - 1)];
}

// Ignores case and accepts either name of a language, so "KO" and "ko-kr" both give 2. The lowest
// matching number wins.
int Localization::LanguageForCode(const std::string& code) {
    for (int n = 1; n <= kLanguageCount; ++n) {
        const std::string shortCode = Codes()[static_cast<size_t>(n - 1)];
        const std::string& specific = NumberCulture::ForLanguage(n).name;
        std::string lower = TextUtil::ToLower(code);
        if (lower == TextUtil::ToLower(shortCode) || lower == TextUtil::ToLower(specific)) return n;
    }
    return 0;
}

std::string Localization::GetIn(const std::string& term, int languageNumber) const {
    if (languageNumber < 1 || languageNumber > kLanguageCount) return "";
    auto it = terms_.find(term);
    if (it == terms_.end()) return "";
    return it->second[static_cast<size_t>(languageNumber - 1)];
}

// Not const, since it records misses. The sets double as the log filter: insert reports true only
// the first time, so a text looked up every frame warns once until ClearMissing.
std::string Localization::Get(const std::string& term) {
    auto it = terms_.find(term);
    if (it == terms_.end()) {
        if (missingTerms_.insert(term).second) Log::Warn("terms: no term \"{}\"", term);
        missingTranslations_.emplace(language_, term);
        return term;
    }
    const std::string& text = it->second[static_cast<size_t>(language_ - 1)];
    if (!text.empty()) return text;
    if (missingTranslations_.emplace(language_, term).second)
        Log::Warn("terms: \"{}\" has no {} text", term, LanguageCode());
    const std::string& english = it->second[0];
    if (!english.empty()) return english;
    // Neither the current language nor English has a text, so the term counts as missing although
    // it has a row.
    missingTerms_.insert(term);
    return term;
}

std::string Localization::Translate(const std::string& term) { return ApplyParameters(Get(term)); }

// For "Hi {[Name]}!" open is 3 and close is 9, so the name is the 4 characters from 5 and the scan
// resumes at 11. An opening mark without a closing one ends the loop, and the tail is appended
// unchanged. A provider must not add or remove providers while it is being asked, since the loop
// holds iterators into providers_.
std::string Localization::ApplyParameters(std::string_view text) const {
    if (providers_.empty() || text.find("{[") == std::string_view::npos) return std::string(text);
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find("{[", i);
        if (open == std::string_view::npos) break;
        size_t close = text.find("]}", open + 2);
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        std::string name(text.substr(open + 2, close - open - 2));
        std::optional<std::string> value;
        for (const auto& [providerName, provider] : providers_) {
            // The assignment is intended: the first provider that returns a value ends the search,
            // even when that value is an empty string.
            if (provider && (value = provider(name))) break;
        }
        if (value) out += *value;
        else out.append(text.substr(open, close + 2 - open));
        i = close + 2;
    }
    out.append(text.substr(i));
    return out;
}

void Localization::AddParameterProvider(const std::string& providerName, ParameterProvider provider) {
    for (auto& entry : providers_) {
        if (entry.first == providerName) {
            entry.second = std::move(provider);
            return;
        }
    }
    providers_.emplace_back(providerName, std::move(provider));
}

void Localization::RemoveParameterProvider(const std::string& providerName) {
    std::erase_if(providers_, [&](const auto& entry) { return entry.first == providerName; });
}

bool Localization::HasParameterProvider(const std::string& providerName) const {
    return std::any_of(providers_.begin(), providers_.end(),
                       [&](const auto& entry) { return entry.first == providerName; });
}

int Localization::SubscribeLanguageChanged(Listener listener) {
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Localization::UnsubscribeLanguageChanged(int subscription) {
    std::erase_if(listeners_, [&](const auto& entry) { return entry.first == subscription; });
}

void Localization::RefreshAll() { NotifyChanged(); }

void Localization::NotifyChanged() {
    // Ids first: the list may change while listeners run.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto& entry : listeners_) ids.push_back(entry.first);
    for (int id : ids) {
        // Looked up afresh for each id, because a listener may have removed entries or made the
        // vector reallocate. Listeners added during the round are not in ids and wait for the next
        // one.
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& e) { return e.first == id; });
        if (it == listeners_.end() || !it->second) continue;
        Listener listener = it->second;  // a copy: the listener may unsubscribe itself
        listener();
    }
}

void Localization::ClearMissing() {
    missingTerms_.clear();
    missingTranslations_.clear();
}

}  // namespace engine
