/*
 * Drives a dialogue box through its whole life: Show() starts a list of lines, time types the
 * current one, and a tap either completes it or closes it and runs its action. The tests set
 * characterDelay first, since it decides whether a line needs time or appears whole at once. They
 * move time with engine.Step() and read the typed part through Shown(), while the ran list records
 * the actions in order. Further tests cover nested dialogues, input blocking, portraits and the
 * sizes of window and text.
 */
#include "engine/ui/DialogueBox.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiInput.h"

namespace engine {
namespace {

class DialogueBoxTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        box = DialogueBox::Build(canvasObj, "DialogBox");
        // The one speaker with a picture. Line() uses this name, so its lines show a portrait,
        // while a line with another speaker hides it.
        box->portraitSprites["Vera"] = "atlas_global/Portrait_Vera";
    }
    std::string Shown() const { return box->textArea->text(); }
    // What the runner's `tap PATH` does.
    void TapByPath() {
        // The lookup finds active objects only, so it also proves that the box is showing. A
        // failed ASSERT here leaves this helper, not the test that called it.
        GameObject* area = UiDump::FindActiveByPath("Canvas/DialogBox/TapArea");
        ASSERT_NE(area, nullptr);
        ASSERT_TRUE(area->GetComponent<Button>()->Click());
    }
    DialogueLine Line(std::string text, std::function<void()> done = nullptr, bool skippable = true) {
        // Filled by position: text, speaker, action on close, skippable.
        return {std::move(text), "Vera", std::move(done), skippable};
    }
    DialogueBox* box = nullptr;
    std::vector<std::string> ran;
};

