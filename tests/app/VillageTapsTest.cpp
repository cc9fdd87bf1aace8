// Village 1 played by clicks over its menu, tiles, cards and panels: after any sequence of taps
// every panel that shows can still be closed by a tap on its own close button, and once they are
// all closed no modal flag is left set; the purchase's popup leaves the taps to what it doesn't
// cover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessGameFixture.h"
#include "core/GameManager.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTree.h"
#include "village/List_TilesVilleU1.h"
#include "village_features/Button_InvenCard.h"

namespace {

class VillageTaps : public HeadlessGameFixture {
protected:
    VillageTaps() : HeadlessGameFixture("vel-village-taps", 11) {}

    // Where an object is drawn, in window pixels (top left origin); false when it is not shown.
    static bool CentreOf(const engine::GameObject* obj, engine::Vec2& at) {
        if (!obj) return false;
        const float screenH = engine::ScreenPixelSize().y;
        for (const auto& n : engine::UiTree::Flatten())
            if (n.object == obj) {
                const float s = n.rootCanvas->ScaleFactor();
                const engine::Rect r = n.frame.CanvasRect();
                at = {(r.x + r.width / 2) * s, screenH - (r.y + r.height / 2) * s};
                return true;
            }
        return false;
    }
    void ClickAt(engine::Vec2 at) {
        Play("click " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 0.5\n");
    }
    // A click where the object is drawn, whatever lies on top of it there; nothing when it is
    // not shown at all.
    void ClickOn(const engine::GameObject* obj) {
        engine::Vec2 at;
        if (CentreOf(obj, at)) ClickAt(at);
    }

    // One tap of a sequence.
    void Tap(const std::string& what) {
        if (what == "tile") {
            // An empty tile of the open area, where the camera shows it.
            auto* tile = List_TilesVilleU1::instance->tile_VilleU1[5].get();
            const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(tile->WorldPosition());
            ClickAt({p.x, engine::ScreenPixelSize().y - p.y});
        } else if (what == "card") {
            // The first copy of the inventory's list.
            for (auto* card : engine::GameObject::Find("Canvas")->GetComponentsInChildren<Button_InvenCard>()) {
                ClickOn(&card->gameObject());
                break;
            }
        } else {
            static const std::vector<std::pair<std::string, std::string>> kButtons{
                {"pickbox", "Canvas/Btn_MenuPickbox"},     {"inventory", "Canvas/Btn_MenuInventory"},
                {"settings", "Canvas/Btn_Config"},         {"slot", "Canvas/Modal_PickBox/Group_Cards/Card_1"},
                {"buy", "Canvas/Modal_PickInfo/Btn_Price"}, {"build", "Canvas/Modal_BldBuild/Btn_Build"},
            };
            for (const auto& [name, path] : kButtons)
                if (name == what) return ClickOn(engine::GameObject::Find(path));
            FAIL() << "no tap named " << what;
        }
    }

    // A panel that shows, and the close button a player taps on it.
    struct Closer {
        const char* panel;
        const char* button;
    };
    static bool Showing(const char* panel) {
        auto* obj = engine::GameObject::Find(panel);
        if (!obj) return false;
        if (auto* canvas = obj->GetComponent<engine::Canvas>()) return canvas->enabled();
        return true;  // Find sees active objects only
    }
    // Closes what shows, top-most first, by clicks; fails when a panel shows and no close button
    // of any shown panel takes a click.
    void CloseEverything(const std::string& sequence) {
        static const Closer kClosers[] = {
            {"Canvas_Popup/Modal_RewardBuilding", "Canvas_Popup/Modal_RewardBuilding/Btn_Close"},
            {"Canvas/Modal_ConfirmSameBuild", "Canvas/Modal_ConfirmSameBuild/Btn_CancelSameBuild"},
            {"Canvas/Modal_PickInfo", "Canvas/Modal_PickInfo/Btn_Close"},
            {"Canvas/Modal_BldBuild", "Canvas/Modal_BldBuild/Btn_Close"},
            {"Canvas/Modal_BldInfo", "Canvas/Modal_BldInfo/Btn_Close"},
            {"Canvas/Modal_PickBox", "Canvas/Modal_PickBox/Btn_Close"},
            {"Canvas/Panel_Inventory", "Canvas/Panel_Inventory/Btn_Close"},
            {"Canvas_Config", "Canvas_Config/Page/Btn_Close"},
        };
        for (int round = 0; round < 12; ++round) {
            std::string shown;
            bool closed = false;
            for (const Closer& c : kClosers) {
                if (!Showing(c.panel)) continue;
                shown += std::string(" ") + c.panel;
                auto* button = engine::GameObject::Find(c.button);
                engine::Vec2 at;
                if (closed || !CentreOf(button, at)) continue;
                const auto hit = engine::UiInput::HitTest(at);
                if (!hit.clickable || !hit.handler || &hit.handler->gameObject() != button) continue;
                ClickAt(at);
                closed = true;
            }
            if (shown.empty()) return;
            ASSERT_TRUE(closed) << sequence << ": shown and none can be closed:" << shown;
        }
        FAIL() << sequence << ": the panels never all closed";
    }
};

TEST_F(VillageTaps, ThePurchasePopupShowsTheBuildingAndTheGuideLetsOnlyItsHoleTakeTaps) {
    // A new player: the purchase shows its popup; the guide closes the pick box, talks, hides the
    // popup and, once tile 6 opens the inventory, lets only the cell under its hole take a tap.
    Play("now 2026-12-26T09:00:00Z\nstart\nwait 2\ntap Canvas/StartButton\nwait 7.5\ntap Canvas/Ville001\ntap Btn_EnterVille\nwait 4\n"
         "tap Canvas/Btn_MenuPickbox\nwait 0.5\ntap Canvas/Modal_PickBox/Group_Cards/Card_1\nwait 0.5\n"
         "tap Canvas/Modal_PickInfo/Btn_Price\nwait 0.5\n");
    auto* popup = engine::GameObject::Find("Canvas_Popup/Modal_RewardBuilding");
    ASSERT_TRUE(popup) << "the purchase shows its popup";
    auto* name = popup->FindChild("Txt_Message");
    auto* picture = popup->FindChild("Img_Building");
    ASSERT_TRUE(name && picture) << "the popup shows the building's name and picture";
    EXPECT_FALSE(name->GetComponent<engine::Text>()->text().empty());
    EXPECT_FALSE(picture->GetComponent<engine::Image>()->sprite.empty());
    EXPECT_FALSE(engine::GameObject::Find("Canvas/Modal_PickBox")) << "the guide closed the pick box";
    // What a tap where something is drawn reaches: that thing's own button.
    auto takesItsTap = [&](const engine::GameObject* obj) {
        engine::Vec2 at;
        if (!CentreOf(obj, at)) return false;
        const auto hit = engine::UiInput::HitTest(at);
        return hit.clickable && hit.handler && &hit.handler->gameObject() == obj;
    };
    Play("wait 3\ntap Canvas/Tutorial/DialogBox/TapArea\nwait 2.5\n");
    EXPECT_FALSE(engine::GameObject::Find("Canvas_Popup/Modal_RewardBuilding")) << "the guide's set-up hides it";
    Play("tile 6\nwait 1\n");
    ASSERT_TRUE(engine::GameObject::Find("Canvas/Panel_Inventory"));
    auto* cell = engine::GameObject::Find("Canvas/Panel_Inventory/Inven_ScrollView/Tutorial_FirstCell");
    ASSERT_TRUE(cell);
    engine::Vec2 at;
    ASSERT_TRUE(CentreOf(cell, at));
    const auto hit = engine::UiInput::HitTest(at);
    ASSERT_TRUE(hit.clickable && hit.handler);
    EXPECT_TRUE(hit.handler->gameObject().GetComponent<Button_InvenCard>()) << "the first cell, through the hole";
    EXPECT_FALSE(takesItsTap(engine::GameObject::Find("Canvas/Panel_Inventory/Btn_Close"))) << "the dark screen takes it";
}

TEST_F(VillageTaps, AfterAnySequenceEveryPanelClosesAndNoModalFlagStays) {
    // Past the tutorial, which alone closes the pick box's card and chooses the tiles before it.
    Play("now 2026-12-26T09:00:00Z\nstart\nwait 2\ntap Canvas/StartButton\nwait 7.5\nset stepTutorial 100\n"
         "tap Canvas/Ville001\ntap Btn_EnterVille\nwait 4\n");
    // Two copies in the inventory.
    for (int slot = 0; slot < 2; ++slot) {
        Play("tap Canvas/Btn_MenuPickbox\nwait 0.5\ntap Canvas/Modal_PickBox/Group_Cards/Card_" +
             std::to_string(slot + 1) + "\nwait 0.5\ntap Canvas/Modal_PickInfo/Btn_Price\nwait 0.5\n");
        CloseEverything("the purchase");
    }
    // The construction last: it takes the tile and a copy.
    const std::vector<std::vector<std::string>> sequences{
        {"tile", "card", "pickbox"},  // the pick box over the placement panel
        {"tile", "card", "inventory"},
        {"tile", "card", "settings"},
        {"tile", "pickbox"},
        {"tile", "tile", "pickbox"},
        {"inventory", "card", "pickbox"},  // over the building's information
        {"inventory", "pickbox", "inventory"},
        {"inventory", "settings", "pickbox"},
        {"pickbox", "slot", "pickbox"},
        {"pickbox", "slot", "inventory", "settings"},
        {"pickbox", "inventory", "tile"},
        {"settings", "pickbox", "inventory"},
        {"tile", "card", "build", "pickbox"},
    };
    auto* gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    for (const auto& taps : sequences) {
        std::string name;
        for (const auto& t : taps) name += t + " ";
        SCOPED_TRACE(name);
        for (const auto& t : taps) Tap(t);
        CloseEverything(name);
        EXPECT_FALSE(gm->_depth1 || gm->_depth2 || gm->_depth3)
            << "flags " << gm->_depth1 << gm->_depth2 << gm->_depth3 << " with every panel closed";
    }
}

}  // namespace
