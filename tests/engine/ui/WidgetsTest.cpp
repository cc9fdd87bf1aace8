/*
 * Sets widgets directly through their public methods, then compares the state they report with the
 * events they raised, which listeners collect in vectors. Values are clamped, rounded or filtered
 * on the way in, and the tests separate changes that notify from those that must stay silent.
 * Apart from the paged view, which needs a frame for its Start, nothing here steps the engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PagedScroll.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

class WidgetsTest : public testing::UiTest {};

TEST_F(WidgetsTest, FillAmountIsClamped) {
    auto* img = Box("Bar", canvasObj, {0, 0}, {100, 10})->AddComponent<Image>();
    struct Case { float in, out; };
    // NaN needs its own case: each ordered comparison with it is false, so a clamp built only from
    // comparisons can let it through. It must come out as 0, while infinity clamps to 1 like any
    // large value.
    for (Case c : {Case{0.25f, 0.25f}, Case{-1, 0}, Case{1.5f, 1}, Case{NAN, 0}, Case{INFINITY, 1}}) {
        img->SetFillAmount(c.in);
        EXPECT_FLOAT_EQ(img->fillAmount(), c.out) << c.in;
    }
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto* group = canvasObj->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        t.push_back(Box("T" + std::to_string(i), canvasObj, {0, 0}, {10, 10})->AddComponent<Toggle>());
        t[i]->SetGroup(group);
        t[i]->onValueChanged.AddListener([&changes, i](bool) { ++changes[i]; });
    }
    t[0]->SetIsOn(true);
    t[1]->OnPointerClick();
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());
    // The first toggle reports twice, once going on and once when the group turns it off for the
    // second; the second reports once, the third not at all.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    // The last one on can't be tapped off without allowSwitchOff.
    t[1]->OnPointerClick();
    EXPECT_TRUE(t[1]->isOn());
    group->allowSwitchOff = true;
    t[1]->OnPointerClick();
    // With allowSwitchOff the same click that was refused above goes through, leaving the whole
    // group off.
    EXPECT_FALSE(group->AnyTogglesOn());
    // Without notify: no event.
    t[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes[2], 0);
}

TEST_F(WidgetsTest, SliderClampsRoundsAndNotifiesChangesOnly) {
    auto* s = Box("S", canvasObj, {0, 0}, {100, 10})->AddComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetRange(0, 10);
    s->SetValue(12);
    EXPECT_FLOAT_EQ(s->value(), 10);
    s->SetValue(10);  // no change, no event
    s->SetWholeNumbers(true);
    s->SetValue(2.5f);  // halves to even
    EXPECT_FLOAT_EQ(s->value(), 2);
    s->SetValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.7f);
    // Only two calls changed the value with notice: 12 clamped to 10, and 2.5 rounded to 2.
    // Setting the range, repeating 10, switching to whole numbers and the silent 7 add nothing.
    EXPECT_EQ(seen, (std::vector<float>{10, 2}));
}

TEST_F(WidgetsTest, InputFieldFiltersLimitsAndEndsEdit) {
    auto* field = Box("Field", canvasObj, {0, 0}, {300, 60})->AddComponent<InputField>();
    auto* shown = Box("Text", &field->gameObject(), {0, 0}, {300, 60})->AddComponent<Text>();
    GameObject* placeholder = Box("Placeholder", &field->gameObject(), {0, 0}, {300, 60});
    field->textComponent = shown;
    field->placeholder = placeholder;
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](std::string s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });

    struct Case {
        InputField::ContentType type;
        int limit;
        std::string in, out;
    };
    using T = InputField::ContentType;
    // The limit counts characters, not bytes: in the second case four three-byte UTF-8 sequences
    // are cut to three whole ones. Integers keep a minus only at the front, so "-12-3a4" gives
    // "-1234"; decimals keep only the first point, so "1.2.3" gives "1.23".
    for (const Case& c : std::vector<Case>{
             {T::Standard, 0, "a b\nc", "a bc"},
             {T::Standard, 3, "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC", "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4"},
             {T::IntegerNumber, 0, "-12-3a4", "-1234"},
             {T::DecimalNumber, 0, "1.2.3", "1.23"},
             {T::Alphanumeric, 0, "ab_C9!", "abC9"},
             {T::Pin, 4, "12345", "1234"},
         }) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetTextWithoutNotify(c.in);
        EXPECT_EQ(field->text(), c.out) << c.in;
    }
    EXPECT_TRUE(changed.empty());

    field->contentType = T::Standard;
    field->characterLimit = 0;
    field->SetTextWithoutNotify("");
    // The placeholder shows only while the text is empty; it is hidden again below once "a" is
    // left.
    EXPECT_TRUE(placeholder->activeSelf());
    field->AppendText("x");  // not focused: ignored
    EXPECT_EQ(field->text(), "");
    field->OnPointerClick();
    ASSERT_TRUE(field->isFocused());
    field->AppendText("ab");
    field->Backspace();
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(shown->text(), "a");
    EXPECT_FALSE(placeholder->activeSelf());
    field->DeactivateInputField();
    // Appending "ab" is one change, not one per character, and the ignored "x" left no event.
    // Ending the edit reports the final text once.
    EXPECT_EQ(changed, (std::vector<std::string>{"ab", "a"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"a"}));

    field->contentType = T::Password;
    field->SetText("secret");
    // The mask is applied to the shown text, one star for each of the six characters.
    EXPECT_EQ(shown->text(), "******");
}

TEST_F(WidgetsTest, PagedScrollStartsAtTheStartPageAndStepsOnePage) {
    GameObject* view = Box("View", canvasObj, {0, 0}, {500, 300});
    auto* paged = view->AddComponent<PagedScroll>();
    GameObject* content = Box("Content", view, {0, 0}, {1500, 300});
    for (int i = 0; i < 3; ++i) Box("Page" + std::to_string(i), content, {0, 0}, {500, 300});
    paged->content = content;
    std::vector<int> pages;
    paged->onPageChanged.AddListener([&](int p) { pages.push_back(p); });
    paged->SetStartPage(2);
    EXPECT_EQ(content->transform.anchoredPosition.x, 0);  // only the start is chosen
    engine.Step(0.016f);                                  // Start runs
    EXPECT_EQ(paged->currentPage(), 2);
    // Pages are 500 wide, so page 2 puts the content at -2 * 500 = -1000.
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.x, -1000);
    paged->SetStartPage(0);  // a running view does not move
    EXPECT_EQ(paged->currentPage(), 2);
    paged->Next();  // already last
    paged->Prev();
    EXPECT_EQ(paged->currentPage(), 1);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition.x, -500);
    // Neither the start page nor the Next refused at the last page raises an event; only the step
    // back to page 1 does. The content has already moved by then, without another frame.
    EXPECT_EQ(pages, (std::vector<int>{1}));
}

}  // namespace
}  // namespace engine
