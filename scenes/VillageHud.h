#pragma once

namespace engine {
class GameObject;
}
class System_VilleU1;

namespace scenes {

// The village's head-up display (currencies, workers, level, score, name, visitors, ratios), the
// over-tile overlay container, the level-up modal with its three cards, the new-content notice,
// and the managers they hand over to (special building, build guides, consent, push and review
// prompts), all wired into `ville`. Built on `canvas`, over what is already there.
void BuildVillageHud(engine::GameObject* canvas, System_VilleU1& ville);

// A hidden building card "Card_<index + 1>" (Item_UnlockContent) on `parent`, in the row of three
// cards centred at index 1: its info button opens the collection's view, its picture the
// catalogue view of the village's information panel.
engine::GameObject* BuildUnlockCard(engine::GameObject* parent, int index, System_VilleU1& ville);

}  // namespace scenes
