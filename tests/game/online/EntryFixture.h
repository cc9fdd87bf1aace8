#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "../RecordingAnalytics.h"
#include "CloudFixture.h"
#include "core/ConfigManager.h"
#include "core/Config_PopupManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiDump.h"
#include "services/Firebase_Events.h"
#include "worldmap/System_World.h"

// The world map on the shared service, played through its buttons and the on-screen keyboard.
class EntryFixture : public CloudFixture {
protected:
    void SetUp() override {
        CloudFixture::SetUp();
        auto& audio = engine::AudioSystem::Instance();
        audio.Reset();
        audio.clips().Clear();
        audio.clips().LoadIndex(std::string(VEL_SOURCE_DIR) + "/data/Audio/clips.json");
        auto analytics = std::make_unique<RecordingAnalytics>();
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
    }
    void TearDown() override {
        engine::AudioSystem::Instance().Reset();
        CloudFixture::TearDown();
    }
    GameManager* Start() {
        auto* gm = StartOnMap();
        gm->gameObject().AddComponent<Firebase_Events>();
        gm->obj_FirebaseEvent = &gm->gameObject();
        SoundManager::Create();
        engine_->Step(0.02f);
        return gm;
    }
    // The sound effects played since the last look.
    std::vector<std::string> Effects() {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioSystem::Instance().log().Entries())
            if (e.source == "Audio_FX" && e.kind == engine::AudioLog::Kind::OneShot) out.push_back(e.clip);
        engine::AudioSystem::Instance().log().Clear();
        return out;
    }
    static bool Has(const std::vector<std::string>& clips, const std::string& clip) {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    // Taps the active button bound to `handler`, then lets the tap guard clear.
    void Press(const std::string& handler) {
        auto* button = engine::UiDump::FindButtonByBinding(handler);
        ASSERT_NE(button, nullptr) << "no active button bound to " << handler;
        button->Click();
        Settle(0.2);
    }
    bool HasButton(const std::string& handler) const { return engine::UiDump::FindButtonByBinding(handler) != nullptr; }
    // Types into the open keyboard as a player would, then lets an interface pass read it.
    void Type(const std::string& text) {
        auto* kb = engine::TouchScreenKeyboard::Current();
        ASSERT_NE(kb, nullptr);
        ASSERT_TRUE(kb->active()) << "the keyboard is closed";
        kb->gameObject().GetComponent<engine::InputField>()->AppendText(text);
        Settle(0.1);
    }
    bool KeyboardOpen() const {
        auto* kb = engine::TouchScreenKeyboard::Current();
        return kb && kb->active();
    }
    void SetOnline(bool online) {
        device_->reachability = online ? platform::Device::Reachability::LAN : platform::Device::Reachability::None;
    }
    // The term on the settings banner, empty while it is hidden.
    static std::string SettingsBanner() {
        auto* popup = ConfigManager::instance ? ConfigManager::instance->Popup() : nullptr;
        if (!popup || !popup->modal_alertMessage->activeSelf()) return "";
        return popup->txt_alertMessage->term();
    }
    // The term on the map's banner, empty while it is hidden.
    static std::string MapBanner() {
        auto* holder = System_World::instance ? System_World::instance->obj_popupManager.get() : nullptr;
        auto* popup = holder ? holder->GetComponent<PopupManager>() : nullptr;
        if (!popup || !popup->modal_alertMessage->activeSelf()) return "";
        return popup->txt_alertMessage->term();
    }
    static std::string TextAt(const std::string& path) {
        auto* go = engine::GameObject::Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static std::string Translated(const std::string& term) { return engine::Localization::Current()->Get(term); }
    // The values of the analytics events of this name, in order.
    std::vector<int64_t> EventValues(const std::string& name) const {
        std::vector<int64_t> out;
        for (const auto& [event, params] : analytics_->events)
            if (event == name)
                for (const auto& p : params)
                    if (p.name == platform::Analytics::kParamValue) out.push_back(std::get<int64_t>(p.value));
        return out;
    }
    RecordingAnalytics* analytics_ = nullptr;
};
