#pragma once
#include <vector>

namespace engine {
class GameObject;
}
class System_VilleU1;

namespace scenes {

// The special buildings' upgrade modals of the village's manager on `special` (village 1: the
// donkey road, the cable car and the cathedral; village 2 the parasol; village 3 the old castle),
// their backdrop, the trophy's modal "ModalTrophy" and the unlock-level notice
// "Modal_UnlockInfo", all on `canvas`. Returns the notice's holder.
engine::GameObject* BuildSpecialBldModals(engine::GameObject* canvas, engine::GameObject& special,
                                          System_VilleU1& ville);

// The unlock-level notice alone, over `screenBlack` (the world map's village entrances use it).
engine::GameObject* BuildUnlockInfoModal(engine::GameObject* canvas, engine::GameObject* screenBlack);

// Each cabin's gold bubble in `container`, following its cabin; the last four cabins are the
// manager's extra ones, their bubbles off until they show.
void WireCableCabins(engine::GameObject* container, const std::vector<engine::GameObject*>& cabins,
                     engine::GameObject& special);

}  // namespace scenes
