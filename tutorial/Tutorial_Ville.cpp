#include "tutorial/Tutorial_Ville.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "village/CopyRecord.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"

engine::Ref<Tutorial_Ville> Tutorial_Ville::instance;

namespace {

bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

void Hide(const engine::Ref<engine::GameObject>& obj) {
    if (auto* o = obj.get()) o->SetActive(false);
}

// Whether the inventory holds a copy not placed on a tile (status 0).
bool HasUnplacedCopy(const System_VilleU1& ville) {
    for (const auto& [bldNum, copies] : ville.DATAS_Inventory)
        for (const auto& text : copies)
            if (auto copy = CopyRecord::Parse(text); copy && copy->status == 0) return true;
    return false;
}

}  // namespace

void Tutorial_Ville::Awake() {
    instance = this;
    RegisterInvokable("ShowBuildAbleTileObejcs", [this] { ShowBuildAbleTileObejcs(); });
}

void Tutorial_Ville::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void Tutorial_Ville::Flow_Action(int code) {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->stepTutorial > 98) return;
    if (code == 0) {
        // A building action refused while the tutorial runs.
        if (auto* canvas = engine::GameObject::Find("Canvas_Popup"))
            if (auto* popups = canvas->GetComponent<PopupManager>()) popups->ActiveModalAlert(46);
        if (auto* sound = SoundManager::instance.get()) sound->PlaySound(14);
    }
}

void Tutorial_Ville::OpenBuyBldGuide() {
    if (auto* label = txt_buyBuilding.get()) {
        label->SetTerm("Village/Title_BuyBuilding");
        if (auto* bubble = obj_buyBldGuide.get()) bubble->transform.sizeDelta.x = label->PreferredWidth() + 220;
    }
    if (auto* bubble = obj_buyBldGuide.get(); bubble && !Shown(obj_goWorldmapGuide)) bubble->SetActive(true);
    if (guideTileBuildOn) CloseAllBuildAbleTile();
}

void Tutorial_Ville::CloseBuyBldGuide() { Hide(obj_buyBldGuide); }

void Tutorial_Ville::CreateBuildAbleTile() {
    guideTileBuildOn = true;
    auto* tiles = List_TilesVilleU1::instance.get();
    for (int i = 0; i < kMarkedTiles; ++i) {
        auto& marker = obj_TileSelectGroup[static_cast<size_t>(i)];
        if (marker) continue;  // made once per scene
        engine::GameObject* tile = nullptr;
        if (tiles && i < static_cast<int>(tiles->tile_VilleU1.size())) tile = tiles->tile_VilleU1[static_cast<size_t>(i)].get();
        if (!tile || !obj_TileSelect) {
            engine::Log::Warn("build guide: no tile {} or no marker template; no marker there", i + 1);
            continue;
        }
        auto* made = engine::GameObject::Instantiate(obj_TileSelect, tile);
        made->SetActive(false);
        marker = made;
    }
    ShowBuildAbleTile();
}

void Tutorial_Ville::ShowBuildAbleTile() { Invoke("ShowBuildAbleTileObejcs", 1.0f); }

void Tutorial_Ville::ShowBuildAbleTileObejcs() {
    auto* gm = GameManager::instance.get();
    auto* ville = System_VilleU1::instance.get();
    if (!gm || !ville) return;
    if (Shown(obj_buyBldGuide) || Shown(obj_goWorldmapGuide) || ville->isPickBoxOpen || ville->villeCode != "V001")
        return;
    if (gm->stepTutorial < 100 || gm->reachedLevel_VilleU1 > 4) return;
    if (!HasUnplacedCopy(*ville)) {
        OpenBuyBldGuide();
        return;
    }
    if (auto* hint = obj_tileBuildGuide.get()) hint->SetActive(true);
    for (int i = 0; i < kMarkedTiles; ++i) {
        auto* marker = obj_TileSelectGroup[static_cast<size_t>(i)].get();
        if (!marker) continue;
        const bool built = i < static_cast<int>(ville->Container_Building_VilleU1.size()) &&
                           ville->Container_Building_VilleU1[static_cast<size_t>(i)];
        marker->SetActive(!built);
    }
}

void Tutorial_Ville::CloseAllBuildAbleTile() {
    Hide(obj_tileBuildGuide);
    for (auto& marker : obj_TileSelectGroup) Hide(marker);
}

void Tutorial_Ville::Tutorial_Step13() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    gm->stepTutorial = 14;
    gm->SaveData();
}
