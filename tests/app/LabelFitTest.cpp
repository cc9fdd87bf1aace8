// Every label of the built scenes in every language: the labels of buttons and titles fit their
// box on one line (shrunk to fit, never below their least size), no label anywhere splits a word
// that is not CJK text over two lines, and a label whose box is one line high stays on one line
// unless it shrinks to fit its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessGameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace {

class LabelFit : public HeadlessGameFixture {
protected:
    LabelFit() : HeadlessGameFixture("vel-label-fit", 3) {}

    // A label of a button: on the button's object or under it.
    static bool OnButton(const engine::GameObject& obj) {
        for (const engine::GameObject* o = &obj; o; o = o->parent())
            if (o->GetComponent<engine::Button>()) return true;
        return false;
    }
    static bool IsTitle(const engine::GameObject& obj) { return obj.name().find("Title") != std::string::npos; }

    // Checks every label of the loaded scenes, shown or not, in every language; `where` names the
    // moment for the report.
    void CheckAllLanguages(const std::string& where) {
        auto* loc = engine::Localization::Current();
        ASSERT_TRUE(loc);
        const int before = loc->Language();
        for (int lang = 1; lang <= engine::Localization::kLanguageCount; ++lang) {
            ASSERT_TRUE(loc->SetLanguage(lang));
            const std::string code = engine::Localization::CodeForLanguage(lang);
            for (engine::Scene* scene : engine::UiTree::Scenes())
                for (engine::GameObject* root : scene->RootObjects())
                    for (engine::Text* t : root->GetComponentsInChildren<engine::Text>(true)) Check(*t, where, code);
        }
        loc->SetLanguage(before);
    }

    void Check(const engine::Text& t, const std::string& where, const std::string& lang) {
        if (t.text().empty()) return;
        const engine::GameObject& obj = t.gameObject();
        const engine::Rect box = engine::LocalRect(obj);
        const engine::TextLayout drawn = t.Layout();
        auto report = [&](const std::string& why) {
            problems.push_back(where + " " + lang + " " + obj.Path() + " \"" + t.text() + "\" at " +
                               std::to_string(t.DrawnFontSize()) + " in " + std::to_string(box.width) + " x " +
                               std::to_string(box.height) + ": " + why);
        };
        if (OnButton(obj) || IsTitle(obj)) {
            if (!t.bestFit || t.wrap) report("a button or title label that does not fit itself on one line");
            else if (!engine::LayoutFits(drawn, box.width, box.height)) report("does not fit at its least size");
        } else if (drawn.brokenWord) {
            report("a word split over two lines");
        } else if (t.bestFit ? !engine::LayoutFits(drawn, box.width, box.height)
                             : box.height < 2 * engine::kTextLineHeight * t.fontSize && drawn.lines.size() > 1) {
            report("a label one line high wrapped over more lines than its box holds");
        }
    }

    std::vector<std::string> problems;
};

TEST_F(LabelFit, EveryButtonAndTitleFitsItsBoxAndNoWordIsSplitInAnyLanguage) {
    Play("now 2026-12-26T09:00:00Z\nstart\nwait 2\n");
    CheckAllLanguages("title");
    // The loading screen with its tip, on the way to the map.
    Play("tap Canvas/StartButton\nwait 1\n");
    CheckAllLanguages("loading");
    Play("wait 6.5\n");
    CheckAllLanguages("world map");
    // Every village open: the island at the level of the last one.
    Play("set totalLevel 20\n");
    // The service's views show over the scene once opened; the help desk's has the most lines.
    Play("press Menu_Config::OpenConfig\nwait 0.2\npress Menu_PV_HelpDesk::OpenHelpDesk\nwait 0.2\n");
    CheckAllLanguages("service view");
    Play("press ServiceView::Close\nwait 0.2\npress ConfigManager::CloseConfig\nwait 0.2\n");
    for (int village = 1; village <= 3; ++village) {
        Play("tap Canvas/Ville00" + std::to_string(village) + "\nwait 0.5\n");
        CheckAllLanguages("entry modal " + std::to_string(village));
        Play("tap Btn_EnterVille\nwait 4\n");
        // The village info panel and its name editor.
        Play("tap Btn_VilleInfo\nwait 2\n");
        CheckAllLanguages("village info " + std::to_string(village));
        Play("tap Btn_Rename\nwait 0.3\n");
        CheckAllLanguages("village name " + std::to_string(village));
        Play("press VilleName_Keypad::DeactiveVilleInfoModal\nwait 0.3\npress UI_VilleInfo::DeactiveVilleInfoModal\nwait 0.3\n");
        // A bought building fills the inventory's list, so its cells are there too. The new
        // player's tutorial closes the pick box after the purchase and talks on.
        Play("press System_VilleU1::ActivePickModal\nwait 1\npress System_VilleU1::ActivePickInfoModal 0\nwait 0.5\n"
             "press System_VilleU1::BuyPickbox\nwait 0.5\ntap Canvas/Btn_MenuInventory\nwait 0.5\n");
        CheckAllLanguages("village " + std::to_string(village));
        Play("tap Canvas/Panel_Inventory/Btn_Close\nwait 0.5\ntap Canvas/BackToMap\nwait 7.5\n");
    }
    // Another player's village in visit mode.
    Play("visit " VEL_SOURCE_DIR "/tests/scenarios/visited_village1.json 1\nwait 4\n");
    CheckAllLanguages("visit");
    Play("press Menu_WorldMap::ExitVille\nwait 4\n");
    EXPECT_TRUE(problems.empty()) << problems.size() << " labels:\n" << [&] {
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        return all;
    }();
}

