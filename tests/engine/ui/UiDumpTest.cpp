/*
 * Checks the JSON listing of what is active in the UI, and the lookups that find a button by its
 * binding or an object by its path. The fixture builds one panel whose children cover the
 * different entries: a text, buttons with one, two and no bindings, and an inactive object. Tests
 * add to that scene or switch parts off, then take a fresh listing, as each is a snapshot of the
 * moment. Listing and lookups are held to the same rule: what is inactive or under a disabled
 * canvas does not count.
 */
#include "engine/ui/UiDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class UiDumpTest : public testing::UiTest {
protected:
    // The order of creation matters, because the expected listing names siblings in that order.
    // The handlers are empty: the tests read the bound names and arguments and never click.
    void SetUp() override {
        UiTest::SetUp();
        panel = Box("Panel", canvasObj, {0, 0}, {600, 600});
        panel->AddComponent<Image>();
        GameObject* title = Box("Title", panel, {0, 250}, {400, 60});
        title->AddComponent<Text>()->SetText("Shop");
        GameObject* buy = Box("Buy", panel, {0, 0}, {200, 80});
        buyButton = buy->AddComponent<Button>();
        buyButton->onClick.Bind("UI_Shop::BuyPack", 2, [] {});
        Box("Label", buy, {0, 0}, {200, 80})->AddComponent<Text>()->SetText("Buy");
        GameObject* tab = Box("Tab", panel, {0, -200}, {200, 80});
        auto* tb = tab->AddComponent<Button>();
        // Two bindings on one button, one with an argument and one without, bring out the
        // "bindings" list that a button with a single binding does not get.
        tb->onClick.Bind("UI_Shop::Tab", "gold", [] {});
        tb->onClick.Bind("UI_Shop::Sound", [] {});
        tb->interactable = false;
        Box("Hidden", panel, {0, 0}, {10, 10})->SetActive(false);
        Box("Plain", panel, {0, 0}, {10, 10})->AddComponent<Button>();  // no binding
    }
    GameObject* panel = nullptr;
    Button* buyButton = nullptr;
};

TEST_F(UiDumpTest, ActiveObjectsInDrawOrderWithTextsAndBindings) {
    auto j = UiDump::ActiveObjects();
    // "button" holds the first binding, and "interactable" appears here only for the button that
    // is switched off. Hidden is left out, while Plain stays as a bare path because its button has
    // nothing bound. The panel's image is listed although its sprite is empty.
    auto expected = nlohmann::ordered_json::parse(R"([
        {"path": "Canvas"},
        {"path": "Canvas/Panel", "image": {"sprite": "", "size": [600, 600]}},
        {"path": "Canvas/Panel/Title", "text": "Shop"},
        {"path": "Canvas/Panel/Buy", "button": {"handler": "UI_Shop::BuyPack", "arg": 2}},
        {"path": "Canvas/Panel/Buy/Label", "text": "Buy"},
        {"path": "Canvas/Panel/Tab", "button": {"handler": "UI_Shop::Tab", "arg": "gold"},
         "bindings": [{"handler": "UI_Shop::Tab", "arg": "gold"}, {"handler": "UI_Shop::Sound"}],
         "interactable": false},
        {"path": "Canvas/Panel/Plain"}
    ])");
    EXPECT_EQ(j, expected) << j.dump(2);
}

// An image says which sprite it draws and its size in canvas units, scales included; a
// switched-off image is not drawn and not listed.
TEST_F(UiDumpTest, ImagesListTheirSpriteAndSizeInCanvasUnits) {
    GameObject* icon = Box("Icon", panel, {100, 100}, {80, 60});
    icon->AddComponent<Image>()->sprite = "atlas_global/Icon_Star";
    // The two scales differ so that a swapped axis would show: 80 x 1.5 = 120 and 60 x 2 = 120.
    icon->transform.localScale = {1.5f, 2, 1};
    GameObject* off = Box("Off", panel, {0, 0}, {50, 50});
    off->AddComponent<Image>()->SetEnabled(false);
    const auto j = UiDump::ActiveObjects();
    // Gives a copy of the entry for a path, or a null value when the path is not listed.
    auto find = [&](const std::string& path) {
        for (const auto& o : j)
            if (o["path"] == path) return o;
        return nlohmann::ordered_json();
    };
    EXPECT_EQ(find("Canvas/Panel/Icon")["image"],
              nlohmann::ordered_json::parse(R"({"sprite": "atlas_global/Icon_Star", "size": [120, 120]})"));
    // The object itself is still active; only its image component is off.
    EXPECT_FALSE(find("Canvas/Panel/Off").contains("image"));
    EXPECT_FALSE(find("Canvas/Panel/Title").contains("image"));
}

