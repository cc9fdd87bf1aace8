#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "VillageFixture.h"
#include "buildings/Building_Control.h"
#include "core/DataManager.h"
#include "core/PopupManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "scenes/PopupLayer.h"
#include "village/List_TilesVilleU1.h"
#include "village/TileEntry.h"

// Where StartClock sets the fake clock: 2026-12-26 09:00:00.
inline const engine::ClockService::TimePoint kClockStart{std::chrono::seconds(1798275600)};

// A village fixture whose wall clock is a fake one the test moves, plus what the village tests
// read back: the saved stores' bytes and the alert on screen.
class VillageClockFixture : public VillageFixture {
protected:
    void TearDown() override {
        engine::ClockService::SetCurrent(nullptr);
        VillageFixture::TearDown();
    }

    // The clock service over the fake source, ready and current, at 2026-12-26 09:00; with a
    // dispatcher its waits post there.
    void StartClock(engine::Dispatcher* dispatcher = nullptr) {
        clock_ = std::make_unique<engine::ClockService>(fake_.Source(), dispatcher);
        clock_->MarkReady();
        engine::ClockService::SetCurrent(clock_.get());
        fake_.Set(kClockStart);
    }

    // The shipped clips, on a fresh audio system.
    static void LoadShippedClips() {
        auto& audio = engine::AudioSystem::Instance();
        audio.Reset();
        audio.clips().Clear();
        audio.clips().LoadIndex(std::string(VEL_SOURCE_DIR) + "/data/Audio/clips.json");
    }

    void RunTweens() {
        engine_->AddFrameSystem("tweens",
                                [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
    }
    void RunAudio() {
        engine_->AddFrameSystem("audio", [](float, float udt) { engine::AudioSystem::Instance().Update(udt); });
    }

    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The inventory, the village's tiles and the game data as they stand on disk.
    std::string Disk() const {
        return Bytes(Path(DataManager::kInventoryFile)) + "|" + Bytes(Path("SaveData/data_tileSave_Ville001.es3")) +
               "|" + Bytes(Path(DataManager::kGamedataFile));
    }
    // The term of the alert on screen, or "" with none open.
    std::string AlertTerm() const {
        auto* modal = popups_->modal_alertMessage.get();
        return modal && modal->activeSelf() ? popups_->txt_alertMessage->term() : "";
    }

    // The tile record of a copy in a status whose phase starts now and lasts `seconds`.
    TileEntry EntryNow(int bldNum, int serial, int status, float seconds = 60) const {
        TileEntry e;
        e.bldNum = bldNum;
        e.serial = serial;
        e.status = status;
        e.stamp = clock_->NowStamp();
        e.seconds = seconds;
        return e;
    }
    // A village manager with the village's popups and a canvas holding the overlay container, the
    // management panel and its backdrop, and a plain tile object per slot (tile n at x = n, z = 2).
    // The caller adds the panel it tests to `canvas`, then steps the village's start.
    System_VilleU1* MakeManagedVillage(engine::GameObject*& canvas) {
        popups_ = scenes::BuildPopupLayer(scenes::PopupLayerKind::Village);
        System_VilleU1* v = MakeVillage();
        v->obj_popupManager = &popups_->gameObject();
        canvas = engine::GameObject::Create("Canvas");
        v->OverUI_Container = engine::GameObject::Create("OverUI_Container", canvas);
        v->modal_BldManage = engine::GameObject::Create("modal_BldManage", canvas);
        v->screen_BldInfo = engine::GameObject::Create("screen_BldInfo", canvas);
        auto* tiles = engine::GameObject::Create("Tiles")->AddComponent<List_TilesVilleU1>();
        tiles->tile_VilleU1.clear();
        for (int t = 1; t <= System_VilleU1::kContainerSlots; ++t) {
            auto* tile = engine::GameObject::Create("Tile_" + std::to_string(t));
            tile->transform.localPosition = {static_cast<float>(t), 0, 2};
            tiles->tile_VilleU1.push_back(tile);
        }
        return v;
    }

    // The copy's building standing on a tile, switched on, in the village's container.
    Building_Control* PlaceBuilding(System_VilleU1& v, int tile, int bldNum, int serial) {
        auto* obj = engine::GameObject::Create("Building_" + std::to_string(tile));
        obj->transform.localPosition = {static_cast<float>(tile), 1, 2};
        auto* building = obj->AddComponent<Building_Control>();
        building->builded_tileNum = tile;
        building->builded_bldNum = bldNum;
        building->builded_bldSubNum = serial;
        building->switchOn = true;
        v.Container_Building_VilleU1[static_cast<size_t>(tile - 1)] = obj;
        return building;
    }

    engine::FakeClockSource fake_;
    std::unique_ptr<engine::ClockService> clock_;
    PopupManager* popups_ = nullptr;
};
