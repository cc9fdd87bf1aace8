// The special buildings' modals as the village scenes build them: every caption in every
// language inside its box.
#include <gtest/gtest.h>

#include <string>

#include "../village/VillageFixture.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "scenes/VillageScene.h"
#include "village/System_VilleU1.h"

namespace {

// Loads the real village scenes and checks the special buildings' modals in two ways: the size of
// each caption against its box in each language, and a tap on each landmark through the camera.
// Load changes the scene and returns its village object, so pointers into the former scene must
// not be kept. Tweens are stepped by a frame system and killed before the base fixture goes down.
// The tutorial stands at step 100.
class SpecialBldModalsTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        gm_->gameObject().DontDestroyOnLoad();
        engine_->AddFrameSystem("tweens",
                                [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
        Frames(1);
        gm_->stepTutorial = 100;
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        VillageFixture::TearDown();
    }
    System_VilleU1* Load(int village) {
        LoadVillageScene(village);
        return System_VilleU1::instance.get();
    }
};

// Walks the tree depth first and collects the texts bound to a translation term. Texts filled by
// code have no term and are passed over, as a change of language does not set them.
void Captions(engine::GameObject& obj, std::vector<engine::Text*>& out) {
    if (auto* t = obj.GetComponent<engine::Text>(); t && t->HasTerm()) out.push_back(t);
    for (int i = 0; i < obj.ChildCount(); ++i) Captions(*obj.GetChild(i), out);
}

}  // namespace

TEST_F(SpecialBldModalsTest, EveryCaptionFitsItsBoxInEveryLanguage) {
    for (int village : {1, 2, 3}) {
        SCOPED_TRACE(village);
        ASSERT_TRUE(Load(village));
        auto* canvas = engine::GameObject::Find("Canvas");
        ASSERT_TRUE(canvas);
        auto* modals = canvas->FindChild("SpecialBldModals");
        ASSERT_TRUE(modals);
        std::vector<engine::Text*> captions;
        Captions(*modals, captions);
        // Without a caption the loops below would check nothing and still pass.
        ASSERT_FALSE(captions.empty());
        for (int language = 1; language <= engine::Localization::kLanguageCount; ++language) {
            ASSERT_TRUE(localization_.SetLanguage(language));
            for (auto* t : captions) {
                const std::string& name = t->gameObject().name();
                // A text equal to its own term means that the language has no translation for it.
                EXPECT_NE(t->text(), t->term()) << name << " " << language;
                // The descriptions size their box to themselves when the modal opens.
                if (name == "txt_Desc" || name == "txt_missionDesc") continue;
                const auto box = t->gameObject().transform.sizeDelta;
                // A wrapping text may be wider than its box before it breaks, so the added 1e6
                // switches the width check off for it; its height still has to fit.
                EXPECT_LE(t->PreferredWidth(), box.x + (t->wrap ? 1e6f : 0)) << name << " " << t->text();
                EXPECT_LE(t->PreferredHeight(), box.y) << name << " " << language << " " << t->text();
            }
        }
    }
}

TEST_F(SpecialBldModalsTest, ATapOnEachVillagesSpecialBuildingOpensItsModal) {
    struct Case {
        int village;
        const char* station;  // the landmark's name
        const char* modal;
    };
    // Set before the first load and high enough for all five buildings, so the taps open modals
    // and not the notice of a locked building.
    gm_->reachedLevel_VilleU1 = 16;
    gm_->SaveData();
    for (const Case& c : {Case{1, "D_1", "modal_Donkey"}, Case{1, "C_1", "modal_Cathedral"},
                          Case{1, "K_1", "modal_CableCar"}, Case{2, "P_1", "modal_Parasol"},
                          Case{3, "O_1", "modal_Castle"}}) {
        SCOPED_TRACE(c.station);
        ASSERT_TRUE(Load(c.village));
        Frames(10);  // past the tap guard of the last case
        auto* station = engine::GameObject::Find(c.station);
        ASSERT_TRUE(station);
        auto* collider = station->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(collider);
        auto* camera = engine::Camera::main();
        // The collider's centre can lie away from the object's origin, so the offset is added
        // before projecting; a tap at the origin might miss.
        const engine::Vec3 at = camera->WorldToScreenPoint(station->WorldPosition() + collider->center);
        EXPECT_EQ(engine::Physics::Tap({at.x, at.y}, camera), station);
        Frames(6);  // the bounce of the stations that have one
        auto* modal = engine::GameObject::Find(c.modal);
        ASSERT_TRUE(modal);
        EXPECT_TRUE(modal->activeSelf());
        EXPECT_TRUE(gm_->_depth1);
        // The modal is not closed here, so its flag is cleared by hand. Left set, it would make
        // the next landmark refuse its tap.
        gm_->_depth1 = false;
    }
}
