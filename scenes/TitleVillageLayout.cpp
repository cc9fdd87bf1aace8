#include "scenes/TitleVillageLayout.h"

#include "core/TitleScene_Manager.h"

namespace scenes {

void TitleVillageLayout::Start() {
    if (auto* m = manager.get()) m->SetVille003Building();
}

}  // namespace scenes