// The labels that name a building (the pick box's card, the building and manage panels, the
// material plate, the reward popup) hold every building's name in every language on one line, and
// the descriptions under them split no word.
TEST_F(LabelFit, EveryBuildingNameFitsWhereItIsShownAndNoDescriptionSplitsAWordInAnyLanguage) {
    Play("now 2026-12-26T09:00:00Z\nstart\nwait 2\ntap Canvas/StartButton\nwait 7.5\nset stepTutorial 100\n"
         "tap Canvas/Ville001\nwait 0.5\ntap Btn_EnterVille\nwait 4\n");
    std::vector<engine::Text*> names, descriptions;
    for (engine::Scene* scene : engine::UiTree::Scenes())
        for (engine::GameObject* root : scene->RootObjects())
            for (engine::Text* t : root->GetComponentsInChildren<engine::Text>(true)) {
                const engine::GameObject& obj = t->gameObject();
                const std::string parent = obj.parent() ? obj.parent()->name() : "";
                if (obj.name() == "txt_MaterialName" || (obj.name() == "Txt_Name" && parent == "Group_TopContent") ||
                    (obj.name() == "Txt_Message" && parent == "Modal_RewardBuilding"))
                    names.push_back(t);
                if (obj.name() == "Txt_Desc" && parent == "Group_TopContent") descriptions.push_back(t);
            }
    ASSERT_GE(names.size(), 4u);
    ASSERT_GE(descriptions.size(), 2u);
    auto* loc = engine::Localization::Current();
    ASSERT_TRUE(loc);
    for (int lang = 1; lang <= engine::Localization::kLanguageCount; ++lang) {
        const std::string code = engine::Localization::CodeForLanguage(lang);
        for (int number = 1; number <= 281; ++number) {
            const std::string n = std::to_string(number);
            const std::string name = loc->GetIn("Bld_Name/BldName_" + n, lang);
            const std::string description = loc->GetIn("Bld_Desc/BldDesc_" + n, lang);
            ASSERT_FALSE(name.empty() || description.empty()) << code << " " << number;
            for (engine::Text* t : names) {
                const std::string before = t->text();
                t->SetText(name);
                const engine::Rect box = engine::LocalRect(t->gameObject());
                if (!t->bestFit || t->wrap || !engine::LayoutFits(t->Layout(), box.width, box.height))
                    problems.push_back(code + " " + t->gameObject().Path() + " \"" + name + "\" at " +
                                       std::to_string(t->DrawnFontSize()) + " in " + std::to_string(box.width));
                t->SetText(before);
            }
            for (engine::Text* t : descriptions) {
                const std::string before = t->text();
                t->SetText(description);
                if (t->Layout().brokenWord)
                    problems.push_back(code + " " + t->gameObject().Path() + " \"" + description + "\": a split word");
                t->SetText(before);
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " labels:\n" << [&] {
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        return all;
    }();
}

}  // namespace
