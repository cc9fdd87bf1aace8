// Every picture the scenes ask for is one the atlases hold, and no icon-sized image of a screen is
// drawn as a bare coloured box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/StartupFixture.h"
#include "buildings/UI_OverStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "village/System_VilleU1.h"

namespace {

using engine::GameObject;

void Walk(GameObject& obj, const std::function<void(GameObject&)>& visit) {
    visit(obj);
    for (const auto& child : obj.children()) Walk(*child, visit);
}

// What a scene shows as a plain box at icon size: an image with no sprite, no text on it or under
// it, and nothing drawn over it (a frame or a backdrop carries children or a label).
bool FlatIcon(const GameObject& obj, const engine::Image& image) {
    if (!image.sprite.empty() || image.color.a <= 0 || !image.enabled()) return false;
    const auto size = obj.transform.sizeDelta;
    if (size.x <= 0 || size.y <= 0 || size.x > 200 || size.y > 200) return false;
    if (obj.transform.anchorMin.x != obj.transform.anchorMax.x) return false;  // stretched: a band
    if (obj.name() == "Img_Building") return false;  // the building's render, set with the building
    return obj.children().empty() && !obj.GetComponent<engine::Text>();
}

class ScenePicturesTest : public StartupFixture {
protected:
    // The scene's objects, active or not, as its builder made them.
    void Check(const std::string& scene) {
        SCOPED_TRACE(scene);
        std::vector<GameObject*> roots = engine_->ActiveScene()->RootObjects();
        // The models a village makes its overlays, bubbles, cells and effects from.
        if (auto* v = System_VilleU1::instance.get(); v && scene.rfind("Ville", 0) == 0)
            for (const engine::Prefab* model : {&v->UI_OverInfoGroup, &v->UI_OverLevelUpGroup, &v->UI_OverDestroyGroup,
                                                &v->materialCellTemplate, &v->FX_Collect})
                if (*model) roots.push_back(GameObject::Instantiate(*model));
        roots.push_back(GameObject::Instantiate(UI_OverStatus::Template()));
        std::vector<std::string> unknown, flat;
        for (GameObject* root : roots)
            Walk(*root, [&](GameObject& obj) {
                for (auto* image : obj.GetComponents<engine::Image>()) {
                    const std::string& sprite = image->sprite;
                    const auto slash = sprite.find('/');
                    if (!sprite.empty() &&
                        (slash == std::string::npos ||
                         !engine::SpriteAtlas::Get(sprite.substr(0, slash)).Contains(sprite.substr(slash + 1))))
                        unknown.push_back(obj.Path() + " asks for " + sprite);
                    if (FlatIcon(obj, *image)) flat.push_back(obj.Path());
                }
            });
        for (const auto& u : unknown) ADD_FAILURE() << u;
        for (const auto& f : flat) ADD_FAILURE() << f << " is an icon-sized box with no picture";
    }
};

TEST_F(ScenePicturesTest, TitleLoadingMapAndVillagesNameOnlyPicturesTheAtlasesHold) {
    ASSERT_TRUE(StartTitle());
    Check("title");
    for (int index : {1, 2, 3, 5}) {
        engine_->LoadScene(index);
        Play(0.2);
        Check(ActiveSceneName());
    }
}

}  // namespace
