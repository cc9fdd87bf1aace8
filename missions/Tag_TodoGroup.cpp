/*
 * Paints a mission-list section tag and writes its title from typeGroup, which must be set before
 * either call; 0 takes the island look, and a missing frame or label is skipped.
 */
#include "missions/Tag_TodoGroup.h"

#include "core/GameManager.h"

const engine::Color Tag_TodoGroup::kVillage(0 / 255.0f, 133 / 255.0f, 255 / 255.0f);
const engine::Color Tag_TodoGroup::kIsland(85 / 255.0f, 85 / 255.0f, 85 / 255.0f);

void Tag_TodoGroup::SetData() {
    if (auto* frame = frame_Tag.get()) frame->color = typeGroup == 0 ? kIsland : kVillage;
}

void Tag_TodoGroup::SetTitle() {
    auto* title = txt_TagTitle.get();
    if (!title) return;
    if (typeGroup == 0) {
        title->SetTerm("System/AppTitle");
        return;
    }
    auto* gm = GameManager::instance.get();
    title->SetText(gm ? gm->VilleShownName(typeGroup) : std::string());
}
