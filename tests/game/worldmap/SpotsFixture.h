/*
 * Drives the world map in tests through the engine's own frames, with time under the test's
 * control. SetUp prepares audio, tweens and the event recorder, Managers makes the objects that
 * outlive the map, and OpenMap builds hub, modals and timer over them, so it needs Managers to
 * have run. Play then moves the fake clock and the engine together, which keeps saved stamps and
 * frame times in agreement. Sounds, Alert and EventNames hand over what has gathered and clear it,
 * so a repeated call sees only what is new.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../RecordingAnalytics.h"
#include "../village/VillageClockFixture.h"
#include "core/FX_GetReward.h"
#include "core/SoundManager.h"
#include "engine/core/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "missions/ToDoListManager.h"
#include "scenes/PopupLayer.h"
#include "scenes/SpecialBldModals.h"
#include "scenes/UiBuild.h"
#include "scenes/WorldSpots.h"
#include "services/Firebase_Events.h"
#include "village/CopyRecord.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

// The map's hub, clock, mission list, alert layer, sounds and analytics with the farm, the lava
// quarry and the recycling facility built as the map's scene builds them; the clock is a fake one
// the test moves.
class SpotsFixture : public VillageClockFixture {
protected:
    void SetUp() override {
        VillageClockFixture::SetUp();
        auto analytics = std::make_unique<RecordingAnalytics>();
        // Taken before the move, because platform_ owns the recorder from then on.
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        LoadShippedClips();
        RunAudio();
        RunTweens();
        fake_.Set(kClockStart);
        Managers();
        engine_->RegisterScene("Scene_Multi", 6, [](engine::Scene&) {});
    }
    // What the title scene keeps alive for the map: sounds, analytics, missions, alerts.
    void Managers() {
        prefs_->SetInt("Config_Sound", 1);
        SoundManager::Create();
        // This step runs the pending starts, among them the game state's, which loads the save;
        // the tutorial step is set only afterwards so that the load cannot overwrite it.
        engine_->Step(0.02f);
        gm_->stepTutorial = 100;
        clock_ = std::make_unique<engine::ClockService>(fake_.Source(), &engine_->dispatcher());
        clock_->MarkReady();
        engine::ClockService::SetCurrent(clock_.get());
        // Only a missing stamp is written: RestartGame comes through here again, and a stamp saved
        // by the earlier run has to survive.
        if (!prefs_->HasKey("ToDoTimer")) prefs_->SetString("ToDoTimer", engine::ClockService::Stamp(kClockStart));
        auto* events = engine::GameObject::Create("Firebase");
        events->AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = events;
        todo = engine::GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
        popups = scenes::BuildPopupLayer(scenes::PopupLayerKind::WorldMap);
    }
    // As a killed process and a new start, the map not loaded yet.
    void RestartGame() {
        world = nullptr;
        timer = nullptr;
        Restart();
        Managers();
    }
    void TearDown() override {
        // The audio system and the tween manager are shared instances, so sounds and tweens left
        // by one test would reach the next.
        engine::AudioSystem::Instance().Reset();
        engine::TweenManager::Instance().KillAll();
        VillageClockFixture::TearDown();
    }

    // The map: hub, buttons and modals, then the clock, started by the next frame.
    void OpenMap() {
        auto* hub = engine::GameObject::Create("System_World");
        world = hub->AddComponent<System_World>();
        world->obj_popupManager = &popups->gameObject();
        auto* canvas = scenes::MakeCanvas("Canvas");
        auto* modals = scenes::MakeCanvas("Canvas_WorldModals", 30);
        world->screen_depth1 = scenes::MakeBackdrop(modals, "Screen_Depth1", engine::Color(0, 0, 0, 0.5f));
        world->screen_depth2 = scenes::MakeBackdrop(modals, "Screen_Depth2", engine::Color(0, 0, 0, 0.5f));
        world->spotCamera = engine::GameObject::Create("SpotCamera");
        world->point_spot.assign(9, engine::Vec3{});
        auto* fx = engine::GameObject::Create("FX_Reward");
        fx->AddComponent<engine::ObjectPool>()->RegisterPrefab("FX_Reward", [](engine::GameObject& root) {
            auto* reward = root.AddComponent<FX_GetReward>();
            for (size_t k = 0; k < 5; ++k) reward->icon_reward[k] = engine::GameObject::Create("Icon", &root);
        });
        world->obj_FXreward = fx;
        // Made before BuildWorldSpots, which is handed both the timer and the unlock modal.
        timer = engine::GameObject::Create("TimeManager_World")->AddComponent<TimeManager_World>();
        unlockInfo = scenes::BuildUnlockInfoModal(modals, world->screen_depth1.get());
        scenes::BuildWorldSpots(canvas, modals, *world, timer, unlockInfo);
        engine_->Step(0.0f);
        // Drops the sounds of opening the map, so a test's first look holds only its own.
        Sounds();
    }
    void Play(double s, float frame = 0.25f) {
        // The small tolerance keeps rounding from adding a frame: Play(1) runs four frames of 0.25
        // s. A span that is no multiple runs over, so Play(0.3) runs two frames, 0.5 s.
        for (double t = 0; t < s - 1e-9; t += frame) {
            fake_.AdvanceSeconds(frame);
            engine_->Step(frame);
        }
    }
    // Sound effects since the last look.
    std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        auto& log = engine::AudioSystem::Instance().log();
        for (const auto& e : log.Entries())
            if (e.source == "Audio_FX" && e.kind == engine::AudioLog::Kind::OneShot) out.push_back(e.clip);
        log.Clear();
        return out;
    }
    // The alert banner's term, and the banner closed again.
    std::string Alert() {
        auto* modal = popups->modal_alertMessage.get();
        if (!modal || !modal->activeSelf()) return "";
        std::string term = popups->txt_alertMessage->term();
        modal->SetActive(false);
        return term;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
    static std::string SpriteOf(const engine::Ref<engine::Image>& i) { return i ? i->sprite : "<none>"; }
    bool Alarmed(int code) const { return todo->dickList_ToDoData.contains(code); }
    std::vector<std::string> EventNames() {
        std::vector<std::string> out;
        for (const auto& e : analytics_->events) out.push_back(e.first);
        analytics_->events.clear();
        return out;
    }
    // The island earns `goldPerSec` from one working shop in the map's inventory store.
    void EarnGoldPerSecond(double goldPerSec) {
        world->DATAS_Inventory.clear();
        if (goldPerSec > 0) {
            size_t shop = 0;
            while (shop < world->bld_Type.size() && world->bld_Type[shop] != 4) ++shop;
            // A failed assertion leaves only this helper; the calling test goes on.
            ASSERT_LT(shop, world->bld_Type.size());
            CopyRecord copy;
            copy.bldNum = static_cast<int>(shop) + 1;
            copy.serial = 1;
            copy.status = 3;
            // The record holds gold per collection, so the rate is multiplied by the interval: 5 a
            // second with an interval of 60 s is stored as 300.
            copy.earnGold = goldPerSec * static_cast<double>(world->bld_Earn_Gold_Cooltime[shop]);
            world->DATAS_Inventory[copy.bldNum] = {copy.ToText()};
        }
        // Saved even when the rate is 0, because the gold per second is read from the store and an
        // older inventory would still count.
        data_->ES3_DATAS_Inventory("save");
    }
    void ClickOn(const engine::Ref<engine::GameObject>& obj) {
        ASSERT_TRUE(obj);
        obj->GetComponent<engine::Button>()->Click();
    }

    RecordingAnalytics* analytics_ = nullptr;
    ToDoListManager* todo = nullptr;
    PopupManager* popups = nullptr;
    System_World* world = nullptr;
    TimeManager_World* timer = nullptr;
    engine::GameObject* unlockInfo = nullptr;
};
