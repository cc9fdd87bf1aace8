// The shipped terms table as the desktop front end draws it: every term has text in every
// language, each translation keeps the English text's placeholders, and the face its language's
// "System/GlobalFont" names has a glyph for every character of it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl/SdlFontCache.h"
#include "engine/services/Localization.h"
#include "engine/ui/TextMeasure.h"

namespace engine {
namespace {

using Drawable = std::function<bool(int language, char32_t)>;

// Collects marks such as {0} or {name}, and the bracketed form {[...]}. A multiset ignores order
// but keeps repeats: a translation may turn "{0} {1}" into "{1} {0}", but dropping one of two {0}
// makes a difference.
std::multiset<std::string> Placeholders(const std::string& text) {
    // Static so that the pattern is compiled once, not for every text checked.
    static const std::regex placeholder(R"(\{\[[^\]]*\]\}|\{[A-Za-z0-9_]+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Returns one line per fault, and an empty list for a sound table. The glyph test is passed in as
// drawable, so the same checks run against a made-up font rule and against real fonts.
std::vector<std::string> Problems(const Localization& table, const Drawable& drawable) {
    std::vector<std::string> found;
    for (const auto& term : table.Terms()) {
        // Language 1 is English, the text whose placeholders the others are compared with.
        // Languages count from 1, not 0.
        const std::string english = table.GetIn(term, 1);
        for (int language = 1; language <= Localization::kLanguageCount; ++language) {
            const std::string code = Localization::CodeForLanguage(language);
            const std::string text = table.GetIn(term, language);
            // A cell of only spaces or tabs counts as missing. The other checks are then skipped,
            // so an empty cell gives one fault and not a placeholder fault as well.
            if (text.find_first_not_of(" \t") == std::string::npos) {
                found.push_back(term + ": no " + code + " text");
                continue;
            }
            if (Placeholders(text) != Placeholders(english)) found.push_back(term + ": " + code + " placeholders");
            // rfind with position 0 tests for a prefix. These terms have already passed the blank
            // and placeholder checks; only the glyph check is skipped.
            if (term.rfind("System/", 0) == 0) continue;  // font names and each language's own name
            for (char32_t c : DecodeUtf8(text))
                if (c != '\n' && c != '\r' && !drawable(language, c)) {
                    found.push_back(term + ": " + code + " has no glyph for U+" + std::to_string(c));
                    // One missing glyph is enough for a text; without this a line in the wrong
                    // script would list every character.
                    break;
                }
        }
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(TermsTableCheck, NamesAnEmptyCellABrokenPlaceholderAndAnUndrawableCharacter) {
    const std::string header = "Key,en-US,ko,es-ES,pt-BR,fr-FR,ru,ja,de-DE,zh-CN,zh-TW,tr\n";
    const std::string good = "UI/Gift,Gift {0},선물 {0},Regalo {0},Presente {0},Cadeau {0},Подарок {0},ギフト {0},"
                             "Geschenk {0},礼物 {0},禮物 {0},Hediye {0}\n";
    // Latin and Cyrillic in every font; anything wider only in the CJK languages' font.
    const Drawable drawable = [](int language, char32_t c) {
        return c < 0x500 || language == 2 || language == 7 || language == 9 || language == 10;
    };
    struct Case {
        const char* name;
        std::string row;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"complete", good, ""},
        {"removed cell", "UI/Gift,Gift {0},선물 {0},Regalo {0},Presente {0},Cadeau {0},Подарок {0},ギフト {0},"
                         "Geschenk {0},礼物 {0},,Hediye {0}\n", "UI/Gift: no zh-TW text"},
        {"lost placeholder", "UI/Gift,Gift {0},선물 {0},Regalo,Presente {0},Cadeau {0},Подарок {0},ギフト {0},"
                             "Geschenk {0},礼物 {0},禮物 {0},Hediye {0}\n", "UI/Gift: es-ES placeholders"},
        {"renamed placeholder", "UI/Gift,Gift {0},선물 {1},Regalo {0},Presente {0},Cadeau {0},Подарок {0},ギフト {0},"
                                "Geschenk {0},礼物 {0},禮物 {0},Hediye {0}\n", "UI/Gift: ko placeholders"},
        {"undrawable", "UI/Gift,Gift {0},선물 {0},Regalo {0},Presente {0},Cadeau {0},Подарок 선물 {0},ギフト {0},"
                       "Geschenk {0},礼物 {0},禮物 {0},Hediye {0}\n", "UI/Gift: ru has no glyph for U+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table for each case, so no row from an earlier one can add faults.
        Localization table;
        ASSERT_TRUE(table.LoadText(header + c.row));
        const auto found = Problems(table, drawable);
        if (c.expected.empty()) {
            EXPECT_TRUE(found.empty()) << Joined(found);
        } else {
            // Exactly one fault: the damaged cell must be reported once and the ten good ones not
            // at all.
            ASSERT_EQ(found.size(), 1u) << Joined(found);
            // Compares only the start, because the glyph message goes on with the character's
            // number.
            EXPECT_EQ(found[0].rfind(c.expected, 0), 0u) << found[0];
        }
    }
}

TEST(TermsTableCheck, TheShippedTableHasEveryTermInEveryLanguageDrawnByItsFont) {
    Localization table;
    ASSERT_TRUE(table.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv")) << table.LastError();
    SdlFontCache fonts(std::string(VEL_SOURCE_DIR) + "/data/Fonts");
    // One slot more than there are languages, so the 1-based language number is the index; slot 0
    // stays null.
    std::vector<TTF_Font*> faces(Localization::kLanguageCount + 1, nullptr);
    for (int language = 1; language <= Localization::kLanguageCount; ++language) {
        const std::string font = table.GetIn("System/GlobalFont", language);
        // The size hardly matters, since which glyphs a font has doesn't depend on it. The faces
        // are used only while fonts is alive.
        faces[language] = fonts.Get(font, 16);
        // Stops the test here, because the glyph lookup below would otherwise be handed a null
        // font.
        ASSERT_TRUE(faces[language]) << "font " << font << " of " << Localization::CodeForLanguage(language)
                                     << " cannot be opened (data/Fonts/README.md says what to install)";
    }
    const auto found = Problems(table, [&](int language, char32_t c) {
        // Returns the glyph's index in the font, and 0 when the font has none.
        return TTF_GlyphIsProvided32(faces[language], static_cast<Uint32>(c)) != 0;
    });
    EXPECT_TRUE(found.empty()) << found.size() << " faults:\n" << Joined(found);
}

}  // namespace
}  // namespace engine
