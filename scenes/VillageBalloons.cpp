/*
 * Builds one currency balloon per controller spot, each in two halves: a point in the world above
 * a tile, and a canvas spot holding the tappable balloon and its "+1" effect. The spot's component
 * is given the point, the balloon and the effect, the controller collects the spots, and the clock
 * gets the controller's object. Balloons and effects start hidden.
 */
#include "scenes/VillageBalloons.h"

#include <string>

#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "village/List_TilesVilleU1.h"
#include "village_features/Button_LocalCurrency.h"
#include "village_features/LocalCurrencyController.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

void BuildLocalCurrencyBalloons(GameObject* canvas, int village, const List_TilesVilleU1& tiles, TimeManager& clock) {
    static constexpr const char* kIcons[3] = {"Icon_Local(Carrot)", "Icon_Local(Cocktail)", "Icon_Local(Sunset)"};
    // Over three tiles of the open area, high enough to float above what stands there.
    static constexpr int kOverTiles[LocalCurrencyController::kSpots] = {2, 7, 13};
    static constexpr float kHeight = 4.5f;
    // Villages count from 1 and the icons repeat every three: 1 and 4 both get the carrot, 2 the
    // cocktail.
    const std::string icon = std::string("atlas_global/") + kIcons[(village - 1) % 3];

    auto* group = MakeRect(canvas, "LocalCurrency", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* controller = group->AddComponent<LocalCurrencyController>();
    clock.obj_localCurrencyController = group;
    auto* points = GameObject::Create("LocalCurrencyPoints");
    for (int i = 0; i < LocalCurrencyController::kSpots; ++i) {
        const std::string n = std::to_string(i + 1);
        // The tile numbers count from 1, so tile 2 is index 1.
        const auto at = static_cast<size_t>(kOverTiles[i] - 1);
        auto* tile = at < tiles.tile_VilleU1.size() ? tiles.tile_VilleU1[at].get() : nullptr;
        auto* point = GameObject::Create("BalloonPoint_" + n, points);
        // With no tile at that index the point stands at (0, 4.5, 0) instead.
        point->SetWorldPosition((tile ? tile->WorldPosition() : engine::Vec3{}) + engine::Vec3{0, kHeight, 0});

        auto* spot = MakeRect(group, "Spot_" + n, {0.5f, 0.5f}, {0, 0}, {130, 150});
        // On the spot, not on the balloon, so hiding the balloon leaves this component's own
        // object active.
        auto* balloon = spot->AddComponent<Button_LocalCurrency>();
        balloon->targetObject = point;
        auto* button = MakeButton(spot, "Balloon", {0.5f, 0.5f}, {0, 0}, {120, 140}, Color(0.96f, 0.93f, 0.80f, 0.9f));
        MakeImage(&button->gameObject(), "Icon", {0.5f, 0.5f}, {0, 6}, {84, 84}, Color::White(), icon);
        engine::Ref<Button_LocalCurrency> ref(balloon);
        button->onClick.Bind("Button_LocalCurrency::GetCurrency", [ref] {
            if (auto* b = ref.get()) b->GetCurrency();
        });
        balloon->UI_CurrencyBalloon = &button->gameObject();
        auto* effect = MakeRect(spot, "CurrencyGet", {0.5f, 0.5f}, {0, 0}, {130, 70});
        MakeImage(effect, "Icon", {0, 0.5f}, {30, 0}, {56, 56}, Color::White(), icon);
        auto* plus = MakeLabel(effect, "Txt_Plus", {1, 0.5f}, {-36, 0}, {70, 60}, 40, Color::White());
        plus->SetFontTerm(kGlobalFont);
        plus->SetText("+1");
        balloon->UI_CurrencyGet = effect;
        // Only the two visuals are switched off; the spot handed to the controller stays active.
        button->gameObject().SetActive(false);
        effect->SetActive(false);
        controller->UI_Object[static_cast<size_t>(i)] = spot;
    }
}

}  // namespace scenes
