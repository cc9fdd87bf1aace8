// The stand-in offer wall shows as a plain view over the shop; its close is the wall's own close,
// so the game asks for the balance and frees the first level (the monkey once found a player left
// under a held level with nothing shown).
#include <gtest/gtest.h>

#include "HeadlessGameFixture.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"

namespace {

class OfferWallViewTest : public HeadlessGameFixture {
protected:
    OfferWallViewTest() : HeadlessGameFixture("vel_offerwall_view", 1) {}
    static bool Shown(const char* path) {
        auto* o = engine::GameObject::Find(path);
        return o && o->activeInHierarchy();
    }
};

TEST_F(OfferWallViewTest, TheWallShowsAViewWhoseCloseFreesTheFirstLevel) {
    Play("start\nwait 2\ntap Canvas/StartButton\nwait 7.5\nset stepTutorial 100\n"
         "tap Canvas/Menu/Menu_Shop\nwait 1\ntap Canvas_Shop/Body/Group_OfferWall/Btn_OfferWall\nwait 0.5\n");
    auto* gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    EXPECT_TRUE(gm->_depth1);
    ASSERT_TRUE(Shown("Canvas_ServiceView"));
    Play("tap Canvas_ServiceView/View_OfferWall/Btn_Close\nwait 0.5\n");
    EXPECT_FALSE(Shown("Canvas_ServiceView"));
    EXPECT_FALSE(gm->_depth1);
    // The script's own close takes the view down too.
    Play("tap Canvas_Shop/Body/Group_OfferWall/Btn_OfferWall\nwait 0.5\n");
    ASSERT_TRUE(Shown("Canvas_ServiceView"));
    Play("offerwall close\nwait 0.5\n");
    EXPECT_FALSE(Shown("Canvas_ServiceView"));
    EXPECT_FALSE(gm->_depth1);
}

}  // namespace
