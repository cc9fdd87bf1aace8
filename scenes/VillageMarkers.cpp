/*
 * Builds the objects that appear over a tapped tile and the recipe for the collect icon, and hands
 * them to the village manager through its fields. The marker and both tags are built once and left
 * inactive, so showing them later is a matter of activating and placing them. The collect icon is
 * instead stored as a function that dresses a given root object. Both tags take their sprites from
 * the manager's type icon names while they are being built, so those names have to be filled in
 * first, as the village scene does.
 */
#include "scenes/VillageMarkers.h"

#include <string>

#include "buildings/UI_BonusTypeRecommend.h"
#include "buildings/UI_SpotBonus.h"
#include "core/FX_Collect.h"
#include "engine/core/GameObject.h"
#include "engine/fx/IdleAnimation.h"
#include "engine/fx/RectAnimation.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

namespace {

const Color kTag(0.10f, 0.16f, 0.24f, 0.85f);

// The type icons, one per building type, as the village's atlas names them.
std::string TypeIcon(const System_VilleU1& ville, size_t type) {
    // An index beyond the manager's list gives an empty name instead of reading past its end, so
    // the tags may have more slots than there are icon names.
    return type < ville.icon_BldType.size() ? ville.icon_BldType[type] : std::string();
}

GameObject* MakeTileMarker() {
    // A point hovering over the tile, tip down, bobbing.
    auto* marker = GameObject::Create("Object_Marker");
    // The turn and the bob sit on this child, which leaves the marker's own transform free for
    // placing it over a tile.
    auto* tip = GameObject::Create("Arrow", marker);
    // Half a turn about x points the pyramid's tip down at the tile.
    tip->transform.localEulerAngles = {180, 0, 0};
    tip->transform.localScale = {0.8f, 1.0f, 0.8f};
    tip->AddComponent<engine::Renderer>("pyramid")->color = Color(1.0f, 0.82f, 0.20f);
    auto* idle = tip->AddComponent<engine::IdleAnimation>();
    idle->kind = engine::IdleAnimation::Kind::Bob;
    idle->amount = 0.3f;
    idle->period = 0.5f;
    marker->SetActive(false);
    return marker;
}

// The icons share one spot at the tag's left edge, with the rate label to their right, so only one
// icon at a time can be read. Slot k holds building type k + 1.
GameObject* MakeSpotBonus(GameObject* overlays, const System_VilleU1& ville) {
    auto* tag = MakeRect(overlays, "UI_SpotBonus", {0, 0}, {0, 0}, {230, 72});
    tag->AddComponent<engine::Image>()->color = kTag;
    auto* spot = tag->AddComponent<UI_SpotBonus>();
    for (size_t k = 0; k < spot->icon_spotType.size(); ++k) {
        auto* icon = MakeImage(tag, "Icon_Type" + std::to_string(k + 1), {0, 0.5f}, {40, 0}, {56, 56},
                               Color::White(), TypeIcon(ville, k));
        icon->gameObject().SetActive(false);
        spot->icon_spotType[k] = &icon->gameObject();
    }
    spot->txt_bonusRate = MakeLabel(tag, "Txt_BonusRate", {0.5f, 0.5f}, {30, 0}, {150, 60}, 36, Color::White());
    tag->SetActive(false);
    return tag;
}

// Unlike the spot bonus tag, the icons stand side by side, so several types can show at once. Each
// keeps its own place whether or not its neighbours are active.
GameObject* MakeRecommend(GameObject* overlays, const System_VilleU1& ville) {
    auto* tag = MakeRect(overlays, "UI_BonusRecommend", {0, 0}, {0, 0}, {320, 72});
    tag->AddComponent<engine::Image>()->color = kTag;
    auto* recommend = tag->AddComponent<UI_BonusTypeRecommend>();
    for (size_t k = 0; k < recommend->icon_spotType.size(); ++k) {
        // Index 2 sits in the middle: index 0 lands at -120 and index 4 at 120. At 60 apart, icons
        // 52 wide leave a gap of 8.
        auto* icon = MakeImage(tag, "Icon_Type" + std::to_string(k + 1), {0.5f, 0.5f},
                               {(static_cast<float>(k) - 2.0f) * 60.0f, 0}, {52, 52}, Color::White(),
                               TypeIcon(ville, k));
        icon->gameObject().SetActive(false);
        recommend->icon_spotType[k] = &icon->gameObject();
    }
    tag->SetActive(false);
    return tag;
}

}  // namespace

void BuildVillageMarkers(GameObject* canvas, GameObject* overlays, System_VilleU1& ville) {
    ville.Object_Marker = MakeTileMarker();
    ville.UI_SpotBonus = MakeSpotBonus(overlays, ville);
    ville.UI_BonusRecommend = MakeRecommend(overlays, ville);

    // The collect icons fly over everything but the panels.
    ville.FX_CollectContainer = MakeRect(canvas, "FX_CollectContainer", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    const std::string star = ville::AtlasSprite(ville.atlas_global, "icon_Star");
    // The sprite name is captured by value because the function is kept and runs after this
    // builder has returned.
    ville.FX_Collect = [star](GameObject& root) {
        root.SetName("FX_Collect");
        root.transform.sizeDelta = {72, 72};
        root.AddComponent<engine::Image>()->sprite = star;
        auto* flight = root.AddComponent<engine::RectAnimation>();
        flight->duration = 0.6f;
        flight->ease = engine::Ease::InQuad;
        // The flight waits to be started, since its path is not set here.
        flight->autoPlay = false;
        auto* effect = root.AddComponent<FX_Collect>();
        // The callback holds a Ref and not the bare pointer, so it can check that the effect still
        // exists when the flight ends.
        engine::Ref<FX_Collect> ref(effect);
        flight->onComplete.push_back([ref] {
            if (auto* e = ref.get()) e->DespawnObject();
        });
    };
}

}  // namespace scenes