TEST_F(DialogueBoxTest, TypesOneCharacterPerDelayCountingCharactersNotBytes) {
    struct Case {
        const char* what;
        std::string text;
        float delay;
        std::vector<std::pair<float, std::string>> after;  // seconds since shown -> typed text
    };
    // The times lie between two typing moments, so float rounding can't tip a result. At 0.1 s per
    // character, 0.15 s gives 1 and 0.35 s gives 3. The second text mixes characters of 1, 2 and 3
    // bytes in UTF-8, so counting bytes would cut one in half.
    const Case cases[] = {
        {"latin", "Hello", 0.1f, {{0, ""}, {0.05f, ""}, {0.15f, "H"}, {0.35f, "Hel"}, {1.0f, "Hello"}}},
        {"accents and CJK", "Aé村長", 0.025f, {{0.03f, "A"}, {0.06f, "Aé"}, {0.085f, "Aé村"}, {0.2f, "Aé村長"}}},
        {"no delay: whole at once", "Hello", 0, {{0, "Hello"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->characterDelay = c.delay;
        // The box is still open from the previous case, so Show() also has to replace the old line
        // and start its typing from nothing.
        box->Show({Line(c.text)});
        float clock = 0;
        for (const auto& [at, expected] : c.after) {
            // The listed times count from Show(), so only the difference is stepped. An entry at 0
            // is checked before any step.
            if (at > clock) engine.Step(at - clock);
            clock = at;
            EXPECT_EQ(Shown(), expected) << "after " << at << " s";
        }
        EXPECT_FALSE(box->IsTyping());
        EXPECT_EQ(box->CurrentLineText(), c.text);
    }
}

TEST_F(DialogueBoxTest, ATapShowsTheLineWholeTheNextClosesItAndRunsItsActionOnce) {
    box->characterDelay = 0.1f;
    box->Show({Line("First line", [this] { ran.push_back("first"); }), Line("Second", [this] { ran.push_back("second"); })});
    EXPECT_TRUE(box->gameObject().activeInHierarchy());
    // 0.25 s at 0.1 s per character makes two characters.
    engine.Step(0.25f);
    EXPECT_EQ(Shown(), "Fi");

    TapByPath();  // typing: shown whole, nothing runs
    EXPECT_EQ(Shown(), "First line");
    EXPECT_FALSE(box->IsTyping());
    EXPECT_TRUE(ran.empty());

    TapByPath();  // whole: closed, its action runs, the next line starts typing
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_EQ(box->CurrentLineIndex(), 1u);
    EXPECT_EQ(Shown(), "");
    engine.Step(1);
    EXPECT_EQ(Shown(), "Second");

    TapByPath();  // the last line: the box hides, then its action runs
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(box->gameObject().activeInHierarchy());
    box->Tap();  // closed: nothing more runs
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(DialogueBoxTest, ALineThatIsNotSkippableIgnoresTapsUntilTyped) {
    box->characterDelay = 0.1f;
    // The last argument makes the line not skippable: taps neither complete it nor queue up for
    // later. After 0.15 s it still shows one character, and once it is typed a normal tap closes
    // it.
    box->Show({Line("Wait", [this] { ran.push_back("done"); }, false)});
    engine.Step(0.15f);
    box->Tap();
    box->Tap();
    EXPECT_EQ(Shown(), "W");
    EXPECT_TRUE(box->IsTyping());
    EXPECT_TRUE(ran.empty());
    engine.Step(1);
    EXPECT_EQ(Shown(), "Wait");
    box->Tap();
    EXPECT_EQ(ran, std::vector<std::string>{"done"});
}

TEST_F(DialogueBoxTest, AnActionMayShowTheNextDialogueAndCloseDropsActions) {
    // Without a delay each line is whole at once, so a single tap closes it.
    box->characterDelay = 0;
    box->Show({Line("One", [this] {
        ran.push_back("one");
        // Runs inside the tap that closed "One". The box has to be hidden before the action is
        // called, because hiding it afterwards would also hide the dialogue opened here.
        box->Show({Line("Two", [this] { ran.push_back("two"); })});
    })});
    box->Tap();
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(box->gameObject().activeInHierarchy());
    EXPECT_EQ(Shown(), "Two");
    // Unlike a tap, Close() throws the pending action away, so "two" is never recorded, even by
    // the tap that follows.
    box->Close();
    box->Tap();
    EXPECT_EQ(ran, std::vector<std::string>{"one"});
    EXPECT_FALSE(box->gameObject().activeInHierarchy());
    box->Show({});  // an empty list shows nothing
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(box->gameObject().activeInHierarchy());
}

TEST_F(DialogueBoxTest, TheBoxTakesEveryTapWhileShownAndShowsTheSpeakersPortrait) {
    GameObject* under = Box("Under", canvasObj, {0, 0}, {300, 300});
    // First among its siblings, so it lies beneath the dialogue box. Its 300 x 300 area is centred
    // on the canvas and therefore contains the tapped point (540, 960).
    under->SetSiblingIndex(0);
    under->AddComponent<Image>();
    int underClicks = 0;
    under->AddComponent<Button>()->onClick.Bind("Under::Click", [&] { ++underClicks; });
    box->characterDelay = 0;
    box->Show({Line("Hi"), {"Hey", "Nobody", nullptr, true}});
    EXPECT_TRUE(box->portrait->gameObject().activeInHierarchy());
    EXPECT_EQ(box->portrait->sprite, "atlas_global/Portrait_Vera");
    // Goes through real hit testing, unlike box->Tap(). With no delay the first tap already closes
    // "Hi" and moves on to "Hey".
    EXPECT_TRUE(UiInput::Tap({540, 960}));
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(Shown(), "Hey");
    EXPECT_FALSE(box->portrait->gameObject().activeInHierarchy());  // a speaker without a picture
    box->Tap();
    UiInput::Tap({540, 960});  // closed: the tap reaches what is under it again
    EXPECT_EQ(underClicks, 1);
}

TEST_F(DialogueBoxTest, WindowAndTextAreaSizesAndTheWholeLinesPreferredHeight) {
    EXPECT_EQ(box->PreferredTextHeight(), 0);  // closed
    // Two unbroken runs of 120 letters with one space between them, far too wide for a 900-unit
    // text area, so the text has to wrap.
    const std::string longLine(120, 'a');
    box->characterDelay = 0.1f;
    box->Show({Line("Short"), Line(longLine + " " + longLine)});
    box->SetWindowSize({1000, 320});
    box->SetTextAreaSize({900, box->PreferredTextHeight()});
    const float oneLine = kTextLineHeight * box->textArea->fontSize;
    EXPECT_FLOAT_EQ(box->PreferredTextHeight(), oneLine);  // of the whole line, not the typed part
    // No time has passed, so "Short" is still untyped: the first tap completes it and the second
    // moves to the long line. That line has nothing typed yet, but its full wrapped height is
    // already reported.
    box->Tap();
    box->Tap();
    const float size = box->textArea->fontSize;
    EXPECT_FLOAT_EQ(box->PreferredTextHeight(), TextMeasure(longLine + " " + longLine, size, 900).height);
    EXPECT_GT(box->PreferredTextHeight(), 2 * oneLine);
    // The height depends on the text area's width, so the width stays at 900 and the measured
    // height is passed back in.
    box->SetTextAreaSize({900, box->PreferredTextHeight()});
    box->SetWindowSize({1000, 420});
    EXPECT_EQ(box->WindowSize(), (Vec2{1000, 420}));
    EXPECT_EQ(box->TextAreaSize(), (Vec2{900, box->PreferredTextHeight()}));
    EXPECT_FLOAT_EQ(CanvasRect(*box->window).width, 1000);
}

}  // namespace
}  // namespace engine
