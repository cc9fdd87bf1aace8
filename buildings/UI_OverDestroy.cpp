#include "buildings/UI_OverDestroy.h"

#include <optional>

#include "buildings/Building_Control.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/core/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "village/System_VilleU1.h"

namespace {

constexpr const char* kSingleFont = "System/SingleFont";
constexpr const char* kGlobalFont = "System/GlobalFont";
constexpr int kRunning = 6;
constexpr int kDone = 7;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

void SetSize(engine::GameObject& obj, float width, float height) {
    engine::SetSizeWithCurrentAnchors(obj, engine::RectAxis::Horizontal, width);
    engine::SetSizeWithCurrentAnchors(obj, engine::RectAxis::Vertical, height);
}

engine::GameObject* Rect(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    auto* obj = engine::GameObject::Create(name, &parent);
    obj->transform.anchoredPosition = position;
    obj->transform.sizeDelta = size;
    return obj;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vec2 size, float fontSize) {
    auto* text = Rect(parent, name, {0, 0}, size)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::Text::HAlign::Center;
    text->verticalAlignment = engine::Text::VAlign::Middle;
    text->wrap = false;
    text->color = engine::Color::White();
    return text;
}

std::string GlobalSprite(const std::string& name) {
    return engine::SpriteAtlas::Get("atlas_global").GetSprite(name).value_or("atlas_global/" + name);
}

Building_Control* BuildingOn(const System_VilleU1& village, int tileNum) {
    if (tileNum < 1 || tileNum > static_cast<int>(village.Container_Building_VilleU1.size())) return nullptr;
    auto* obj = village.Container_Building_VilleU1[static_cast<size_t>(tileNum - 1)].get();
    return obj ? obj->GetComponent<Building_Control>() : nullptr;
}

}  // namespace

void UI_OverDestroy::Awake() {
    auto* village = System_VilleU1::instance.get();
    if (!village) engine::Log::Error("UI_OverDestroy: no village manager; the overlay stands at the origin");
    const engine::Vec3 at = village ? village->tempBuildingPosition : engine::Vec3{};
    thisPos = at + engine::Vec3{0, kRaise, 0};
    timeValue.clear();
    if (auto* text = txt_remainTime.get()) text->SetText("");
    Show(UI_Timer, true);
    Show(UI_TimerFinish, false);
    Show(UI_TimerFreeFinish, false);
}

void UI_OverDestroy::Start() { CalcInitMatiCost(); }

void UI_OverDestroy::LateUpdate() {
    auto* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(thisPos);
    engine::SetScreenPosition(gameObject(), {screen.x, screen.y});
}

void UI_OverDestroy::CalculateTimer(const std::string& time) {
    const auto parsed = engine::NumberText::ParseInt32(time);
    if (!parsed) {
        engine::Log::Error("UI_OverDestroy tile {}: \"{}\" is no number of seconds; the time shown stays", tileNum, time);
        return;
    }
    timeValue = time;
    auto* text = txt_remainTime.get();
    if (!text) return;
    const bool large = *parsed >= 3600;
    text->SetFontTerm(large ? kGlobalFont : kSingleFont);
    text->fontSize = large ? kLargeFontSize : kSmallFontSize;
    text->SetText(System_VilleU1::TimerCalc(*parsed));
    const float width = text->PreferredWidth();
    SetSize(text->gameObject(), width, 60);
    if (auto* frame = Frame_Timer.get()) SetSize(*frame, width < 120 ? 220 : width + 110, 56);
}

void UI_OverDestroy::CalcInitMatiCost() {
    auto* gm = GameManager::instance.get();
    auto* label = txt_priceMati.get();
    if (gm && gm->stepTutorial < 99) {
        finishCostMati = 0;
        if (!label) return;
        label->SetTerm("UI/Title_Free", kGlobalFont);
        const float width = label->PreferredWidth();
        if (auto* button = Btn_FinishViaMati.get(); button && width + 120 > 180) SetSize(*button, width + 110, 70);
        return;
    }
    finishCostMati = kFinishPrice;
    if (auto* button = Btn_FinishViaMati.get()) SetSize(*button, 180, 70);
    if (label) {
        label->SetFontTerm(kSingleFont);
        label->SetText(std::to_string(finishCostMati));
    }
}

void UI_OverDestroy::TimerFreeFinish() {
    if (auto* village = System_VilleU1::instance.get())
        if (auto* building = BuildingOn(*village, tileNum)) {
            building->switchOn = true;
            building->switchDestroy = true;
        }
    Show(Btn_FinishViaMati, false);
    Show(UI_TimerFreeFinish, true);
}

void UI_OverDestroy::TimerCompleted() {
    auto* village = System_VilleU1::instance.get();
    if (auto entry = village ? village->TileAt(tileNum) : std::nullopt) {
        if (entry->status == kRunning || entry->status == kDone) {
            entry->status = kDone;
            village->SetTilePhase(tileNum, *entry, false);
        } else {
            engine::Log::Error("UI_OverDestroy tile {}: its record is in status {}, not being demolished; left as it is",
                               tileNum, entry->status);
        }
    }
    if (village)
        if (auto* building = BuildingOn(*village, tileNum)) {
            building->switchOn = true;
            building->switchDestroy = true;
        }
    Show(UI_Timer, false);
    Show(UI_TimerFreeFinish, false);
    Show(UI_TimerFinish, true);
}

engine::Prefab UI_OverDestroy::Template() {
    return [](engine::GameObject& root) {
        root.SetName("UI_OverDestroyGroup");
        root.transform.sizeDelta = {240, 160};
        auto* over = root.AddComponent<UI_OverDestroy>();

        auto* timer = Rect(root, "UI_Timer", {0, 0}, {240, 160});
        auto* frame = Rect(*timer, "Frame_Timer", {0, 30}, {220, 56});
        frame->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.1f, 0.1f, 0.75f);
        auto* remain = Label(*frame, "txt_remainTime", {120, 60}, kSmallFontSize);
        auto* mati = Rect(*timer, "Btn_FinishViaMati", {0, -40}, {180, 70});
        mati->AddComponent<engine::Image>()->sprite = GlobalSprite("Frame_Button(Purple)_m");
        mati->AddComponent<engine::Button>();
        auto* price = Label(*mati, "txt_priceMati", {140, 60}, kSmallFontSize);

        auto* finish = Rect(root, "UI_TimerFinish", {0, 0}, {200, 90});
        finish->AddComponent<engine::Image>()->sprite = GlobalSprite("Frame_Button(Yellow)_m");
        finish->AddComponent<engine::Button>();
        auto* freeFinish = Rect(*timer, "UI_TimerFreeFinish", {0, -40}, {180, 70});
        freeFinish->AddComponent<engine::Image>()->sprite = GlobalSprite("Frame_Button(MidSky)_m");
        freeFinish->AddComponent<engine::Button>();
        Label(*freeFinish, "txt_free", {140, 60}, kSmallFontSize)->SetTerm("UI/Title_Free", kGlobalFont);


        over->UI_Timer = timer;
        over->UI_TimerFinish = finish;
        over->UI_TimerFreeFinish = freeFinish;
        over->Frame_Timer = frame;
        over->Btn_FinishViaMati = mati;
        over->txt_remainTime = remain;
        over->txt_priceMati = price;
    };
}