TEST_F(UiDumpTest, AFilledImageSaysHowFullItStands) {
    auto* ring = Box("Ring", panel, {0, 0}, {100, 100})->AddComponent<Image>();
    ring->fillMethod = Image::FillMethod::Radial360;
    const struct {
        float amount;
        // The listed amount is rounded to three decimals, so 0.8724 reads 0.872 and 0.0004 reads
        // 0. An empty ring still lists its fill, as 0.
        double shown;
    } cases[] = {{0.8724f, 0.872}, {0, 0}, {1, 1}, {0.0004f, 0}};
    for (const auto& c : cases) {
        ring->SetFillAmount(c.amount);
        const auto j = UiDump::ActiveObjects();
        const auto it = std::find_if(j.begin(), j.end(), [](const auto& o) { return o["path"] == "Canvas/Panel/Ring"; });
        ASSERT_NE(it, j.end());
        EXPECT_DOUBLE_EQ((*it)["fill"].template get<double>(), c.shown) << c.amount;
    }
    // A plain image carries no fill.
    ring->fillMethod = Image::FillMethod::None;
    const auto j = UiDump::ActiveObjects();
    for (const auto& o : j) EXPECT_FALSE(o.contains("fill")) << o.dump();
}

TEST_F(UiDumpTest, NothingUnderASwitchedOffCanvasIsListed) {
    GameObject* overlay = GameObject::Create("Overlay");
    auto* canvas = overlay->AddComponent<Canvas>();
    Box("Secret", overlay, {0, 0}, {10, 10})->AddComponent<Text>()->SetText("hidden");
    // Takes a new listing on each call, so the results before and after the switch can be
    // compared.
    auto paths = [] {
        std::vector<std::string> out;
        for (auto& o : UiDump::ActiveObjects()) out.push_back(o["path"]);
        return out;
    };
    auto before = paths();
    // Seeing the text listed first proves that its later absence comes from the canvas being
    // disabled.
    EXPECT_NE(std::find(before.begin(), before.end(), "Overlay/Secret"), before.end());
    canvas->SetEnabled(false);
    auto now = paths();
    // The canvas object drops out together with its children, though its game object stays active.
    // The other canvas is not affected.
    EXPECT_EQ(std::find(now.begin(), now.end(), "Overlay"), now.end());
    EXPECT_EQ(std::find(now.begin(), now.end(), "Overlay/Secret"), now.end());
    EXPECT_NE(std::find(now.begin(), now.end(), "Canvas/Panel"), now.end());
}

TEST_F(UiDumpTest, FindButtonByBindingPrefersTheTopMostAndMatchesTheArgument) {
    // Without an argument the handler name alone decides. With one, the bound value is compared as
    // text, so the number 2 matches "2".
    EXPECT_EQ(UiDump::FindButtonByBinding("UI_Shop::BuyPack"), buyButton);
    EXPECT_EQ(UiDump::FindButtonByBinding("UI_Shop::BuyPack", "2"), buyButton);
    EXPECT_EQ(UiDump::FindButtonByBinding("UI_Shop::BuyPack", "3"), nullptr);
    EXPECT_EQ(UiDump::FindButtonByBinding("UI_Shop::Nope"), nullptr);
    // A second button with the same binding on a higher canvas wins.
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Canvas>()->sortingOrder = 3;
    auto* other = Box("Buy2", top, {0, 0}, {10, 10})->AddComponent<Button>();
    other->onClick.Bind("UI_Shop::BuyPack", 2, [] {});
    EXPECT_EQ(UiDump::FindButtonByBinding("UI_Shop::BuyPack", "2"), other);
    // Hidden canvases and inactive objects don't count.
    top->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(UiDump::FindButtonByBinding("UI_Shop::BuyPack", "2"), buyButton);
    // Both candidates are now out, one through its canvas and one through its own object, so
    // nothing is found.
    buyButton->gameObject().SetActive(false);
    EXPECT_EQ(UiDump::FindButtonByBinding("UI_Shop::BuyPack"), nullptr);
}

TEST_F(UiDumpTest, FindActiveByPathOrUniqueName) {
    EXPECT_EQ(UiDump::FindActiveByPath("Canvas/Panel"), panel);
    // A bare name is enough while just one active object has it. Once a second Title exists the
    // lookup returns null rather than choosing one, and only the full path tells them apart.
    EXPECT_EQ(UiDump::FindActiveByPath("Title")->name(), "Title");
    EXPECT_EQ(UiDump::FindActiveByPath("Hidden"), nullptr);  // inactive
    Box("Title", canvasObj, {0, 0}, {10, 10});
    EXPECT_EQ(UiDump::FindActiveByPath("Title"), nullptr);  // ambiguous
    EXPECT_NE(UiDump::FindActiveByPath("Canvas/Panel/Title"), nullptr);
    EXPECT_EQ(UiDump::FindActiveByPath("Canvas/Nope"), nullptr);
}

}  // namespace
}  // namespace engine
