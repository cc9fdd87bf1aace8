// A language picked in the village's settings reaches every text of the village screen: after the
// reload no shown label keeps an English text where the language has its own, and every label
// with a term shows that term's text in the new language.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HeadlessGameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace {

class LanguageSwitch : public HeadlessGameFixture {
protected:
    LanguageSwitch() : HeadlessGameFixture("vel-language-switch", 5) {}

    // The shown labels of the loaded scenes.
    static std::vector<engine::Text*> ShownLabels() {
        std::vector<engine::Text*> shown;
        for (engine::Scene* scene : engine::UiTree::Scenes())
            for (engine::GameObject* root : scene->RootObjects())
                for (engine::Text* t : root->GetComponentsInChildren<engine::Text>(false))
                    if (t->gameObject().activeInHierarchy() && !t->VisibleText().empty()) shown.push_back(t);
        return shown;
    }

    // English texts that have a text of their own in `language`.
    static std::set<std::string> EnglishOnly(const engine::Localization& loc, int language) {
        std::set<std::string> english;
        for (const auto& term : loc.Terms()) {
            if (term.rfind("System/", 0) == 0) continue;
            const std::string en = loc.GetIn(term, 1), own = loc.GetIn(term, language);
            if (!own.empty() && own != en) english.insert(en);
        }
        return english;
    }

    void PickLanguageInSettings(int language) {
        Play("press Menu_Config::OpenConfig\nwait 0.2\npress Btn_Language::OpenModalLanguage\nwait 0.2\n"
             "press Btn_Language::SetOption " + std::to_string(language) +
             "\nwait 0.2\npress Btn_Language::ConfirmSetting\nwait 0.2\npress Btn_Language::SetLangauageSave\n"
             "wait 3\n");
    }
};

TEST_F(LanguageSwitch, EveryTextOfTheVillageChangesWithTheLanguagePickedInItsSettings) {
    Play("start\nwait 2\ntap Canvas/StartButton\nwait 7.5\nset stepTutorial 100\ngive 1\ngive 97\n"
         "tap Canvas/Ville001\nwait 0.5\ntap Btn_EnterVille\nwait 4\n");
    auto* loc = engine::Localization::Current();
    ASSERT_TRUE(loc);
    ASSERT_EQ(loc->Language(), 1);
    const size_t englishLabels = ShownLabels().size();
    ASSERT_GT(englishLabels, 10u);
    for (int language = 2; language <= engine::Localization::kLanguageCount; ++language) {
        const std::string code = engine::Localization::CodeForLanguage(language);
        SCOPED_TRACE(code);
        PickLanguageInSettings(language);  // the reload ends on the world map
        Play("tap Canvas/Ville001\nwait 0.5\ntap Btn_EnterVille\nwait 4\n");
        ASSERT_EQ(loc->Language(), language);
        const std::set<std::string> englishOnly = EnglishOnly(*loc, language);
        std::vector<std::string> left;
        const auto shown = ShownLabels();
        EXPECT_EQ(shown.size(), englishLabels);
        for (engine::Text* t : shown) {
            const std::string text = t->VisibleText();
            if (englishOnly.count(text)) left.push_back(t->gameObject().Path() + " \"" + text + "\" (English)");
            if (t->HasTerm() && loc->HasTerm(t->term()) && t->text() != loc->Translate(t->term()))
                left.push_back(t->gameObject().Path() + " \"" + t->text() + "\" is not its term " + t->term());
        }
        EXPECT_TRUE(left.empty()) << [&] {
            std::string all;
            for (const auto& l : left) all += l + "\n";
            return all;
        }();
    }
}

}  // namespace
