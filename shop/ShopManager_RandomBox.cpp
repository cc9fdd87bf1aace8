/*
 * Runs the shop's guided rare-box sequence: a modal over a dark backdrop, a screen naming the
 * buildings received, then the close. The picks are fixed; they go to the inventory of the loaded
 * scene, and each shows its name on a card. The tutorial guide hears of the stages through
 * Flow_Action 1, 3 and 4, in that order.
 */
#include "buildings/BldAddManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "shop/ShopManager.h"
#include "tutorial/Tutorial_Shop.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}

Tutorial_Shop* Guide(const ShopManager& shop) {
    auto* holder = shop.obj_tutorialShop.get();
    return holder ? holder->GetComponent<Tutorial_Shop>() : nullptr;
}

// Step 98 still counts as guided, 99 does not. Without a game manager the answer is false, so no
// box opens.
bool Guided() {
    auto* gm = GameManager::instance.get();
    return gm && gm->stepTutorial <= 98;
}

// The building's name from the loaded scene's catalogue, else its number.
std::string BuildingName(int index) {
    // Stays null with neither scene loaded; then, as for an index out of range, the zero-based
    // index is shown counted from 1, so 4 gives "#5".
    const std::vector<std::string>* names = nullptr;
    if (auto* world = System_World::instance.get()) names = &world->bld_Name;
    else if (auto* village = System_VilleU1::instance.get()) names = &village->bld_Name;
    if (names && index >= 0 && static_cast<size_t>(index) < names->size()) return (*names)[static_cast<size_t>(index)];
    return "#" + std::to_string(index + 1);
}

}  // namespace

void ShopManager::ActiveRareBoxModal() {
    if (!PassGuard()) return;
    Show(screen_black, true);
    Show(modal_rareBox, true);
    Haptic();
    if (auto* guide = Guide(*this)) guide->Flow_Action(1);
}

void ShopManager::ActiveRandomBoxScreen(const std::string& boxType) {
    if (!PassGuard()) return;
    if (boxType != "Rare" || !Guided()) {
        engine::Log::Warn("random box {}: only the guided start's free rare box opens here", boxType);
        return;
    }
    // The guide first (step 16 saved), then the copies, so a restart never gives the box twice.
    if (auto* guide = Guide(*this)) guide->Flow_Action(3);
    auto* shopAdder = obj_bldAddManager ? obj_bldAddManager->GetComponent<BldAddManager>() : nullptr;
    // One index serves both arrays, so txt_randomBoxCards needs at least as many entries as there
    // are picks.
    for (size_t i = 0; i < std::size(kTutorialRarePicks); ++i) {
        const int pick = kTutorialRarePicks[i];
        if (System_World::instance && shopAdder) shopAdder->AddPickToInven(pick);
        else if (auto* village = System_VilleU1::instance.get()) village->AddPickToInven(pick);
        else engine::Log::Error("rare box: no scene to add building {} to", pick + 1);
        if (auto* card = txt_randomBoxCards[i].get()) card->SetText(BuildingName(pick));
    }
    Show(modal_rareBox, false);
    Show(screen_randomBox, true);
    Haptic();
}

void ShopManager::DeactiveRandomBoxScreen() {
    if (!PassGuard()) return;
    Show(screen_randomBox, false);
    // The backdrop raised with the modal stays up behind the box screen until this point.
    Show(screen_black, false);
    Haptic();
    if (Guided())
        if (auto* guide = Guide(*this)) guide->Flow_Action(4);
}
