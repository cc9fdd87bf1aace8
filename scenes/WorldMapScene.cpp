#include "scenes/WorldMapScene.h"

#include <string>

#include "core/GameManager.h"
#include "core/SceneMover.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

void BuildWorldMapScene(engine::Scene&) {
    auto* gm = GameManager::instance.get();
    auto* canvas = MakeCanvas("Canvas");
    MakePanel(canvas, "Sea", Color(0.18f, 0.50f, 0.72f));
    MakeRect(canvas, "Island", {0.5f, 0.5f}, {0, -40}, {900, 1200})->AddComponent<engine::Image>()->color =
        Color(0.93f, 0.86f, 0.62f);
    MakeRect(canvas, "Inland", {0.5f, 0.5f}, {0, -40}, {760, 1060})->AddComponent<engine::Image>()->color =
        Color(0.46f, 0.74f, 0.40f);
    auto* header = MakeRect(canvas, "Header", {0.5f, 1}, {0, -90}, {1080, 180});
    header->AddComponent<engine::Image>()->color = Color(0.10f, 0.24f, 0.36f, 0.85f);
    auto* title = MakeLabel(header, "Title", {0.5f, 0.5f}, {0, 0}, {1000, 120}, 64, Color::White());
    title->SetTerm("UI/Title_WorldMap");

    struct Spot {
        int scene;
        const char* object;
        engine::Vec2 position;
        Color color;
        const NoneOrText* name;
        int level;
    };
    const Spot spots[3] = {
        {3, "Ville001", {-190, 250}, Color(0.30f, 0.62f, 0.36f), gm ? &gm->villeName_VilleU1 : nullptr,
         gm ? gm->currentLevel_VilleU1 : 1},
        {4, "Ville002", {200, -80}, Color(0.20f, 0.58f, 0.70f), gm ? &gm->villeName_VilleU2 : nullptr,
         gm ? gm->currentLevel_VilleU2 : 1},
        {5, "Ville003", {-150, -430}, Color(0.74f, 0.46f, 0.26f), gm ? &gm->villeName_VilleU3 : nullptr,
         gm ? gm->currentLevel_VilleU3 : 1},
    };
    for (const auto& spot : spots) {
        engine::Text* label = nullptr;
        auto* button = MakeButton(canvas, spot.object, {0.5f, 0.5f}, spot.position, {380, 170}, spot.color, &label);
        const std::string name = spot.name && *spot.name ? **spot.name : std::string(spot.object);
        label->SetFontTerm("System/GlobalFont");
        label->SetText(name);
        label->fontSize = 56;
        label->gameObject().transform.anchoredPosition = {0, 20};
        auto* level = MakeLabel(&button->gameObject(), "Level", {0.5f, 0.5f}, {0, -45}, {360, 60}, 36,
                                Color(1, 1, 0.85f));
        const std::string levelText = gm ? gm->Text_LevelShort(spot.level) : "Lv." + std::to_string(spot.level);
        level->SetFontTerm("System/GlobalFont");
        level->SetText(levelText);
        auto* mover = button->gameObject().AddComponent<SceneMover>();
        mover->_tempSceneNum = spot.scene;
        engine::Ref<SceneMover> ref(mover);
        const int target = spot.scene;
        button->onClick.Bind("SceneMover::SceneMove", target, [ref, target] {
            if (auto* m = ref.get()) m->SceneMove(target);
        });
    }
}

}  // namespace scenes
