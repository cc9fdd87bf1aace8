/*
 * Checks where a label's string, font and drawn size come from, and that changing one leaves the
 * others alone. The localization tests load a small in-memory table, attach terms to labels,
 * switch the language and read the result straight back with no engine step between. The size
 * tests compare wrapping, preferred sizes and best fit with widths worked out by hand from 0.55 of
 * the font size per Latin character. The last test follows a label on to the draw list, where its
 * tags have become styled runs.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/services/Localization.h"
#include "engine/ui/UiDraw.h"

namespace engine {
namespace {

class TextTest : public testing::UiTest {
protected:
    // The base set-up runs before canvasObj is used as the label's parent. If the table fails to
    // load, the assertion leaves this function and GoogleTest skips the test body, so no test runs
    // with a null label.
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(loc.LoadText(
            "Key,en-US,ko,es-ES,pt-BR,fr-FR,ru,ja,de-DE,zh-CN,zh-TW,tr\n"
            "UI/Hello,Hello,\xEC\x95\x88\xEB\x85\x95,Hola,,,,,,,,\n"
            "UI/Greet,Hi {[Name]},{[Name]} \xEB\x8B\x98,,,,,,,,,\n"
            "System/SingleFont,Font_Latin,Font_Korean,,,,,,,,,\n"))
            << loc.LastError();
        Localization::SetCurrent(&loc);
        loc.AddParameterProvider("test", [](const std::string& name) -> std::optional<std::string> {
            if (name == "Name") return "Mia";
            return std::nullopt;
        });
        label = Box("Label", canvasObj, {0, 0}, {200, 50})->AddComponent<Text>();
    }
    // loc is a member of the fixture and is destroyed with it, so the global pointer must be
    // cleared first or it would dangle.
    void TearDown() override { Localization::SetCurrent(nullptr); }

    Localization loc;
    Text* label = nullptr;
};

TEST_F(TextTest, AttachedTermFollowsTheLanguagePlainTextDoesNot) {
    label->SetTerm("UI/Hello");
    Text* plain = Box("Plain", canvasObj, {0, 0}, {200, 50})->AddComponent<Text>();
    plain->SetText("Score 10");
    EXPECT_EQ(label->text(), "Hello");
    // Languages are numbered from 1 in the order of the header columns after Key: 2 is ko, 3 is
    // es-ES, 4 is pt-BR.
    loc.SetLanguage(2);
    EXPECT_EQ(label->text(), "\xEC\x95\x88\xEB\x85\x95");
    EXPECT_EQ(plain->text(), "Score 10");
    // Spanish has it; Portuguese falls back to English.
    loc.SetLanguage(3);
    EXPECT_EQ(label->text(), "Hola");
    loc.SetLanguage(4);
    EXPECT_EQ(label->text(), "Hello");
}

TEST_F(TextTest, SetTextDetachesTheTermButTheFontTermStays) {
    label->SetTerm("UI/Hello", "System/SingleFont");
    // Text term and font term are held apart: a fixed string drops only the first, so the next
    // language switch still moves the font from Font_Latin to Font_Korean.
    label->SetText("fixed");
    EXPECT_FALSE(label->HasTerm());
    loc.SetLanguage(2);
    EXPECT_EQ(label->text(), "fixed");
    EXPECT_EQ(label->font, "Font_Korean");
    // Switching only the font term.
    Text* other = Box("Other", canvasObj, {0, 0}, {10, 10})->AddComponent<Text>();
    other->SetText("7");
    other->SetFontTerm("System/SingleFont");
    EXPECT_EQ(other->font, "Font_Korean");
    EXPECT_EQ(other->text(), "7");
}

TEST_F(TextTest, ComputedLabelShowsItselfAndOnlyItsFontFollows) {
    // The string is not a key of the table, so it is shown as it stands and also noted among the
    // missing terms.
    label->SetTerm("12,345", "System/SingleFont");
    EXPECT_EQ(label->text(), "12,345");
    EXPECT_EQ(label->font, "Font_Latin");
    loc.SetLanguage(2);
    EXPECT_EQ(label->text(), "12,345");
    EXPECT_EQ(label->font, "Font_Korean");
    EXPECT_TRUE(loc.MissingTerms().count("12,345"));
    // A font term without a translation keeps the font.
    label->SetTerm("x", "System/NoSuchFont");
    EXPECT_EQ(label->font, "Font_Korean");
}

TEST_F(TextTest, WithoutLocalizationATermShowsItself) {
    Localization::SetCurrent(nullptr);
    label->SetTerm("UI/Hello");
    EXPECT_EQ(label->text(), "UI/Hello");
}

TEST_F(TextTest, ParametersAreFilledAndRefilled) {
    label->SetTerm("UI/Greet");
    EXPECT_EQ(label->text(), "Hi Mia");
    // The Korean row puts the parameter first, so the whole template is filled again rather than
    // the old result being patched.
    loc.SetLanguage(2);
    EXPECT_EQ(label->text(), "Mia \xEB\x8B\x98");
}

TEST_F(TextTest, DestroyedLabelIsNotTranslatedAgain) {
    label->SetTerm("UI/Hello");
    GameObject::Destroy(&label->gameObject());
    // The step lets the destruction finish before the language changes. There is no value to
    // compare afterwards: the test passes by reaching its end.
    engine.Step(0.016f);
    loc.SetLanguage(2);  // must not touch freed memory
    SUCCEED();
}

TEST_F(TextTest, PreferredSizesFollowTheRectWidth) {
    label->fontSize = 20;  // Latin 11 per char, lines 25 high
    label->SetText("hello world again");
    // The preferred width is that of the unwrapped text, 17 x 11 = 187. Only the height depends on
    // the rect: 121 units hold "hello world" and push "again" down, giving 2 x 25 = 50.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 17 * 11.0f);
    label->gameObject().transform.sizeDelta.x = 121;  // "hello world" fits exactly
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 50);
    // 60 units hold five characters (55) but not a second word, so the three words take three
    // lines.
    label->gameObject().transform.sizeDelta.x = 60;
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 75);
    label->wrap = false;
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 25);
    // CJK: 6 chars of 20 in a 50-wide rect: two per line.
    label->wrap = true;
    label->gameObject().transform.sizeDelta.x = 50;
    label->SetText("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x96\x87\xE5\xAD\x97\xE5\x88\x97");
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 75);
}

TEST_F(TextTest, ABestFitLabelShrinksToItsRectAndFollowsTheRectAndText) {
    label->fontSize = 40;  // "Settings": 8 x 0.55 x size wide
    label->minFontSize = 20;
    label->wrap = false;
    label->SetText("Settings");
    label->gameObject().transform.sizeDelta = {150, 60};
    // At 40 the text is 176 wide in a 150 rect, so a shrunken size here would mean that fitting
    // ran without being asked for.
    EXPECT_FLOAT_EQ(label->DrawnFontSize(), 40) << "only a best-fit label shrinks";
    label->bestFit = true;
    // 34 gives 149.6, while 35 would give 154.
    EXPECT_FLOAT_EQ(label->DrawnFontSize(), 34);
    EXPECT_LE(label->Layout().width, 150);
    // The preferred sizes stay the label's natural ones.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 8 * 0.55f * 40);
    // A wider rect, a shorter text and a higher least size each give a new fit.
    label->gameObject().transform.sizeDelta.x = 400;
    EXPECT_FLOAT_EQ(label->DrawnFontSize(), 40);
    label->gameObject().transform.sizeDelta.x = 150;
    label->SetText("Save");
    EXPECT_FLOAT_EQ(label->DrawnFontSize(), 40);
    // 17 characters at 30 are 280.5 wide, still over 150, so the size stops at the least size and
    // the text overflows.
    label->SetText("Settings and more");
    label->minFontSize = 30;
    EXPECT_FLOAT_EQ(label->DrawnFontSize(), 30);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class RichLabelTest : public testing::UiTest {};

// The tags of a rich label are drawn, never measured; a plain label (another player's text) keeps
// them as typed, measured and drawn.
TEST_F(RichLabelTest, TagsAreStyledAndLeftOutOfTheMeasureOnlyWhenRichTextIsOn) {
    const std::string markup = "Gold:<b><color=#0085FF> +120%</color></b>";
    for (bool rich : {true, false}) {
        SCOPED_TRACE(rich);
        auto* label = Box("Label", canvasObj, {0, 0}, {300, 100})->AddComponent<Text>();
        label->fontSize = 20;
        label->richText = rich;
        label->SetText(markup);
        const std::string shown = rich ? "Gold: +120%" : markup;
        EXPECT_EQ(label->VisibleText(), shown);
        EXPECT_FLOAT_EQ(label->PreferredWidth(), TextMeasure(shown, 20, 0).width);
        EXPECT_FLOAT_EQ(label->PreferredHeight(), TextMeasure(shown, 20, 300).height);
        EXPECT_EQ(label->Layout().lines, TextMeasure(shown, 20, 300).lines);
        // Best fit sizes the visible text: at 20 it fits 300 units only without the tags.
        label->bestFit = true;
        label->minFontSize = 4;
        // The visible 11 characters are 121 wide at size 20, so this rect holds them with one unit
        // to spare. The markup as typed has 41 characters, 451 wide, and must shrink.
        label->gameObject().transform.sizeDelta = {TextMeasure("Gold: +120%", 20, 0).width + 1, 30};
        label->wrap = false;
        EXPECT_EQ(label->DrawnFontSize() == 20, rich);

        DrawList list = UiDraw::Collect(engine);
        const DrawCommand* cmd = nullptr;
        for (const auto& c : list.commands)
            if (c.kind == DrawCommand::Kind::Text) cmd = &c;
        ASSERT_TRUE(cmd);
        EXPECT_EQ(cmd->text, shown);
        if (rich) {
            ASSERT_EQ(cmd->runs.size(), 2u);
            // The first run covers "Gold:" and the second the styled rest, with its leading space.
            EXPECT_EQ(cmd->runs[0].length, 5u);
            EXPECT_FALSE(cmd->runs[0].bold);
            EXPECT_TRUE(cmd->runs[1].bold && cmd->runs[1].colored);
            EXPECT_EQ(cmd->runs[1].color, (Color{0, 133.0f / 255.0f, 1, 1}));
        } else {
            EXPECT_TRUE(cmd->runs.empty());
        }
        // The label must be gone before the next pass, which looks for a text command in the same
        // canvas.
        GameObject::Destroy(&label->gameObject());
        engine.Step(0.01f);
    }
}

}  // namespace
}  // namespace engine
