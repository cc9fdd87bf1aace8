#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// The game's terms and their translations in its eleven languages, the current language, lookup
// with "{[Name]}" parameters, and the signal that makes shown texts translate themselves again.
//
// Table (data/Localization/Terms.csv): UTF-8 CSV with RFC 4180 quoting (a quoted cell may hold
// commas, line breaks and "" for a quote). Header: "Key", then the languages in the game's order
// 1..11: en-US, ko, es-ES, pt-BR, fr-FR, ru, ja, de-DE, zh-CN, zh-TW, tr. Columns are taken by
// position; an empty cell means "not translated". Rows with an empty key are skipped; a repeated
// key overrides the earlier row (and is logged).
//
// Lookup: the current language's text, else English, else the term itself; every miss is kept
// for tests (MissingTerms / MissingTranslations) and logged once.
class Localization {
public:
    static constexpr int kLanguageCount = 11;
    // Returns the value of a parameter, or nullopt when this provider does not know the name.
    using ParameterProvider = std::function<std::optional<std::string>(const std::string& name)>;
    using Listener = std::function<void()>;

    Localization();
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    static Localization* Current();
    static void SetCurrent(Localization* localization);

    // Replaces the table. On failure (missing file, malformed header, unclosed quote) the old
    // table stays, the reason is in LastError() and the call returns false.
    bool Load(const std::string& path);
    bool LoadText(std::string_view csv);
    const std::string& LastError() const { return lastError_; }
    bool HasTerm(const std::string& term) const;
    std::vector<std::string> Terms() const;

    // 1..11; anything else is refused (false) and the language stays.
    bool SetLanguage(int languageNumber);
    int Language() const { return language_; }
    // "en-US", "ko", ... ; SetLanguageCode also takes the specific names ("ko-KR").
    std::string LanguageCode() const;
    bool SetLanguageCode(const std::string& code);
    static std::string CodeForLanguage(int languageNumber);  // "" outside 1..11
    static int LanguageForCode(const std::string& code);     // 0 when unknown

    // The translation without parameters (the fixed-term accessors use this).
    std::string Get(const std::string& term);
    // The translation in a given language (1..11), "" when that cell is empty or the term unknown;
    // records nothing.
    std::string GetIn(const std::string& term, int languageNumber) const;
    // The translation with "{[Name]}" placeholders filled in.
    std::string Translate(const std::string& term);
    // Fills placeholders of any text. A name is looked up exactly (case-sensitive) in the providers
    // in the order they were added; a name no provider knows stays as written. Values are not
    // scanned again.
    std::string ApplyParameters(std::string_view text) const;

    // A provider is known by its name; adding a name again replaces it in place.
    void AddParameterProvider(const std::string& providerName, ParameterProvider provider);
    void RemoveParameterProvider(const std::string& providerName);
    bool HasParameterProvider(const std::string& providerName) const;

    // Called after each language change, table load and RefreshAll. Listeners may subscribe or
    // unsubscribe from inside the call; one removed during a call is not called after.
    int SubscribeLanguageChanged(Listener listener);
    void UnsubscribeLanguageChanged(int subscription);
    // Asks every shown text to translate itself again (a provider's values changed).
    void RefreshAll();

    const std::set<std::string>& MissingTerms() const { return missingTerms_; }
    // (language number, term) pairs that fell back to English or to the term.
    const std::set<std::pair<int, std::string>>& MissingTranslations() const { return missingTranslations_; }
    void ClearMissing();

private:
    void NotifyChanged();

    std::unordered_map<std::string, std::vector<std::string>> terms_;  // term -> 11 texts
    std::vector<std::string> order_;
    int language_ = 1;
    std::vector<std::pair<std::string, ParameterProvider>> providers_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
    std::set<std::string> missingTerms_;
    std::set<std::pair<int, std::string>> missingTranslations_;
    std::string lastError_;
};

}  // namespace engine
