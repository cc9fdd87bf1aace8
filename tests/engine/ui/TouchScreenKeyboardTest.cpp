#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiDump.h"

namespace engine {
namespace {

class TouchScreenKeyboardTest : public testing::UiTest {
protected:
    static TouchScreenKeyboard* Open(const std::string& text, int limit) {
        TouchScreenKeyboard::Options o;
        o.characterLimit = limit;
        o.placeholder = "code";
        return TouchScreenKeyboard::Open(text, o);
    }
    static InputField& Field(TouchScreenKeyboard* kb) { return *kb->gameObject().GetComponent<InputField>(); }
};

TEST_F(TouchScreenKeyboardTest, OneKeyboardOpensWithItsTextAndKeepsItAfterClosing) {
    EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
    auto* kb = Open("AB", 8);
    ASSERT_NE(kb, nullptr);
    EXPECT_EQ(TouchScreenKeyboard::Current(), kb);
    EXPECT_TRUE(kb->active());
    EXPECT_EQ(kb->text(), "AB");
    EXPECT_EQ(kb->options().placeholder, "code");
    EXPECT_TRUE(kb->options().autocorrection);
    EXPECT_FALSE(kb->options().multiline || kb->options().secure || kb->options().alert);
    // Its own input line is not drawn: the field has no label, and the keyboard takes no tap.
    EXPECT_EQ(Field(kb).textComponent.get(), nullptr);
    EXPECT_EQ(UiDump::FindActiveByPath(TouchScreenKeyboard::kKeyboardPath), &kb->gameObject());

    Field(kb).AppendText("CD");
    kb->SetActive(false);
    EXPECT_FALSE(kb->active());
    EXPECT_EQ(kb->text(), "ABCD");
    Field(kb).AppendText("x");  // closed: nothing is typed
    EXPECT_EQ(kb->text(), "ABCD");

    // Opening again is the same keyboard with the new start text and limit.
    EXPECT_EQ(Open("", 3), kb);
    EXPECT_TRUE(kb->active());
    EXPECT_EQ(kb->text(), "");
    Field(kb).AppendText("12345");
    EXPECT_EQ(kb->text(), "123");
}

// The limit counts UTF-16 units as a phone does: a character outside the basic plane counts 2,
// and one that would pass the limit is not taken.
TEST_F(TouchScreenKeyboardTest, LimitCountsUtf16UnitsAndTakesEveryPrintableCharacter) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    const struct {
        std::string typed;
        int limit;
        std::string kept;
    } cases[] = {
        {"abcdefghijkl", 12, "abcdefghijkl"},
        {"abcdefghijklm", 12, "abcdefghijkl"},
        {emoji + "abcdefghij", 12, emoji + "abcdefghij"},
        {emoji + "abcdefghijk", 12, emoji + "abcdefghij"},
        {"abcdefghijk" + emoji, 12, "abcdefghijk"},
        {"a b,c!@#$%^&*()'\"<>;-", 0, "a b,c!@#$%^&*()'\"<>;-"},
        {"\xC3\xA9\xED\x95\x9C" "\xE3\x80\x80" "z", 4, "\xC3\xA9\xED\x95\x9C" "\xE3\x80\x80" "z"},
        {"line\nbreak\ttab", 0, "linebreaktab"},
    };
    for (const auto& c : cases) {
        auto* kb = Open("", c.limit);
        Field(kb).AppendText(c.typed);
        EXPECT_EQ(kb->text(), c.kept) << c.typed << " limit " << c.limit;
        EXPECT_EQ(Open(c.typed, c.limit)->text(), c.kept) << "as a start text: " << c.typed;
    }
}

}  // namespace
}  // namespace engine
