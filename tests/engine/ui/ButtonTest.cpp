/*
 * Checks how a UI button answers a click and how its press animation resets. Every test starts
 * with one 100 x 100 button on the canvas and drives it directly through Click(), without pointer
 * input. Counters and the shared calls list record which handlers ran and in what order. Handlers
 * come in two kinds, named bindings that can be inspected and plain listeners, and the tests rely
 * on the difference between them.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/ui/ButtonAnimation.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

class ButtonTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        button = Box("Btn", canvasObj, {0, 0}, {100, 100})->AddComponent<Button>();
    }
    Button* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, BindingsAreInspectableAndRunBeforeListeners) {
    // Added first on purpose: the listener still has to run last, so the order comes from the kind
    // of handler and not from the order of registration.
    button->onClick.AddListener([&] { calls.push_back("listener"); });
    button->onClick.Bind("System_VilleU1::ActivePickInfoModal", 2, [&] { calls.push_back("pick 2"); });
    button->onClick.Bind("UI_Shop::Open", [&] { calls.push_back("open"); });
    button->onClick.Bind("UI_Shop::Tab", "gold", [&] { calls.push_back("tab gold"); });

    const auto& b = button->onClick.Bindings();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].handler, "System_VilleU1::ActivePickInfoModal");
    EXPECT_EQ(b[0].ArgText(), "2");
    // The argument is an optional variant: it keeps its type, here int, while ArgText() gives the
    // text form, "2". Without an argument the text is empty.
    EXPECT_TRUE(std::holds_alternative<int>(*b[0].arg));
    EXPECT_FALSE(b[1].arg.has_value());
    EXPECT_EQ(b[1].ArgText(), "");
    EXPECT_EQ(b[2].ArgText(), "gold");

    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"pick 2", "open", "tab gold", "listener"}));
}

TEST_F(ButtonTest, ClickRunsOnlyWhenActiveEnabledAndInteractable) {
    int n = 0;
    button->onClick.Bind("A::B", [&] { ++n; });
    struct Case {
        const char* name;
        std::function<void()> set, reset;
    };
    GameObject* obj = &button->gameObject();
    auto* group = canvasObj->AddComponent<CanvasGroup>();
    std::vector<Case> cases = {
        {"not interactable", [&] { button->interactable = false; }, [&] { button->interactable = true; }},
        {"object inactive", [&] { obj->SetActive(false); }, [&] { obj->SetActive(true); }},
        {"parent inactive", [&] { canvasObj->SetActive(false); }, [&] { canvasObj->SetActive(true); }},
        {"component off", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
        {"group locked", [&] { group->interactable = false; }, [&] { group->interactable = true; }},
    };
    for (auto& c : cases) {
        // One blocker at a time. The reset matters to later cases and to the final click, which
        // expects the group to be the sole thing still locked.
        c.set();
        EXPECT_FALSE(button->Click()) << c.name;
        c.reset();
    }
    EXPECT_EQ(n, 0);
    // A group that ignores its parents unlocks what is below it.
    group->interactable = false;
    // Sits on the button's own object, below the locked canvas group, so the walk up through the
    // groups ends here.
    auto* inner = obj->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(n, 1);
}

TEST_F(ButtonTest, ListenerRemovedDuringClickStillRunsThisTimeOnly) {
    int a = 0, b = 0;
    // Declared before the first listener because that lambda captures it by reference; the real id
    // is filled in when the second listener is added.
    int idB = 0;
    button->onClick.AddListener([&] {
        ++a;
        button->onClick.RemoveListener(idB);
    });
    idB = button->onClick.AddListener([&] { ++b; });
    // First click: a becomes 1 and removes b, yet b still runs, so b is 1. Second click: a becomes
    // 2, b stays at 1, and removing an id that is already gone does no harm.
    button->Click();
    button->Click();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    // RemoveAllListeners keeps the scene's bindings.
    button->onClick.Bind("A::B", [] {});
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.ListenerCount(), 0);
    EXPECT_EQ(button->onClick.Bindings().size(), 1u);
}

TEST_F(ButtonTest, AnimationResetReturnsToTheNormalLook) {
    auto* anim = button->gameObject().AddComponent<ButtonAnimation>();
    // With no transition time the pressed scale of 0.92 can be read at once, with no engine step
    // in between.
    anim->transitionSeconds = 0;
    anim->Press();
    EXPECT_EQ(anim->state(), ButtonAnimation::State::Pressed);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 0.92f);
    anim->ResetState();
    EXPECT_EQ(anim->state(), ButtonAnimation::State::Normal);
    EXPECT_EQ(button->transform().localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(anim->resetCount(), 1);
}

}  // namespace
}  // namespace engine
